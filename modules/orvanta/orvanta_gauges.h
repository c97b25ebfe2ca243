// The gauge table of the button edition.
#pragma once

#include "platform/gauge_abi.h"

namespace modules {

gauge::Linkage orvantaLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)());

}  // namespace modules
