// The engraved label and the docs line of every mouse area, in the order of
// each gauge's mouse areas, from the gauges' button tables (the marshaller's
// kept here), and the captions of the text fields.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/gauge_layout.h"

namespace art {

// The labels of `gauge` in `module` ("Orvanta", "Orvelle", "Bayvo"); empty
// when the gauge has none.
std::vector<ButtonLabel> buttonLabels(std::string_view module, std::string_view gauge);

// The captions of the text fields of `gauge`, in the order of its field list
// (null: none); empty when the gauge has none.
std::span<const char* const> fieldCaptions(std::string_view module, std::string_view gauge);

}  // namespace art
