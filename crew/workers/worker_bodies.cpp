#include "crew/workers/worker_bodies.h"

#include "crew/crew_rules.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace crew {

void foFlowPass(CrewState& state) {
  using namespace flows;
  constexpr uint32_t kIdlePassWaitMs = 2000;
  if (state.WorkerStop) return;
  // Only this worker serves the cabin call, so a busy mark at the start of a
  // pass is left from a call abandoned by a stop; it would block every later call.
  state.CabinCallBusy = 0;
  if (!runBlocks(state, cabinReportBlocks())) return;
  if (!runBlocks(state, climbEventBlocks())) return;
  audio::bindCrewStream(state);
  if (!runBlocks(state, doorServiceBlocks())) return;
  if (!panelCabinCall(state)) return;
  if (!runBlocks(state, pushbackServiceBlocks())) return;
  if (!runBlocks(state, departureFlowBlocks())) return;
  if (!runBlocks(state, gearAndModeBlocks())) return;
  if (!runBlocks(state, afterTakeoffBlocks())) return;
  updateMinimums(state);
  if (!pause(state, kIdlePassWaitMs)) return;
  if (!runBlocks(state, approachBlocks())) return;
  runBlocks(state, arrivalBlocks());
}

void deicePass(CrewState& state) { state.Rules->deicePass(state); }

void panelCrewDeicePass(CrewState& state) { flows::runBlocks(state, flows::buttonDeiceBlocks()); }

void engineStartPass(CrewState& state) {
  if (!flows::startEngineOne(state)) return;
  flows::startEngineTwo(state);
}

}  // namespace crew
