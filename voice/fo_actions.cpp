/*
 * Makes one pass over the first officer's pending work, running the step list of each block whose
 * due test finds its request raised. The groups are visited in a fixed order, and a false result
 * from any of them ends the pass at once, so the later groups are not reached. Requests arrive as
 * words in `CrewState`, and the step lists defined here clear or advance them. Groups run through
 * `runShownBlocks` also raise `FoActionShown` around their steps.
 */
#include "voice/fo_actions.h"

#include "audio/cue_names.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"
#include "voice/radio_frequencies.h"
#include "voice/voice_cabin_call.h"

namespace voice {
namespace {

using namespace crew::flows;
using S = CrewState;
namespace sdk = aircraft::sdk;

// Values of `DrinksState` and `MealState`: 1 makes the block due and 2 keeps it from running
// again. The dispatcher writes 3 when the captain ends the service.
constexpr int kRequested = 1;
constexpr int kServed = 2;

bool reTaxiDue(const S& s) { return s.ReTaxiRequest == 1; }
bool drinksDue(const S& s) { return s.DrinksState == kRequested; }
bool mealDue(const S& s) { return s.MealState == kRequested; }
bool taxiLightOnDue(const S& s) { return s.FoCommandRequests[static_cast<std::size_t>(FoCommand::TaxiLightOn)] == 1; }
bool earlyVariant(const S& s) { return s.Aircraft.get(sdk::AircraftVariant) < crew::variant::kBbj1; }
// Being the exact opposite of `earlyVariant`, this makes one of the two variant groups in
// `kReTaxi` apply to any aircraft.
bool laterVariant(const S& s) { return !earlyVariant(s); }

bool clearTaxiLightOn(S& s) {
  s.FoCommandRequests[static_cast<std::size_t>(FoCommand::TaxiLightOn)] = 0;
  return true;
}

// The attendant at the cockpit door, heard from the ramp side.
constexpr audio::CueLine attendant(std::string_view suffix, audio::Place at) {
  return {audio::Role::RampCrew, at, audio::Stream::Effects, audio::Delivery::Queue, suffix};
}

// Back from a landing or a rejected takeoff to the taxi configuration.
// clang-format off
constexpr Step kReTaxi[] = {
    set(&S::ReTaxiRequest, 0), wait(2000), set(&S::FoActionShown, 1), wait(1000),
    cmd(1180, 1000), cmd(2, 1000), cmd(16, 1000), cmd(5, 1000), cmd(7, 1000), cmd(693, 1000), wait(1000),
    cmd(704), cmd(1198, 1000), cmd(1174, 1000),
    when(earlyVariant), cmd(955), wait(1000), end(),
    when(laterVariant), wait(1000), cmd(955, 1000), end(),
    set(&S::FoActionShown, 0),
};
// The state moves to served in the last step, so a stop during the opening wait leaves the request
// at 1 and the service still due.
constexpr Step kDrinks[] = {
    wait(10000), cue(attendant(cues::door_open, audio::Place::RampAtGroundVolume)),
    cue(attendant(cues::here_drinks, audio::Place::RampAtCrewVolume)), set(&S::DrinksState, kServed),
};
constexpr Step kMeal[] = {
    wait(10000), cue(attendant(cues::door_open, audio::Place::RampAtGroundVolume)),
    cue(attendant(cues::here_food, audio::Place::RampAtCrewVolume)), set(&S::MealState, kServed),
};
// The request is cleared before the command goes out, so a new request raised during the send is
// not wiped.
constexpr Step kTaxiLightOn[] = {call(clearTaxiLightOn), cmd(7)};
// clang-format on

static_assert(groupsBalanced(kReTaxi));

constexpr Block kReTaxiBlock[] = {{reTaxiDue, kReTaxi}};
constexpr Block kCabinService[] = {{drinksDue, kDrinks}, {mealDue, kMeal}};
constexpr Block kTaxiLightOnBlock[] = {{taxiLightOnDue, kTaxiLightOn}};

// The main panel shows an FO action while one of these blocks runs.
bool runShownBlocks(S& state, std::span<const Block> blocks) {
  for (const Block& block : blocks) {
    // The test is made as each block is reached, so the steps of an earlier block can still make a
    // later one due.
    if (!block.due(state)) continue;
    state.FoActionShown = 1;
    if (!runSteps(state, block.steps)) return false;
    state.FoActionShown = 0;
  }
  return true;
}

}  // namespace

const frame::WorkerKind kFoActionWorker{&foActionPass, &frame::FrameState::FoFlowWorkerRunning};

void foActionPass(CrewState& state) {
  if (state.WorkerStop) return;
  // Only this worker serves the cabin call: a busy mark here was left by a stop.
  state.CabinCallBusy = 0;
  if (!runBlocks(state, cabinReportBlocks())) return;
  // This flow raises and lowers `FoActionShown` in its own steps, the first wait coming before the
  // flag goes up, so it goes through `runBlocks`.
  if (!runBlocks(state, kReTaxiBlock)) return;
  if (!setRequestedRadios(state)) return;
  if (!runBlocks(state, kCabinService)) return;
  if (!runShownBlocks(state, climbEventBlocks())) return;
  audio::bindCrewStream(state);
  if (!runBlocks(state, doorServiceBlocks())) return;
  if (!cabinCall(state)) return;
  if (!runBlocks(state, pushbackServiceBlocks())) return;
  if (!runShownBlocks(state, departureFlowBlocks())) return;
  if (!runSingleCommands(state)) return;
  if (!runShownBlocks(state, afterTakeoffBlocks())) return;
  if (!runShownBlocks(state, approachBlocks())) return;
  if (!runShownBlocks(state, afterLandingBlocks())) return;
  // The taxi light has its own block here, behind the landing work, and for that reason no row in
  // the single command table.
  if (!runBlocks(state, kTaxiLightOnBlock)) return;
  // Nothing follows in the pass, so the result is not needed.
  runShownBlocks(state, parkingBlocks());
}

}  // namespace voice
