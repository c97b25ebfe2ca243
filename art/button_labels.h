// The engraved label and the docs line of every mouse area, in the order of
// each gauge's mouse areas.
#pragma once

#include <span>
#include <string_view>

#include "art/gauge_layout.h"

namespace art {

// The labels of `gauge` in `module` ("Orvanta", "Orvelle", "Bayvo"); empty
// when the gauge has none.
std::span<const ButtonLabel> buttonLabels(std::string_view module, std::string_view gauge);

}  // namespace art
