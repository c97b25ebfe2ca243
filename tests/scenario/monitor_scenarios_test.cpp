// The flight-event monitor flown through crewsim with the button edition, one
// scenario (scenarios/tests/monitor_*.scn) per phase of a flight.
//
// Every callout is expected in the first frame its condition holds. crewsim
// runs frame k at floor(k * 1e6 / 18) microseconds and stamps events in whole
// milliseconds, so frame 342 is "19.000" and frame 343 "19.055": a callout one
// frame late or early fails. How the expected frames follow from a scenario:
// - `at T` with a whole T acts on frame 18 T, before that frame's update.
// - A ramp started on frame S moves by the same step every frame, so on frame
//   S + n it reads its start value plus n steps (a microsecond short at most).
//   Start values and steps keep every reading between whole numbers, so the
//   truncated value the crew reads never depends on that microsecond.
// - Simulator variables (token.N, var."...") are read in the frame they change.
//   Aircraft SDK fields reach the monitor one frame later: the module copies
//   the SDK block after the monitor has run, so the monitor sees the previous
//   frame's copy.
// - The checklist engine runs after the monitor in the same update, so a
//   request it raises is served by the monitor in the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::Event;
using transcript::Flight;

constexpr int kFramesPerSecond = 18;

// The time stamp crewsim writes for events of frame `frame`.
std::string frameTime(long long frame) {
  long long ms = frame * 1'000'000 / kFramesPerSecond / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03lld", ms / 1000, ms % 1000);
  return text;
}

struct Call {
  const char* name;  // the full cue name
  long long frame;
};

class MonitorScenario : public ::testing::Test {
 protected:
  Flight fly(const std::string& name) { return flyFile(scenarioFile(name)); }

  // The scenario with `lines` in front: settings that hold from load on.
  Flight flyWith(const std::string& name, const std::string& lines) {
    fs::path variant = scratch_.path() / ("monitor_" + name + "_variant.scn");
    std::ofstream(variant) << lines << transcript::readFile(scenarioFile(name));
    return flyFile(variant);
  }

  static std::vector<Event> cues(const Flight& flight, const std::string& name) {
    return flight.all({{"ev", "cue"}, {"name", name}});
  }

  // Each call exactly once, stamped with its frame.
  static void expectCallsOnceInTheirFrames(const Flight& flight, const std::vector<Call>& calls) {
    for (const Call& call : calls) {
      std::vector<Event> found = cues(flight, call.name);
      ASSERT_EQ(found.size(), 1u) << call.name;
      EXPECT_EQ(found[0].at("t"), frameTime(call.frame)) << call.name << " expected in frame " << call.frame;
    }
  }

  static void expectSilent(const Flight& flight, const std::vector<const char*>& names) {
    for (const char* name : names) EXPECT_TRUE(cues(flight, name).empty()) << name;
  }

  // The one SDK command `id` of the flight, stamped with `frame`.
  static void expectCommandOnceInFrame(const Flight& flight, const char* id, long long frame) {
    std::vector<Event> found = flight.all({{"ev", "sdk"}, {"id", id}});
    ASSERT_EQ(found.size(), 1u) << "command " << id;
    EXPECT_EQ(found[0].at("t"), frameTime(frame)) << "command " << id;
  }

 private:
  static fs::path scenarioFile(const std::string& name) {
    return fs::path(SCENARIO_DIR) / ("monitor_" + name + ".scn");
  }
  Flight flyFile(const fs::path& scenario) {
    Flight flight = transcript::runCrewsim(CREWSIM_EXE, ORVANTA_MODULE, scenario, scratch_.path());
    EXPECT_EQ(flight.status, 0) << flight.errors;
    EXPECT_FALSE(flight.events.empty()) << flight.errors;
    return flight;
  }

  transcript::ScratchFolder scratch_;
};

