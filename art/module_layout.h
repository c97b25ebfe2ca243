// The layouts of every gauge of a loaded module, read from its exported
// linkage: the mouse areas and element lists the host sees, the field lists
// the panels draw and the labels of the buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/gauge_layout.h"
#include "platform/gauge_abi.h"

namespace art {

// `module` is "Orvanta", "Orvelle" or "Bayvo". A mouse area without a label
// is a fault of the label tables and is reported in `problems`.
std::vector<GaugeLayout> moduleLayouts(std::string_view module, const gauge::Linkage& linkage,
                                       std::vector<std::string>& problems);

// The text fields `gauge` draws, in its design space (empty for a gauge
// without text), and that design space's size.
struct DesignFields {
  double width = 0, height = 0;
  std::vector<Rect> boxes;
};
DesignFields designFields(std::string_view module, std::string_view gauge);

}  // namespace art
