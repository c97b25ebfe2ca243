// The seven marshalling sequences: each runs while its request is set, taking
// its steps as its frame counter passes each step's count.
#pragma once

#include <string>

#include "marshaller/marshaller_state.h"

namespace marshaller {

// Sets the sequence's request flag; no effect while it runs.
void requestSequence(MarshallerState& state, Sequence which);
// One frame of every running sequence.
void advanceSequences(MarshallerState& state);

// "day_chocks_in.wmv" and the like: "day" for time of day 1, "dusk" for 0 and
// 2, "night" for 3; "day" for a value the simulator does not define.
std::string clipFileName(int timeOfDay, const char* clip);

}  // namespace marshaller
