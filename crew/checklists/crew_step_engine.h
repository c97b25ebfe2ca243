// `crewStepEngine`: the checklist lines and command steps, at most one action per frame.
#pragma once

struct CrewState;

namespace crew {

void crewStepEngine(CrewState& state);

}  // namespace crew
