// Runs worker bodies on the test thread in virtual time and writes down what
// the crew did and when. Each sleep first collects what happened since the
// previous one (the command slot, as the aircraft and crewsim read it, the
// 1199 message, key events and cues), stamped with the current virtual time,
// then advances the time. Within one instant the order is: command, message,
// key events, cues.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "tests/support/crew_harness.h"

namespace testing_support {

using Lines = std::vector<std::string>;

class RecordingClock final : public platform::Clock {
 public:
  explicit RecordingClock(CrewHarness& crew) : crew_(crew) {}

  uint64_t nowMs() override { return now_; }
  void sleepMs(uint32_t ms) override;
  bool startThread(void (*)(void*), void*) override { return false; }

  // `WorkerStop` becomes 1 once virtual time reaches `ms`.
  void stopAt(uint64_t ms) { stopAt_ = ms; }
  // Runs `action` once, as the gauge thread would, when virtual time reaches `ms`.
  void actAt(uint64_t ms, std::function<void()> action) {
    actAt_ = ms;
    action_ = std::move(action);
  }
  void collect();

  // Lines "<ms> <event>": "sdk 25", "msg 1199 0", "key 66079 0", "queue crew us_fo_gear_up".
  Lines lines() {
    collect();
    return lines_;
  }
  // The command identifiers in the order sent.
  std::vector<int> commands() {
    collect();
    return commands_;
  }
  // Times of the lines ending in `event`, e.g. "sdk 609".
  std::vector<uint64_t> timesOf(const std::string& event);
  void clear() {
    collect();
    lines_.clear();
    commands_.clear();
  }

 private:
  CrewHarness& crew_;
  uint64_t now_ = 0;
  uint64_t stopAt_ = UINT64_MAX;
  uint64_t actAt_ = UINT64_MAX;
  std::function<void()> action_;
  std::size_t audioSeen_ = 0;
  std::size_t keysSeen_ = 0;
  std::size_t postedSeen_ = 0;
  Lines lines_;
  std::vector<int> commands_;
};

// A fresh crew in the US voices whose workers run against the recording clock.
class WorkerHarness : public CrewHarness {
 public:
  WorkerHarness() {
    useUsVoices();
    state.CrewClock = &clock;
  }
  RecordingClock clock{*this};
};

}  // namespace testing_support
