// `CrewHostAttach` of either edition: the host emulator's table and its clock.
#pragma once

#include "platform/host_api.h"

struct CrewState;

namespace modules {

// Attaches the host (null detaches) and points the crew's clock at it.
void attachCrewHost(CrewState& state, const CrewHostApi* api);

}  // namespace modules
