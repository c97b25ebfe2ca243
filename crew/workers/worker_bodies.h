// The bodies of the crew worker threads: one pass each, run by the worker loop
// every 1.5 s until the module stops.
#pragma once

struct CrewState;

namespace crew {

// First-officer flows: the cabin and ground-service blocks, the flows on the
// ground and in flight, after landing and shutdown, in their fixed order; the
// crew stream follows the headset setting from the fourth step on. An idle
// pass waits 2 s. A pause that finds `WorkerStop` set ends the pass and leaves
// the interrupted flow's request raised.
void foFlowPass(CrewState& state);
// De-ice, bleed and ground-service sequence, with the pushback tug: the crew
// rules' pass.
void deicePass(CrewState& state);
// The panel crew's de-ice pass.
void panelCrewDeicePass(CrewState& state);
// Engine-start sequence: engine one, then engine two.
void engineStartPass(CrewState& state);

}  // namespace crew