// Takeoff roll (monitor_takeoff.scn): the speed ramp starts on frame 180 at
// 0.25 kt and gains half a knot a frame, so frame 180 + n reads 0.25 + n/2
// truncated; lift-off on frame 486, then a foot a frame from 400.5 ft.
constexpr long long kEightyKnotsFrame = 180 + 162;  // 81.25: first reading above 80
constexpr long long kVeeOneFrame = 180 + 272;       // 136.25: first above V1 140 - 5
constexpr long long kRotateFrame = 180 + 292;       // 146.25: first above VR 145
constexpr long long kPositiveRateFrame = 486 + 16;  // 416 ft: first above the runway's 400 + 15

TEST_F(MonitorScenario, TakeoffCallsEightyKnotsVeeOneRotateAndPositiveRateOnceInTheirFirstFrames) {
  Flight flight = fly("takeoff");
  expectCallsOnceInTheirFrames(flight, {{"us_fo_80_knots", kEightyKnotsFrame},
                                        {"us_capt_check", kEightyKnotsFrame},
                                        {"us_fo_vee_1", kVeeOneFrame},
                                        {"us_fo_rotate", kRotateFrame},
                                        {"us_fo_positive_rate", kPositiveRateFrame}});
  // The captain acknowledges the 80-knots call right after it.
  std::vector<Event> crew = flight.all({{"ev", "cue"}, {"stream", "crew"}});
  std::vector<std::string> order = transcript::names(crew);
  auto eighty = std::find(order.begin(), order.end(), "us_fo_80_knots");
  ASSERT_NE(eighty, order.end());
  ASSERT_NE(eighty + 1, order.end());
  EXPECT_EQ(*(eighty + 1), "us_capt_check");
}

// The aircraft inhibits the V1 call from load until 26 s, after the V1 frame
// and still on the ground: the silent call has spent its latch, so none comes
// once the inhibit is lifted.
TEST_F(MonitorScenario, VeeOneInhibitSilencesTheCallAndSpendsItsLatch) {
  Flight flight = flyWith("takeoff", "set sdk.StateWord3808=1\nat 26 set sdk.StateWord3808=0\n");
  expectSilent(flight, {"us_fo_vee_1"});
  expectCallsOnceInTheirFrames(flight, {{"us_fo_80_knots", kEightyKnotsFrame},
                                        {"us_fo_rotate", kRotateFrame},
                                        {"us_fo_positive_rate", kPositiveRateFrame}});
}

// Climb (monitor_climb.scn): lift-off on frame 108; from there ten feet a
// frame from 100.5 ft (frame 108 + n reads 100 + 10 n) and, from frame 1278,
// a hundred feet a frame from 11,800.5 ft (frame 1278 + m reads 11,800 + 100 m).
TEST_F(MonitorScenario, ClimbCallsThousandToGoTransitionAltitudeTenThousandAndTheCabinAnnouncements) {
  Flight flight = fly("climb");
  // The MCP altitude is 0 (no call) until the captain sets 5000 ft on frame
  // 540 at 4420 ft, already inside the window; the monitor sees the SDK field
  // one frame later.
  constexpr long long kThousandToGo = 540 + 1;
  constexpr long long kTransitionAltitude = 108 + 591;  // 6010 ft: first above 6000
  expectCallsOnceInTheirFrames(flight, {{"us_fo_1000_to_go", kThousandToGo},
                                        {"us_fo_transition_altitude,_altimeters_2992", kTransitionAltitude},
                                        {"us_capt_transition_altitude,_atimeters_2992", kTransitionAltitude},
                                        {"us_ped_ok", 108 + 1091},      // 11,010 ft: first above 11,000
                                        {"us_seatbelt_off", 1278 + 3},  // 12,100 ft: first above 12,000
                                        {"us_ife", 1278 + 73},          // 19,100 ft: first above 19,000
                                        {"us_meals", 1278 + 173}});     // 29,100 ft: first above 29,000
  expectCommandOnceInFrame(flight, "675", kTransitionAltitude);
  for (const char* name : {"us_ped_ok", "us_seatbelt_off", "us_ife", "us_meals"})
    EXPECT_EQ(cues(flight, name)[0].at("stream"), "cabin") << name;

  // Above 10,000 ft (10,010 ft, frame 108 + 991) the monitor hands the call to
  // the first officer's worker, which makes it on one of its next passes.
  std::vector<Event> tenThousand = cues(flight, "us_fo_ten_thousand");
  ASSERT_EQ(tenThousand.size(), 1u);
  double raised = std::stod(frameTime(108 + 991));
  EXPECT_GE(transcript::timeOf(tenThousand[0]), raised);
  EXPECT_LT(transcript::timeOf(tenThousand[0]), raised + 5.0);
  expectSilent(flight, {"us_fo_flight_level_100"});
}

