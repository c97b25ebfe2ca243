// The gauge table of the voice edition.
#pragma once

#include "platform/gauge_abi.h"

namespace modules {

gauge::Linkage orvelleLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)());

}  // namespace modules
