// Draws the art of one gauge from its layout: the background (panel plate,
// raised buttons with engraved labels, recessed black boxes for the text
// fields, bezels of lamps and knobs) and every image of its icons and needles.
// Pure black is the see-through colour of element images, as the host keys
// gauge bitmaps.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "art/gauge_layout.h"

namespace art {

using Picture = std::shared_ptr<cairo_surface_t>;
Picture newPicture(int width, int height);

struct Bitmap {
  std::string name;  // as bitmap_names.h makes it
  Picture picture;
  int resource = 0;  // the module's bitmap resource it is
};

struct GaugeArt {
  std::vector<Bitmap> bitmaps;  // the background first
  std::vector<Rect> buttons;    // raised button faces drawn on the background
  std::vector<Rect> boxes;      // black insides of the recessed boxes
};

GaugeArt drawGauge(const GaugeLayout& layout);

// Panel colours, 0xRRGGBB.
constexpr unsigned kPlate = 0x2b2f33;
constexpr unsigned kButtonFace = 0x3d4248;
constexpr unsigned kButtonLight = 0x767e86;
constexpr unsigned kButtonDark = 0x111315;
constexpr unsigned kBoxInside = 0x000000;

}  // namespace art