// ILS approach (monitor_approach_ils.scn): field at 100 ft; descent from frame
// 180 at five feet a frame from 10,450.5 ft, so frame 180 + n reads
// 10,450 - 5 n. Touchdown on frame 2268 at 139 kt; from there the speed reads
// 139.75 - n/2 truncated.
TEST_F(MonitorScenario, IlsApproachToValueAMinimumsWithDeviationsTouchdownAndRollout) {
  Flight flight = fly("approach_ils");
  constexpr long long kTransitionLevel = 180 + 891;  // 5995 ft: first below 6000
  expectCallsOnceInTheirFrames(
      flight, {
                  {"us_fo_flight_level_100", 180 + 91},   // 9995 ft: first below 10,000
                  {"us_fo_glideslope_alive", 180 + 771},  // 6595 ft: first below field + 6500, needle at 100
                  {"us_fo_localiser_alive", 180 + 771},
                  {"us_arrival", 180 + 1071},                  // 5095 ft: first below field + 5000
                  {"us_fo_localiser_deviation", 180 + 1771},   // 1595 ft: first below field + 1500, needle at -45
                  {"us_fo_glideslope_deviation", 2052},        // needle to -40 at 1090 ft, read in the same frame
                  {"us_fo_500_feet", 180 + 1971},              // 595 ft: first below field + 500
                  {"us_fo_approaching_minimums", 180 + 2001},  // 445 ft: first below value A 350 + 100
                  {"us_fo_minimums", 180 + 2021},              // 345 ft: first below value A
                  {"us_fo_speedbrakes_not_up", 2268 + 12},     // 133 kt: first below 139 - 5
                  {"us_fo_reverse_green", 2268 + 40},          // 119 kt: first at 119 or less
                  {"us_fo_sixty_knots", 2268 + 160},           // 59 kt: first below 60
                  {"us_fo_transition_level,_altimeters", kTransitionLevel + 18},
              });
  // Below the transition level the FO sets standard at once, and 18 frames
  // later both pilots read back 29.92 as four digits in one list.
  expectCommandOnceInFrame(flight, "675", kTransitionLevel);
  std::vector<Event> standardKey = flight.all({{"ev", "key"}, {"id", "65584"}});
  ASSERT_EQ(standardKey.size(), 1u);
  EXPECT_EQ(standardKey[0].at("t"), frameTime(kTransitionLevel));
  std::vector<Event> readBack = flight.all({{"ev", "cue"}, {"op", "list"}});
  EXPECT_EQ(transcript::names(readBack),
            (std::vector<std::string>{"us_fo_2", "us_fo_9", "us_fo_9", "us_fo_2", "us_capt_2", "us_capt_9", "us_capt_9",
                                      "us_capt_2"}));
  for (const Event& digit : readBack) EXPECT_EQ(digit.at("t"), frameTime(kTransitionLevel + 18));
  // Value B (50 ft) belongs to the other selector position; a plain ILS has
  // no flare or alert-height call, and the gear is down throughout.
  expectSilent(flight, {"us_fo_flare_armed", "us_fo_alert_height", "us_fo_were_not_stabilized", "us_fo_speedbrakes_up",
                        "us_fo_ten_thousand"});
}

