/*
 * Feeds the crew monitor one frame of aircraft state at a time and checks which cues it logs and
 * on which frame. The fixtures set up an approach, a roll-out or a training circuit, and their
 * helpers change height or speed by a fixed amount per frame, so an expected threshold converts
 * directly to a frame number. Latches in the state keep calls from repeating, so tests that replay
 * a phase must reset the monitor, and often the frame counter, first. The later tests also check
 * the crew phase and requests that the monitor hands on.
 */
#include <string>
#include <vector>

#include "tests/crew/monitor/monitor_fixture.h"
#include "tests/support/aircraft_state.h"

namespace monitor_test {
namespace {

namespace sdk = aircraft::sdk;
using crew::MonitorLatch;

// A stabilised ILS approach: gear down, on speed, needles centred.
class Approach : public MonitorTest {
 protected:
  // These values keep the warnings quiet, so a test sets just the one it wants to provoke. A
  // `Token334` of 1 counts as gear down, and 139 kt in `Token61` is the on-speed value that the
  // stabilised test measures its 5 kt margin from.
  Approach() {
    state.CrewPhase = 12;
    state.LandingCalloutsArmed = 1;
    state.OnGround = 0;
    state.Token334 = 1.0f;
    state.Token61 = 139;
    setField(sdk::TransitionAltitude, 18000);
  }
  // One foot a frame down from `from` for `frames` frames: frame f is at from - f.
  void descend(int from, int frames) {
    // Height comes from the running frame number, not from `i`, so `frameNumber` must be 0 on
    // entry for the first frame to be at `from` - 1.
    for (int i = 0; i < frames; ++i) {
      state.AltitudeFeet = from - (frameNumber + 1);
      runFrame();
    }
  }
};

// ---- height and minimums calls -------------------------------------------

struct MinimumsCase {
  const char* name;
  int approachType;
  int selector;
  int valueA;
  int valueB;
  // Destination elevation. The 500 ft call is measured above it, so a field at 300 ft moves that
  // call to 799; the minimums are plain altitudes and do not move.
  int field;
  // Altitudes of the first frame of each call; 0: no call.
  int fiveHundred;
  // Expected in the two monitored rows that reach it, on the same frame as the 500 ft call.
  int flareArmed;
  int alertHeight;
  // Comes 100 ft before the minimums: a value of 200 gives 299 here and 199 below. Value A has to
  // exceed 150 to count, so 151 gives 250 and 150 while 150 gives no call; value B is accepted at
  // 50.
  int approaching;
  int minimums;
};

// clang-format off
const MinimumsCase kMinimumsCases[] = {
    {"ils value A 200", 0, 0, 200, 50, 0, 499, 0, 0, 299, 199},
    {"monitored ils value B 50", 2, 1, 200, 50, 0, 499, 499, 199, 149, 49},
    {"ils value A 150 is too low", 0, 0, 150, 50, 0, 499, 0, 0, 0, 0},
    {"monitored ils with selector 0", 2, 0, 200, 50, 0, 499, 499, 199, 0, 0},
    {"ils with selector 1", 0, 1, 200, 50, 0, 499, 0, 0, 0, 0},
    {"vor at a field of 300 ft", 3, 0, 400, 0, 300, 799, 0, 0, 499, 399},
    {"rnav value A 151", 5, 0, 151, 0, 0, 499, 0, 0, 250, 150},
    {"visual", 1, 0, 200, 50, 0, 499, 0, 0, 0, 0},
};
// clang-format on

class MinimumsCalls : public Approach, public ::testing::WithParamInterface<MinimumsCase> {};

TEST_P(MinimumsCalls, EachCallComesOnceAtTheFirstFrameInsideItsWindow) {
  const MinimumsCase& c = GetParam();
  state.ApproachTypeOption = c.approachType;
  setField(sdk::MinimumsMode, c.selector);
  setField(sdk::MinimumsValue1, c.valueA);
  setField(sdk::MinimumsValue2, c.valueB);
  setField(sdk::DestinationElevation, c.field);
  // Starting 600 ft above the field and running 600 frames ends exactly at field elevation, which
  // takes the descent through every window in the table.
  int start = c.field + 600;
  descend(start, 600);
  // Turns a table altitude into a frame: from 600, 499 ft is frame 101. Zero stays zero because
  // `frameOf` is expected to give 0 for a cue that was never logged.
  auto frameAt = [&](int altitude) { return altitude == 0 ? 0 : start - altitude; };
  EXPECT_EQ(frameOf("us_fo_500_feet"), frameAt(c.fiveHundred));
  EXPECT_EQ(frameOf("us_fo_flare_armed"), frameAt(c.flareArmed));
  EXPECT_EQ(frameOf("us_fo_alert_height"), frameAt(c.alertHeight));
  EXPECT_EQ(frameOf("us_fo_approaching_minimums"), frameAt(c.approaching));
  EXPECT_EQ(frameOf("us_fo_minimums"), frameAt(c.minimums));
  // `frameOf` reports the first occurrence, so a repeat further down would go unnoticed without
  // this count.
  for (const char* name :
       {"us_fo_500_feet", "us_fo_flare_armed", "us_fo_alert_height", "us_fo_approaching_minimums", "us_fo_minimums"})
    EXPECT_LE(countOf(name), 1) << name;
  // Comparing the whole frame also fixes the order of the two cues and rules out a third.
  if (c.flareArmed != 0) {
    EXPECT_EQ(namesAt(frameAt(c.fiveHundred)), (std::vector<std::string>{"us_fo_500_feet", "us_fo_flare_armed"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Approach, MinimumsCalls, ::testing::ValuesIn(kMinimumsCases), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may not contain spaces, so "ils value A 200" becomes "ils_value_A_200".
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST_F(Approach, HeightCallsWaitForTheDescentChecklist) {
  state.LandingCalloutsArmed = 0;
  descend(600, 600);
  EXPECT_EQ(countOf("us_fo_500_feet"), 0);
}

// The event is tied to height above the field, while the cue needs more than that. In the last row
// 16000 - 700 = 15300 ft is 9900 above a 5400 ft field, so the event is raised on frame 7 with no
// cue spoken.
TEST_F(Approach, TenThousandInTheDescentByCallStyleAndFieldElevation) {
  struct Case {
    int field;
    int style;
    int from;
    const char* cue;  // nullptr: no cue
    int eventFrame;
  };
  const Case cases[] = {
      {0, 0, 10500, "us_fo_ten_thousand", 6},  // 9900 ft
      {0, 1, 10500, "us_fo_flight_level_100", 6},
      {5400, 0, 16000, nullptr, 7},  // 15300 ft, 9900 above the field
  };
  for (const Case& c : cases) {
    // The rows share one state, so the log, frame counter, latch and event must all be put back or
    // the second row would inherit the first one's result.
    cues.clear();
    frameNumber = 0;
    state.MonitorLatches[static_cast<int>(MonitorLatch::TenThousandDescent)] = 0;
    state.TenThousandDescentEvent = 0;
    setField(sdk::DestinationElevation, c.field);
    setField(sdk::StateWord2092, c.style);
    int eventFrame = 0;
    for (int f = 1; f <= 12; ++f) {
      state.AltitudeFeet = c.from - 100 * f;
      runFrame();
      // Keeps the first frame on which the event is seen; later frames must not overwrite it.
      if (eventFrame == 0 && state.TenThousandDescentEvent == 1) eventFrame = f;
    }
    EXPECT_EQ(eventFrame, c.eventFrame) << c.field;
    // Adding both cues catches the wrong call style being spoken alongside the right one.
    EXPECT_EQ(countOf("us_fo_ten_thousand") + countOf("us_fo_flight_level_100"), c.cue ? 1 : 0) << c.field;
    if (c.cue) {
      EXPECT_EQ(frameOf(c.cue), c.eventFrame);
    }
  }
}

// The upper edge is exclusive: with the field at 1000 ft, 6000 ft leaves the timer at 0 and 5999
// ft starts it.
TEST_F(Approach, CabinReadyTimerStartsBetween4500And5000AboveTheField) {
  setField(sdk::DestinationElevation, 1000);
  state.AltitudeFeet = 6000;
  runFrame();
  EXPECT_EQ(state.CabinReadyTimer, 0);
  state.AltitudeFeet = 5999;
  runFrame();
  EXPECT_EQ(state.CabinReadyTimer, 1);
}

// ---- deviation and flight-path warnings ----------------------------------

TEST_F(Approach, GlideslopeDeviationIsCalledOncePerSideBeyond30) {
  state.AltitudeFeet = 800;
  // -30 is still within limits, -31 calls on frame 2 and -60 is silent because that side is used
  // up. 31 calls for the other side on frame 4, after which neither -31 nor 60 calls again.
  for (int needle : {-30, -31, -60, 31, -31, 60}) {
    state.Token41 = needle;
    runFrame();
  }
  EXPECT_EQ(frameOf("us_fo_glideslope_deviation"), 2);
  EXPECT_EQ(countOf("us_fo_glideslope_deviation"), 2);
  EXPECT_EQ(cues.back().frame, 4);
}

// Three frames isolate the two conditions: low enough but no localiser, localiser but exactly 1500
// ft, then both satisfied at 1499 ft on frame 3.
TEST_F(Approach, LocaliserDeviationOnlyBelow1500FeetWithTheLocaliserReceived) {
  state.Token40 = -31;
  state.AltitudeFeet = 1400;
  runFrame();
  EXPECT_EQ(countOf("us_fo_localiser_deviation"), 0);
  state.NavHasLocalizer = 1.0;
  state.AltitudeFeet = 1500;
  runFrame();
  EXPECT_EQ(countOf("us_fo_localiser_deviation"), 0);
  state.AltitudeFeet = 1499;
  runFrame();
  EXPECT_EQ(frameOf("us_fo_localiser_deviation"), 3);
}

TEST_F(Approach, NeedlesComeAliveInsideFullScale) {
  state.NavHasLocalizer = 1.0;
  state.AltitudeFeet = 5000;
  // Both needles sit exactly on the value that still counts as full scale, 118 for the glideslope
  // and 120 for the localiser. One unit less on the next frame brings both alive, and the
  // localiser is tried on its negative side.
  state.Token41 = 118;
  state.Token40 = 120;
  runFrame();
  EXPECT_TRUE(cues.empty());
  state.Token41 = 117;
  state.Token40 = -119;
  runFrame();
  EXPECT_EQ(namesAt(2), (std::vector<std::string>{"us_fo_glideslope_alive", "us_fo_localiser_alive"}));
}

// Deviating needles, a received localiser, gear up and 170 kt would each invite a call;
// `ApproachKind` 1 has to silence them all.
TEST_F(Approach, VisualApproachHasNoNeedleOrStabilisedCalls) {
  state.ApproachKind = 1;
  state.NavHasLocalizer = 1.0;
  state.Token41 = -50;
  state.Token40 = 50;
  state.Token334 = 0.0f;
  state.Token61 = 170;
  state.AltitudeFeet = 800;
  runFrame();
  EXPECT_TRUE(cues.empty());
}

TEST_F(Approach, NotStabilisedWithTheGearUpOffSpeedBelowMinimumsPlus1000) {
  // Puts the gate at 200 + 1000 = 1200 ft. Each of the first three steps fails one condition, the
  // fourth meets them all, and the fifth would qualify again but for the latch.
  state.MinimumsAltitude = 200;
  state.Token334 = 0.0f;
  struct Step {
    int speed;
    int altitude;
    float gear;
    bool called;
  };
  const Step steps[] = {
      {150, 1200, 0.0f, false},                            // not below 1200
      {144, 1199, 0.0f, false},                            // within 5 kt
      {150, 1199, 1.0f, false},                            // gear down
      {145, 1199, 0.0f, true},  {170, 1000, 0.0f, false},  // once only
  };
  for (const Step& step : steps) {
    state.Token61 = step.speed;
    state.AltitudeFeet = step.altitude;
    state.Token334 = step.gear;
    runFrame();
    // Equality with a one-item list means the cue must also be alone in its frame.
    EXPECT_EQ(namesAt(frameNumber) == std::vector<std::string>{"us_fo_were_not_stabilized"}, step.called)
        << step.speed << " " << step.altitude;
  }
}

TEST_F(Approach, FlightPathWarningsBeyondTheirLimits) {
  state.AltitudeFeet = 3000;
  // The first frame sits exactly on the limits and stays silent; the second goes one unit past
  // each. Bank and pitch change sign in between, so the opposite direction is covered too.
  state.Token80 = 45;
  state.Token78 = -20;
  state.VerticalSpeedFpm = -5000.0;
  runFrame();
  EXPECT_TRUE(cues.empty());
  state.Token80 = -46;
  state.Token78 = 21;
  state.VerticalSpeedFpm = -5001.0;
  runFrame();
  EXPECT_EQ(namesAt(2), (std::vector<std::string>{"us_fo_watch_the_vertical_speed", "us_fo_watch_the_bank_angle",
                                                  "us_fo_watch_the_pitch"}));
}

TEST_F(Approach, MissedApproachRearmsTheApproachCallsButNotTheFlightPathWarnings) {
  state.Token80 = 50;
  descend(600, 200);
  EXPECT_EQ(countOf("us_fo_500_feet"), 1);
  EXPECT_EQ(countOf("us_fo_watch_the_bank_angle"), 1);
  crew::resetMonitor(state, crew::MonitorReset::MissedApproach);
  // The second descent needs the counter back at 0 to start at 599 ft again. The log is kept, so
  // the counts below are totals for both descents.
  frameNumber = 0;
  descend(600, 200);
  EXPECT_EQ(countOf("us_fo_500_feet"), 2);
  EXPECT_EQ(countOf("us_fo_watch_the_bank_angle"), 1);
}

// ---- touchdown and roll-out ----------------------------------------------

class Rollout : public Approach {
 protected:
  // A `Token128` of -1 stands for reverse selected, so the reverse call waits on speed alone.
  Rollout() {
    state.OnGround = 1;
    state.AltitudeFeet = 20;
    state.Token128 = -1;
  }
  // From `touchdownKnots`, one knot a frame slower.
  void decelerate(int touchdownKnots, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Frame 1 runs at the touchdown speed itself, so frame f is at touchdown - (f - 1): from
      // 140, frame 7 is at 134 kt. As in `descend`, the counter must start at 0.
      state.Token61 = touchdownKnots - frameNumber;
      runFrame();
    }
  }
};

TEST_F(Rollout, TouchdownThenSpeedbrakesReverseAndSixtyKnots) {
  struct Case {
    int speedbrake;
    const char* call;
  };
  for (Case c : {Case{0, "us_fo_speedbrakes_not_up"}, Case{1, "us_fo_speedbrakes_up"}}) {
    cues.clear();
    frameNumber = 0;
    // The second pass needs the roll-out calls armed again and phase 12 restored, because the
    // first pass ends in phase 13.
    crew::resetMonitor(state, crew::MonitorReset::MissedApproach);
    crew::resetMonitor(state, crew::MonitorReset::TakeoffCommand);
    state.CrewPhase = 12;
    state.Token325 = c.speedbrake;
    decelerate(140, 100);
    // Captured on the first ground frame. The speedbrake call is measured from it: 135 kt on frame
    // 6 is not yet below 140 - 5.
    EXPECT_EQ(state.TouchdownSpeed, 140);
    EXPECT_EQ(state.CrewPhase, 13);
    EXPECT_EQ(frameOf(c.call), 7);                  // 134 kt, below touchdown - 5
    EXPECT_EQ(frameOf("us_fo_reverse_green"), 22);  // 119 kt
    EXPECT_EQ(frameOf("us_fo_sixty_knots"), 82);    // 59 kt
    EXPECT_EQ(allNames(), (std::vector<std::string>{c.call, "us_fo_reverse_green", "us_fo_sixty_knots"}));
  }
}

// Touching down at 85 kt suppresses both speedbrake calls, yet the reverse call still comes once.
TEST_F(Rollout, NoSpeedbrakeCallAfterASlowTouchdown) {
  decelerate(85, 40);
  EXPECT_EQ(countOf("us_fo_speedbrakes_not_up") + countOf("us_fo_speedbrakes_up"), 0);
  EXPECT_EQ(countOf("us_fo_reverse_green"), 1);
}

TEST_F(Rollout, VoiceEditionHandsOverToTheAfterLandingFlowBelow25Knots) {
  useVoiceCrew();
  state.CrewPhase = 14;
  // One hundred frames from 140 kt end at 41 kt, still above the handover speed.
  decelerate(140, 100);
  EXPECT_EQ(frameOf("us_fo_sixty_knots"), 82);
  EXPECT_EQ(state.CrewPhase, 16);
  // Below 25 kt the handover still waits while `Token325` is 1, the speedbrake-up value; phase 17
  // and the flow request follow once it returns to 0.
  state.Token325 = 1;
  state.Token61 = 24;
  runFrame();
  EXPECT_EQ(state.CrewPhase, 16);
  state.Token325 = 0;
  runFrame();
  EXPECT_EQ(state.CrewPhase, 17);
  EXPECT_EQ(state.FoActionShown, 1);
  EXPECT_EQ(state.AfterLandingFlowRequest, 1);
  EXPECT_EQ(state.LandingCalloutsArmed, 1);
}

// ---- rejected takeoff -----------------------------------------------------

TEST_F(MonitorTest, RejectedTakeoffGetsTheRolloutCallsAndRearmsEightyKnots) {
  state.CrewPhase = 6;
  state.OnGround = 1;
  state.AltitudeFeet = 20;
  state.TakeoffAltitude = 20;
  state.Token128 = 1;
  state.Token325 = 1;
  setField(sdk::TransitionAltitude, 18000);
  setField(sdk::V1Speed, 150.0);
  setField(sdk::VrSpeed, 155.0);
  // The roll starts already above 80 kt, so that call comes on the first frame. It stops at 130
  // kt, short of the V1 of 150, which is why no V1 call is expected at the end.
  for (int speed = 100; speed <= 130; speed += 2) {
    state.Token61 = speed;
    runFrame();
  }
  EXPECT_EQ(frameOf("us_fo_80_knots"), 1);
  // ABORT!: the command engine's part of the rejected takeoff.
  state.CrewPhase = 13;
  state.LandingCalloutsArmed = 1;
  // This reset takes the current 130 kt as the touchdown speed, so the roll-out calls have a
  // reference although the aircraft never left the ground.
  crew::resetMonitor(state, crew::MonitorReset::RejectedTakeoff);
  EXPECT_EQ(state.TouchdownSpeed, 130);
  EXPECT_FALSE(latched(MonitorLatch::EightyKnots));
  int abortFrame = frameNumber;
  // Frame n after the abort is at 130 - 2n kt, so the speedbrake call, due below 130 - 5, comes at
  // n = 3 with 124 kt.
  for (int speed = 128; speed >= 40; speed -= 2) {
    state.Token61 = speed;
    state.Token128 = speed < 120 ? -1 : 1;  // reverse selected at 118 kt
    runFrame();
  }
  EXPECT_EQ(frameOf("us_fo_speedbrakes_up"), abortFrame + 3);  // 124 kt
  EXPECT_EQ(frameOf("us_fo_reverse_green"), abortFrame + 6);   // 118 kt
  EXPECT_EQ(frameOf("us_fo_sixty_knots"), abortFrame + 36);    // 58 kt
  EXPECT_EQ(countOf("us_fo_vee_1"), 0);
}

// ---- circuit training ----------------------------------------------------

class Circuit : public MonitorTest {
 protected:
  Circuit() {
    state.ApproachTypeOption = 6;
    setField(sdk::TransitionAltitude, 18000);
    setField(sdk::V1Speed, 150.0);
    setField(sdk::VrSpeed, 155.0);
    setField(sdk::StateWord3364, 130);  // VREF
    // Speedbrakes count as up throughout, so a missing speedbrake call after the touch-and-go is a
    // deliberate suppression and not a lack of input.
    state.Token325 = 1;
  }
  // Ground roll one knot a frame from `from` knots, lift-off at `liftoff` knots.
  void takeoffRoll(int from, int liftoff) {
    state.OnGround = 1;
    state.AltitudeFeet = 100;
    for (int speed = from; speed <= liftoff; ++speed) {
      state.Token61 = speed;
      runFrame();
    }
    // The climb starts after the last ground frame and rises 5 ft a frame from 105 to 250 ft,
    // which gives the positive-rate call room to come.
    state.OnGround = 0;
    for (int feet = 105; feet <= 250; feet += 5) {
      state.AltitudeFeet = feet;
      runFrame();
    }
  }
};

TEST_F(Circuit, TouchAndGoReturnsToTheTakeoffAndRotatesAtVref) {
  state.CrewPhase = 6;
  state.TakeoffAltitude = 100;
  takeoffRoll(75, 160);
  EXPECT_EQ(countOf("us_fo_rotate"), 1);
  EXPECT_EQ(countOf("us_fo_positive_rate"), 1);

  // Final approach and touchdown at 120 kt.
  state.CrewPhase = 12;
  state.LandingCalloutsArmed = 1;
  // The line, requests and timer get non-zero leftovers of an approach, so the values checked
  // after the go prove that the monitor changed them.
  state.ChecklistLine = 61;
  state.GearDownRequest = 1;
  state.FlapsThirtyRequest = 1;
  state.GearUpRequest = 3;
  state.CabinReadyTimer = 1;
  state.OnGround = 1;
  // Differs from the first takeoff's 100 ft, so the later check for 102 shows that the takeoff
  // altitude was taken afresh.
  state.AltitudeFeet = 102;
  int touchdownFrame = frameNumber + 1;
  for (int speed = 120; speed >= 117; --speed) {
    state.Token61 = speed;
    runFrame();
  }
  // 119 kt on the second frame equals touchdown - 1 and does not count; 118 kt on the third does.
  int goFrame = touchdownFrame + 2;  // 118 kt, below touchdown - 1
  EXPECT_EQ(frameOf("us_fo_flaps_fifteen"), goFrame);
  EXPECT_EQ(commandFrame(611), goFrame);
  EXPECT_EQ(countOf("us_fo_speedbrakes_up"), 0);
  EXPECT_EQ(state.CrewPhase, 6);
  EXPECT_EQ(state.ChecklistLine, 39);
  EXPECT_EQ(state.CommandStep, 9);
  EXPECT_EQ(state.LandingCalloutsArmed, 0);
  EXPECT_EQ(state.TakeoffAltitude, 102);
  EXPECT_EQ(state.TouchAndGoMarker, 1);
  EXPECT_EQ(state.RolloutCallDone, 0);
  for (int word : {state.GearDownRequest.get(), state.FlapsThirtyRequest.get(), state.GearUpRequest.get(),
                   state.CabinReadyTimer.get()})
    EXPECT_EQ(word, 0);

  // The go: rotate at VREF, positive rate again, no second 80-knots or V1 call.
  int rollStart = frameNumber + 1;
  state.AltitudeFeet = 102;
  // `takeoffRoll` puts the ground at 100 ft, so the reference has to match it again for the climb
  // to be measured properly.
  state.TakeoffAltitude = 100;
  takeoffRoll(118, 140);
  EXPECT_EQ(countOf("us_fo_rotate"), 2);
  // `frameOf` would return the rotate call of the first takeoff, so the log is searched for one at
  // or after `rollStart`.
  int secondRotate = 0;
  for (const LoggedCue& cue : cues)
    if (cue.name == "us_fo_rotate" && cue.frame >= rollStart) secondRotate = cue.frame;
  // The roll starts at 118 kt, so 13 frames later it is at 131, the first speed above the VREF of
  // 130 and well short of the VR of 155 used the first time.
  EXPECT_EQ(secondRotate, rollStart + 13);  // 131 kt
  EXPECT_EQ(countOf("us_fo_80_knots"), 1);
  EXPECT_EQ(countOf("us_fo_vee_1"), 1);
  EXPECT_EQ(countOf("us_fo_positive_rate"), 2);
}

}  // namespace
}  // namespace monitor_test
