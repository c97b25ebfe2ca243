/*
 * Drives the crew monitor one frame at a time and checks what it says and requests during
 * departure, ground handling, fuel and de-ice talk, cabin announcements and arrival. A test writes
 * inputs into the shared state, calls runFrame, then reads the state back or searches the cue,
 * command and key logs that the fixture fills. State and logs both persist from frame to frame, so
 * tests that loop over cases clear the logs they check and put stages or latches back where a case
 * needs them. Inputs have to be written before runFrame, because the frame acts on the values it
 * finds.
 */
#include <map>
#include <string>
#include <vector>

#include "crew/vocabulary.h"
#include "tests/crew/monitor/monitor_fixture.h"
#include "tests/support/aircraft_state.h"

namespace monitor_test {
namespace {

namespace sdk = aircraft::sdk;
using Names = std::vector<std::string>;

// Region 0 gives ground calls the "us" prefix, which matches the fixture's accent 0, so tests can
// expect "us_" names from both ground staff and crew unless they change one of the two.
class CabinAndGround : public MonitorTest {
 protected:
  CabinAndGround() { state.GroundRegion = 0; }
  // Keeps the cues logged as "list", in spoken order, and drops those logged as "queue" or "play".
  // Spoken numbers arrive this way, one cue per digit. The log is not limited to the last frame,
  // so clear cues before each case.
  Names listed() const {
    Names names;
    for (const LoggedCue& cue : cues)
      if (cue.op == "list") names.push_back(cue.name);
    return names;
  }
};

// ---- departure countdown and timeline ------------------------------------

// The preflight panel's start button at simulator second 0, one simulator
// second a frame: the countdown steps at frames 61, 122, ... so it shows
// k minutes from frame (30 - k) * 61.
TEST_F(CabinAndGround, DepartureTimelineRunsFromTheCountdown) {
  state.CountdownActive = 1;
  state.PreliminaryDone = 1;
  state.AmbientTemperatureC = 2.0;
  // Holds the frame at which each condition was first seen true. An event that never happens has
  // no entry, and the lookups below then yield 0, which differs from every expected frame and so
  // fails the check.
  std::map<std::string, int> firstFrame;
  auto note = [&](const std::string& what, bool now) {
    // The count test keeps the first frame. Most of these conditions stay true for many frames,
    // and without it each later frame would overwrite the entry.
    if (now && !firstFrame.count(what)) firstFrame[what] = frameNumber;
  };
  // The countdown needs 30 steps of 61 frames, so it ends at frame 1830; the remaining 70 frames
  // show that nothing more is said afterwards.
  for (int f = 1; f <= 1900; ++f) {
    state.SimTimeSeconds = f;
    runFrame();
    note("countdown 29", state.DepartureCountdown == 29);
    note("cabin 2", state.CabinState == 2);
    note("cabin 3", state.CabinState == 3);
    note("step 1", state.CommandStep == 1);
    note("preliminary", state.PreliminaryFlowRequest == 1);
    note("step 19", state.CommandStep == 19);
    note("step 2", state.CommandStep == 2);
    note("ramp doors", state.RampDoorsRequest == 1);
    note("doors", state.DoorsCloseRequest == 1);
    note("step 3", state.CommandStep == 3);
    note("stopped", state.CountdownActive == 0);
  }
  // Converts minutes left into the frame of that step: minute(24) is 6 * 61 = 366, and minute(0)
  // is 30 * 61 = 1830.
  auto minute = [](int k) { return (30 - k) * 61; };
  EXPECT_EQ(firstFrame["countdown 29"], 61);
  EXPECT_EQ(frameOf("us_fo_im_out_for_the_walkaround"), minute(24));
  EXPECT_EQ(firstFrame["cabin 2"], minute(23));
  EXPECT_EQ(firstFrame["cabin 3"], minute(22));
  EXPECT_EQ(frameOf("us_fo_back_from_walkaround_see_script"), minute(19));
  EXPECT_EQ(frameOf("us_boarding"), minute(18));
  EXPECT_EQ(firstFrame["step 1"], minute(18));
  EXPECT_EQ(firstFrame["preliminary"], minute(17));
  EXPECT_EQ(firstFrame["step 19"], minute(14));
  EXPECT_EQ(frameOf("us_ramp"), minute(8));
  EXPECT_EQ(firstFrame["step 2"], minute(8));
  EXPECT_EQ(firstFrame["ramp doors"], minute(8));
  EXPECT_EQ(frameOf("us_welcome"), minute(5) + 1);  // announcements run before the countdown steps
  EXPECT_EQ(firstFrame["doors"], minute(2));
  EXPECT_EQ(frameOf("us_cabin_ready_pushback"), minute(1));
  EXPECT_EQ(firstFrame["step 3"], minute(1));
  EXPECT_EQ(firstFrame["stopped"], minute(0));
  EXPECT_EQ(state.CabinState, 8);
  // Reaching zero also clears the clock reference and the preliminary flag along with the active
  // flag, so no leftover from this departure remains in them.
  EXPECT_EQ(state.DepartureCountdown, 0);
  EXPECT_EQ(state.CountdownReference, 0);
  EXPECT_EQ(state.PreliminaryDone, 0);
  EXPECT_EQ(allNames(), (Names{"us_fo_im_out_for_the_walkaround", "us_fo_back_from_walkaround_see_script",
                               "us_boarding", "us_ramp", "us_welcome", "us_cabin_ready_pushback"}));
}

TEST_F(CabinAndGround, TimelineCuesComeFromTheWalkaroundTheRampAndTheCabin) {
  state.DepartureCountdown = 0;
  state.CrewVolume = 4.0f;
  state.CabinVolume = 2.5f;
  runFrame();
  ASSERT_EQ(cues.size(), 5u);
  const LoggedCue& walkaround = cues[0];
  EXPECT_EQ(walkaround.stream, state.EffectsStream.get());
  EXPECT_EQ(walkaround.op, "queue");
  EXPECT_FLOAT_EQ(walkaround.x, 6.0f);
  EXPECT_FLOAT_EQ(walkaround.volume, 4.0f);
  // These three sit at x = 4.2426 and z = -4.2426, which is 6 / sqrt(2): the same distance of 6 as
  // the walkaround cue, but 45 degrees off its axis. Index 1, the return from the walkaround, is
  // not examined.
  for (std::size_t i : {2u, 3u, 4u}) {  // boarding, ramp agent, cabin ready
    EXPECT_EQ(cues[i].stream, state.EffectsStream.get());
    EXPECT_NEAR(cues[i].x, 4.2426f, 1e-3);
    EXPECT_NEAR(cues[i].z, -4.2426f, 1e-3);
    EXPECT_FLOAT_EQ(cues[i].volume, 4.0f);
  }
  // The welcome is not among the five cues given at zero, so the countdown goes back to 5 to bring
  // it. It is then the newest entry, which is why cues.back() finds it.
  state.DepartureCountdown = 5;
  runFrame();
  EXPECT_EQ(cues.back().name, "us_welcome");
  EXPECT_EQ(cues.back().op, "play");
  EXPECT_EQ(cues.back().stream, state.CabinStream.get());
  EXPECT_FLOAT_EQ(cues.back().volume, 2.5f);
}

// Stages that were skipped are caught up in order within one frame, ending at cabin state 8. At -5
// degrees it is cold enough for the de-ice offer, so the unset latch is due to the countdown
// alone. The second frame adds no cue, which shows that finished stages do not repeat.
TEST_F(CabinAndGround, ACountdownAtZeroCompletesTheRemainingStagesAtOnce) {
  state.DepartureCountdown = 0;
  state.AmbientTemperatureC = -5.0;
  runFrame();
  EXPECT_EQ(state.CabinState, 8);
  EXPECT_EQ(state.CommandStep, 3);
  EXPECT_EQ(state.PreliminaryFlowRequest, 1);
  EXPECT_EQ(state.RampDoorsRequest, 1);
  EXPECT_EQ(state.DoorsCloseRequest, 1);
  EXPECT_FALSE(latched(crew::MonitorLatch::DeiceOffer));  // offered only from 5 to 14 minutes
  runFrame();
  EXPECT_EQ(cues.size(), 5u);
}

// Zero means "due now" while a negative value means "no countdown". The air source is set up so
// that it would revert at 24 or at 0; it stays at 1 here because -1, though below 25, does not
// count.
TEST_F(CabinAndGround, NegativeCountdownStopsTheTimeline) {
  state.DepartureCountdown = -1;
  state.StartAirSource = 1;
  setField(sdk::StateWord0116, 1);
  runFrame();
  EXPECT_EQ(state.CabinState, 0);
  EXPECT_EQ(state.StartAirSource, 1);
  EXPECT_TRUE(cues.empty());
}

TEST_F(CabinAndGround, AirSourceRevertsToTheApuOnlyBelow25Minutes) {
  struct Case {
    int countdown;
    int revert;
    int expected;
  };
  // The limit is strict: 24 reverts and 25 does not. The third case shows that StateWord0116 must
  // be set as well, and the last that zero still belongs to the range.
  for (Case c : {Case{24, 1, 0}, Case{25, 1, 1}, Case{24, 0, 1}, Case{0, 1, 0}}) {
    state.DepartureCountdown = c.countdown;
    state.StartAirSource = 1;
    setField(sdk::StateWord0116, c.revert);
    runFrame();
    EXPECT_EQ(state.StartAirSource, c.expected) << c.countdown << " " << c.revert;
  }
}

TEST_F(CabinAndGround, DeiceIsOfferedOnlyBelowSixDegrees) {
  for (double celsius : {6.0, 5.9}) {
    // The latch, command step and cabin state are put back on each pass so that the 5.9 case does
    // not depend on what the 6.0 case left. Countdown 14 is the upper end of the offer window, and
    // cabin state 5 lies past the boarding cue, which state 4 would still give.
    state.MonitorLatches[static_cast<int>(crew::MonitorLatch::DeiceOffer)] = 0;
    state.CommandStep = 1;
    state.CabinState = 5;
    state.DepartureCountdown = 14;
    state.AmbientTemperatureC = celsius;
    runFrame();
    EXPECT_EQ(state.CommandStep, celsius < 6.0 ? 19 : 1) << celsius;
  }
}

// The step and its request start at 7 and 1, values that this timeline would not leave behind in
// the button edition, where the step ends at 3. Finding both unchanged proves that the voice
// edition did not write them.
TEST_F(CabinAndGround, VoiceEditionAdvancesTheTimelineWithoutCommandSteps) {
  useVoiceCrew();
  state.CommandStep = 7;
  state.CommandStepRequest = 1;
  state.DepartureCountdown = 0;
  runFrame();
  EXPECT_EQ(state.CabinState, 8);
  EXPECT_EQ(state.CommandStep, 7);
  EXPECT_EQ(state.CommandStepRequest, 1);
}

// A step needs more than 60 seconds since the reference: 1060 - 1000 = 60 leaves the countdown at
// 30, 61 lowers it. The reference then moves to the current second, so a steady one-second clock
// steps every 61 seconds.
TEST_F(CabinAndGround, CountdownStepsOncePerSimulatorMinute) {
  state.CountdownActive = 1;
  state.CountdownReference = 1000;
  state.SimTimeSeconds = 1060;
  runFrame();
  EXPECT_EQ(state.DepartureCountdown, 30);
  state.SimTimeSeconds = 1061;
  runFrame();
  EXPECT_EQ(state.DepartureCountdown, 29);
  EXPECT_EQ(state.CountdownReference, 1061);
}

// With the reference at 80000 and the clock at 100, the elapsed time is negative and the countdown
// would wait until second 80061. The monitor moves the reference to 100 instead, so the next step
// comes at 161.
TEST_F(CabinAndGround, CountdownKeepsRunningAfterTheSimulatorClockIsSetBack) {
  state.CountdownActive = 1;
  state.CountdownReference = 80000;
  state.SimTimeSeconds = 100;
  runFrame();
  EXPECT_EQ(state.CountdownReference, 100);
  state.SimTimeSeconds = 161;
  runFrame();
  EXPECT_EQ(state.DepartureCountdown, 29);
}

// ---- ground crew and region prefix ---------------------------------------

TEST_F(CabinAndGround, GroundCallsTakeTheRegionPrefixAndCrewCallsTheAccent) {
  struct Case {
    int region;
    const char* ramp;
    const char* airRemoved;
  };
  // Accent 1 is "uk". It differs from the region in the first two cases, so the names tell which
  // setting supplied each prefix: boarding keeps "uk" throughout while the ramp and air-cart calls
  // follow the region.
  state.Accent = 1;
  for (Case c : {Case{0, "us_ramp", "us_ext_air_removed3"}, Case{1, "eu_ramp", "eu_ext_air_removed3"},
                 Case{2, "uk_ramp", "uk_ext_air_removed3"}}) {
    cues.clear();
    state.GroundRegion = c.region;
    // State 4 is just before boarding, so with 8 minutes left both the boarding and the ramp cue
    // come at once. The 281 frames below are what the air-cart removal needs to reach its call.
    state.CabinState = 4;
    state.DepartureCountdown = 8;
    state.ExternalAirDisconnectRequest = 1;
    runFrames(281);
    EXPECT_EQ(allNames(), (Names{"uk_boarding", c.ramp, c.airRemoved})) << c.region;
  }
}

TEST_F(CabinAndGround, AirCartRemovalTakes280Frames) {
  struct Case {
    int pushback;
    int arrow;
    const char* call;
  };
  // The second call variant needs both the pushback option and the arrow; either one alone gives
  // the third.
  for (Case c :
       {Case{1, 1, "us_ext_air_removed2"}, Case{1, 0, "us_ext_air_removed3"}, Case{0, 1, "us_ext_air_removed3"}}) {
    cues.clear();
    commands.clear();
    frameNumber = 0;
    state.PushbackOption = c.pushback;
    state.PushbackArrow = c.arrow;
    state.ExternalAirDisconnectRequest = 1;
    // The request becomes stage 1 within 11 frames. With the 300 that follow, the run reaches
    // frame 311, well past the call at 281, so a count of one also shows that it is not repeated.
    runFrames(11);
    EXPECT_EQ(state.ExternalAirStage, 1);
    runFrames(300);
    EXPECT_EQ(commandFrame(1214), 251);
    EXPECT_EQ(commandFrame(1216), 281);
    EXPECT_EQ(frameOf(c.call), 281);
    EXPECT_EQ(countOf(c.call), 1);
    EXPECT_FLOAT_EQ(cues.front().volume, 8.0f);
    EXPECT_EQ(cues.front().stream, state.CrewStream.get());
    // Request, counter and stage all return to 0. The next case relies on this, since it raises
    // only the request and expects the same frame numbers again.
    EXPECT_EQ(state.ExternalAirDisconnectRequest, 0);
    EXPECT_EQ(state.ExternalAirCount, 0);
    EXPECT_EQ(state.ExternalAirStage, 0);
  }
}

TEST_F(CabinAndGround, PushbackEndsOnTheTargetHeading) {
  struct Case {
    float heading;
    int target;
    int engines;
    bool ends;
    bool startCall;
  };
  const Case cases[] = {
      {91.0f, 90, 0, false, false},
      {90.0f, 90, 0, true, true},
      {90.0f, 90, 1, true, false},
      {360.0f, 0, 0, true, true},  // the rounded heading reads 360 for north
  };
  // State 4 moves to 5 once the heading matches the target. The match sends key 66483 twice in
  // that frame and plays the clank, while the start call also needs the engine value to be 0. A
  // heading of 91 against 90 does none of these.
  for (const Case& c : cases) {
    cues.clear();
    keys.clear();
    state.PushbackState = 4.0f;
    state.Token81 = c.heading;
    state.PushTargetHeading = c.target;
    state.Token165 = c.engines;
    runFrame();
    EXPECT_EQ(state.PushbackState == 5.0f, c.ends) << c.heading;
    EXPECT_EQ(keyCount(66483), c.ends ? 2 : 0) << c.heading;
    EXPECT_EQ(countOf("pushback_clank"), c.ends ? 1 : 0) << c.heading;
    EXPECT_EQ(countOf("us_start2"), c.startCall ? 1 : 0) << c.heading;
  }
}

// Each engine has its own word: 3412 goes with engine two and 3408 with engine one. A request at 2
// ends when its word drops to 0, and the other engine's request is left alone.
TEST_F(CabinAndGround, StarterCutoutEndsEachStart) {
  state.EngineOneStartRequest = 2;
  state.EngineTwoStartRequest = 2;
  setField(sdk::StateWord3408, 1);
  setField(sdk::StateWord3412, 1);
  runFrame();
  EXPECT_TRUE(cues.empty());
  setField(sdk::StateWord3412, 0);
  runFrame();
  EXPECT_EQ(frameOf("us_fo_starter_cutout"), 2);
  EXPECT_EQ(state.EngineTwoStartRequest, 0);
  EXPECT_EQ(state.EngineOneStartRequest, 2);
  setField(sdk::StateWord3408, 0);
  runFrame();
  // The count is used because frameOf would still return frame 2, the first of the two identical
  // cues.
  EXPECT_EQ(countOf("us_fo_starter_cutout"), 2);
  EXPECT_EQ(state.EngineOneStartRequest, 0);
}

// ---- captain's fuel read-out ---------------------------------------------

TEST_F(CabinAndGround, FuelReadOutInThousandsWithOneDecimal) {
  struct Case {
    int quantity;
    int units;
    Names list;
  };
  // The hundreds digit is cut, not rounded: 20050 is 20.05 thousand and is read as 20.0. Whole
  // thousands carry no leading zero, so 8400 begins with 8. Units 1 adds the pounds cue and units
  // 0 the tons cue.
  const Case cases[] = {
      {12345, 1, {"us_capt_1", "us_capt_2", "us_capt_point", "us_capt_3", "us_capt_pounds,_pumps_on"}},
      {8400, 0, {"us_capt_8", "us_capt_point", "us_capt_4", "us_capt_tons,_pumps_on"}},
      {20050, 1, {"us_capt_2", "us_capt_0", "us_capt_point", "us_capt_0", "us_capt_pounds,_pumps_on"}},
      {8400, 7, {"us_capt_8", "us_capt_point", "us_capt_4"}},  // unknown units: no unit cue
  };
  for (const Case& c : cases) {
    cues.clear();
    state.FuelQuantity = c.quantity;
    setField(sdk::WeightUnits, c.units);
    state.FuelReadoutRequest = 1;
    runFrame();
    Names expected = c.list;
    // The first officer's line follows every read-out, even when the units are unknown and no unit
    // cue is given.
    expected.push_back("us_fo_passenger_signs");
    EXPECT_EQ(listed(), expected) << c.quantity;
    EXPECT_EQ(state.FuelReadoutRequest, 0);
  }
}

// ---- de-ice talk ---------------------------------------------------------

TEST_F(CabinAndGround, DeiceCrewReportsStartAndEndTimes) {
  struct Case {
    int hour, minute, engines, region;
    Names list;
  };
  // The start time is five minutes before the current time and the end time is now. At 14:02 the
  // start is 13:57, and at 00:02 it wraps to 23:57 of the previous day. Times are four digits with
  // leading zeros. The gate variant of the closing line comes when the engine value is 0, and the
  // prefix follows the region.
  const Case cases[] = {
      {14,
       2,
       0,
       0,
       {"us_di_4_see_script", "us_di_1", "us_di_3", "us_di_5", "us_di_7", "us_di_zulu", "us_di_5_see_script", "us_di_1",
        "us_di_4", "us_di_0", "us_di_2", "us_di_zulu", "us_di_6_see_script_gate"}},
      {0,
       2,
       1,
       2,
       {"uk_di_4_see_script", "uk_di_2", "uk_di_3", "uk_di_5", "uk_di_7", "uk_di_zulu", "uk_di_5_see_script", "uk_di_0",
        "uk_di_0", "uk_di_0", "uk_di_2", "uk_di_zulu", "uk_di_6_see_script"}},
  };
  for (const Case& c : cases) {
    cues.clear();
    state.Token6 = c.hour;
    state.Token7 = c.minute;
    state.Token130 = c.engines;
    state.GroundRegion = c.region;
    state.CommandStepRequest = 1;
    state.DeiceCompleteEvent = 1;
    runFrame();
    EXPECT_EQ(listed(), c.list) << c.hour;
    EXPECT_EQ(state.CommandStep, 23);
    EXPECT_EQ(state.CommandStepRequest, 0);
    EXPECT_EQ(state.DeiceCompleteEvent, 0);
  }
}

TEST_F(CabinAndGround, CaptainGivesTheDepartureTimeToTheDeiceCrew) {
  struct Case {
    int hour, minute, countdown, reference;
    Names digits;  // the reference word's digits, then the departure time
  };
  // Departure is the current time plus the countdown, modulo a day: 23:50 + 30 gives 0020, and
  // 23:29 + 31 gives 0000. The time keeps its leading zeros, but the reference is spoken without
  // them (7, 42, 305) and left out when it is 0.
  const Case cases[] = {
      {10, 45, 30, 0, {"us_capt_1", "us_capt_1", "us_capt_1", "us_capt_5"}},
      {9, 28, 30, 7, {"us_capt_7", "us_capt_0", "us_capt_9", "us_capt_5", "us_capt_8"}},
      {23, 50, 30, 42, {"us_capt_4", "us_capt_2", "us_capt_0", "us_capt_0", "us_capt_2", "us_capt_0"}},
      {23, 29, 31, 305, {"us_capt_3", "us_capt_0", "us_capt_5", "us_capt_0", "us_capt_0", "us_capt_0", "us_capt_0"}},
      {12,
       0,
       0,
       2024,
       {"us_capt_2", "us_capt_0", "us_capt_2", "us_capt_4", "us_capt_1", "us_capt_2", "us_capt_0", "us_capt_0"}},
  };
  for (const Case& c : cases) {
    cues.clear();
    state.Token6 = c.hour;
    state.Token7 = c.minute;
    state.DepartureCountdown = c.countdown;
    // The timeline is already complete in state 8, so the last case's countdown of 0 adds no
    // departure stages of its own.
    state.CabinState = 8;
    setField(sdk::StateWord3716, c.reference);
    state.DeiceState = 1;
    runFrame();
    Names list = listed();
    Names digits;
    // "us_capt_" has eight characters, so a nine-character name with that prefix is a single
    // digit. The captain's longer phrases are left out this way.
    for (const std::string& name : list)
      if (name.size() == 9 && name.rfind("us_capt_", 0) == 0) digits.push_back(name);
    EXPECT_EQ(digits, c.digits) << c.hour << ":" << c.minute;
    // Stops the test before front() and back() are used, which are undefined on an empty vector.
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list.front(), "us_capt_deice1_see_script");
    EXPECT_EQ(list.back(), "us_di_2_see_script");
    EXPECT_EQ(state.DeiceState, 2);
  }
}

// The captain and the de-ice crew alternate in one frame. With the reference word at 0, no digits
// appear between their lines. The request is cleared as it is served.
TEST_F(CabinAndGround, ReadyForDeicingStartsTheSpray) {
  setField(sdk::StateWord3716, 0);
  state.DeiceReadyRequest = 1;
  runFrame();
  EXPECT_EQ(listed(), (Names{"us_capt_deice1_see_script", "us_di_1_see_script", "us_capt_deice3_see_script",
                             "us_di_3_see_script"}));
  EXPECT_EQ(state.DeiceSprayRequest, 1);
  EXPECT_EQ(state.CommandStep, 22);
  EXPECT_EQ(state.DeiceReadyRequest, 0);
}

// All three triggers are raised together, yet only the state change happens: no talk, no fuel
// read-out and no spray request.
TEST_F(CabinAndGround, VoiceEditionMovesTheDeiceStateSilently) {
  useVoiceCrew();
  state.DeiceState = 1;
  state.DeiceReadyRequest = 1;
  state.FuelReadoutRequest = 1;
  runFrame();
  EXPECT_EQ(state.DeiceState, 2);
  EXPECT_EQ(state.DeiceSprayRequest, 0);
  EXPECT_TRUE(cues.empty());
}

// ---- announcements -------------------------------------------------------

TEST_F(CabinAndGround, ClimbAnnouncementsAtTheirAltitudes) {
  state.CrewPhase = 7;
  state.OnGround = 0;
  // The climb ends at 36000 ft, so a transition altitude of 40000 keeps the transition calls out
  // of the log. The distance of 1500 counts as a long flight, which the entertainment and meal
  // cues require.
  setField(sdk::TransitionAltitude, 40000);
  setField(sdk::DistanceToDestination, 1500.0);
  setField(sdk::StateWord3352, 1);
  for (int f = 1; f <= 260; ++f) {
    state.AltitudeFeet = 10000 + 100 * f;
    if (state.AltitudeFeet > 20000) setField(sdk::StateWord3352, 0);  // seat-belt sign off
    runFrame();
  }
  // Frame f is at 10000 + 100 f feet, so these cues come at 11100, 19100, 20100 and 29100 ft.
  EXPECT_EQ(frameOf("us_ped_ok"), 11);
  EXPECT_EQ(frameOf("us_ife"), 91);
  EXPECT_EQ(frameOf("us_seatbelt_off"), 101);
  EXPECT_EQ(countOf("us_ife"), 2);  // the seat-belt announcement re-arms it
  EXPECT_EQ(namesAt(101), (Names{"us_seatbelt_off", "us_ife"}));
  EXPECT_EQ(frameOf("us_meals"), 191);
  EXPECT_EQ(cues.front().stream, state.CabinStream.get());
}

TEST_F(CabinAndGround, NoEntertainmentOrMealsOnAShortFlight) {
  state.CrewPhase = 7;
  setField(sdk::TransitionAltitude, 40000);
  setField(sdk::DistanceToDestination, 1000.0);
  // This is above the altitudes at which both cues came on the long flight, so only the distance
  // of 1000 can hold them back.
  state.AltitudeFeet = 31000;
  runFrame();
  EXPECT_EQ(countOf("us_ife") + countOf("us_meals"), 0);
}

TEST_F(CabinAndGround, ArrivalAnnouncementNeedsAFrameInsideTheBand) {
  state.LandingCalloutsArmed = 1;
  // The descent jumps from 5100 to 4700 ft, and neither frame counts as inside. The lower edge is
  // exclusive, since 4701 brings the call, and passing below does not make up for a missed one.
  for (int feet : {5100, 4700, 4300}) {
    state.AltitudeFeet = feet;
    runFrame();
  }
  EXPECT_EQ(countOf("us_arrival"), 0);
  state.AltitudeFeet = 4701;
  runFrame();
  EXPECT_EQ(frameOf("us_arrival"), 4);
}

TEST_F(CabinAndGround, TaxiAnnouncementsOnEngineStartAndAfterLanding) {
  state.EngineOneStartRequest = 1;
  setField(sdk::StateWord3408, 1);
  // The second frame has the same inputs, so a count of one shows that the announcement is given
  // once per start.
  runFrames(2);
  EXPECT_EQ(countOf("us_taxi"), 1);
  state.TaxiToGatePending = 1;
  runFrame();
  EXPECT_EQ(frameOf("us_taxigate"), 3);
  EXPECT_EQ(state.TaxiToGatePending, 0);
}

// ---- arrival --------------------------------------------------------------

TEST_F(CabinAndGround, ApuOnlineIsReportedWhenTheApuComesOnline) {
  // The report waits while pending: the first frame is silent, and frame 2, where the APU comes
  // online, gives the cue and clears the flag.
  state.ApuOnlineReportPending = 1;
  runFrame();
  setField(sdk::ApuOnline, 1);
  runFrame();
  EXPECT_EQ(frameOf("us_fo_apu_is_online"), 2);
  EXPECT_EQ(state.ApuOnlineReportPending, 0);
}

TEST_F(CabinAndGround, ParkingBrakeThenEngineShutdownStartTheArrivalFlows) {
  state.LandingCalloutsArmed = 1;
  state.OnGround = 1;
  state.Token130 = 1;
  state.Token323 = 1;
  state.CabinCallPending = 1;
  state.ChecklistLine = 61;
  runFrame();
  EXPECT_EQ(state.ArrivalStage, 0);
  state.ChecklistLine = 63;
  runFrame();
  EXPECT_EQ(state.ArrivalStage, 1);
  EXPECT_EQ(state.ParkingItemsRequest, 1);
  EXPECT_EQ(state.CommandStep, 24);
  EXPECT_EQ(state.CabinCallPending, 0);
  EXPECT_EQ(state.ShutdownFlowRequest, 0);
  state.Token130 = 0;
  runFrame();
  EXPECT_EQ(state.ArrivalStage, 2);
  EXPECT_EQ(state.ShutdownFlowRequest, 1);
}

// The voice crew waits for a crew phase where the button edition waits for a checklist line.
// Entering stage 1 also resets the current voice item and moves the phase on to the shutdown
// checklist.
TEST_F(CabinAndGround, VoiceCrewParkingBrakeOpensTheShutdownChecklistAndEngineStopRaisesTheShutdownFlow) {
  useVoiceCrew();
  state.LandingCalloutsArmed = 1;
  state.OnGround = 1;
  state.Token130 = 1;
  state.Token323 = 1;
  state.CabinCallPending = 1;
  state.VoiceItem = 3;
  state.CrewPhase = crew::phase::kVoiceLanding;
  runFrame();
  EXPECT_EQ(state.ParkingItemsRequest, 0) << "not before the after-landing clean-up";
  state.CrewPhase = crew::phase::kVoicePreShutdown;
  runFrame();
  EXPECT_EQ(state.ParkingItemsRequest, 1);
  EXPECT_EQ(state.ArrivalStage, 1);
  EXPECT_EQ(state.FoActionShown, 1);
  EXPECT_EQ(state.CabinCallPending, 0);
  EXPECT_EQ(state.VoiceItem, 0);
  EXPECT_EQ(state.CrewPhase, crew::phase::kVoiceShutdownChecklist);
  EXPECT_EQ(state.ShutdownFlowRequest, 0);
  state.Token130 = 0;
  runFrame();
  EXPECT_EQ(state.ArrivalStage, 2);
  EXPECT_EQ(state.ShutdownFlowRequest, 1);
}

// Stage 1 does not have to last a frame. With Token130 already 0, the same update goes straight on
// to stage 2, and both requests are raised.
TEST_F(CabinAndGround, VoiceCrewWithEnginesAlreadyStoppedRaisesBothInOneUpdate) {
  useVoiceCrew();
  state.LandingCalloutsArmed = 1;
  state.OnGround = 1;
  state.Token323 = 1;
  state.Token130 = 0;
  state.CrewPhase = crew::phase::kVoicePreShutdown;
  runFrame();
  EXPECT_EQ(state.ParkingItemsRequest, 1);
  EXPECT_EQ(state.ShutdownFlowRequest, 1);
  EXPECT_EQ(state.ArrivalStage, 2);
}

TEST_F(CabinAndGround, EndOfFlightResetStartsTheNextDepartureFromScratch) {
  state.DepartureCountdown = 0;
  runFrame();
  EXPECT_EQ(state.CabinState, 8);
  state.ArrivalStage = 2;
  crew::resetMonitor(state, crew::MonitorReset::EndOfFlight);
  EXPECT_EQ(state.CabinState, 0);
  EXPECT_EQ(state.ArrivalStage, 0);
  EXPECT_EQ(state.ApproachSpeedRef, 139);
  EXPECT_FALSE(latched(crew::MonitorLatch::PreliminaryFlow));
  state.DepartureCountdown = 24;
  // The second walkaround cue falls in frame 2. frameOf still reports the one from the first
  // departure in frame 1, so the count of two is what proves that the reset re-armed the stage.
  runFrame();
  EXPECT_EQ(frameOf("us_fo_im_out_for_the_walkaround"), 1);
  EXPECT_EQ(countOf("us_fo_im_out_for_the_walkaround"), 2);
}

}  // namespace
}  // namespace monitor_test
