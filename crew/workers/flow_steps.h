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

#include "audio/cues.h"
#include "core/relaxed.h"

struct CrewState;

namespace crew::flows {

using Condition = bool (*)(const CrewState&);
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
  Pause,     // only the pause after the step
};

// How a cue's name is formed and where it is heard.
enum class Speaker : std::uint8_t {
  FirstOfficer,       // `VoicePrefix` + suffix, queued on the crew stream
  Captain,            // `VoicePrefix` + suffix, queued on the crew stream
  GroundCrew,         // region prefix + suffix, queued on the crew stream
  GroundToCaptain,    // region prefix + suffix at the captain's place, `CrewVolume`
  CrewToCaptain,      // `VoicePrefix` + suffix at the captain's place, `CrewVolume`
  Effect,             // fixed name played at once on the effects stream, 45 degrees
  QueuedEffect,       // fixed name queued on the effects stream, 45 degrees
  Bell,               // "bell" behind the listener
  Cargo,              // cargo-door effects at the ramp position
  GroundAtRamp,       // region prefix + suffix played at once at the ramp position, volume 8
};

struct Step {
  Op op = Op::Pause;
  int value = 0;  // command, key event, or the value a word is set to
  float number = 0.0f;
  // Pause after the step: a second or more is an interruptible wait in whole
  // seconds; below a second a plain sleep followed by a stop check.
  std::uint32_t pauseMs = 0;
  Speaker speaker = Speaker::FirstOfficer;
  audio::Stream stream = audio::Stream::Crew;
  std::string_view text{};
  Condition when = nullptr;
  Action call = nullptr;
  Relaxed<int> CrewState::*word = nullptr;
  Relaxed<float> CrewState::*floatWord = nullptr;
};

constexpr Step cmd(int id, std::uint32_t pauseMs = 0) { return {.op = Op::Command, .value = id, .pauseMs = pauseMs}; }
constexpr Step wait(std::uint32_t ms) { return {.op = Op::Pause, .pauseMs = ms}; }
constexpr Step message1199(std::uint32_t pauseMs = 0) { return {.op = Op::Message, .pauseMs = pauseMs}; }
constexpr Step key(int id) { return {.op = Op::Key, .value = id}; }
constexpr Step cue(Speaker speaker, std::string_view text, audio::Stream stream = audio::Stream::Crew) {
  return {.op = Op::Sound, .speaker = speaker, .stream = stream, .text = text};
}
constexpr Step fo(std::string_view suffix) { return cue(Speaker::FirstOfficer, suffix); }
constexpr Step captain(std::string_view suffix) { return cue(Speaker::Captain, suffix); }
constexpr Step effect(std::string_view name) { return cue(Speaker::Effect, name, audio::Stream::Effects); }
constexpr Step bell() { return cue(Speaker::Bell, "bell", audio::Stream::Effects); }
constexpr Step cargo(std::string_view name) { return cue(Speaker::Cargo, name, audio::Stream::Effects); }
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

// Cue read-outs the FO builds up piece by piece and queues as one list.
class ReadOut {
 public:
  explicit ReadOut(const CrewState& state) : state_(state) {}
  void add(const audio::CueName& name, audio::Voice voice);
  void fo(std::string_view suffix);
  void captain(std::string_view suffix);
  // The digit cue `VoicePrefix` + role + digit ("_fo_", "_capt_").
  void digit(std::string_view role, int digit, audio::Voice voice);
  void queue() const;
  std::size_t size() const { return count_; }

 private:
  static constexpr std::size_t kCapacity = 32;
  const CrewState& state_;
  audio::ListEntry entries_[kCapacity]{};
  std::size_t count_ = 0;
};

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
