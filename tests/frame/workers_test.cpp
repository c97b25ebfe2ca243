/*
 * Runs small worker bodies through startWorker on real threads that sleep on a ManualClock, and
 * checks the waiting, looping and stopping rules in virtual time. A WorkerKind pairs a body with
 * the state field that shows it running. Advancing the clock lets the threads proceed; WorkerStop
 * in the shared state tells them to end, and stopAndAwaitWorkers sets it and waits up to a limit.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/worker_runtime.h"
#include "frame/crew_state.h"
#include "frame/crew_workers.h"
#include "tests/support/manual_clock.h"

namespace {

using testing_support::ManualClock;

// A body receives just the state, so the wait length and the outcome pass through statics. The two
// fields written on the worker thread are atomic; the clock and wait length are set before the
// worker starts.
struct WaitProbe {
  static constexpr int kNotRun = 1;
  static inline std::atomic<int> result{kNotRun};
  static inline std::atomic<uint64_t> endedAt{0};
  static inline ManualClock* clock = nullptr;
  static inline uint32_t waitMs = 0;
  static void body(CrewState& state) {
    result = static_cast<int>(core::interruptibleWait(state, waitMs));
    endedAt = clock->nowMs();
  }
};

class Workers : public ::testing::Test {
 protected:
  void SetUp() override {
    state.CrewClock = &clock;
    WaitProbe::clock = &clock;
    // Statics survive from one test to the next, so an old result would otherwise pass for a new
    // one.
    WaitProbe::result = WaitProbe::kNotRun;
    WaitProbe::endedAt = 0;
  }
  // The state outlives the clock, whose end lets every worker run out.
  CrewState state;
  ManualClock clock;
};

struct WaitCase {
  uint32_t ms;
  uint64_t sleeps;
};

TEST_F(Workers, InterruptibleWaitSleepsWholeSecondsOnly) {
  // From one second up the remainder is dropped, so 3500 sleeps 3000; a shorter wait such as 999
  // is slept in full.
  for (WaitCase c :
       {WaitCase{1500, 1000}, WaitCase{3500, 3000}, WaitCase{999, 999}, WaitCase{0, 0}, WaitCase{2000, 2000}}) {
    // A new state and clock per case start time at 0, which makes endedAt equal to the time slept.
    // The state comes first so that it outlives the clock.
    CrewState s;
    ManualClock local;
    s.CrewClock = &local;
    WaitProbe::clock = &local;
    WaitProbe::waitMs = c.ms;
    // The body sets the stop flag itself: a second pass within the 10 s advance would overwrite
    // endedAt.
    const frame::WorkerKind kind{[](CrewState& st) {
                                   WaitProbe::result = static_cast<int>(core::interruptibleWait(st, WaitProbe::waitMs));
                                   WaitProbe::endedAt = WaitProbe::clock->nowMs();
                                   st.WorkerStop = 1;
                                 },
                                 &frame::FrameState::DeiceWorkerRunning};
    frame::startWorker(s, kind);
    local.advance(10000);
    EXPECT_EQ(WaitProbe::result, static_cast<int>(core::WaitResult::Completed)) << c.ms;
    EXPECT_EQ(WaitProbe::endedAt, c.sleeps) << c.ms;
  }
}

TEST_F(Workers, InterruptibleWaitReturnsAtOnceWhenStopped) {
  state.WorkerStop = 1;
  EXPECT_EQ(core::interruptibleWait(state, 5000), core::WaitResult::Stopped);
  EXPECT_EQ(clock.nowMs(), 0u);
}

TEST_F(Workers, StopDuringALongWaitEndsTheWorkerWithinOneSecond) {
  WaitProbe::waitMs = 90000;
  const frame::WorkerKind kind{&WaitProbe::body, &frame::FrameState::DeiceWorkerRunning};
  frame::startWorker(state, kind);
  clock.advance(10500);
  EXPECT_EQ(state.DeiceWorkerRunning, 1);

  uint64_t stopAt = clock.nowMs();
  EXPECT_TRUE(core::stopAndAwaitWorkers(state));
  EXPECT_EQ(WaitProbe::result, static_cast<int>(core::WaitResult::Stopped));
  EXPECT_LE(WaitProbe::endedAt - stopAt, 1000u);
  // The await looks at the workers at intervals, so it may notice their end up to one poll later.
  EXPECT_LE(clock.nowMs() - stopAt, 1000u + core::kWorkerAwaitPollMs);
  clock.advance(100);
  EXPECT_EQ(state.DeiceWorkerRunning, 0);
  EXPECT_EQ(state.WorkerEventCount, 0);
}

TEST_F(Workers, AWorkerDeafToTheStopFlagIsAwaitedAtMost25Seconds) {
  // Sleeps directly on the clock until 60 s. The stop comes at 1 s and the await gives up at 26 s;
  // the later advance reaches 66 s, so the worker has woken and ended.
  const frame::WorkerKind kind{[](CrewState& st) { st.CrewClock->sleepMs(60000); },
                               &frame::FrameState::EngineStartWorkerRunning};
  frame::startWorker(state, kind);
  clock.advance(1000);
  uint64_t stopAt = clock.nowMs();
  EXPECT_FALSE(core::stopAndAwaitWorkers(state));
  EXPECT_EQ(clock.nowMs() - stopAt, core::kWorkerAwaitMs);
  EXPECT_EQ(state.WorkerEventCount, 0);
  // The late worker still ends cleanly later, touching only live state.
  clock.advance(40000);
  EXPECT_EQ(state.EngineStartWorkerRunning, 0);
}

TEST_F(Workers, RunningFlagIsSetBeforeTheThreadStarts) {
  const frame::WorkerKind kind{[](CrewState&) {}, &frame::FrameState::TrackerWorkerRunning};
  frame::startWorker(state, kind);
  // startWorker sets the flag itself, so a caller sees the worker as running before the clock has
  // moved.
  EXPECT_EQ(state.TrackerWorkerRunning, 1);  // the thread has not run yet
  EXPECT_EQ(clock.startedWorkers(), 1);
  state.WorkerStop = 1;
  clock.advance(2000);
  EXPECT_EQ(state.TrackerWorkerRunning, 0);
}

TEST_F(Workers, LoopRunsTheBodyEvery1500MsUntilStopped) {
  // Static so that a lambda without captures can reach it, and therefore reset by hand.
  static std::atomic<int> passes{0};
  passes = 0;
  const frame::WorkerKind kind{[](CrewState&) { ++passes; }, &frame::FrameState::DeiceWorkerRunning};
  frame::startWorker(state, kind);
  clock.advance(4600);  // passes at 0, 1.5, 3.0, 4.5 s
  EXPECT_EQ(passes, 4);
  // The stop falls at 4.6 s, within the sleep begun at 4.5 s, so one more pass follows when that
  // sleep is over.
  EXPECT_TRUE(core::stopAndAwaitWorkers(state));
  EXPECT_EQ(passes, 5);  // the pass after the last sleep runs before the stop check
}

}  // namespace
