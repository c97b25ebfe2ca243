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

struct CrewState;

namespace crew::steps {

// A condition on the aircraft, the options or the crew state.
enum class Cond : uint8_t {
  Always,
  Never,
  // Start air and pushback options.
  ApuStart,
  ExternalAirStart,
  NoPushback,
  Pushback,
  TailLeftOrStraight,
  TailRight,
  Token165Set,
  // Briefing options.
  DeferredTakeoffFlaps,    // contaminated runway, cold-weather procedure
  UndeferredTakeoffFlaps,  // runway condition 0..2
  TakeoffFlapsBelowDeferred,
  DepartureProfileA,
  DepartureProfileB,
  CircuitTraining,
  NotCircuitTraining,
  LevelChangeDeparture,  // profile A and not circuit training
  BleedsOffTakeoff,
  ContaminatedLanding,
  // Aircraft state.
  ParkingBrakeSet,
  ParkingBrakeReleased,
  StartLeverNotCutoff,
  FmcPreflightMissing,
  AutobrakeNotRto,
  SpeedBrakeArmed,
  SpeedBrakeNotArmed,
  OnGround,
  Airborne,
  FmcLandingFlaps15,
  FmcLandingFlapsUnset,
  CommandADirect,  // the gear-up call offers COMMAND A at once
  CommandANotEngaged,
  // Crew state.
  Initializing,
  DepartureBriefMissing,
  DeiceCalled,
  TouchAndGoMarked,
  ElecPowerUpRunning,
  PreliminaryRunning,
  PreliminaryFinished,
  BeforeStartFlowRunning,
  BeforeTaxiFlowRunning,
  BeforeTakeoffFlowRunning,
  AfterTakeoffFlowRunning,
  AfterLandingFlowRunning,
  ParkingItemsRunning,
  ShutdownFlowRunning,
  ShutdownFlowIdle,
  SecureFlowRunning,
};

bool holds(const CrewState& state, Cond cond);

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
  Cond when = Cond::Always;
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
  Cond when = Cond::Always;
  Cond also = Cond::Always;
  // Queued in order; the doubt cue goes right after the first.
  std::array<Say, 4> says{};
  Cond doubtWhen = Cond::Never;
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
