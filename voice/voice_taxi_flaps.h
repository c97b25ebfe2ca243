// The voice crew's takeoff flaps in the before-taxi flow: the setting the
// captain called for taxi, where there is no checklist line to set them.
#pragma once

struct CrewState;

namespace voice {

// False when a stop abandoned them.
bool takeoffFlapsBeforeTaxi(CrewState& state);

}  // namespace voice
