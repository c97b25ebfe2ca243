// The worker bodies on real worker threads in virtual time: what a module
// unload (stop and await the workers) does to a flow in progress.
#include <gtest/gtest.h>

#include "core/worker_runtime.h"
#include "frame/crew_workers.h"
#include "tests/support/crew_harness.h"
#include "tests/support/manual_clock.h"

namespace {

using testing_support::ManualClock;

class WorkerStop : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  void SetUp() override { state.CrewClock = &clock; }
  // Lets the clock's end run every worker out.
  void TearDown() override { state.WorkerStop = 1; }
  // Stops the workers as an unload does; true when all ended within a second.
  bool unload() {
    uint64_t stopAt = clock.nowMs();
    bool finished = core::stopAndAwaitWorkers(state);
    return finished && clock.nowMs() - stopAt <= 1000 + core::kWorkerAwaitPollMs;
  }
  void restart(const frame::WorkerKind& kind) {
    state.WorkerStop = 0;
    frame::startWorker(state, kind);
  }
  // The state outlives the clock, whose end lets every worker run out.
  ManualClock clock;
};

TEST_F(WorkerStop, UnloadDuringThePreliminaryProcedureAbandonsItAndTheRestartBeginsAgain) {
  state.PreliminaryFlowRequest = 1;
  state.AmbientTemperatureC = 15.0;
  frame::startWorker(state, frame::kFoFlowWorker);
  clock.advance(100000);  // inside the 50 s wait
  EXPECT_EQ(sentCommand(), 1191);
  EXPECT_TRUE(unload());
  EXPECT_EQ(state.PreliminaryFlowRequest, 1);
  EXPECT_EQ(state.PreliminaryDone, 0);
  clock.advance(60000);
  EXPECT_EQ(sentCommand(), 1191);  // nothing more was sent

  restart(frame::kFoFlowWorker);
  clock.advance(0);
  EXPECT_EQ(sentCommand(), 583);
}

TEST_F(WorkerStop, UnloadDuringDeicingNeverReportsItComplete) {
  state.DeiceSprayRequest = 1;
  frame::startWorker(state, frame::kDeiceWorker);
  clock.advance(60000);
  EXPECT_TRUE(unload());
  restart(frame::kDeiceWorker);
  clock.advance(200000);
  EXPECT_EQ(state.DeiceSprayRequest, 0);
  EXPECT_EQ(state.DeiceCompleteEvent, 0);
  EXPECT_TRUE(unload());
}

TEST_F(WorkerStop, UnloadDuringAnEngineStartEndsWithinHalfASecond) {
  state.EngineOneStartRequest = 1;
  state.StartAirSource = 1;
  frame::startWorker(state, frame::kEngineStartWorker);
  clock.advance(700);  // between 102 and 107
  EXPECT_EQ(sentCommand(), 102);
  uint64_t stopAt = clock.nowMs();
  EXPECT_TRUE(core::stopAndAwaitWorkers(state));
  EXPECT_LE(clock.nowMs() - stopAt, 500 + core::kWorkerAwaitPollMs);
  EXPECT_EQ(state.EngineOneStartRequest, 1);
}

TEST_F(WorkerStop, PushbackContinuesFromItsStageAfterARestart) {
  state.PushbackState = 1.0f;
  state.PushbackLength = 30.0f;
  frame::startWorker(state, frame::kDeiceWorker);
  clock.advance(20000);
  EXPECT_EQ(state.PushbackState, 3.0f);
  EXPECT_TRUE(unload());
  EXPECT_EQ(state.PushbackState, 3.0f);

  restart(frame::kDeiceWorker);
  clock.advance(31000);
  EXPECT_EQ(state.PushbackState, 4.0f);
  EXPECT_TRUE(unload());
}

}  // namespace