// Monitored ILS (monitor_approach_autoland.scn): field at sea level, selector
// on value B (50 ft); descent from frame 180 at five feet a frame from 990.5 ft,
// so frame 180 + n reads 990 - 5 n.
TEST_F(MonitorScenario, MonitoredIlsCallsFlareArmedAlertHeightAndValueBMinimums) {
  Flight flight = fly("approach_autoland");
  expectCallsOnceInTheirFrames(flight,
                               {
                                   {"us_fo_500_feet", 180 + 99},  // 495 ft: first below 500
                                   {"us_fo_flare_armed", 180 + 99},
                                   {"us_fo_alert_height", 180 + 159},          // 195 ft: first below 200
                                   {"us_fo_approaching_minimums", 180 + 169},  // 145 ft: first below value B + 100
                                   {"us_fo_minimums", 180 + 189},              // 45 ft: first below value B
                               });
  // Flare armed follows 500 feet in the same frame.
  std::vector<std::string> heard = transcript::names(flight.all({{"ev", "cue"}, {"t", frameTime(180 + 99)}}));
  EXPECT_EQ(heard, (std::vector<std::string>{"us_fo_500_feet", "us_fo_flare_armed"}));
}

// Rejected takeoff (monitor_rejected_takeoff.scn): the takeoff roll of
// monitor_takeoff.scn until the captain aborts on frame 396 at 108 kt; from
// there the speed reads 108.25 - n/2 truncated on frame 396 + n.
TEST_F(MonitorScenario, RejectedTakeoffGetsTheRolloutCallsAndNoTakeoffCallsAfterTheAbort) {
  Flight flight = fly("rejected_takeoff");
  constexpr long long kAbort = 396;
  expectCallsOnceInTheirFrames(
      flight, {
                  {"us_fo_80_knots", kEightyKnotsFrame},
                  {"us_capt_abort_abort", kAbort},
                  {"us_fo_reverse_green", kAbort + 1},    // already below 120 kt: the first frame in the roll-out
                  {"us_fo_speedbrakes_up", kAbort + 11},  // 102 kt: first below 108 - 5
                  {"us_fo_sixty_knots", kAbort + 97},     // 59 kt: first below 60
              });
  expectSilent(flight, {"us_fo_vee_1", "us_fo_rotate", "us_fo_positive_rate", "us_fo_speedbrakes_not_up"});
}

// Circuit training (monitor_touch_and_go.scn): the takeoff roll of
// monitor_takeoff.scn from a runway at sea level, lift-off on frame 486 and
// five feet a frame up to 900 ft, FLAPS 1 at the top, five feet a frame down
// from frame 810, touchdown on frame 990 at 120 kt losing half a knot a frame
// (frame 990 + n reads 120.25 - n/2), then from frame 1008 half a knot a
// frame more from 111.25 kt, lift-off on frame 1080 at five feet a frame.
TEST_F(MonitorScenario, TouchAndGoReturnsToTheTakeoffWithRotateAtVrefAndPositiveRateAgain) {
  Flight flight = fly("touch_and_go");
  constexpr long long kTouchAndGo = 990 + 3;  // 118 kt: first below 120 - 1
  expectCallsOnceInTheirFrames(flight, {
                                           {"us_fo_80_knots", kEightyKnotsFrame},
                                           {"us_fo_vee_1", kVeeOneFrame},
                                           {"us_fo_500_feet", 810 + 81},  // 495 ft: first below 500
                                           {"us_fo_flaps_fifteen", kTouchAndGo},
                                       });
  expectCommandOnceInFrame(flight, "611", kTouchAndGo);

  // Rotate and positive rate once per takeoff: at VR the first time; after
  // the touch-and-go at VREF (130 kt: 131.25 on frame 1008 + 40), since the
  // FMC's VR belongs to the first takeoff; positive rate
  // at 20 ft, the first reading above 15 ft, four frames after each lift-off.
  std::vector<std::string> rotate, positiveRate;
  for (const Event& event : cues(flight, "us_fo_rotate")) rotate.push_back(event.at("t"));
  for (const Event& event : cues(flight, "us_fo_positive_rate")) positiveRate.push_back(event.at("t"));
  EXPECT_EQ(rotate, (std::vector<std::string>{frameTime(kRotateFrame), frameTime(1008 + 40)}));
  EXPECT_EQ(positiveRate, (std::vector<std::string>{frameTime(486 + 4), frameTime(1080 + 4)}));
  expectSilent(flight, {"us_fo_speedbrakes_up", "us_fo_speedbrakes_not_up", "us_fo_reverse_green"});
}

