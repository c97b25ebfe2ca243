/*
 * Exercises the monitor's speed, height and altitude calls from the takeoff roll through the climb
 * to the transition level, along with the frame rules that run timers and raise flow events.
 * TakeoffRoll, Climb and TransitionLevel each prepare a flight state in their constructor and move
 * the aircraft by a fixed amount per frame, so a threshold turns into an exact frame number. Later
 * constructors build on earlier ones: TransitionLevel starts from Climb's values and overrides
 * some. Many calls are held by one-shot latches, which have to be cleared before the same call can
 * be tested again.
 */
#include <string>
#include <vector>

#include "aircraft/sim_vars.h"
#include "tests/crew/monitor/monitor_fixture.h"
#include "tests/support/aircraft_state.h"

namespace monitor_test {
namespace {

namespace sdk = aircraft::sdk;
using crew::MonitorLatch;

// ---- takeoff roll --------------------------------------------------------

class TakeoffRoll : public MonitorTest {
 protected:
  // Field and takeoff altitude are both 100 ft, so height above the runway starts at zero. Phase 6
  // is the button edition's takeoff phase; tests of the voice edition switch to 9. V1 at 150 and
  // VR at 155 set the frames expected below, and the transition altitude of 18000 stays out of
  // reach.
  TakeoffRoll() {
    state.CrewPhase = 6;
    state.ChecklistLine = 39;
    state.CommandStep = 9;
    state.OnGround = 1;
    state.AltitudeFeet = 100;
    state.TakeoffAltitude = 100;
    state.Token334 = 1.0f;
    setField(sdk::TransitionAltitude, 18000);
    setField(sdk::V1Speed, 150.0);
    setField(sdk::VrSpeed, 155.0);
  }
  // One knot a frame from `startKnots`; lift-off after frame `liftoffFrame`,
  // then 5 ft a frame up.
  void roll(int frames, int startKnots, int liftoffFrame) {
    for (int i = 0; i < frames; ++i) {
      // Speed and height derive from the absolute frame number, not from i, so frame n is at
      // startKnots + n - 1 even if frames were run before. Starting at 75, frame 7 is at 81 kt. A
      // liftoffFrame beyond the run keeps the aircraft on the ground.
      int next = frameNumber + 1;
      state.Token61 = startKnots + next - 1;
      if (next > liftoffFrame) {
        state.OnGround = 0;
        state.AltitudeFeet = 100 + 5 * (next - liftoffFrame);
      }
      runFrame();
    }
  }
};

// The speed limits are strict: 80 kt at frame 6, 145 at frame 71 and 155 at frame 81 are all
// silent, and the call comes one frame later. After lift-off at frame 90, frame 94 is at 100 + 5 *
// 4 = 120 ft. The run goes on to frame 140 to show that no call repeats.
TEST_F(TakeoffRoll, CallsEightyKnotsVeeOneRotateAndPositiveRateOnceInTheirFirstFrames) {
  roll(140, 75, 90);
  EXPECT_EQ(frameOf("us_fo_80_knots"), 7);  // 81 kt
  EXPECT_EQ(frameOf("us_capt_check"), 7);
  EXPECT_EQ(frameOf("us_fo_vee_1"), 72);          // 146 kt, above V1 - 5
  EXPECT_EQ(frameOf("us_fo_rotate"), 82);         // 156 kt, above VR
  EXPECT_EQ(frameOf("us_fo_positive_rate"), 94);  // 120 ft, 20 ft above the runway
  EXPECT_EQ(namesAt(7), (std::vector<std::string>{"us_fo_80_knots", "us_capt_check"}));
  for (const char* name : {"us_fo_80_knots", "us_capt_check", "us_fo_vee_1", "us_fo_rotate", "us_fo_positive_rate"})
    EXPECT_EQ(countOf(name), 1) << name;
  EXPECT_EQ(state.CommandStep, 0);  // ABORT! withdrawn at rotate
  EXPECT_EQ(state.CrewPhase, 7);
  EXPECT_EQ(state.GearSeenExtended, 1);
}

// A speed of 160 passes all the limits at once. None of the calls is lost, and they keep the order
// in which the limits lie.
TEST_F(TakeoffRoll, FastAccelerationQueuesAllThreeGroundCallsInOneFrame) {
  state.Token61 = 160;
  runFrame();
  EXPECT_EQ(namesAt(1), (std::vector<std::string>{"us_fo_80_knots", "us_capt_check", "us_fo_vee_1", "us_fo_rotate"}));
}

TEST_F(TakeoffRoll, VeeOneInhibitSilencesTheCallButSpendsTheLatch) {
  setField(sdk::StateWord3808, 1);
  roll(85, 75, 200);
  EXPECT_EQ(countOf("us_fo_vee_1"), 0);
  EXPECT_TRUE(latched(MonitorLatch::VeeOne));
  EXPECT_EQ(frameOf("us_fo_rotate"), 82);
  // The speed is still 159 kt, above the V1 limit, when the inhibit is lifted. The call stays
  // silent because its latch was already spent while inhibited.
  setField(sdk::StateWord3808, 0);
  runFrame();
  EXPECT_EQ(countOf("us_fo_vee_1"), 0);
}

TEST_F(TakeoffRoll, NoRotateCallWithoutAUsableVr) {
  // At 150 kt the speed exceeds both values, so a plain comparison with VR would give the call.
  // The monitor has to reject 75 and -1 as speeds first. The latch is cleared to give each value
  // its own chance.
  for (double vr : {75.0, -1.0}) {
    state.MonitorLatches[static_cast<int>(MonitorLatch::Rotate)] = 0;
    setField(sdk::VrSpeed, vr);
    state.Token61 = 150;
    runFrame();
    EXPECT_EQ(countOf("us_fo_rotate"), 0) << vr;
  }
}

TEST_F(TakeoffRoll, NoTakeoffCallsOutsideTheTakeoffPhase) {
  state.CrewPhase = 4;
  roll(100, 75, 200);
  EXPECT_TRUE(cues.empty());
}

// In phase 8 the call depends on climb rate and not on height: 300 ft is already 200 ft above the
// takeoff altitude, yet 100 fpm gives nothing and 101 does. The phase is left as it was, and with
// Token334 at 0 the gear is not recorded as seen.
TEST_F(TakeoffRoll, GoAroundCallsPositiveRateOnClimbRate) {
  state.CrewPhase = 8;
  state.OnGround = 0;
  state.AltitudeFeet = 300;
  state.Token334 = 0.0f;
  state.VerticalSpeedFpm = 100.0;
  runFrame();
  state.VerticalSpeedFpm = 101.0;
  runFrame();
  runFrame();
  EXPECT_EQ(frameOf("us_fo_positive_rate"), 2);
  EXPECT_EQ(countOf("us_fo_positive_rate"), 1);
  EXPECT_EQ(state.CrewPhase, 8);
  EXPECT_EQ(state.GearSeenExtended, 0);
}

// The limit is V1 - 3 = 147 here, against V1 - 5 = 145 in the button edition. Frame 73 is at
// exactly 147 and stays silent; frame 74 is at 148.
TEST_F(TakeoffRoll, VoiceEditionCallsVeeOneThreeKnotsEarlyAndNeverVoicesTheCaptain) {
  useVoiceCrew();
  state.CrewPhase = 9;
  roll(80, 75, 200);
  EXPECT_EQ(frameOf("us_fo_80_knots"), 7);
  EXPECT_EQ(countOf("us_capt_check"), 0);
  EXPECT_EQ(frameOf("us_fo_vee_1"), 74);  // 148 kt, above V1 - 3
}

TEST_F(TakeoffRoll, VoiceEditionRotatesAbove110WithoutVrAndCallsPositiveRateOnClimbRate) {
  useVoiceCrew();
  state.CrewPhase = 9;
  // Without a VR the voice edition falls back to a fixed limit of 110 kt, also strict, where the
  // button edition would give no rotate call.
  setField(sdk::VrSpeed, -1.0);
  state.Token61 = 110;
  runFrame();
  state.Token61 = 111;
  runFrame();
  EXPECT_EQ(frameOf("us_fo_rotate"), 2);
  EXPECT_EQ(state.CrewPhase, 10);
  EXPECT_EQ(state.CommandStep, 9);  // the voice edition has no command steps
  state.OnGround = 0;
  state.AltitudeFeet = 1000;  // above the altitude window
  state.VerticalSpeedFpm = 500.0;
  runFrame();
  EXPECT_EQ(frameOf("us_fo_positive_rate"), 3);
  EXPECT_EQ(state.CrewPhase, 10);
}

// ---- frame rules ---------------------------------------------------------

TEST_F(MonitorTest, CrewOffStopsTheRulesButNotTheAccentOrTheCabinTimer) {
  // Phase 6 at 160 kt on the ground would bring the takeoff calls if the crew were powered. The
  // prefix and the counter still change, so those two updates do not depend on crew power.
  state.CrewPower = 0;
  state.Accent = 1;
  state.CabinReadyTimer = 1;
  state.CrewPhase = 6;
  state.OnGround = 1;
  state.Token61 = 160;
  runFrame();
  EXPECT_TRUE(cues.empty());
  // Compares the characters of the two C strings; a plain equality check would compare their
  // addresses.
  EXPECT_STREQ(state.VoicePrefix.load(), "uk");
  EXPECT_EQ(state.CabinReadyCount, 1);
}

// Speed 3 is too slow and 4 starts the timer. The starting frame does not count, so frames 3 to
// 1202 make 1200 counts and the report falls due when the count passes that, at frame 1203. Timer
// value 2 marks it as due, and the counter returns to 0.
TEST_F(MonitorTest, TaxiTimerMakesTheCabinReadyReportDue1200FramesLater) {
  state.ChecklistLine = 35;
  state.OnGround = 1;
  state.SpeedKnots = 3;
  runFrame();
  EXPECT_EQ(state.CabinReadyTimer, 0);
  state.SpeedKnots = 4;
  runFrame();  // frame 2 starts the timer
  EXPECT_EQ(state.CabinReadyTimer, 1);
  runFrames(1200);
  EXPECT_EQ(state.CabinReadyTimer, 1);
  runFrame();  // frame 1203: the 1201st count
  EXPECT_EQ(state.CabinReadyTimer, 2);
  EXPECT_EQ(state.CabinReadyCount, 0);
  // Simulates the report being served. The aircraft still taxis at speed 4, so only a memory of
  // the earlier start keeps the timer from running again.
  state.CabinReadyTimer = 0;
  runFrame();
  EXPECT_EQ(state.CabinReadyTimer, 0);  // once only
}

// No checklist line is set here: the crew phase takes its place. The speed limit is one higher
// than in the button edition, with 4 too slow and 5 enough.
TEST_F(MonitorTest, VoiceEditionStartsTheTaxiTimerFromThePhase) {
  useVoiceCrew();
  state.CrewPhase = 6;
  state.OnGround = 1;
  state.SpeedKnots = 4;
  runFrame();
  EXPECT_EQ(state.CabinReadyTimer, 0);
  state.SpeedKnots = 5;
  runFrame();
  EXPECT_EQ(state.CabinReadyTimer, 1);
}

TEST_F(MonitorTest, PressurisationEventsFollowTheDirectionAndStopOnceServed) {
  setField(sdk::StateWord2880, 1);
  setField(sdk::StateWord2892, 1);
  state.OnGround = 0;
  runFrame();
  EXPECT_EQ(state.PressureClimbEvent, 1);
  EXPECT_EQ(state.PressureDescentEvent, 0);
  // An event at 2 must not be set back to 1, or the flow would be asked for again while its inputs
  // are still on. Arming the landing callouts turns the same inputs into the descent event.
  state.PressureClimbEvent = 2;  // the flow has served it
  runFrame();
  EXPECT_EQ(state.PressureClimbEvent, 2);
  state.LandingCalloutsArmed = 1;
  runFrame();
  EXPECT_EQ(state.PressureDescentEvent, 1);
}

TEST_F(MonitorTest, ClimbFmcEventIsRaisedOnceAbove2000Feet) {
  state.CrewPhase = 7;
  setField(sdk::StateDouble3480, 1.5);
  setField(sdk::StateByte3456, 1);
  state.AltitudeFeet = 2000;
  runFrame();
  EXPECT_EQ(state.ClimbFmcEvent, 0);
  state.AltitudeFeet = 2001;
  runFrame();
  EXPECT_EQ(state.ClimbFmcEvent, 1);
  // The altitude still meets the condition when the event is cleared, so its staying at 0 shows
  // that a latch, and not the event field, blocks a second one.
  state.ClimbFmcEvent = 0;
  runFrame();
  EXPECT_EQ(state.ClimbFmcEvent, 0);
}

// Token334 at 0 is not enough by itself, because it reads the same when the gear was never seen
// down. With the flag set, 0.3 is still too early; only 0 moves the request from 2 to 3 and raises
// the event.
TEST_F(MonitorTest, GearRetractedEventNeedsTheGearSeenDownAtPositiveRate) {
  state.GearUpRequest = 2;
  state.Token334 = 0.0f;
  runFrame();
  EXPECT_EQ(state.GearUpRequest, 2);
  state.GearSeenExtended = 1;
  state.Token334 = 0.3f;
  runFrame();
  EXPECT_EQ(state.GearUpRequest, 2);
  state.Token334 = 0.0f;
  runFrame();
  EXPECT_EQ(state.GearUpRequest, 3);
  EXPECT_EQ(state.GearRetractedEvent, 1);
}

// ---- climb calls ---------------------------------------------------------

class Climb : public MonitorTest {
 protected:
  // Starts in the air in phase 7 with a checklist line that allows the transition calls. The tests
  // here stay below 18000 ft, so those calls appear just where a test lowers the transition
  // altitude.
  Climb() {
    state.CrewPhase = 7;
    state.ChecklistLine = 41;
    state.OnGround = 0;
    setField(sdk::TransitionAltitude, 18000);
  }
  // `feetPerFrame` from `from`; returns the frame of the first cue `name`.
  void fly(int from, int feetPerFrame, int frames) {
    // The first frame is already one step away from the start altitude, so frame k of the run is
    // at from + k * feetPerFrame.
    for (int i = 0; i < frames; ++i) {
      state.AltitudeFeet = from + feetPerFrame * (i + 1);
      runFrame();
    }
  }
};

// The limit is 5000 - 1000 = 4000 ft and is strict, so frame 10 at 4000 is silent. The stored
// value is the altitude at which the call came, not the selected one; the descent call measures
// its distance from it.
TEST_F(Climb, ThousandToGoAtTheFirstFrameAboveMcpMinus1000) {
  setField(sdk::SelectedAltitude, 5000);
  fly(3000, 100, 20);                          // frame f at 3000 + 100 f
  EXPECT_EQ(frameOf("us_fo_1000_to_go"), 11);  // 4100 ft
  EXPECT_EQ(countOf("us_fo_1000_to_go"), 1);
  EXPECT_EQ(state.LastThousandToGoAltitude, 4100);
}

TEST_F(Climb, NoThousandToGoWithTheGearHandleDownOrBelow2000Feet) {
  setField(sdk::SelectedAltitude, 5000);
  state.Token331 = 1;
  fly(3500, 100, 10);
  EXPECT_EQ(countOf("us_fo_1000_to_go"), 0);

  state.Token331 = 0;
  // Clears the latch so the second half does not depend on the first. Selecting 2500 puts the
  // normal limit at 1500 ft, which leaves the 2000 ft floor as the thing that delays the call.
  state.MonitorLatches[static_cast<int>(MonitorLatch::ThousandToGoClimb)] = 0;
  setField(sdk::SelectedAltitude, 2500);
  int start = frameNumber;
  fly(1000, 100, 15);
  EXPECT_EQ(frameOf("us_fo_1000_to_go"), start + 10);  // 2000 ft, the first above 1999
}

TEST_F(Climb, RaisedMcpRearmsOnlyWhenMoreThan1500FeetAbove) {
  setField(sdk::SelectedAltitude, 5000);
  fly(3900, 100, 2);  // call at 4100
  state.AltitudeFeet = 5000;
  setField(sdk::SelectedAltitude, 6500);
  runFrame();
  EXPECT_TRUE(latched(MonitorLatch::ThousandToGoClimb));  // 5000 + 1500 is not below 6500
  // At 5100 ft, the first frame of the next run, 5100 + 1500 = 6600 is below 7000 and the call is
  // re-armed. It then comes above 6000 ft, at 6100 in the eleventh frame.
  setField(sdk::SelectedAltitude, 7000);
  int start = frameNumber;
  fly(5000, 100, 15);
  EXPECT_EQ(countOf("us_fo_1000_to_go"), 2);
  EXPECT_EQ(cues.back().frame, start + 11);  // 6100 ft
}

TEST_F(Climb, DescentThousandToGoComesOnly1200FeetBelowThePreviousCall) {
  struct Case {
    int lastCall;
    int expectedFrame;  // 0: no call
  };
  // At 5900 ft the earlier call at 9000 is 3100 ft above, so a new one is given. A call at 6500 is
  // only 600 ft above and suppresses it, and none follows on the way down to 5000 ft.
  for (Case c : {Case{9000, 11}, Case{6500, 0}}) {
    cues.clear();
    frameNumber = 0;
    state.MonitorLatches[static_cast<int>(MonitorLatch::ThousandToGoDescent)] = 0;
    state.LandingCalloutsArmed = 1;
    setField(sdk::SelectedAltitude, 5000);
    state.LastThousandToGoAltitude = c.lastCall;
    fly(7000, -100, 20);  // 5900 ft at frame 11
    EXPECT_EQ(frameOf("us_fo_1000_to_go"), c.expectedFrame) << c.lastCall;
  }
}

TEST_F(Climb, TenThousandClimbEventCountsFromAHighRunway) {
  struct Case {
    int takeoffAltitude;
    int from;
    int expectedFrame;
  };
  // 200 ft a frame: the event comes at the first frame strictly above the band's floor.
  for (Case c : {Case{5400, 14000, 8}, Case{5000, 9000, 6}, Case{0, 9000, 6}}) {
    state.MonitorLatches[static_cast<int>(MonitorLatch::TenThousandClimb)] = 0;
    state.TenThousandClimbEvent = 0;
    state.TakeoffAltitude = c.takeoffAltitude;
    int raisedAt = 0;
    for (int f = 1; f <= 12 && raisedAt == 0; ++f) {
      state.AltitudeFeet = c.from + 200 * f;
      runFrame();
      if (state.TenThousandClimbEvent == 1) raisedAt = f;
    }
    EXPECT_EQ(raisedAt, c.expectedFrame) << c.takeoffAltitude;
  }
}

TEST_F(Climb, TransitionAltitudeSetsStandardAndCallsTheSetting) {
  struct Case {
    int units;
    const char* fo;
    const char* captain;
  };
  // Baro units 0 select the 2992 wording and 1 the 1013 wording. In both cases the
  // standard-setting command goes out in the same frame as the calls, the first officer speaking
  // before the captain.
  for (Case c :
       {Case{0, "us_fo_transition_altitude,_altimeters_2992", "us_capt_transition_altitude,_atimeters_2992"},
        Case{1, "us_fo_transition_altitude,_altimeters_1013", "us_capt_transition_altitude,_atimeters_1013"}}) {
    cues.clear();
    commands.clear();
    frameNumber = 0;
    state.MonitorLatches[static_cast<int>(MonitorLatch::TransitionAltitude)] = 0;
    setField(sdk::BaroUnits, c.units);
    setField(sdk::TransitionAltitude, 5000);
    fly(4500, 100, 20);  // 5100 ft at frame 6
    EXPECT_EQ(commandFrame(675), 6);
    EXPECT_EQ(namesAt(6), (std::vector<std::string>{c.fo, c.captain}));
    EXPECT_EQ(countOf(c.fo), 1);
  }
}

TEST_F(Climb, TransitionAltitudeNeedsAChecklistLineInTheButtonEditionAndAPhaseInTheVoiceEdition) {
  setField(sdk::TransitionAltitude, 5000);
  // Frames 2 and 3 are above 5000 ft, but without a checklist line nothing is sent and the latch
  // is not spent. The voice crew can therefore still make the call at frame 4, and only the first
  // officer speaks.
  state.ChecklistLine = 0;
  fly(4900, 100, 3);
  EXPECT_EQ(commandFrame(675), 0);

  useVoiceCrew();
  state.AltitudeFeet = 5100;
  runFrame();
  EXPECT_EQ(commandFrame(675), 4);
  EXPECT_EQ(namesAt(4), (std::vector<std::string>{"us_fo_transition_altitude,_altimeters_2992"}));
}

// ---- transition level ----------------------------------------------------

class TransitionLevel : public Climb {
 protected:
  // Runs after Climb's constructor and replaces its phase and transition altitude. Descending from
  // 7500 ft by 100 a frame, frame 16 at 5900 is the first below 6000.
  TransitionLevel() {
    state.CrewPhase = 11;
    state.LandingCalloutsArmed = 1;
    setField(sdk::TransitionAltitude, 6000);
  }
  // Crosses the level at frame 16 and runs until frame 40.
  void descendThroughTheLevel() { fly(7500, -100, 40); }
  std::vector<std::string> listAt(int frame) const {
    std::vector<std::string> names;
    for (const LoggedCue& cue : cues)
      if (cue.frame == frame && cue.op == "list") names.push_back(cue.name);
    return names;
  }
};

// The command and the key event go out at the crossing, and the spoken setting follows at frame
// 34, the 19th counting the crossing frame as the first. A setting of 2992.5 is read as 2992, so
// the fraction is dropped.
TEST_F(TransitionLevel, ReadBackComesOnThe19thFrameAfterCrossing) {
  state.AltimeterSetting = 2992.5f;
  descendThroughTheLevel();
  EXPECT_EQ(commandFrame(675), 16);  // 5900 ft
  EXPECT_EQ(keyFrame(65584), 16);
  EXPECT_EQ(frameOf("us_fo_transition_level,_altimeters"), 34);
  EXPECT_EQ(listAt(34), (std::vector<std::string>{"us_fo_2", "us_fo_9", "us_fo_9", "us_fo_2", "us_capt_2", "us_capt_9",
                                                  "us_capt_9", "us_capt_2"}));
  EXPECT_EQ(state.TransitionLevelState, 2);
  EXPECT_EQ(countOf("us_fo_transition_level,_altimeters"), 1);
}

// The refresh stores the setting; the read-back speaks the setting's own digits.
TEST_F(TransitionLevel, ReadBackSpeaksTheDigitsOfTheRefreshedSetting) {
  struct Case {
    int units;
    int32_t token;
    double hostValue;
    std::vector<std::string> foDigits;
  };
  // The inch values are spoken as hundredths, so 29.92 becomes 2992. The digits are always four:
  // 998 is read as 0998, and the fraction of 1013.25 is dropped.
  const Case cases[] = {
      {0, 76, 29.92, {"us_fo_2", "us_fo_9", "us_fo_9", "us_fo_2"}},
      {0, 76, 30.12, {"us_fo_3", "us_fo_0", "us_fo_1", "us_fo_2"}},
      {1, 75, 1013.25, {"us_fo_1", "us_fo_0", "us_fo_1", "us_fo_3"}},
      {1, 75, 998.0, {"us_fo_0", "us_fo_9", "us_fo_9", "us_fo_8"}},
  };
  for (const Case& c : cases) {
    cues.clear();
    frameNumber = 0;
    state.TransitionLevelState = 0;
    setField(sdk::BaroUnits, c.units);
    setSimVar(c.token, c.hostValue);
    // The value set on the host reaches the state through this refresh, so it has to run before
    // the descent.
    aircraft::refreshSimVars(state, state, state.Aircraft);
    state.CrewPhase = 11;
    state.LandingCalloutsArmed = 1;
    state.OnGround = 0;
    descendThroughTheLevel();
    std::vector<std::string> list = listAt(34);
    // Guards the iterator arithmetic below: begin() + 4 is invalid on a shorter list. The second
    // four entries are the captain's and are not compared here.
    ASSERT_EQ(list.size(), 8u) << c.hostValue;
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 4), c.foDigits) << c.hostValue;
  }
}

