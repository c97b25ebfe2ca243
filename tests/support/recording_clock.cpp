/*
 * Turns what the harness recorded into time-stamped lines. Three counters remember how far each
 * host list has been read, so repeated collecting adds nothing twice.
 */
#include "tests/support/recording_clock.h"

#include <utility>

namespace testing_support {

void RecordingClock::sleepMs(uint32_t ms) {
  collect();
  now_ += ms;
  if (now_ >= stopAt_) crew_.state.WorkerStop = 1;
  // The action is emptied before it is called, so an action that itself sleeps on this clock
  // cannot start itself again.
  if (now_ >= actAt_ && action_) std::exchange(action_, nullptr)();
}

void RecordingClock::collect() {
  const std::string at = std::to_string(now_) + " ";
  // 0 is an empty slot and leaves no line.
  if (int32_t command = crew_.takeCommand(); command != 0) {
    lines_.push_back(at + "sdk " + std::to_string(command));
    commands_.push_back(command);
  }
  const FakeHost& host = crew_.host;
  for (; postedSeen_ < host.posted.size(); ++postedSeen_) {
    const auto& posted = host.posted[postedSeen_];
    lines_.push_back(at + "msg " + std::to_string(posted.wparam) + " " + std::to_string(posted.lparam));
  }
  for (; keysSeen_ < host.keyEvents.size(); ++keysSeen_) {
    const auto& key = host.keyEvents[keysSeen_];
    lines_.push_back(at + "key " + std::to_string(key.id) + " " + std::to_string(key.param));
  }
  for (; audioSeen_ < host.audio.size(); ++audioSeen_) {
    const auto& call = host.audio[audioSeen_];
    if (call.op == "queue" || call.op == "play" || call.op == "list")
      lines_.push_back(at + call.op + " " + crew_.streamName(call.stream) + " " + call.name);
  }
}

std::vector<uint64_t> RecordingClock::timesOf(const std::string& event) {
  collect();
  std::vector<uint64_t> times;
  for (const std::string& line : lines_) {
    std::size_t space = line.find(' ');
    // The whole text after the first space must match: "sdk 60" does not find "12 sdk 609".
    if (line.compare(space + 1, std::string::npos, event) == 0) times.push_back(std::stoull(line.substr(0, space)));
  }
  return times;
}

}  // namespace testing_support
