#include "crew/checklists/crew_step_engine.h"

#include "frame/crew_state.h"

namespace crew {

void crewStepEngine(CrewState&) {}

}  // namespace crew
