#include "crew/workers/worker_bodies.h"

#include "frame/crew_state.h"

namespace crew {

void foFlowPass(CrewState& state) { audio::bindCrewStream(state); }

void deicePass(CrewState&) {}

void engineStartPass(CrewState&) {}

}  // namespace crew
