/*
 * Runs crew::engineStartPass and checks the switches, cues and timing of a start, along with the
 * request field that records its progress. A request goes from 1 to 2 once the start is under way,
 * and stays at 1 when the pass refuses or is stopped too early, so that the next pass tries again.
 * Engine one is handled before engine two, and both can start in the same pass.
 */
#include <gtest/gtest.h>

#include "crew/workers/worker_bodies.h"
#include "tests/support/aircraft_state.h"
#include "tests/support/recording_clock.h"

namespace {

using testing_support::Lines;
using testing_support::WorkerHarness;
namespace sdk = aircraft::sdk;

// There is no SetUp because the harness defaults already describe an aircraft that is ready and on
// APU air.
class EngineStart : public ::testing::Test, public WorkerHarness {
 protected:
  Lines pass() {
    crew::engineStartPass(state);
    return clock.lines();
  }
};

TEST_F(EngineStart, EngineTwoOnApuAir) {
  state.EngineTwoStartRequest = 1;
  EXPECT_EQ(pass(), (Lines{"0 queue crew us_fo_starting_number_two", "1000 sdk 492"}));
  EXPECT_EQ(clock.nowMs(), 3000u);
  EXPECT_EQ(state.EngineTwoStartRequest, 2);
}

TEST_F(EngineStart, EngineOneOnExternalAir) {
  state.EngineOneStartRequest = 1;
  state.StartAirSource = 1;
  // External air puts four switch commands before the cue. The usual start then follows four
  // seconds later than on APU air: cue at 4000, starter at 5000, end of the pass at 7000.
  EXPECT_EQ(pass(), (Lines{"0 sdk 56", "500 sdk 102", "1000 sdk 107", "2000 sdk 47",
                           "4000 queue crew us_fo_starting_number_one", "5000 sdk 486"}));
  EXPECT_EQ(clock.nowMs(), 7000u);
  EXPECT_EQ(state.EngineOneStartRequest, 2);
}

TEST_F(EngineStart, ApuSideItemsFirstWhenTheAircraftAsksForThem) {
  state.EngineOneStartRequest = 1;
  state.EngineTwoStartRequest = 1;
  // This field adds 102 and 107 ahead of each engine's cue. Engine two's items begin at 4000, two
  // seconds after engine one's starter command.
  setField(sdk::StateWord0076, 1);
  // Both requests in one pass: engine one first, engine two right after it.
  EXPECT_EQ(pass(),
            (Lines{"0 sdk 102", "500 sdk 107", "1000 queue crew us_fo_starting_number_one", "2000 sdk 486",
                   "4000 sdk 102", "4500 sdk 107", "5000 queue crew us_fo_starting_number_two", "6000 sdk 492"}));
  EXPECT_EQ(state.EngineOneStartRequest, 2);
  EXPECT_EQ(state.EngineTwoStartRequest, 2);
}

TEST_F(EngineStart, RefusedOnEveryPassWhileTheAircraftIsNotConfigured) {
  state.EngineOneStartRequest = 1;
  state.EngineTwoStartRequest = 1;
  setField(sdk::StateWord3396, 1);
  setField(sdk::StateWord3400, 1);
  for (int passes = 0; passes < 3; ++passes) crew::engineStartPass(state);
  // Three passes with two requests each give six refusals. They share time 0 because a refused
  // request waits for nothing.
  Lines refusal(6, "0 queue crew us_fo_were_not_configured_properly_for_engine_start");
  EXPECT_EQ(clock.lines(), refusal);
  EXPECT_EQ(state.EngineOneStartRequest, 1);
  EXPECT_EQ(state.EngineTwoStartRequest, 1);

  // Not ready for another reason: no word, no start.
  WorkerHarness busy;
  busy.state.EngineTwoStartRequest = 1;
  // A 2 here, without StateWord3396, blocks the start silently; with the voice crew the same value
  // is spoken about, as the last test shows.
  busy.setField(sdk::StateWord3400, 2);
  crew::engineStartPass(busy.state);
  EXPECT_TRUE(busy.clock.lines().empty());
  EXPECT_EQ(busy.state.EngineTwoStartRequest, 1);

  // Once the aircraft is ready the start goes ahead.
  clock.clear();
  setField(sdk::StateWord3396, 0);
  setField(sdk::StateWord3400, 0);
  crew::engineStartPass(state);
  EXPECT_EQ(state.EngineOneStartRequest, 2);
  EXPECT_EQ(state.EngineTwoStartRequest, 2);
}

TEST(EngineStartStop, AStopBeforeTheStarterRunsLeavesTheRequestForTheRestart) {
  struct Case {
    uint64_t stopAt;
    int request;  // after the pass
  };
  // The switch moves at 1 s; the request moves on once the second second has begun.
  for (Case c : {Case{500, 1}, Case{1500, 1}, Case{2500, 2}}) {
    WorkerHarness run;
    run.state.EngineOneStartRequest = 1;
    run.clock.stopAt(c.stopAt);
    crew::engineStartPass(run.state);
    EXPECT_EQ(run.state.EngineOneStartRequest, c.request) << c.stopAt;
    // A stop may let the current second run out, but the pass must not go on beyond that.
    EXPECT_LE(run.clock.nowMs(), c.stopAt + 1000) << c.stopAt;
  }
}

TEST(EngineStartVoice, ShowsTheFoActionAndReportsAnyUnreadyState) {
  WorkerHarness run;
  run.useVoiceCrew();
  run.state.EngineTwoStartRequest = 1;
  run.setField(sdk::StateWord3400, 2);
  crew::engineStartPass(run.state);
  EXPECT_EQ(run.clock.lines(), (Lines{"0 queue crew us_fo_were_not_configured_properly_for_engine_start"}));
  // The action stays shown while the request is refused and is taken down once the start has gone
  // through.
  EXPECT_EQ(run.state.FoActionShown, 1);

  run.setField(sdk::StateWord3400, 0);
  crew::engineStartPass(run.state);
  EXPECT_EQ(run.state.EngineTwoStartRequest, 2);
  EXPECT_EQ(run.state.FoActionShown, 0);
}

}  // namespace
