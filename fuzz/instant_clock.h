// A virtual clock for running worker bodies inline on the fuzzing thread: a
// sleep only moves the time on, and once a pass has waited its budget the
// clock raises `WorkerStop`, so a flow waiting for the aircraft ends its pass.
#pragma once

#include <cstdint>

#include "platform/clock.h"

struct CrewState;

namespace fuzzing {

class InstantClock final : public platform::Clock {
 public:
  // One pass may wait this long before it is stopped (an hour of flight time).
  static constexpr uint64_t kPassBudgetMs = 60ull * 60 * 1000;

  explicit InstantClock(CrewState& state) : state_(state) {}
  uint64_t nowMs() override { return nowMs_; }
  void sleepMs(uint32_t ms) override;
  bool startThread(void (*)(void*), void*) override { return false; }
  // Starts a new pass budget and clears `WorkerStop`.
  void beginPass();

 private:
  CrewState& state_;
  uint64_t nowMs_ = 0;
  uint64_t passEndsMs_ = kPassBudgetMs;
};

}  // namespace fuzzing
