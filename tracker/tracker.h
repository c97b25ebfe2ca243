// The web flight tracker's worker body.
#pragma once

struct CrewState;

namespace tracker {

void trackerPass(CrewState& state);

}  // namespace tracker
