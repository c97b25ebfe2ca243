#include "crew/workers/flow_steps.h"

#include "crew/vocabulary.h"
#include "frame/crew_state.h"
#include "core/worker_runtime.h"

namespace crew::flows {
namespace {

constexpr uint32_t kNoParameter = 0;
// The aircraft reads its one command slot at its own pace, so a command
// written right after another would overwrite it unread.
constexpr uint64_t kCommandSpacingMs = 100;
constexpr double kCommandMessageValue = 0.0;

audio::Voice placeOf(const CrewState& state, Speaker speaker) {
  switch (speaker) {
    case Speaker::FirstOfficer: return audio::firstOfficerVoice(state);
    case Speaker::Captain:
    case Speaker::GroundToCaptain:
    case Speaker::CrewToCaptain: return audio::captainVoice(state);
    case Speaker::GroundCrew: return audio::groundVoice();
    case Speaker::Effect:
    case Speaker::QueuedEffect: return audio::effectVoice();
    case Speaker::Bell: return audio::bellVoice();
    case Speaker::Cargo: return audio::cargoVoice();
    case Speaker::GroundAtRamp: return audio::rampVoice(audio::kGroundVolume);
  }
  return audio::effectVoice();
}

audio::CueName nameOf(const CrewState& state, Speaker speaker, std::string_view text) {
  switch (speaker) {
    case Speaker::FirstOfficer:
    case Speaker::Captain:
    case Speaker::CrewToCaptain: return audio::crewCueName(state, text);
    case Speaker::GroundCrew:
    case Speaker::GroundToCaptain:
    case Speaker::GroundAtRamp: return audio::groundCueName(state, text);
    default: return audio::fixedCueName(text);
  }
}

bool playsAtOnce(Speaker speaker) {
  return speaker == Speaker::Effect || speaker == Speaker::Bell || speaker == Speaker::Cargo ||
         speaker == Speaker::GroundAtRamp;
}

void sound(const CrewState& state, const Step& step) {
  audio::CueName name = nameOf(state, step.speaker, step.text);
  audio::Voice voice = placeOf(state, step.speaker);
  if (playsAtOnce(step.speaker))
    audio::playNow(state, step.stream, name, voice);
  else
    audio::queueCue(state, step.stream, name, voice);
}

// The index of the End that closes the group opened at `at`.
std::size_t endOfGroup(std::span<const Step> steps, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i < steps.size(); ++i) {
    if (steps[i].op == Op::If) ++depth;
    if (steps[i].op == Op::End && --depth == 0) return i;
  }
  return steps.size();
}

}  // namespace

bool pause(CrewState& state, uint32_t ms) {
  if (ms >= 1000) return core::interruptibleWait(state, ms) == 0;
  state.CrewClock->sleepMs(ms);
  return state.WorkerStop == 0;
}

bool sendSpacedCommand(CrewState& state, int32_t command) {
  const uint64_t now = state.CrewClock->nowMs();
  const uint64_t last = state.FlowCommandAtMs;
  if (last != kNoFlowCommandYet && now - last < kCommandSpacingMs && !pause(state, kCommandSpacingMs)) return false;
  aircraft::sendCommand(state, command);
  state.FlowCommandAtMs = state.CrewClock->nowMs();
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
      case Op::Sound: sound(state, step); break;
      case Op::Set: state.*step.word = step.value; break;
      case Op::SetFloat: state.*step.floatWord = step.number; break;
      case Op::If:
        if (!step.when(state)) i = endOfGroup(steps, i);
        continue;
      case Op::End: continue;
      case Op::Call:
        if (!step.call(state)) return false;
        break;
      case Op::Pause: break;
    }
    if (step.pauseMs == 0) continue;
    if (!pause(state, step.pauseMs)) return false;
  }
  return true;
}

bool runBlocks(CrewState& state, std::span<const Block> blocks) {
  for (const Block& block : blocks)
    if (block.due(state) && !runSteps(state, block.steps)) return false;
  return true;
}

void ReadOut::add(const audio::CueName& name, audio::Voice voice) {
  if (count_ == kCapacity || name.empty()) return;
  entries_[count_++] = {name, voice};
}

void ReadOut::fo(std::string_view suffix) {
  add(audio::crewCueName(state_, suffix), audio::firstOfficerVoice(state_));
}

void ReadOut::captain(std::string_view suffix) {
  add(audio::crewCueName(state_, suffix), audio::captainVoice(state_));
}

void ReadOut::digit(std::string_view role, int digit, audio::Voice voice) {
  if (digit < 0 || digit > 9) return;
  audio::CueName name = audio::crewCueName(state_, role);
  std::size_t length = std::string_view(name.text).size();
  if (length + 1 < audio::kCueNameBytes) name.text[length] = static_cast<char>('0' + digit);
  add(name, voice);
}

void ReadOut::queue() const { audio::queueList(state_, audio::Stream::Crew, entries_, count_); }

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
bool coldWeatherTakeoff(const CrewState& state) {
  return state.RunwayConditionOption == runway::kColdWeatherProcedure;
}
bool coldWeatherLanding(const CrewState& state) {
  return state.LandingRunwayConditionOption == runway::kColdWeatherProcedure;
}
bool normalLanding(const CrewState& state) { return !coldWeatherLanding(state); }

float centreTankQuantity(const CrewState& state) { return state.Token305; }

}  // namespace crew::flows
