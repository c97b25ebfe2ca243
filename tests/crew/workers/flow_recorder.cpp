/*
 * Keeps simulated time for worker tests and turns what the workers send into time-stamped text
 * lines. Sleeping takes no real time: it collects new output, moves the clock on, then raises the
 * stop flag or runs a one-shot action that has come due. FlowFixture ties the clock, the command
 * slot and the host to one state.
 */
#include "tests/crew/workers/flow_recorder.h"

#include <cstring>
#include <utility>

namespace workers_test {

void RecordingClock::sleepMs(uint32_t ms) {
  // Collect before time moves, so output carries the time it was made: a command written at 0
  // before a 1000 ms sleep is logged as "0 sdk 1".
  collect();
  now_ += ms;
  if (now_ >= stopAt_) state_.WorkerStop = 1;
  // The exchange empties action_ before the call, so the action runs once even if it sleeps on
  // this clock itself.
  if (now_ >= actAt_ && action_) std::exchange(action_, nullptr)();
}

std::string RecordingClock::streamName(void* stream) const {
  if (stream == state_.CrewStream.get()) return "crew";
  if (stream == state_.EffectsStream.get()) return "effects";
  if (stream == state_.CabinStream.get()) return "cabin";
  return "other";
}

void RecordingClock::collect() {
  const std::string at = std::to_string(now_) + " ";
  int32_t command = 0;
  std::memcpy(&command, slot_, sizeof command);
  if (command != 0) {
    lines_.push_back(at + "sdk " + std::to_string(command));
    commands_.push_back(command);
    // Zero marks the command as taken; left in place, it would be logged again at the next
    // collect.
    std::memset(slot_, 0, aircraft::kCommandRecordBytes);
  }
  for (; postedSeen_ < host_.posted.size(); ++postedSeen_) {
    const auto& posted = host_.posted[postedSeen_];
    lines_.push_back(at + "msg " + std::to_string(posted.wparam) + " " + std::to_string(posted.lparam));
  }
  for (; keysSeen_ < host_.keyEvents.size(); ++keysSeen_) {
    const auto& key = host_.keyEvents[keysSeen_];
    lines_.push_back(at + "key " + std::to_string(key.id) + " " + std::to_string(key.param));
  }
  for (; audioSeen_ < host_.audio.size(); ++audioSeen_) {
    const auto& call = host_.audio[audioSeen_];
    if (call.op == "queue" || call.op == "play" || call.op == "list")
      lines_.push_back(at + call.op + " " + streamName(call.stream) + " " + call.name);
  }
}

std::vector<uint64_t> RecordingClock::timesOf(const std::string& event) {
  collect();
  std::vector<uint64_t> times;
  for (const std::string& line : lines_) {
    std::size_t space = line.find(' ');
    if (line.compare(space + 1, std::string::npos, event) == 0) times.push_back(std::stoull(line.substr(0, space)));
  }
  return times;
}

FlowFixture::FlowFixture() {
  state.GaugeApi = host.gaugeApi();
  host.installAudio(state.Audio.Tables.front());
  audio::createStreams(state);
  state.CommandSlot = slot;
  state.HostWindow = host.hostWindow;
  state.SdkMessage = host.sdkMessage;
  state.VoicePrefix = "us";
  state.CrewClock = &clock;
}

}  // namespace workers_test
