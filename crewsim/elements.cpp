#include "crewsim/elements.h"

#include <algorithm>
#include <cmath>

namespace crewsim {
namespace {

constexpr int kMaxStacked = 256;
constexpr int kMaxDepth = 4;
constexpr int kMaxScalePoints = 64;
// Icons larger than this are overlays over the panel: drawn as a wash.
constexpr int kLampArea = 64 * 64;
constexpr double kWashAlpha = 0.3;
constexpr double kNeedleWidth = 2.0;
constexpr double kPi = 3.14159265358979323846;

// An icon's or needle's record begins with its element header.
gauge::IconElement& asIcon(gauge::Element& element) { return reinterpret_cast<gauge::IconElement&>(element); }
gauge::NeedleElement& asNeedle(gauge::Element& element) { return reinterpret_cast<gauge::NeedleElement&>(element); }
const gauge::IconElement& asIcon(const gauge::Element& element) {
  return reinterpret_cast<const gauge::IconElement&>(element);
}
const gauge::NeedleElement& asNeedle(const gauge::Element& element) {
  return reinterpret_cast<const gauge::NeedleElement&>(element);
}

void collect(gauge::Element** list, int depth, std::vector<gauge::Element*>& found) {
  if (!list || depth > kMaxDepth) return;
  for (int i = 0; i < kMaxStacked && list[i]; ++i) {
    gauge::Element* element = list[i];
    if (element->element_type == gauge::kElementIcon || element->element_type == gauge::kElementNeedle)
      found.push_back(element);
    collect(element->next_elements, depth + 1, found);
  }
}

void addIcon(const gauge::IconElement& icon, std::vector<ElementShape>& shapes) {
  int image = icon.current_image;
  if (image < 0 || image >= icon.image_count) return;
  bool dark = icon.image_count > 1 && image == 0;
  bool wash = icon.size.x * icon.size.y > kLampArea;
  ElementShape box;
  box.x = icon.position.x;
  box.y = icon.position.y;
  box.w = icon.size.x;
  box.h = icon.size.y;
  if (dark) {
    box.red = box.green = box.blue = 0.25;
  } else {
    box.red = 1.0;
    box.green = 0.69;
    box.alpha = wash ? kWashAlpha : 1.0;
  }
  shapes.push_back(box);
}

void addNeedle(const gauge::NeedleElement& needle, std::vector<ElementShape>& shapes) {
  if (needle.flags & gauge::kElementHidden) return;
  double radians = needleDegrees(needle, needle.current_value) * kPi / 180.0;
  ElementShape line;
  line.line = true;
  line.x = needle.pivot.x + 0.5;
  line.y = needle.pivot.y + 0.5;
  line.w = needle.length * std::sin(radians);
  line.h = -needle.length * std::cos(radians);
  line.red = line.green = line.blue = 1.0;
  line.lineWidth = kNeedleWidth;
  shapes.push_back(line);
}

}  // namespace

std::vector<gauge::Element*> iconsAndNeedles(const gauge::GaugeHeader& header) {
  std::vector<gauge::Element*> found;
  if (header.elements_list && header.elements_list[0]) collect(header.elements_list[0]->next_elements, 0, found);
  return found;
}

bool isIcon(const gauge::Element& element) { return element.element_type == gauge::kElementIcon; }

const char* elementName(const gauge::Element& element) {
  const char* name = isIcon(element) ? asIcon(element).name : asNeedle(element).name;
  return name ? name : "";
}

ElementLook updateElement(gauge::Element& element) {
  if (isIcon(element)) {
    gauge::IconElement& icon = asIcon(element);
    double image = icon.update ? icon.update(&element) : 0.0;
    icon.current_image = image >= 0.0 && image < icon.image_count ? static_cast<int32_t>(image) : -1;
    return {static_cast<double>(icon.current_image), icon.current_image >= 0};
  }
  gauge::NeedleElement& needle = asNeedle(element);
  if (needle.update) needle.current_value = needle.update(&element);
  return {needle.current_value, (needle.flags & gauge::kElementHidden) == 0};
}

double needleDegrees(const gauge::NeedleElement& needle, double value) {
  int points = needle.scale ? std::min(needle.scale_points, kMaxScalePoints) : 0;
  if (points <= 0) return 0.0;
  const gauge::NeedlePoint* scale = needle.scale;
  if (!(value > scale[0].value)) return scale[0].degrees;
  for (int i = 1; i < points; ++i) {
    if (value > scale[i].value) continue;
    double share = (value - scale[i - 1].value) / (scale[i].value - scale[i - 1].value);
    return scale[i - 1].degrees + share * (scale[i].degrees - scale[i - 1].degrees);
  }
  return scale[points - 1].degrees;
}

std::vector<ElementShape> elementShapes(const std::vector<gauge::Element*>& elements) {
  std::vector<ElementShape> shapes;
  for (gauge::Element* element : elements) {
    if (isIcon(*element))
      addIcon(asIcon(*element), shapes);
    else
      addNeedle(asNeedle(*element), shapes);
  }
  return shapes;
}

}  // namespace crewsim
