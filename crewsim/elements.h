// The icon and needle elements of a gauge as crewsim plays the host: found in
// the gauge's element lists, asked every frame what they show, and drawn as
// plain shapes (a lamp's box, a needle's line) in snapshots.
#pragma once

#include <cairo.h>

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

// Calls the element's update and keeps the result in the record, as the host does.
ElementLook updateElement(gauge::Element& element);

// The needle's angle for `value` on its scale (degrees clockwise from up),
// stopped at the scale's ends.
double needleDegrees(const gauge::NeedleElement& needle, double value);

// Draws the elements as last updated, in gauge pixels: an icon's first image
// of several dark, any other image lit (large ones, the overlays, as a wash);
// a shown needle as a line from its pivot.
void drawElements(cairo_t* cr, const std::vector<gauge::Element*>& elements);
void drawElement(cairo_t* cr, const gauge::Element& element);

}  // namespace crewsim
