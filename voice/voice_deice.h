// The voice crew's de-ice, bleed and ground-service blocks, run by its de-ice
// worker after the gear and flap calls.
#pragma once

#include <span>

#include "crew/workers/flow_blocks.h"

namespace voice {

std::span<const crew::flows::Block> deiceBlocks();

}  // namespace voice
