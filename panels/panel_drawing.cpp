/*
 * Builds text fields and paints them onto a gauge's static image. A panel makes its fields with
 * textField or numberField, collects them in a list and passes it to drawPanel, which finds the
 * surface, draws each field in design coordinates and reports it to the attached host. Missing
 * surfaces or a stopped library end the draw early, before anything is reported.
 */
#include "panels/panel_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/crew_state.h"
#include "panels/drawing_library.h"
#include "platform/host.h"

namespace panels {
namespace {

void reportField(const char* gauge_name, const PanelField& field) {
  const CrewHostApi* host = platform::attachedHost();
  if (!host || !host->panel_text) return;
  host->panel_text(host->ctx, gauge_name ? gauge_name : "", static_cast<int>(std::lround(field.box.x)),
                   static_cast<int>(std::lround(field.box.y)), static_cast<int>(std::lround(field.box.w)),
                   static_cast<int>(std::lround(field.box.h)), field.text, field.argb);
}

}  // namespace

PanelField textField(platform::RectF box, std::string_view text, uint32_t argb, platform::FontSize font,
                     platform::TextAlign align) {
  PanelField field;
  field.box = box;
  // Keeps one byte for the terminating zero, which the zeroed buffer already holds: a text of 70
  // bytes is cut to 63.
  std::size_t length = std::min(text.size(), kFieldTextBytes - 1);
  std::copy_n(text.data(), length, field.text);
  field.argb = argb;
  field.font = font;
  field.align = align;
  return field;
}

PanelField numberField(platform::RectF box, const char* format, int value, uint32_t argb, platform::FontSize font) {
  char text[kFieldTextBytes];
  std::snprintf(text, sizeof text, format, value);
  return textField(box, text, argb, font);
}

gauge::StaticElement* textSurface(gauge::GaugeHeader* gauge) {
  if (!gauge || !gauge->elements_list) return nullptr;
  const gauge::Element* background = gauge->elements_list[0];
  if (!background || !background->next_elements) return nullptr;
  gauge::Element* text = background->next_elements[0];
  if (!text || text->element_type != gauge::kElementStaticImage) return nullptr;
  // The header is the record's first member.
  return reinterpret_cast<gauge::StaticElement*>(text);
}

void drawPanel(CrewState& state, gauge::GaugeHeader* gauge, PanelDesign design, const FieldList& fields) {
  if (!state.Drawing) return;
  gauge::StaticElement* text = textSurface(gauge);
  if (!text || !text->device_context || !text->images.shown) return;
  const gauge::PixPoint size = text->images.shown->size;
  {
    // The inner scope destroys the canvas before the image flag below is touched.
    platform::Canvas canvas(*state.Drawing, text->device_context, size.x, size.y, design.width, design.height);
    if (!canvas.valid()) return;
    for (const PanelField& field : fields) {
      canvas.drawField(field.box, kBackgroundArgb, field.view(), field.argb, field.font, field.align);
      reportField(gauge->gauge_name, field);
    }
  }
  // With the bit cleared, the simulator treats the image as changed and puts it on the screen
  // again; without this the new text might not appear.
  text->header.image_flags &= ~gauge::kImageOnScreen;
}

}  // namespace panels
