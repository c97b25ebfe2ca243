// The voice crew's cabin call, served in the first officer's action pass.
#pragma once

struct CrewState;

namespace voice {

// The attendant comes to the flight deck and takes the order by voice; false
// when a stop abandoned the call.
bool cabinCall(CrewState& state);

}  // namespace voice
