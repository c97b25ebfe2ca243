// The icon and needle elements of a gauge as crewsim plays the host: found in
// the gauge's element lists, asked every frame what they show, and drawn as
// plain shapes (a lamp's box, a needle's line) in snapshots. Names and sizes
// come from the notes the crew's modules place after each record.
#pragma once

#include <vector>

#include "platform/gauge_abi.h"

namespace crewsim {

// What an element shows after its update: an icon's image (-1: hidden), a
// needle's value and whether its image is drawn.
struct ElementLook {
  double value = 0.0;
  bool shown = false;
  bool operator==(const ElementLook&) const = default;
};

// The icons and needles stacked on the gauge's background, in list order.
std::vector<gauge::Element*> iconsAndNeedles(const gauge::GaugeHeader& header);
const char* elementName(const gauge::Element& element);
bool isIcon(const gauge::Element& element);
// The image an icon shows after its update, -1 when hidden.
int shownIcon(const gauge::IconElement& icon);

// Calls the element's update and keeps the result in the record, as the host does.
ElementLook updateElement(gauge::Element& element);

// The needle's angle for `value` on its scale (degrees clockwise from up),
// stopped at the scale's ends.
double needleDegrees(const gauge::NeedleElement& needle, double value);

// A plain shape in gauge pixels, colours 0..1: a filled box at (x, y) of size
// (w, h), or a round-capped line from (x, y) by (w, h).
struct ElementShape {
  bool line = false;
  double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
  double red = 0.0, green = 0.0, blue = 0.0, alpha = 1.0;
  double lineWidth = 0.0;
};

// The elements as last updated, as shapes to draw: an icon's first image of
// several dark, any other image lit (large ones, the overlays, as a wash); a
// shown needle as a line from its pivot.
std::vector<ElementShape> elementShapes(const std::vector<gauge::Element*>& elements);

}  // namespace crewsim
