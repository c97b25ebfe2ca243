// The bodies of the crew worker threads: one pass each, run by the worker loop
// every 1.5 s until the module stops.
#pragma once

struct CrewState;

namespace crew {

// First-officer flows (binds the crew stream to the headset device first).
void foFlowPass(CrewState& state);
// De-ice, bleed and ground-service sequence.
void deicePass(CrewState& state);
// Engine-start sequence.
void engineStartPass(CrewState& state);

}  // namespace crew
