// The shape of the checklist line table and the command step table: each row
// is one action of one line or step (what is said, by whom, the check with its
// doubt cue, where the machine goes next and what it raises). A line or step
// with several rows picks the first whose conditions hold; one with no
// matching row has no action. Used by the engine, the tables and the panel
// texts of this folder only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "audio/cue_line.h"
#include "core/relaxed.h"
#include "crew/vocabulary.h"

struct CrewState;

namespace crew::steps {

// Conditions on the aircraft, the options or the crew state.
namespace cond {
bool always(const CrewState& state);
bool never(const CrewState& state);
// Start air and pushback options.
bool apuStart(const CrewState& state);
bool externalAirStart(const CrewState& state);
bool noPushback(const CrewState& state);
bool pushback(const CrewState& state);
bool tailLeftOrStraight(const CrewState& state);
bool tailRight(const CrewState& state);
bool token165Set(const CrewState& state);
// Briefing options.
bool deferredTakeoffFlaps(const CrewState& state);    // contaminated runway, cold-weather procedure
bool undeferredTakeoffFlaps(const CrewState& state);  // runway condition 0..2
bool takeoffFlapsBelowDeferred(const CrewState& state);
bool departureProfileA(const CrewState& state);
bool departureProfileB(const CrewState& state);
bool circuitTraining(const CrewState& state);
bool notCircuitTraining(const CrewState& state);
bool levelChangeDeparture(const CrewState& state);  // profile A and not circuit training
bool bleedsOffTakeoff(const CrewState& state);
bool contaminatedLanding(const CrewState& state);
// Aircraft state.
bool parkingBrakeSet(const CrewState& state);
bool parkingBrakeReleased(const CrewState& state);
bool startLeverNotCutoff(const CrewState& state);
bool fmcPreflightMissing(const CrewState& state);
bool autobrakeNotRto(const CrewState& state);
bool speedBrakeArmed(const CrewState& state);
bool speedBrakeNotArmed(const CrewState& state);
bool onGround(const CrewState& state);
bool airborne(const CrewState& state);
bool fmcLandingFlaps15(const CrewState& state);
bool fmcLandingFlapsUnset(const CrewState& state);
bool commandADirect(const CrewState& state);  // the gear-up call offers COMMAND A at once
bool commandANotEngaged(const CrewState& state);
// Crew state.
bool initializing(const CrewState& state);
bool departureBriefMissing(const CrewState& state);
bool deiceCalled(const CrewState& state);
bool touchAndGoMarked(const CrewState& state);
bool elecPowerUpRunning(const CrewState& state);
bool preliminaryRunning(const CrewState& state);
bool preliminaryFinished(const CrewState& state);
bool beforeStartFlowRunning(const CrewState& state);
bool beforeTaxiFlowRunning(const CrewState& state);
bool beforeTakeoffFlowRunning(const CrewState& state);
bool afterTakeoffFlowRunning(const CrewState& state);
bool afterLandingFlowRunning(const CrewState& state);
bool parkingItemsRunning(const CrewState& state);
bool shutdownFlowRunning(const CrewState& state);
bool shutdownFlowIdle(const CrewState& state);
bool secureFlowRunning(const CrewState& state);
}  // namespace cond

// The captain's response chosen from the aircraft or the options.
enum class Pick : uint8_t {
  Fixed,
  AntiIce,
  IsolationValves,
  StartSwitches,
  FlapsSet,
  StabTrim,
  TakeoffFlaps,
};

// A line of the table: fixed, or with the captain's response picked when it is said.
struct Say {
  audio::CueLine line{};
  Pick pick = Pick::Fixed;
};

constexpr Say captain(const char* cue) { return {audio::captain(cue)}; }
constexpr Say captain(Pick pick) { return {audio::captain({}), pick}; }
constexpr Say firstOfficer(const char* cue) { return {audio::fo(cue)}; }
constexpr Say firstOfficerAtCaptain(const char* cue) { return {audio::foAtCaptain(cue)}; }
constexpr Say ground(const char* suffix) { return {audio::ground(suffix)}; }
constexpr Say groundAtCrewVolume(const char* suffix) { return {audio::groundAtCaptain(suffix)}; }
constexpr Say captainOnEffects(const char* cue) { return {audio::captain(cue).onStream(audio::Stream::Effects)}; }
constexpr Say rampOnEffects(const char* cue) { return {audio::rampCrew(cue)}; }

// Where a machine goes after an action, or where the other machine is moved.
enum class NextRule : uint8_t {
  Keep,
  To,
  GearUp,               // after GEAR UP: circuit training and heading-select skip
  RetractionA,          // flaps-up speed, normal
  RetractionB,          // flaps-up speed, circuit training
  ApproachFlaps,        // first approach line by flap detent
  GearLever,            // after FLAPS 10
  FmcLandingFlaps,      // after FLAPS 30
  AfterVnav,            // COMMAND A still to call or not
  AfterReadyDeparture,  // de-ice checks offered or not
};

struct Next {
  NextRule rule = NextRule::Keep;
  int value = 0;
};

constexpr Next to(int value) { return {NextRule::To, value}; }
constexpr Next by(NextRule rule) { return {rule, 0}; }

int resolveNext(const CrewState& state, Next next, int current);

using Flag = Relaxed<int> CrewState::*;

// A request raised when its condition holds.
struct Raise {
  Flag flag = nullptr;
  Condition when = cond::always;
};

// Effects beyond flags and machine moves.
enum class Extra : uint8_t {
  None,
  ConsumeOnly,  // the firing is used up and nothing else happens
  TakeoffCleared,
  TakeoffCalled,
  DescentStarted,
  RejectedTakeoff,
  MissedApproach,
  DeiceCalledNow,
  DeiceThanked,
};

constexpr int kUnchanged = -1;

struct Action {
  int index = -1;  // line or step
  Condition when = cond::always;
  Condition also = cond::always;
  // Queued in order; the doubt cue goes right after the first.
  std::array<Say, 4> says{};
  Condition doubtWhen = cond::never;
  const char* doubt = nullptr;
  Next next{};   // of the machine the action belongs to
  Next other{};  // lines offer a command step; steps move the line
  int phase = kUnchanged;
  int calloutsArmed = kUnchanged;
  std::array<Raise, 3> raises{};
  float pushbackState = kUnchanged;
  Extra extra = Extra::None;
};

std::span<const Action> checklistLines();
std::span<const Action> commandSteps();

// The first row for `index` whose conditions hold, or null.
const Action* findAction(const CrewState& state, std::span<const Action> table, int index);

// Queues one cue as its speaker says it.
void say(CrewState& state, const Say& line);

}  // namespace crew::steps
