// The module frame's services: the key-event handler, the crew power button,
// and the host process and marshaller player seen from the crew modules.
// All on the host's gauge thread.
#pragma once

#include <cstdint>

#include "frame/crew_windows.h"

struct CrewState;

namespace frame {

void onKeyEvent(CrewState& state, uint32_t event_id, uint32_t param);
// The main panel's crew power button.
void pressCrewPower(CrewState& state, uint32_t mouse_flags);

// One frame of the panel text fade.
void advanceFade(CrewState& state);

// `HostProcess` from the simulator executable in the current folder.
void determineHostProcess(CrewState& state);
// Closes the marshaller's window and tells its video player to quit.
void sendMarshallerQuit(CrewState& state);

}  // namespace frame
