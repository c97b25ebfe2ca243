// The aircraft's panel configuration as crewsim plays it: which window holds
// which gauge, which windows are open, the drawing surface of each gauge, and
// mouse clicks delivered through the gauges' mouse rectangles, and the icon and
// needle elements the host draws.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crewsim/elements.h"
#include "crewsim/gauge_surface.h"
#include "platform/gauge_abi.h"

namespace crewsim {

constexpr uint32_t kAlwaysShown = 0;  // on the aircraft's main panel
constexpr uint32_t kNotPlaced = UINT32_MAX;

// The window that holds the gauge `name`, kAlwaysShown or kNotPlaced.
uint32_t windowOfGauge(const std::string& name);

// The mouse area a mouse event `flags` at gauge pixel (x, y) goes to: the
// first child rectangle that holds the point, takes the event and has a
// handler; null when none does.
const gauge::MouseRect* mouseAreaAt(const gauge::GaugeHeader& header, int32_t x, int32_t y, uint32_t flags);

class Panels {
 public:
  struct Gauge {
    gauge::GaugeHeader* header = nullptr;
    std::string name;
    uint32_t window = kNotPlaced;
    gauge::StaticElement* text = nullptr;  // the text surface
    gauge::HostImage textImage{};          // the image crewsim gives it, as the host does
    gauge::PixPoint textAt{};              // the text surface's place on the background
    std::unique_ptr<GaugeSurface> surface;
    std::vector<gauge::Element*> elements;  // icons and needles
  };

  struct ElementChange {
    std::string gauge;
    std::string element;
    bool icon;
    ElementLook look;
  };

  Panels();
  // Takes the gauges of the module's linkage and gives each its drawing surface.
  void adopt(const gauge::Linkage& linkage);
  Gauge* find(const std::string& name);
  const std::vector<Gauge>& gauges() const { return gauges_; }

  bool isVisible(uint32_t window) const;
  // True when the visibility changed.
  bool setVisible(uint32_t window, bool visible);
  bool shown(const Gauge& gauge) const;

  // Calls every shown gauge (or every placed one) with `service`.
  void serviceShown(int32_t service);
  void servicePlaced(int32_t service);
  // Calls the gauges of `window` with `service` (window opened or closed).
  void serviceWindow(uint32_t window, int32_t service);

  // Updates the icons and needles of every shown gauge; those whose look
  // changed since they were last shown (or never were) come back, in order.
  std::vector<ElementChange> updateElements();

  // Delivers a mouse event at gauge pixel (x, y) to the first child rectangle
  // that holds the point and takes the event; false with `problem` filled when
  // nothing could receive it.
  bool click(const std::string& gaugeName, int32_t x, int32_t y, uint32_t flags, std::string& problem);
  // The folder of the module's panel art (the bitmaps beside the module).
  void setArtFolder(const std::string& folder) { artFolder_ = folder; }
  // Writes as PNG what the host shows of the gauge (background, text surface,
  // elements) or, `textOnly`, the text surface the gauge drew, over black.
  bool snapshot(const std::string& gaugeName, const std::string& file, bool textOnly, std::string& problem);

 private:
  std::vector<Gauge> gauges_;
  std::map<uint32_t, bool> visible_;
  std::map<const gauge::Element*, ElementLook> looks_;
  std::string artFolder_;
};

}  // namespace crewsim
