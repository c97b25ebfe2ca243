/*
 * Turns a module's exported linkage into one GaugeLayout per gauge, the plain description the art
 * is drawn from. For each gauge it sets the name and size, then pairs mouse areas with labels,
 * then walks the element tree for the background, text surface, icons and needles. That order
 * matters: icon kinds are judged against the gauge's size, and button lights take their label from
 * the buttons already read. Label mismatches are collected as messages and do not stop the
 * reading.
 */
#include "art/module_layout.h"

#include <algorithm>

#include "art/button_labels.h"

namespace art {
namespace {

// Upper bounds for the walks over the linkage's arrays, which normally end at an end marker or a
// null pointer. Entries past the bound are ignored.
constexpr int kMaxMouseRects = 256;
constexpr int kMaxElements = 256;

// The size test must come first: without it the unsigned subtraction would wrap for a text shorter
// than the ending.
bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The crew's modules follow each element record with its notes: the name and
// the sizes its bitmaps are drawn at.
template <typename Record>
const gauge::NotedElement<Record>& noted(const gauge::Element& element) {
  // The cast is unchecked. Record must be the type that element_type stands for, and the element
  // must really be the start of a NotedElement.
  return reinterpret_cast<const gauge::NotedElement<Record>&>(element);
}

// The tests run from the most specific down. An icon at the origin with the gauge's own size is
// the overlay, whatever its image count. After that the count decides: five images make a button
// light, one a start light, and two fall through to the name, where an ending of "lamps" gives the
// OFF and ON pair.
IconKind kindOf(const gauge::NotedElement<gauge::IconElement>& icon, const GaugeLayout& layout) {
  std::string_view name = icon.notes.name ? icon.notes.name : "";
  const gauge::PixPoint at = icon.record.header.position;
  if (at.x == 0 && at.y == 0 && icon.notes.size.x == layout.width && icon.notes.size.y == layout.height)
    return IconKind::Overlay;
  if (icon.record.icon_count > 2) return IconKind::ButtonLight;
  if (icon.record.icon_count == 1) return IconKind::StartLight;
  return endsWith(name, "lamps") ? IconKind::OptionLamps : IconKind::Lamp;
}

// Pairs the n-th child mouse area with the n-th label and reports a mismatch either way. Three
// child areas with five labels give three buttons and the message "5 labels for 3 mouse areas";
// with two labels, the third area becomes a problem instead of a button.
void readMouseAreas(std::string_view module, const gauge::GaugeHeader& header, GaugeLayout& layout,
                    std::vector<std::string>& problems) {
  const std::vector<ButtonLabel> labels = buttonLabels(module, layout.name);
  const gauge::MouseRect* rects = header.mouse_rect;
  std::size_t child = 0;
  for (int i = 0; rects && i < kMaxMouseRects && rects[i].rect_type != gauge::kMouseRectEnd; ++i) {
    // Other rectangle types use up no label, so child counts child areas and can lag behind i.
    if (rects[i].rect_type != gauge::kMouseRectChild) continue;
    if (child < labels.size())
      layout.buttons.push_back({rectOf(rects[i].box), labels[child]});
    else
      problems.push_back(layout.name + ": mouse area " + std::to_string(child + 1) + " has no label");
    ++child;
  }
  if (child < labels.size())
    problems.push_back(layout.name + ": " + std::to_string(labels.size()) + " labels for " + std::to_string(child) +
                       " mouse areas");
}

// Places the panel's fields by scaling its design space onto the text surface. With a design 200
// wide on a surface 400 wide, sx is 2, so a box at x 10 and 30 wide lands 20 pixels right of the
// surface's left edge and is 60 wide.
void readTextSurface(std::string_view module, const gauge::Element& text, GaugeLayout& layout) {
  const auto& surface = noted<gauge::StaticElement>(text);
  // A size of zero or less in the notes means the surface is as large as the gauge.
  int width = surface.notes.size.x > 0 ? surface.notes.size.x : layout.width;
  int height = surface.notes.size.y > 0 ? surface.notes.size.y : layout.height;
  layout.textResource = text.resource_id;
  layout.textArea = {double(text.position.x), double(text.position.y), double(width), double(height)};
  DesignFields design = designFields(module, layout.name);
  // A gauge without a field list gets a zero design size; leaving here also avoids dividing by it.
  // The resource and text area are already set by then.
  if (design.width <= 0 || design.height <= 0) return;
  double sx = width / design.width, sy = height / design.height;
  std::span<const char* const> captions = fieldCaptions(module, layout.name);
  for (std::size_t i = 0; i < design.boxes.size(); ++i) {
    const Rect& box = design.boxes[i];
    Rect placed{layout.textArea.x + box.x * sx, layout.textArea.y + box.y * sy, box.w * sx, box.h * sy};
    Rect visible = placed.intersect(layout.textArea);
    // Captions go by the index in the design list, so a box clipped away entirely still uses up
    // its caption and the later ones stay aligned.
    if (!visible.empty()) layout.fields.push_back({visible, i < captions.size() ? captions[i] : nullptr});
  }
}

// The label of the button under a button light, which covers it.
ButtonLabel labelUnder(const GaugeLayout& layout, const Rect& place) {
  // The first overlapping button wins, in mouse area order.
  for (const Button& button : layout.buttons)
    if (button.area.overlaps(place)) return button.label;
  return {};
}

// The first element of the list is the gauge's background, and the elements stacked on it hang
// from its next_elements.
void readElements(std::string_view module, const gauge::GaugeHeader& header, GaugeLayout& layout) {
  if (!header.elements_list || !header.elements_list[0]) return;
  layout.backgroundResource = header.elements_list[0]->resource_id;
  gauge::Element** stacked = header.elements_list[0]->next_elements;
  for (int i = 0; stacked && i < kMaxElements && stacked[i]; ++i) {
    gauge::Element& element = *stacked[i];
    // A static image counts as the text surface just in first place; further static images are
    // passed over.
    if (element.element_type == gauge::kElementStaticImage && i == 0) {
      readTextSurface(module, element, layout);
    } else if (element.element_type == gauge::kElementIcon) {
      const auto& icon = noted<gauge::IconElement>(element);
      Icon found;
      found.name = icon.notes.name ? icon.notes.name : "";
      found.place = {double(element.position.x), double(element.position.y), double(icon.notes.size.x),
                     double(icon.notes.size.y)};
      found.images = icon.record.icon_count;
      found.resource = element.resource_id;
      // Needs layout.width and layout.height, which moduleLayouts sets before it calls this.
      found.kind = kindOf(icon, layout);
      if (found.kind == IconKind::ButtonLight) found.label = labelUnder(layout, found.place);
      layout.icons.push_back(found);
    } else if (element.element_type == gauge::kElementNeedle) {
      const auto& needle = noted<gauge::NeedleElement>(element);
      std::string name = needle.notes.name ? needle.notes.name : "";
      layout.needles.push_back({name, element.position, needle.notes.length, name.find("overlay") != std::string::npos,
                                element.resource_id, element.offset});
    }
  }
}

}  // namespace

// Rectangles that do not meet give a zero size, not a negative one. Spans 0 to 10 and 20 to 30
// yield left 20 and r 10, so the width is max(0, -10) = 0 and empty() holds.
Rect Rect::intersect(const Rect& other) const {
  double left = std::max(x, other.x), top = std::max(y, other.y);
  double r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
  return {left, top, std::max(0.0, r - left), std::max(0.0, b - top)};
}

std::vector<GaugeLayout> moduleLayouts(std::string_view module, const gauge::Linkage& linkage,
                                       std::vector<std::string>& problems) {
  std::vector<GaugeLayout> layouts;
  for (const gauge::GaugeHeader* header : linkage.gauges) {
    // A null pointer ends the list of gauges before the array does.
    if (!header) break;
    GaugeLayout& layout = layouts.emplace_back();
    layout.name = header->gauge_name ? header->gauge_name : "";
    const gauge::PixPoint background = gauge::backgroundSize(*header);
    layout.width = background.x;
    layout.height = background.y;
    readMouseAreas(module, *header, layout, problems);
    readElements(module, *header, layout);
  }
  return layouts;
}

}  // namespace art
