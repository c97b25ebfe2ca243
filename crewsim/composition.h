// What the host shows of a gauge (Linux crewsim): its background bitmap, the text surface the
// gauge drew, at its place, then the icons and needles in their current
// state, each image taken from the module's art folder (the bitmaps panel_art
// drew beside the module). Pure black is see-through in element images, as
// the host keys gauge bitmaps. Without its art, the background is black and
// an element is drawn as a plain shape.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crewsim/elements.h"
#include "platform/gauge_abi.h"

namespace crewsim {

class PanelArt {
 public:
  void setFolder(std::string folder) {
    folder_ = std::move(folder);
    images_.clear();
  }
  // The bitmap `name` of the art folder, null when it has none.
  cairo_surface_t* image(const std::string& name, bool keyed);

 private:
  using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
  std::string folder_;
  std::map<std::string, Surface> images_;
};

struct GaugePicture {
  std::string name;
  gauge::PixPoint size{};
  cairo_surface_t* text = nullptr;  // the text surface, or null
  gauge::PixPoint textAt{};
  const std::vector<gauge::Element*>* elements = nullptr;
};

// Paints element shapes on `cr`, in gauge pixels.
void paintShapes(cairo_t* cr, const std::vector<ElementShape>& shapes);

// Paints the composed gauge on `cr`, in gauge pixels from (0, 0).
void composeGauge(cairo_t* cr, PanelArt& art, const GaugePicture& gauge);

}  // namespace crewsim
