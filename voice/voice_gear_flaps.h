// The voice crew's gear and flap calls in flight, served at the head of each
// of its de-ice passes.
#pragma once

#include <span>

#include "crew/workers/flow_blocks.h"

namespace voice {

std::span<const crew::flows::Block> gearAndFlapBlocks();

}  // namespace voice
