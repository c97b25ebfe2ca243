// The selection rules of the checklist lines and command steps: conditions,
// the captain's responses chosen from the aircraft and the options, and the
// branching of the line sequence, each as a small table.
#include <cmath>

#include "aircraft/sdk_view.h"
#include "crew/checklists/step_table.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"

namespace crew::steps {
namespace {

namespace sdk = aircraft::sdk;

int sdkWord(const CrewState& state, aircraft::Field<int32_t> field) { return state.Aircraft.get(field); }


// Isolation valves by takeoff bleeds and anti-ice option; `kAnyAntiIce` matches every value.
constexpr int kAnyAntiIce = -100;
struct IsolationValveRule {
  int bleeds;
  int antiIce;
  const char* cue;
};
constexpr IsolationValveRule kIsolationValveRules[] = {
    {1, kAnyAntiIce, "_capt_auto"},
    {0, 0, "_capt_closed"},
    {-1, 0, "_capt_closed"},
    {0, kAnyAntiIce, "_capt_auto"},
    {-1, kAnyAntiIce, "_capt_auto"},
};

struct AntiIceRule {
  int wing;
  int engine;
  const char* cue;  // null: no response
};
constexpr AntiIceRule kAntiIceRules[] = {
    {0, 0, "_capt_off"},
    {0, 1, "_capt_engine_anti_ice_on"},
    {1, 1, "_capt_engine_and_wing_anti_ice_on"},
    {1, 0, nullptr},
};

struct ValueCue {
  int value;
  const char* cue;
};
constexpr ValueCue kFlapsSetByDetent[] = {
    {1, "_capt_flaps_one,_green_light"},        {3, "_capt_flaps_five,_green_light"},
    {4, "_capt_flaps_ten,_green_light"},        {5, "_capt_flaps_fifteen,_green_light"},
    {6, "_capt_flaps_twenty_five,_green_light"},
};
constexpr ValueCue kTakeoffFlapsByFmc[] = {
    {1, "_capt_flaps_one"}, {5, "_capt_flaps_five"},     {-1, "_capt_flaps_five"},
    {10, "_capt_flaps_10"}, {15, "_capt_flaps_fifteen"}, {25, "_capt_flaps_25"},
};

// Stabiliser trim units by elevator trim in degrees: the first row whose upper
// bound lies above the trim.
struct TrimRange {
  double below;
  const char* cue;
};
constexpr TrimRange kStabTrimRanges[] = {
    {-3.96, "_capt_out_of_range"},    {-2.45, "_capt_2_point_0_units"},
    {-1.56, "_capt_3_point_0_units"}, {0.11, "_capt_4_point_0_units"},
    {2.61, "_capt_5_point_0_units"},  {4.4, "_capt_6_point_0_units"},
    {5.33, "_capt_7_point_0_units"},  {5.83, "_capt_8_point_0_units"},
    {INFINITY, "_capt_9_point_0_units"},
};

struct ValueNext {
  int value;
  int next;
};
constexpr ValueNext kApproachFlapsByDetent[] = {{0, 49}, {1, 50}, {2, 50}, {3, 52}, {4, 52}};
constexpr ValueNext kAfterFlapsTenByGearLever[] = {{0, 52}, {1, 53}};
constexpr ValueNext kAfterFlapsThirtyByFmc[] = {{15, 60}, {30, 60}, {0, 60}, {-1, 60}, {40, 59}};
constexpr ValueNext kAfterVnavByCommandA[] = {{0, 12}, {1, 13}};

// Flap retraction at the flaps-up speed call, by flap detent.
struct RetractionRule {
  int detent;
  int normal;   // rule A
  int circuit;  // rule B
};
constexpr RetractionRule kRetractionRules[] = {
    {1, 45, 45}, {3, 44, 46}, {4, 43, 43}, {5, 43, 43}, {6, 125, 125},
};
constexpr RetractionRule kRetractionOtherDetent = {-1, 44, 44};

template <class Row>
const Row* rowFor(std::span<const Row> rows, int value) {
  for (const Row& row : rows)
    if (row.value == value) return &row;
  return nullptr;
}

int nextByValue(std::span<const ValueNext> rows, int value, int otherwise) {
  const ValueNext* row = rowFor(rows, value);
  return row ? row->next : otherwise;
}

const RetractionRule& retractionFor(const CrewState& state) {
  int detent = sdkWord(state, sdk::FlapLeverPosition);
  for (const RetractionRule& rule : kRetractionRules)
    if (rule.detent == detent) return rule;
  return kRetractionOtherDetent;
}

int afterGearUp(const CrewState& state) {
  int next = 40;
  if (state.ApproachTypeOption == approach::kCircuitTraining) {
    if (state.TouchAndGoMarker == 0) next = 46;
    else if (state.TouchAndGoMarker == 1) next = 43;
  }
  if (sdkWord(state, sdk::StateWord0476) == 1) next = 41;
  return next;
}

const char* antiIceResponse(const CrewState& state) {
  int wing = sdkWord(state, sdk::WingAntiIceSwitch);
  int engine = sdkWord(state, sdk::EngineAntiIceSwitch);
  for (const AntiIceRule& rule : kAntiIceRules)
    if (rule.wing == wing && rule.engine == engine) return rule.cue;
  return nullptr;
}

const char* isolationValveResponse(const CrewState& state) {
  int bleeds = state.TakeoffBleedsOption;
  int antiIce = state.AntiIceOption;
  for (const IsolationValveRule& rule : kIsolationValveRules)
    if (rule.bleeds == bleeds && (rule.antiIce == kAnyAntiIce || rule.antiIce == antiIce)) return rule.cue;
  return nullptr;
}

const char* startSwitchResponse(const CrewState& state) {
  return reading::longFuselage(state.Aircraft) ? "_capt_auto" : "_capt_continuous";
}

const char* stabTrimResponse(const CrewState& state) {
  double trim = state.ElevatorTrimDegrees;
  if (std::isnan(trim)) return nullptr;
  for (const TrimRange& range : kStabTrimRanges)
    if (trim < range.below) return range.cue;
  return kStabTrimRanges[std::size(kStabTrimRanges) - 1].cue;
}

const char* cueForValue(std::span<const ValueCue> rows, int value) {
  const ValueCue* row = rowFor(rows, value);
  return row ? row->cue : nullptr;
}

const char* pickedCue(const CrewState& state, const Say& line) {
  switch (line.pick) {
    case Pick::Fixed: return nullptr;
    case Pick::AntiIce: return antiIceResponse(state);
    case Pick::IsolationValves: return isolationValveResponse(state);
    case Pick::StartSwitches: return startSwitchResponse(state);
    case Pick::FlapsSet: return cueForValue(kFlapsSetByDetent, sdkWord(state, sdk::FlapLeverPosition));
    case Pick::StabTrim: return stabTrimResponse(state);
    case Pick::TakeoffFlaps: return cueForValue(kTakeoffFlapsByFmc, sdkWord(state, sdk::TakeoffFlaps));
  }
  return nullptr;
}

}  // namespace

bool holds(const CrewState& state, Cond cond) {
  switch (cond) {
    case Cond::Always: return true;
    case Cond::Never: return false;
    case Cond::ApuStart: return state.StartAirSource == 0;
    case Cond::ExternalAirStart: return state.StartAirSource == 1;
    case Cond::NoPushback: return state.PushbackOption == 0;
    case Cond::Pushback: return state.PushbackOption == 1;
    case Cond::TailLeftOrStraight: return state.PushTailDirection == 0 || state.PushTailDirection == 1;
    case Cond::TailRight: return state.PushTailDirection == 2;
    case Cond::Token165Set: return state.Token165 != 0;
    case Cond::DeferredTakeoffFlaps: return state.RunwayConditionOption == runway::kColdWeatherProcedure;
    case Cond::UndeferredTakeoffFlaps:
      return state.RunwayConditionOption >= 0 && state.RunwayConditionOption < runway::kColdWeatherProcedure;
    case Cond::TakeoffFlapsBelowDeferred: return state.RunwayConditionOption < runway::kColdWeatherProcedure;
    case Cond::DepartureProfileA: return state.DepartureProfileOption == 0;
    case Cond::DepartureProfileB: return state.DepartureProfileOption == 1;
    case Cond::CircuitTraining: return state.ApproachTypeOption == approach::kCircuitTraining;
    case Cond::NotCircuitTraining: return state.ApproachTypeOption != approach::kCircuitTraining;
    case Cond::LevelChangeDeparture:
      return state.DepartureProfileOption == 0 && state.ApproachTypeOption != approach::kCircuitTraining;
    case Cond::BleedsOffTakeoff: return state.TakeoffBleedsOption <= 0;
    case Cond::ContaminatedLanding: return state.LandingRunwayConditionOption == 3;
    case Cond::ParkingBrakeSet: return state.Token323 != 0;
    case Cond::ParkingBrakeReleased: return state.Token323 == 0;
    case Cond::StartLeverNotCutoff: return sdkWord(state, sdk::StateWord1492) == 1;
    case Cond::FmcPreflightMissing: return sdkWord(state, sdk::StateWord3416) == 0;
    case Cond::AutobrakeNotRto: return sdkWord(state, sdk::AutobrakeSelector) != 0;
    case Cond::SpeedBrakeArmed: return sdkWord(state, sdk::StateWord1748) != 0;
    case Cond::SpeedBrakeNotArmed: return sdkWord(state, sdk::StateWord1748) == 0;
    case Cond::OnGround: return state.OnGround == 1;
    case Cond::Airborne: return state.OnGround != 1;
    case Cond::FmcLandingFlaps15: return sdkWord(state, sdk::LandingFlaps) == 15;
    case Cond::FmcLandingFlapsUnset: return sdkWord(state, sdk::LandingFlaps) == 0;
    case Cond::CommandADirect: return sdkWord(state, sdk::StateWord0460) == 1;
    case Cond::CommandANotEngaged: return sdkWord(state, sdk::AutopilotCmdA) == 0;
    case Cond::Initializing: return state.Initializing == 1;
    case Cond::DepartureBriefMissing: return state.DepartureBriefDone == 0;
    case Cond::DeiceCalled: return state.DeiceCalled == 1;
    case Cond::TouchAndGoMarked: return state.TouchAndGoMarker == 1;
    case Cond::ElecPowerUpRunning: return state.ElecPowerUpRequest == 1;
    case Cond::PreliminaryRunning: return state.PreliminaryFlowRequest == 1;
    case Cond::PreliminaryFinished: return state.PreliminaryDone == 1;
    case Cond::BeforeStartFlowRunning: return state.BeforeStartFlowRequest == 1;
    case Cond::BeforeTaxiFlowRunning: return state.BeforeTaxiFlowRequest == 1;
    case Cond::BeforeTakeoffFlowRunning: return state.BeforeTakeoffFlowRequest == 1;
    case Cond::AfterTakeoffFlowRunning: return state.AfterTakeoffFlowRequest == 1;
    case Cond::AfterLandingFlowRunning: return state.AfterLandingFlowRequest == 1;
    case Cond::ParkingItemsRunning: return state.ParkingItemsRequest == 1;
    case Cond::ShutdownFlowRunning: return state.ShutdownFlowRequest == 1;
    case Cond::ShutdownFlowIdle: return state.ShutdownFlowRequest == 0;
    case Cond::SecureFlowRunning: return state.SecureFlowRunning == 1;
  }
  return false;
}

int resolveNext(const CrewState& state, Next next, int current) {
  switch (next.rule) {
    case NextRule::Keep: return current;
    case NextRule::To: return next.value;
    case NextRule::GearUp: return afterGearUp(state);
    case NextRule::RetractionA: return retractionFor(state).normal;
    case NextRule::RetractionB: return retractionFor(state).circuit;
    case NextRule::ApproachFlaps:
      return nextByValue(kApproachFlapsByDetent, sdkWord(state, sdk::FlapLeverPosition), current);
    case NextRule::GearLever:
      return nextByValue(kAfterFlapsTenByGearLever, sdkWord(state, sdk::StateWord3048), current);
    case NextRule::FmcLandingFlaps:
      return nextByValue(kAfterFlapsThirtyByFmc, sdkWord(state, sdk::LandingFlaps), current);
    case NextRule::AfterVnav:
      return nextByValue(kAfterVnavByCommandA, sdkWord(state, sdk::AutopilotCmdA), current);
    case NextRule::AfterReadyDeparture: return state.DeiceState == 2 ? 20 : 0;
  }
  return current;
}

void say(CrewState& state, const Say& line) {
  if (line.pick == Pick::Fixed) {
    audio::say(state, line.line);
  } else if (const char* cue = pickedCue(state, line)) {
    audio::say(state, line.line.with(cue));
  }
}

}  // namespace crew::steps