// Departure (monitor_departure.scn): the start button on frame 54 with the
// simulator clock at 0; from frame 72 the clock reads n on frame 72 + n, so
// the countdown steps whenever 61 s have passed since the last step: to
// 30 - k on frame 72 + 61 k.
long long countdownStepFrame(int minutesToGo) { return 72 + 61LL * (30 - minutesToGo); }

TEST_F(MonitorScenario, DepartureTimelineRunsFromTheCountdown) {
  Flight flight = fly("departure");
  expectCallsOnceInTheirFrames(flight, {
                                           {"us_fo_im_out_for_the_walkaround", countdownStepFrame(24)},
                                           {"us_fo_back_from_walkaround_see_script", countdownStepFrame(19)},
                                           {"us_boarding", countdownStepFrame(18)},
                                           {"eu_ramp", countdownStepFrame(8)},
                                           // The cabin announcements come before the countdown in the update, so
                                           // the welcome follows the step to 5 minutes one frame later.
                                           {"us_welcome", countdownStepFrame(5) + 1},
                                           {"us_cabin_ready_pushback", countdownStepFrame(1)},
                                       });
  EXPECT_EQ(cues(flight, "us_welcome")[0].at("stream"), "cabin");
  // The FO walks around the aircraft; boarding and the ramp agent are heard
  // from the ramp.
  for (const char* name : {"us_fo_im_out_for_the_walkaround", "us_boarding", "eu_ramp"}) {
    Event cue = cues(flight, name)[0];
    EXPECT_EQ(cue.at("stream"), "effects") << name;
    bool walkaround = name == std::string("us_fo_im_out_for_the_walkaround");
    EXPECT_EQ(cue.at("x"), walkaround ? "6.0000" : "4.2426") << name;
    EXPECT_EQ(cue.at("z"), walkaround ? "0.0000" : "-4.2426") << name;
  }
  // At 0 the countdown stops and the preflight panel shows dashes.
  std::vector<Event> dashes = flight.all({{"ev", "text"}, {"panel", "Pelkin_Preflight"}, {"text", "---"}});
  ASSERT_FALSE(dashes.empty());
  EXPECT_EQ(dashes[0].at("t"), frameTime(countdownStepFrame(0)));
}

// Engine start on external air (monitor_engine_start.scn): line 11 (key on
// frame 108) asks for the fuel, line 20 (frame 144) starts engine one, line 76
// (frame 162) asks the ground crew to remove the cart. Each request is served
// in the next frame; the cart removal counts frames from there: the cart
// stops on the 251st and is gone, with the ground crew's call, on the 281st.
constexpr long long kCartRequested = 162;

TEST_F(MonitorScenario, FuelReadOutTaxiAnnouncementAndAirCartRemoval) {
  Flight flight = fly("engine_start");
  std::vector<Event> readOut = flight.all({{"ev", "cue"}, {"op", "list"}});
  EXPECT_EQ(transcript::names(readOut),
            (std::vector<std::string>{"us_capt_1", "us_capt_2", "us_capt_point", "us_capt_3",
                                      "us_capt_pounds,_pumps_on", "us_fo_passenger_signs"}));
  for (const Event& entry : readOut) EXPECT_EQ(entry.at("t"), frameTime(108 + 1));

  expectCallsOnceInTheirFrames(flight, {{"us_taxi", 144 + 1}, {"eu_ext_air_removed3", kCartRequested + 281}});
  EXPECT_EQ(cues(flight, "us_taxi")[0].at("stream"), "cabin");
  expectCommandOnceInFrame(flight, "1214", kCartRequested + 251);
  expectCommandOnceInFrame(flight, "1216", kCartRequested + 281);
}

// The pushback panel's upper arrow turns "YES(<--)" into "YES(-->)": the cart
// goes the other way, and the ground crew says so in the same frame.
TEST_F(MonitorScenario, AirCartRemovalCallFollowsThePushbackArrow) {
  Flight flight = flyWith("engine_start", "at 2.8 click Pelkin_Pushback 310 13\n");
  expectCallsOnceInTheirFrames(flight, {{"eu_ext_air_removed2", kCartRequested + 281}});
  expectSilent(flight, {"eu_ext_air_removed3"});
}

}  // namespace
