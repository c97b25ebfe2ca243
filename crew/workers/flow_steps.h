// The first officer's flows as data: each flow is a table of steps (an
// `SdkCommand`, a pause, a cue, a key event, a word set, a conditional group)
// walked by one small interpreter, and each worker pass is a table of blocks,
// each guarded by its request word. A pause that finds `WorkerStop` set
// abandons the flow and the rest of the pass. Worker threads only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "audio/cue_line.h"
#include "core/relaxed.h"
#include "crew/vocabulary.h"

struct CrewState;

namespace crew::flows {

// A step with its own logic; false when a pause inside it found `WorkerStop`.
using Action = bool (*)(CrewState&);

enum class Op : std::uint8_t {
  Command,   // `SdkCommand` into the aircraft's command slot
  Message,   // command 1199 as the window message, value 0
  Key,       // host key event, parameter 0
  Sound,     // a cue or an effect
  Set,       // an int crew word
  SetFloat,  // a float crew word
  If,        // the steps up to the matching End run only when the condition holds
  End,
  Call,
  Pause,  // only the pause after the step
};

struct Step {
  Op op = Op::Pause;
  int value = 0;  // command, key event, or the value a word is set to
  float number = 0.0f;
  // Pause after the step: a second or more is an interruptible wait in whole
  // seconds; below a second a plain sleep followed by a stop check.
  std::uint32_t pauseMs = 0;
  audio::CueLine line{};
  Condition when = nullptr;
  Action call = nullptr;
  Relaxed<int> CrewState::*word = nullptr;
  Relaxed<float> CrewState::*floatWord = nullptr;
};

constexpr Step cmd(int id, std::uint32_t pauseMs = 0) { return {.op = Op::Command, .value = id, .pauseMs = pauseMs}; }
constexpr Step wait(std::uint32_t ms) { return {.op = Op::Pause, .pauseMs = ms}; }
constexpr Step message1199(std::uint32_t pauseMs = 0) { return {.op = Op::Message, .pauseMs = pauseMs}; }
constexpr Step key(int id) { return {.op = Op::Key, .value = id}; }
constexpr Step cue(audio::CueLine line) { return {.op = Op::Sound, .line = line}; }
constexpr Step fo(std::string_view suffix) { return cue(audio::fo(suffix)); }
constexpr Step captain(std::string_view suffix) { return cue(audio::captain(suffix)); }
constexpr Step effect(std::string_view name) { return cue(audio::effect(name)); }
constexpr Step bell() { return cue(audio::bell()); }
constexpr Step cargo(std::string_view name) { return cue(audio::cargo(name)); }
constexpr Step set(Relaxed<int> CrewState::*word, int value) { return {.op = Op::Set, .value = value, .word = word}; }
constexpr Step setFloat(Relaxed<float> CrewState::*word, float value) {
  return {.op = Op::SetFloat, .number = value, .floatWord = word};
}
constexpr Step when(Condition condition) { return {.op = Op::If, .when = condition}; }
constexpr Step end() { return {.op = Op::End}; }
constexpr Step call(Action action, std::uint32_t pauseMs = 0) {
  return {.op = Op::Call, .pauseMs = pauseMs, .call = action};
}

// True when every If has its End, so the interpreter never skips past a table.
constexpr bool groupsBalanced(std::span<const Step> steps) {
  int depth = 0;
  for (const Step& step : steps) {
    if (step.op == Op::If) ++depth;
    if (step.op == Op::End && --depth < 0) return false;
  }
  return depth == 0;
}

// A block of a worker pass: it runs when `due` holds as the pass reaches it.
struct Block {
  Condition due;
  std::span<const Step> steps;
};

// Sleeps `ms` through the crew clock as the steps do; false when the pause
// found `WorkerStop` set.
bool pause(CrewState& state, std::uint32_t ms);
// Writes a flow's command into the aircraft's slot. A command that would follow
// the flows' previous one within 100 ms waits 100 ms first, so that the
// aircraft reads both, whichever flow, block or step wrote the previous one.
// False when that wait found `WorkerStop` set.
bool sendSpacedCommand(CrewState& state, std::int32_t command);
// Runs the steps in order; false as soon as a pause finds `WorkerStop` set.
bool runSteps(CrewState& state, std::span<const Step> steps);
// Runs every due block in order; false when one was abandoned.
bool runBlocks(CrewState& state, std::span<const Block> blocks);

// Common conditions of the flows.
bool day(const CrewState& state);
bool notDay(const CrewState& state);
bool firstFlight(const CrewState& state);
bool turnaround(const CrewState& state);
bool apuAir(const CrewState& state);       // `StartAirSource` 0
bool externalAir(const CrewState& state);  // `StartAirSource` 1
bool doorsOption(const CrewState& state);
// The 737-800, 737-900 and BBJ3.
bool longFuselage(const CrewState& state);
bool notLongFuselage(const CrewState& state);
bool highLandingField(const CrewState& state);
bool apuBleedPending(const CrewState& state);
bool engineAntiIceOff(const CrewState& state);
bool engineAntiIceOn(const CrewState& state);
bool coldWeatherTakeoff(const CrewState& state);  // flaps deferred to the runway
bool coldWeatherLanding(const CrewState& state);
bool normalLanding(const CrewState& state);
float centreTankQuantity(const CrewState& state);

}  // namespace crew::flows
