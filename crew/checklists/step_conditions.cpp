// The conditions the checklist line and command step tables test.
#include "crew/checklists/step_table.h"
#include "frame/crew_state.h"

namespace crew::steps::cond {

namespace sdk = aircraft::sdk;

// Default of `when` and `also` in `Action` and of `when` in `Raise`, so a row that names no
// condition of its own matches on its index alone.
bool always(const CrewState&) { return true; }
// Default of `doubtWhen`: a row that fills in just a doubt cue keeps it silent until it names a
// condition for it too.
bool never(const CrewState&) { return false; }
bool apuStart(const CrewState& state) { return state.StartAirSource == start_air::kApu; }
bool externalAirStart(const CrewState& state) { return state.StartAirSource == start_air::kExternal; }
bool noPushback(const CrewState& state) { return state.PushbackOption == 0; }
// Tests for exactly 1, so an option that is neither 0 nor 1 satisfies neither this nor
// `noPushback`; a line whose rows rest on just these two then has no action.
bool pushback(const CrewState& state) { return state.PushbackOption == 1; }
bool tailLeftOrStraight(const CrewState& state) {
  return state.PushTailDirection == tail::kLeft || state.PushTailDirection == tail::kStraight;
}
bool tailRight(const CrewState& state) { return state.PushTailDirection == tail::kRight; }
bool token165Set(const CrewState& state) { return state.Token165 != 0; }
bool deferredTakeoffFlaps(const CrewState& state) {
  return state.RunwayConditionOption == runway::kColdWeatherProcedure;
}
// The lower bound sets this apart from `takeoffFlapsBelowDeferred`: at -1 that one holds and this
// one does not, while from 0 up to the cold-weather value the two agree.
bool undeferredTakeoffFlaps(const CrewState& state) {
  return state.RunwayConditionOption >= 0 && state.RunwayConditionOption < runway::kColdWeatherProcedure;
}
bool takeoffFlapsBelowDeferred(const CrewState& state) {
  return state.RunwayConditionOption < runway::kColdWeatherProcedure;
}
bool departureProfileA(const CrewState& state) { return state.DepartureProfileOption == 0; }
bool departureProfileB(const CrewState& state) { return state.DepartureProfileOption == 1; }
bool circuitTraining(const CrewState& state) { return state.ApproachTypeOption == approach::kCircuitTraining; }
bool notCircuitTraining(const CrewState& state) { return state.ApproachTypeOption != approach::kCircuitTraining; }
// Same result as `departureProfileA` and `notCircuitTraining` together. A row has two condition
// slots, `when` and `also`, and the joined test takes up just one of them.
bool levelChangeDeparture(const CrewState& state) {
  return state.DepartureProfileOption == 0 && state.ApproachTypeOption != approach::kCircuitTraining;
}
// Negative values count as bleeds off as well: -1 and 0 hold, 1 does not.
bool bleedsOffTakeoff(const CrewState& state) { return state.TakeoffBleedsOption <= 0; }
bool contaminatedLanding(const CrewState& state) {
  return state.LandingRunwayConditionOption == runway::kColdWeatherProcedure;
}
bool parkingBrakeSet(const CrewState& state) { return state.Token323 != 0; }
bool parkingBrakeReleased(const CrewState& state) { return state.Token323 == 0; }
// Holds for the value 1 alone; any other reading, not just 0, is taken as false.
bool startLeverNotCutoff(const CrewState& state) { return state.Aircraft.get(sdk::StateWord1492) == 1; }
bool fmcPreflightMissing(const CrewState& state) { return state.Aircraft.get(sdk::StateWord3416) == 0; }
bool autobrakeNotRto(const CrewState& state) { return state.Aircraft.get(sdk::AutobrakeSelector) != 0; }
bool speedBrakeArmed(const CrewState& state) { return state.Aircraft.get(sdk::StateWord1748) != 0; }
bool speedBrakeNotArmed(const CrewState& state) { return state.Aircraft.get(sdk::StateWord1748) == 0; }
bool onGround(const CrewState& state) { return state.OnGround == 1; }
// Exact complement of `onGround`: whatever is not 1 counts as airborne, so a pair of rows split on
// these two leaves no gap and no overlap.
bool airborne(const CrewState& state) { return state.OnGround != 1; }
bool fmcLandingFlaps15(const CrewState& state) { return state.Aircraft.get(sdk::LandingFlaps) == 15; }
// Not the opposite of `fmcLandingFlaps15`: with 30 selected both are false, so a line that splits
// on the two needs a further row for the other settings.
bool fmcLandingFlapsUnset(const CrewState& state) { return state.Aircraft.get(sdk::LandingFlaps) == 0; }
bool commandADirect(const CrewState& state) { return state.Aircraft.get(sdk::StateWord0460) == 1; }
// Reads a different variable from `commandADirect`, so the two are independent and may hold
// together.
bool commandANotEngaged(const CrewState& state) { return state.Aircraft.get(sdk::AutopilotCmdA) == 0; }
bool initializing(const CrewState& state) { return state.Initializing == 1; }
bool departureBriefMissing(const CrewState& state) { return state.DepartureBriefDone == 0; }
bool deiceCalled(const CrewState& state) { return state.DeiceCalled == 1; }
bool touchAndGoMarked(const CrewState& state) { return state.TouchAndGoMarker == 1; }
bool elecPowerUpRunning(const CrewState& state) { return state.ElecPowerUpRequest == 1; }
bool preliminaryRunning(const CrewState& state) { return state.PreliminaryFlowRequest == 1; }
bool preliminaryFinished(const CrewState& state) { return state.PreliminaryDone == 1; }
bool beforeStartFlowRunning(const CrewState& state) { return state.BeforeStartFlowRequest == 1; }
bool beforeTaxiFlowRunning(const CrewState& state) { return state.BeforeTaxiFlowRequest == 1; }
bool beforeTakeoffFlowRunning(const CrewState& state) { return state.BeforeTakeoffFlowRequest == 1; }
bool afterTakeoffFlowRunning(const CrewState& state) { return state.AfterTakeoffFlowRequest == 1; }
bool afterLandingFlowRunning(const CrewState& state) { return state.AfterLandingFlowRequest == 1; }
bool parkingItemsRunning(const CrewState& state) { return state.ParkingItemsRequest == 1; }
bool shutdownFlowRunning(const CrewState& state) { return state.ShutdownFlowRequest == 1; }
// Idle means exactly 0 and running exactly 1. A request word with any other value is neither, so
// this must not be replaced by a negated `shutdownFlowRunning`.
bool shutdownFlowIdle(const CrewState& state) { return state.ShutdownFlowRequest == 0; }
bool secureFlowRunning(const CrewState& state) { return state.SecureFlowRunning == 1; }

}  // namespace crew::steps::cond
