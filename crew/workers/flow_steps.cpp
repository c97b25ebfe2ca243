/*
 * Runs crew flows from constant tables: runBlocks asks each block's due test in turn and passes
 * the steps of a due block to runSteps, which carries them out in order on the crew state and the
 * aircraft. Worker stops are noticed in the pauses, and the resulting false travels up through
 * both functions and ends the pass. Nothing is undone then, so the place where a table clears its
 * request decides whether the flow starts over.
 */
#include "crew/workers/flow_steps.h"

#include "core/worker_runtime.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"

namespace crew::flows {
namespace {

constexpr uint32_t kNoParameter = 0;
// The aircraft reads its one command slot at its own pace, so a command
// written right after another would overwrite it unread.
constexpr uint64_t kCommandSpacingMs = 100;
constexpr double kCommandMessageValue = 0.0;

// The index of the End that closes the group opened at `at`.
std::size_t endOfGroup(std::span<const Step> steps, std::size_t at) {
  // The If at `at` raises the depth to 1 itself. For If, If, End, End starting at 0, the End at 2
  // only brings the depth back to 1, and 3 is returned.
  int depth = 0;
  for (std::size_t i = at; i < steps.size(); ++i) {
    if (steps[i].op == Op::If) ++depth;
    if (steps[i].op == Op::End && --depth == 0) return i;
  }
  return steps.size();
}

}  // namespace

// A false result means stop, and callers must return at once. A 500 ms pause sleeps to its end
// before it looks at WorkerStop, while 1000 ms or more can be cut short.
bool pause(CrewState& state, uint32_t ms) {
  if (ms >= 1000) return core::interruptibleWait(state, ms) == core::WaitResult::Completed;
  state.CrewClock->sleepMs(ms);
  return state.WorkerStop == 0;
}

bool sendSpacedCommand(CrewState& state, int32_t command) {
  // Tries again after each spacing interval until the command is accepted. If a stop ends the
  // waiting, this command has not been sent.
  while (!aircraft::sendSpacedCommand(state, command, state.FlowCommandAtMs, state.CrewClock->nowMs(),
                                      kCommandSpacingMs))
    if (!pause(state, kCommandSpacingMs)) return false;
  return true;
}

bool runSteps(CrewState& state, std::span<const Step> steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    switch (step.op) {
      case Op::Command:
        if (!sendSpacedCommand(state, step.value)) return false;
        break;
      case Op::Message: aircraft::postCommandMessage(state, kCommandMessageValue); break;
      case Op::Key: aircraft::triggerKeyEvent(state, static_cast<uint32_t>(step.value), kNoParameter); break;
      case Op::Sound: audio::say(state, step.line); break;
      case Op::Set: state.*step.word = step.value; break;
      case Op::SetFloat: state.*step.floatWord = step.number; break;
      case Op::If:
        // Moves to the matching End, and the loop's increment then steps past it.
        if (!step.when(state)) i = endOfGroup(steps, i);
        continue;
      case Op::End: continue;
      case Op::Call:
        if (!step.call(state)) return false;
        break;
      case Op::Pause: break;
    }
    // Steps without a pause follow one another with no look at WorkerStop here.
    if (step.pauseMs == 0) continue;
    if (!pause(state, step.pauseMs)) return false;
  }
  return true;
}

bool runBlocks(CrewState& state, std::span<const Block> blocks) {
  // Each due test is asked just before its block would run, so a block sees the requests that
  // earlier blocks in the same pass raised or cleared.
  for (const Block& block : blocks)
    if (block.due(state) && !runSteps(state, block.steps)) return false;
  return true;
}

bool day(const CrewState& state) { return state.TimeOfDay == 1; }
bool notDay(const CrewState& state) { return !day(state); }
bool firstFlight(const CrewState& state) { return state.FirstFlightSinceLoad == 1; }
bool turnaround(const CrewState& state) { return !firstFlight(state); }
bool apuAir(const CrewState& state) { return state.StartAirSource == start_air::kApu; }
bool externalAir(const CrewState& state) { return state.StartAirSource == start_air::kExternal; }
bool doorsOption(const CrewState& state) { return state.DoorsOption == 1; }

bool longFuselage(const CrewState& state) { return reading::longFuselage(state.Aircraft); }
bool notLongFuselage(const CrewState& state) { return !longFuselage(state); }
bool highLandingField(const CrewState& state) { return reading::highLandingField(state.Aircraft); }
bool apuBleedPending(const CrewState& state) { return reading::apuBleedPending(state.Aircraft); }
bool engineAntiIceOff(const CrewState& state) { return reading::engineAntiIceOff(state.Aircraft); }
bool engineAntiIceOn(const CrewState& state) { return !engineAntiIceOff(state); }
bool coldWeatherTakeoff(const CrewState& state) { return state.RunwayConditionOption == runway::kColdWeatherProcedure; }
bool coldWeatherLanding(const CrewState& state) {
  return state.LandingRunwayConditionOption == runway::kColdWeatherProcedure;
}
bool normalLanding(const CrewState& state) { return !coldWeatherLanding(state); }

float centreTankQuantity(const CrewState& state) { return state.Token305; }

}  // namespace crew::flows
