// The text fields a panel draws over its bitmap on every PRE_DRAW: each field
// is cleared with a black box and its text drawn in a brush of the drawing
// library, in the panel's design coordinates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/drawing.h"
#include "platform/gauge_abi.h"

struct CrewState;

namespace panels {

constexpr std::size_t kFieldTextBytes = 64;

struct PanelField {
  platform::RectF box{};
  char text[kFieldTextBytes] = {};
  uint32_t argb = 0;
  platform::FontSize font = platform::FontSize::Text;
  platform::TextAlign align = platform::TextAlign::Center;

  std::string_view view() const { return text; }
};

// A field with `text` (cut to fit the buffer).
PanelField textField(platform::RectF box, std::string_view text, uint32_t argb,
                     platform::FontSize font = platform::FontSize::Text,
                     platform::TextAlign align = platform::TextAlign::Center);
// A field with a whole number formatted by `format` ("%01d", "T+%01d").
PanelField numberField(platform::RectF box, const char* format, int value, uint32_t argb,
                       platform::FontSize font = platform::FontSize::Text);

// The fields of one draw, at most a panel's worth.
struct FieldList {
  std::array<PanelField, 16> fields{};
  std::size_t count = 0;

  void add(const PanelField& field) {
    if (count < fields.size()) fields[count++] = field;
  }
  const PanelField* begin() const { return fields.data(); }
  const PanelField* end() const { return fields.data() + count; }
};

struct PanelDesign {
  float width;
  float height;
};

// The static image a panel draws on: the first element stacked on the gauge's
// background; null when there is none.
gauge::StaticElement* textSurface(gauge::GaugeHeader* gauge);

// Draws `fields` on the gauge's text surface scaled from `design`, reports
// each one to the attached host, and clears the element's on-screen bit. Draws
// nothing when the library is stopped or the surface is missing.
void drawPanel(CrewState& state, gauge::GaugeHeader* gauge, PanelDesign design, const FieldList& fields);

}  // namespace panels
