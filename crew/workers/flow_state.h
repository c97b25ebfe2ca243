// Crew-state words of the first-officer flows and the side sequences.
#pragma once

#include "frame/relaxed.h"

namespace crew {

struct FlowState {};

}  // namespace crew