// Units other than 0 and 1 have no digit format, but the call itself still comes at its usual
// frame.
TEST_F(TransitionLevel, OtherBaroUnitsGiveTheCallWithoutDigits) {
  setField(sdk::BaroUnits, 2);
  state.AltimeterSetting = 2992.5f;
  descendThroughTheLevel();
  EXPECT_EQ(frameOf("us_fo_transition_level,_altimeters"), 34);
  EXPECT_TRUE(listAt(34).empty());
}

TEST_F(TransitionLevel, VoiceEditionReadsOnlyTheFirstOfficersDigits) {
  useVoiceCrew();
  setField(sdk::BaroUnits, 1);
  state.AltimeterSetting = 1013.0f;
  descendThroughTheLevel();
  EXPECT_EQ(listAt(34), (std::vector<std::string>{"us_fo_1", "us_fo_0", "us_fo_1", "us_fo_3"}));
}

TEST_F(TransitionLevel, TakeoffCommandRearmsTheTransitionCalls) {
  state.AltimeterSetting = 2992.5f;
  descendThroughTheLevel();
  crew::resetMonitor(state, crew::MonitorReset::TakeoffCommand);
  EXPECT_EQ(state.TransitionLevelState, 0);
  // The second crossing is at frame 40 + 16 = 56 and its read-back would come at frame 74. This
  // run stops at frame 60, so the spoken count stays at one and the second command is what shows
  // the re-arming.
  fly(7500, -100, 20);
  EXPECT_EQ(countOf("us_fo_transition_level,_altimeters"), 1);
  EXPECT_EQ(commands.size(), 2u);  // a second standard setting at the second crossing
}

}  // namespace
}  // namespace monitor_test
