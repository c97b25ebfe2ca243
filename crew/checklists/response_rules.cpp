// The selection rules of the checklist lines and command steps: conditions,
// the captain's responses chosen from the aircraft and the options, and the
// branching of the line sequence, each as a small table.
#include <cmath>

#include "aircraft/sdk_view.h"
#include "audio/cue_names.h"
#include "crew/checklists/step_table.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"

namespace crew::steps {
namespace {

namespace sdk = aircraft::sdk;

int sdkWord(const CrewState& state, aircraft::Field<int32_t> field) { return state.Aircraft.get(field); }

// Isolation valves by takeoff bleeds and anti-ice option; `kAnyAntiIce` matches every value.
constexpr int kAnyAntiIce = -100;
// The first match wins, so the exact anti-ice rows must precede the wildcard rows of the same
// bleeds value. Bleeds 0 with anti-ice 0 gives "closed"; bleeds 0 with anti-ice 1 passes that row
// and reaches the wildcard, which gives "auto".
struct IsolationValveRule {
  int bleeds;
  int antiIce;
  const char* cue;
};
// clang-format off
constexpr IsolationValveRule kIsolationValveRules[] = {
    {1, kAnyAntiIce, cues::capt_auto},
    {0, 0, cues::capt_closed},
    {-1, 0, cues::capt_closed},
    {0, kAnyAntiIce, cues::capt_auto},
    {-1, kAnyAntiIce, cues::capt_auto},
};
// clang-format on

struct AntiIceRule {
  int wing;
  int engine;
  const char* cue;  // null: no response
};
// clang-format off
constexpr AntiIceRule kAntiIceRules[] = {
    {0, 0, cues::capt_off},
    {0, 1, cues::capt_engine_anti_ice_on},
    {1, 1, cues::capt_engine_and_wing_anti_ice_on},
    {1, 0, nullptr},
};
// clang-format on

struct ValueCue {
  // The key depends on the table: the same flaps five is lever detent 3 in kFlapsSetByDetent but
  // the value 5 in kTakeoffFlapsByFmc.
  int value;
  const char* cue;
};
// clang-format off
constexpr ValueCue kFlapsSetByDetent[] = {
    {1, cues::capt_flaps_one__green_light},        {3, cues::capt_flaps_five__green_light},
    {4, cues::capt_flaps_ten__green_light},        {5, cues::capt_flaps_fifteen__green_light},
    {6, cues::capt_flaps_twenty_five__green_light},
};
// clang-format on
// clang-format off
constexpr ValueCue kTakeoffFlapsByFmc[] = {
    {1, cues::capt_flaps_one}, {5, cues::capt_flaps_five},     {-1, cues::capt_flaps_five},
    {10, cues::capt_flaps_10}, {15, cues::capt_flaps_fifteen}, {25, cues::capt_flaps_25},
};
// clang-format on

// Stabiliser trim units by elevator trim in degrees: the first row whose upper
// bound lies above the trim.
struct TrimRange {
  // Exclusive, and the rows must ascend. A trim of 3.0 passes 2.61 and stops at 4.4, giving 6
  // units; exactly -2.45 is not below its bound and falls into the next row, 3 units.
  double below;
  const char* cue;
};
// clang-format off
constexpr TrimRange kStabTrimRanges[] = {
    {-3.96, cues::capt_out_of_range},    {-2.45, cues::capt_2_point_0_units},
    {-1.56, cues::capt_3_point_0_units}, {0.11, cues::capt_4_point_0_units},
    {2.61, cues::capt_5_point_0_units},  {4.4, cues::capt_6_point_0_units},
    {5.33, cues::capt_7_point_0_units},  {5.83, cues::capt_8_point_0_units},
    {INFINITY, cues::capt_9_point_0_units},
};
// clang-format on

struct ValueNext {
  int value;
  int next;
};
constexpr ValueNext kApproachFlapsByDetent[] = {{0, 49}, {1, 50}, {2, 50}, {3, 52}, {4, 52}};
constexpr ValueNext kAfterFlapsTenByGearLever[] = {{0, 52}, {1, 53}};
constexpr ValueNext kAfterFlapsThirtyByFmc[] = {{15, 60}, {30, 60}, {0, 60}, {-1, 60}, {40, 59}};
// These are command steps, unlike the checklist lines in the tables above.
constexpr ValueNext kAfterVnavByCommandA[] = {{0, 12}, {1, 13}};

// Flap retraction at the flaps-up speed call, by flap detent.
struct RetractionRule {
  int detent;
  int normal;   // rule A
  int circuit;  // rule B
};
// clang-format off
constexpr RetractionRule kRetractionRules[] = {
    {1, 45, 45}, {3, 44, 46}, {4, 43, 43}, {5, 43, 43}, {6, 125, 125},
};
// clang-format on
constexpr RetractionRule kRetractionOtherDetent = {-1, 44, 44};

// Works for row types with a `value` member. Callers must already hold a span, because Row cannot
// be deduced from a plain array.
template <class Row>
const Row* rowFor(std::span<const Row> rows, int value) {
  for (const Row& row : rows)
    if (row.value == value) return &row;
  return nullptr;
}

// Callers pass the current index as `otherwise`, so an unlisted value leaves the machine where it
// is.
int nextByValue(std::span<const ValueNext> rows, int value, int otherwise) {
  const ValueNext* row = rowFor(rows, value);
  return row ? row->next : otherwise;
}

const RetractionRule& retractionFor(const CrewState& state) {
  int detent = sdkWord(state, sdk::FlapLeverPosition);
  for (const RetractionRule& rule : kRetractionRules)
    if (rule.detent == detent) return rule;
  // Covers detents without a row, such as 0 and 2; the -1 stored in it is not compared with
  // anything.
  return kRetractionOtherDetent;
}

int afterGearUp(const CrewState& state) {
  int next = 40;
  if (state.ApproachTypeOption == approach::kCircuitTraining) {
    if (state.TouchAndGoMarker == 0)
      next = 46;
    else if (state.TouchAndGoMarker == 1)
      next = 43;
  }
  // Tested last because it overrides the circuit choice as well.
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
  return reading::longFuselage(state.Aircraft) ? cues::capt_auto : cues::capt_continuous;
}

const char* stabTrimResponse(const CrewState& state) {
  double trim = state.ElevatorTrimDegrees;
  // NaN compares false with every bound, so without this check it would reach the final return and
  // be announced as 9 units.
  if (std::isnan(trim)) return nullptr;
  for (const TrimRange& range : kStabTrimRanges)
    if (trim < range.below) return range.cue;
  // Only positive infinity gets this far, as it is not below the INFINITY bound.
  return kStabTrimRanges[std::size(kStabTrimRanges) - 1].cue;
}

const char* cueForValue(std::span<const ValueCue> rows, int value) {
  const ValueCue* row = rowFor(rows, value);
  return row ? row->cue : nullptr;
}

// Null means there is nothing to say, either because the pick is Fixed, which say handles before
// calling this, or because no row fits the aircraft.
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

// Only computes the index; perform stores it. `current` comes back for Keep and for values missing
// from a table, for instance detent 5 under ApproachFlaps.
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
    case NextRule::AfterVnav: return nextByValue(kAfterVnavByCommandA, sdkWord(state, sdk::AutopilotCmdA), current);
    // Step 3 goes on to the de-ice checks at step 20 only if the call to the de-ice crew has been
    // played; otherwise the command field goes idle.
    case NextRule::AfterReadyDeparture: return state.DeiceState == 2 ? 20 : 0;
  }
  return current;
}

// A picked line without a cue is silent, for example wing anti-ice on with engine anti-ice off.
// The rest of the action still runs, so the checklist moves on without that response.
void say(CrewState& state, const Say& line) {
  if (line.pick == Pick::Fixed) {
    audio::say(state, line.line);
  } else if (const char* cue = pickedCue(state, line)) {
    audio::say(state, line.line.with(cue));
  }
}

}  // namespace crew::steps
