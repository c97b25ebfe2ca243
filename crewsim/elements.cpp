/*
 * Plays the host's part for a gauge's icons and needles: finds them, runs their update callbacks
 * and turns the results into plain shapes. iconsAndNeedles returns pointers to the gauge's own
 * records, and updateElement writes each callback's result back into its record. shownIcon and
 * elementShapes read that stored state, so they show the last update and call nothing themselves.
 * Names and sizes come from the notes behind each record, so an element without notes must not be
 * passed to the functions that read them.
 */
#include "crewsim/elements.h"

#include <algorithm>
#include <cmath>

namespace crewsim {
namespace {

// These limits end the walk even if a list lacks its closing null or loops back on itself.
constexpr int kMaxStacked = 256;
constexpr int kMaxDepth = 4;
constexpr int kMaxScalePoints = 64;
// Icons larger than this are overlays over the panel: drawn as a wash.
constexpr int kLampArea = 64 * 64;
constexpr double kWashAlpha = 0.3;
constexpr double kNeedleWidth = 2.0;
constexpr double kPi = 3.14159265358979323846;

using NotedIcon = gauge::NotedElement<gauge::IconElement>;
using NotedNeedle = gauge::NotedElement<gauge::NeedleElement>;

// An icon's or needle's record begins with its element header, and the crew's
// modules follow each record with its notes.
NotedIcon& asIcon(gauge::Element& element) { return reinterpret_cast<NotedIcon&>(element); }
NotedNeedle& asNeedle(gauge::Element& element) { return reinterpret_cast<NotedNeedle&>(element); }
const NotedIcon& asIcon(const gauge::Element& element) { return reinterpret_cast<const NotedIcon&>(element); }
const NotedNeedle& asNeedle(const gauge::Element& element) { return reinterpret_cast<const NotedNeedle&>(element); }

bool hidden(const gauge::Element& element) { return (element.image_flags & gauge::kImageHidden) != 0; }

void collect(gauge::Element** list, int depth, std::vector<gauge::Element*>& found) {
  // The first call has depth 0, so five levels, 0 to 4, are searched.
  if (!list || depth > kMaxDepth) return;
  for (int i = 0; i < kMaxStacked && list[i]; ++i) {
    gauge::Element* element = list[i];
    if (element->element_type == gauge::kElementIcon || element->element_type == gauge::kElementNeedle)
      found.push_back(element);
    // An element is added before those stacked on it, so painting in list order puts the upper
    // ones on top. Lists under elements of other types are searched too.
    collect(element->next_elements, depth + 1, found);
  }
}

void addIcon(const NotedIcon& icon, std::vector<ElementShape>& shapes) {
  int image = shownIcon(icon.record);
  if (image < 0) return;
  // Image 0 counts as unlit only if there are others to switch to; an icon with a single image is
  // drawn lit.
  bool dark = icon.record.icon_count > 1 && image == 0;
  const gauge::PixPoint size = icon.notes.size;
  // The area must exceed 4096 pixels: 64 by 64 is still solid, 65 by 64 is a wash.
  bool wash = size.x * size.y > kLampArea;
  ElementShape box;
  box.x = icon.record.header.position.x;
  box.y = icon.record.header.position.y;
  box.w = size.x;
  box.h = size.y;
  if (dark) {
    box.red = box.green = box.blue = 0.25;
  } else {
    box.red = 1.0;
    box.green = 0.69;
    box.alpha = wash ? kWashAlpha : 1.0;
  }
  shapes.push_back(box);
}

void addNeedle(const NotedNeedle& needle, std::vector<ElementShape>& shapes) {
  if (hidden(needle.record.header)) return;
  double radians = needleDegrees(needle.record, needle.record.readout_goal) * kPi / 180.0;
  const int32_t length = needle.notes.length;
  ElementShape line;
  line.line = true;
  line.x = needle.record.header.position.x + 0.5;
  line.y = needle.record.header.position.y + 0.5;
  // Angle 0 points up and y grows downwards, hence the sine for x and the negated cosine for y. A
  // length of 10 at 90 degrees gives w = 10 and h = 0, a line to the right.
  line.w = length * std::sin(radians);
  line.h = -length * std::cos(radians);
  line.red = line.green = line.blue = 1.0;
  line.lineWidth = kNeedleWidth;
  shapes.push_back(line);
}

}  // namespace

std::vector<gauge::Element*> iconsAndNeedles(const gauge::GaugeHeader& header) {
  std::vector<gauge::Element*> found;
  // The first list entry is the background; it is not reported itself, and the search starts with
  // what is stacked on it.
  if (header.elements_list && header.elements_list[0]) collect(header.elements_list[0]->next_elements, 0, found);
  return found;
}

bool isIcon(const gauge::Element& element) { return element.element_type == gauge::kElementIcon; }

const char* elementName(const gauge::Element& element) {
  const char* name = isIcon(element) ? asIcon(element).notes.name : asNeedle(element).notes.name;
  return name ? name : "";
}

int shownIcon(const gauge::IconElement& icon) {
  bool inRange = icon.current_icon >= 0 && icon.current_icon < icon.icon_count;
  return inRange && !hidden(icon.header) ? icon.current_icon : -1;
}

ElementLook updateElement(gauge::Element& element) {
  if (isIcon(element)) {
    gauge::IconElement& icon = asIcon(element).record;
    // An icon without an update callback shows image 0.
    double image = icon.update ? icon.update(&element) : 0.0;
    // The range is tested on the double, because casting NaN or a value too large for int32_t is
    // undefined; NaN fails the test and gives -1. With three images, 2.7 selects image 2 and 3.0
    // hides the icon.
    icon.current_icon = image >= 0.0 && image < icon.icon_count ? static_cast<int32_t>(image) : -1;
    int shown = shownIcon(icon);
    return {static_cast<double>(shown), shown >= 0};
  }
  gauge::NeedleElement& needle = asNeedle(element).record;
  // A needle without a callback keeps the value already in its record.
  if (needle.update) needle.readout_goal = needle.update(&element);
  return {needle.readout_goal, !hidden(element)};
}

double needleDegrees(const gauge::NeedleElement& needle, double value) {
  int points = needle.scale ? std::min(static_cast<int>(needle.scale_points), kMaxScalePoints) : 0;
  if (points <= 0) return 0.0;
  const gauge::NeedlePoint* scale = needle.scale;
  // Written as a negated comparison so that NaN also stops at the first point instead of running
  // on into the interpolation.
  if (!(value > scale[0].value)) return scale[0].degrees;
  for (int i = 1; i < points; ++i) {
    // Stops at the first point not below the value. The value then lies above point i - 1, so the
    // divisor is greater than zero. With points 0 at 0 degrees, 100 at 90 and 200 at 120, the
    // value 150 gives a share of 0.5 and 105 degrees.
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
