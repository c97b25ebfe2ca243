/*
 * Runs crew::deicePass once or twice per test and compares what the recording clock saw, namely
 * timed commands, key events and sound cues, with a fixed trace. A test raises request fields in
 * the crew state, lets the pass serve them, then checks the trace and whether the requests went
 * back to 0. The fixture is itself a harness with GroundRegion 0, while table cases, stop tests
 * and voice-crew tests build their own. Simulated time carries on from one pass to the next, so a
 * second pass is expected at later times even after the recorded lines were cleared.
 */
#include <gtest/gtest.h>

#include "crew/workers/worker_bodies.h"
#include "tests/support/aircraft_state.h"
#include "tests/support/recording_clock.h"

namespace {

using testing_support::Lines;
using testing_support::WorkerHarness;
namespace sdk = aircraft::sdk;

// Inheriting the harness makes state, clock, host and setField direct members of the test body.
// gtest builds a new fixture for each test, so requests and clock time do not leak between tests.
class DeiceSequence : public ::testing::Test, public WorkerHarness {
 protected:
  void SetUp() override { state.GroundRegion = 0; }
  // Returns what was recorded since the last clear(), not just the latest pass, so a test that
  // runs two passes clears the clock in between.
  Lines pass() {
    crew::deicePass(state);
    return clock.lines();
  }
};

TEST_F(DeiceSequence, CommandA) {
  state.CommandARequest = 1;
  EXPECT_EQ(pass(), (Lines{"0 sdk 184"}));
  EXPECT_EQ(state.CommandARequest, 0);
}

TEST_F(DeiceSequence, GroundPowerAndAir) {
  state.GroundAirConnectRequest = 1;
  state.CrewVolume = 5.0f;
  EXPECT_EQ(pass(), (Lines{"29000 sdk 1215", "30000 sdk 1213", "31000 queue crew us_connectgpuext",
                           "34000 queue crew us_capt_thanks", "35000 sdk 461"}));
  EXPECT_EQ(state.GroundAirConnectRequest, 0);
  // The trace comparison above already proves that the cue was queued, so this loop only has to
  // check where and how loud it was played.
  for (const auto& call : host.audio) {
    if (call.name == "us_connectgpuext") {
      EXPECT_NEAR(call.z, 4.2426f, 1e-3f);  // at the captain's place
      EXPECT_FLOAT_EQ(call.volume, 5.0f);
    }
  }
}

TEST_F(DeiceSequence, DeicingFromTheCallToTheDisconnect) {
  state.DeiceSprayRequest = 1;
  crew::deicePass(state);
  EXPECT_EQ(state.DeiceSprayRequest, 0);
  // The spray sequence takes three simulated minutes in one pass, and the disconnect below is
  // timed from this point.
  EXPECT_EQ(clock.nowMs(), 180000u);
  EXPECT_EQ(state.DeiceCompleteEvent, 1);

  // The captain's "DISC DE-ICE": bleeds back on a minute later.
  clock.clear();
  state.DeiceDisconnectRequest = 1;
  // With this field at 1 the flow ends with command 57 and the APU bleed cue. The second harness
  // leaves it at its default and expects 54 and 51 only.
  setField(sdk::StateWord1500, 1);
  // clear() drops the lines but not the time: 180000 from the spray plus the 60000 wait gives
  // 240000 for the first cue.
  EXPECT_EQ(pass(), (Lines{"240000 queue crew us_fo_engine_bleeds_coming_on", "241000 sdk 54", "242000 sdk 51",
                           "243000 sdk 57", "244000 queue crew us_fo_apu_bleed_on"}));
  EXPECT_EQ(state.DeiceDisconnectRequest, 0);

  WorkerHarness noApuBleed;
  noApuBleed.state.DeiceDisconnectRequest = 1;
  crew::deicePass(noApuBleed.state);
  EXPECT_EQ(noApuBleed.clock.commands(), (std::vector<int>{54, 51}));
}

TEST_F(DeiceSequence, DeiceChecksOfferTheDeiceCall) {
  state.DeiceChecksRequest = 1;
  setField(sdk::WingAntiIceSwitch, 1);
  setField(sdk::StateWord0116, 1);
  EXPECT_EQ(pass(), (Lines{"0 sdk 170", "2000 queue crew us_fo_engine_bleeds_coming_off", "3000 sdk 53", "4000 sdk 50",
                           "5000 sdk 56", "6000 queue crew us_fo_apu_bleed_off", "7000 queue crew us_fo_deice_checks",
                           "7000 queue crew us_fo_completed"}));
  EXPECT_EQ(state.DeiceChecksRequest, 0);
  EXPECT_EQ(state.CommandStep, 21);
}

TEST_F(DeiceSequence, BleedsOffForLanding) {
  state.LandingBleedsOffRequest = 1;
  // Command 519 goes out at 10 s, then 180 s pass before the switches follow at one-second steps,
  // hence 190000. The request served here is the one foFlowPass raises in the descent through ten
  // thousand feet.
  EXPECT_EQ(pass(),
            (Lines{"10000 sdk 519", "190000 sdk 170", "191000 sdk 108", "192000 sdk 46", "193000 sdk 103",
                   "194000 sdk 50", "195000 sdk 57", "196000 sdk 53", "197000 queue crew us_fo_engine_bleeds_off"}));
}

TEST_F(DeiceSequence, ShortGroundExchanges) {
  struct Case {
    const char* what;
    void (*raise)(CrewState&);
    Lines expected;
  };
  const Case cases[] = {
      {"load sheet",
       [](CrewState& s) { s.LoadSheetRequest = 1; },
       {"0 queue effects us_capt_thank_you", "0 queue effects us_ramp1"}},
      {"arrival",
       [](CrewState& s) { s.ArrivalGoAheadRequest = 1; },
       {"0 queue crew us_capt_yes", "0 queue crew us_eng_chocks_in", "0 queue crew us_capt_thank_you"}},
      {"arrival, cold weather",
       [](CrewState& s) {
         s.ArrivalGoAheadRequest = 1;
         // Only the middle cue changes against the plain arrival: us_eng_deice2 takes the place of
         // us_eng_chocks_in.
         s.LandingRunwayConditionOption = 3;
       },
       {"0 queue crew us_capt_yes", "0 queue crew us_eng_deice2", "0 queue crew us_capt_thank_you"}},
      {"slides",
       [](CrewState& s) { s.SlidesDisarmedReportRequest = 1; },
       {"0 queue crew us_capt_yes", "0 queue crew us_slides_disarmed", "0 queue crew us_capt_thanks"}},
  };
  for (const Case& c : cases) {
    WorkerHarness run;
    // SetUp only touched the fixture's own state, so each fresh harness needs the region set
    // again.
    run.state.GroundRegion = 0;
    c.raise(run.state);
    crew::deicePass(run.state);
    EXPECT_EQ(run.clock.lines(), c.expected) << c.what;
    EXPECT_EQ(run.state.LoadSheetRequest + run.state.ArrivalGoAheadRequest + run.state.SlidesDisarmedReportRequest, 0);
  }
}

TEST_F(DeiceSequence, PushbackFromBrakesReleasedToTheTurn) {
  state.PushbackState = 1.0f;
  // The target is this heading plus the turn: 300 + 90 = 390, which wraps to 30.
  state.Token81 = 300.0f;
  state.PushTailDirection = 0;
  state.PushTurnAngle = 90;
  // The push runs one second per unit of length, so the clank at 7000 is followed by the closing
  // one at 37000.
  state.PushbackLength = 30.0f;
  EXPECT_EQ(pass(), (Lines{"5000 queue effects tug_sound", "7000 key 66483 0", "7000 queue effects pushback_clank",
                           "37000 key 66483 0", "37000 key 66483 0", "37000 key 65538 0",
                           "37000 queue effects pushback_clank"}));
  EXPECT_EQ(state.PushTargetHeading, 30);
  EXPECT_EQ(state.PushbackState, 4.0f);
  // The next pass leaves the turn to the monitor.
  clock.clear();
  EXPECT_TRUE(pass().empty());
}

TEST(DeicePushback, TargetHeadingAndTurnKey) {
  struct Case {
    float heading;
    int direction, angle;
    int target;
    const char* turnKey;  // null: no turn key
  };
  // Direction 0 adds the angle and sends 65538, direction 2 subtracts it and sends 65539, and
  // direction 1 keeps the heading without a turn key. Results wrap only outside 0 to 360: 45 - 90
  // = -45 becomes 315, while 270 + 90 stays 360 and 0 stays 0.
  const Case cases[] = {
      {300, 0, 90, 30, "key 65538 0"}, {45, 2, 90, 315, "key 65539 0"}, {270, 0, 90, 360, "key 65538 0"},
      {100, 1, 90, 100, nullptr},      {10, 2, 5, 5, "key 65539 0"},    {0, 2, 0, 0, "key 65539 0"},
      {200, 3, 90, 77, nullptr},  // an unknown direction keeps the old target
  };
  for (const Case& c : cases) {
    WorkerHarness run;
    run.state.PushbackState = 1.0f;
    // No computed target in the table equals 77, so finding it afterwards proves that the field
    // was not written.
    run.state.PushTargetHeading = 77;
    run.state.Token81 = c.heading;
    run.state.PushTailDirection = c.direction;
    run.state.PushTurnAngle = c.angle;
    run.state.PushbackLength = 1.0f;
    crew::deicePass(run.state);
    EXPECT_EQ(run.state.PushTargetHeading, c.target) << c.heading << " " << c.direction;
    // Counting both keys together also catches a turn key sent in the wrong direction; the check
    // below then pins the right one.
    EXPECT_EQ(run.clock.timesOf("key 65538 0").size() + run.clock.timesOf("key 65539 0").size(), c.turnKey ? 1u : 0u);
    if (c.turnKey) {
      EXPECT_EQ(run.clock.timesOf(c.turnKey).size(), 1u) << c.heading;
    }
  }
}

TEST(DeicePushback, AFractionalPushLengthRunsInWholeSeconds) {
  WorkerHarness run;
  // State 3 enters directly at the push, so the tug sound and the first clank are skipped and the
  // single clank marks the end: 2.5 runs as 2 seconds.
  run.state.PushbackState = 3.0f;
  run.state.PushbackLength = 2.5f;
  crew::deicePass(run.state);
  EXPECT_EQ(run.clock.timesOf("queue effects pushback_clank"), (std::vector<uint64_t>{2000}));
}

TEST(DeicePushback, AStoppedPushResumesAtItsStage) {
  WorkerHarness run;
  run.state.PushbackState = 1.0f;
  run.state.PushbackLength = 30.0f;
  run.clock.stopAt(20000);
  crew::deicePass(run.state);
  EXPECT_EQ(run.state.PushbackState, 3.0f);
  EXPECT_EQ(run.clock.nowMs(), 20000u);

  run.clock.clear();
  // Resuming needs both the clock's stop time lifted and WorkerStop back at 0.
  run.clock.stopAt(UINT64_MAX);
  run.state.WorkerStop = 0;
  crew::deicePass(run.state);
  // The resumed stage runs its full length again: 20000 + 30000 = 50000. The 13 s already pushed
  // before the stop are not deducted.
  EXPECT_EQ(run.clock.lines(), (Lines{"50000 key 66483 0", "50000 key 66483 0", "50000 key 65538 0",
                                      "50000 queue effects pushback_clank"}));
}

TEST(DeiceVoice, TheCaptainSpeaksHisOwnLines) {
  WorkerHarness run;
  run.useVoiceCrew();
  run.state.GroundRegion = 0;
  run.state.CommandARequest = 1;
  run.state.LoadSheetRequest = 1;
  run.state.ArrivalGoAheadRequest = 1;
  run.state.SlidesDisarmedReportRequest = 1;
  run.state.DeiceChecksRequest = 1;
  run.state.CommandStep = 20;
  crew::deicePass(run.state);
  Lines lines = run.clock.lines();
  // Of the load sheet and arrival exchanges only the ramp and engineer cues remain; the captain's
  // cues heard in ShortGroundExchanges are gone.
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
            (Lines{"5000 queue effects us_ramp1", "5000 queue crew us_eng_chocks_in"}));
  EXPECT_EQ(run.state.CommandARequest, 1);              // not a voice-edition request
  EXPECT_EQ(run.state.SlidesDisarmedReportRequest, 1);  // answered by the voice dispatcher
  EXPECT_EQ(run.state.CommandStep, 20);
  EXPECT_EQ(run.state.FoActionShown, 0);
}

TEST(DeiceVoice, DeicingClearsItsRequestOnlyAfterTheWait) {
  WorkerHarness run;
  run.useVoiceCrew();
  run.state.DeiceSprayRequest = 1;
  // The stop falls inside the long wait, so the request must still be raised for a later pass and
  // the completion event must not have been set.
  run.clock.stopAt(90000);
  crew::deicePass(run.state);
  EXPECT_EQ(run.state.DeiceSprayRequest, 1);
  EXPECT_EQ(run.state.DeiceCompleteEvent, 0);
}

}  // namespace
