/*
 * Adds requested sleeps to a virtual time and raises `WorkerStop` once it reaches the current
 * pass's deadline.
 */
#include "fuzz/instant_clock.h"

#include "frame/crew_state.h"

namespace fuzzing {

void InstantClock::sleepMs(uint32_t ms) {
  nowMs_ += ms;
  if (nowMs_ >= passEndsMs_) state_.WorkerStop = 1;
}

void InstantClock::beginPass() {
  passEndsMs_ = nowMs_ + kPassBudgetMs;
  state_.WorkerStop = 0;
}

}  // namespace fuzzing
