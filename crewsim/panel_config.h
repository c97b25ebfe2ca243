// The aircraft panel file's entries for a module: each of its gauges in the
// window crewsim places it in, at the size of its background bitmap, so the
// entries a pilot copies are the ones crewsim flies with.
#pragma once

#include <string>

#include "platform/gauge_abi.h"

namespace crewsim {

// `module` is the name the panel file loads the module by ("Orvanta").
std::string panelConfiguration(const gauge::Linkage& linkage, const std::string& module);

}  // namespace crewsim
