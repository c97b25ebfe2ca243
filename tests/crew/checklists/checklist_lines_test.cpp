/*
 * Checks the checklist sequence, in which firing the current line speaks its cues, may raise
 * requests for the crew's flows, may offer a command step, and then chooses the next line. The
 * shared fixture sets up an aircraft that agrees with the spoken responses; a test changes what it
 * needs, fires a line and reads back the cues and the state. Tables cover a whole flight, the
 * first officer's doubts, the choice of response and the branches. The tests at the end cover how
 * requests stay pending, are used up, or wait for a command step.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "aircraft/sdk_view.h"
#include "crew_fixture.h"
#include "tests/support/aircraft_state.h"

namespace checklist_tests {
namespace {

namespace sdk = aircraft::sdk;
using Flag = Relaxed<int> CrewState::*;
using Cues = std::vector<std::string>;

// Puts the accent prefix before each name, so "_capt_set" becomes "us_capt_set". An empty list
// gives no cues and stands for a line that fires silently.
Cues us(std::initializer_list<const char*> suffixes) {
  Cues names;
  for (const char* suffix : suffixes) names.push_back(std::string("us") + suffix);
  return names;
}

// A crew whose aircraft agrees with every response of a normal flight.
class LineTest : public CrewFixture {
 protected:
  // Each value here answers a check made by some line, so that a test sees a doubt or a branch
  // only when it causes one itself. Changing a value affects the whole-flight table as well as the
  // single cases.
  LineTest() {
    state.Token323 = 1;  // parking brake set
    setField(sdk::StateWord1492, 0);
    setField(sdk::StateWord3416, 1);
    state.DepartureBriefDone = 1;
    setField(sdk::WingAntiIceSwitch, 0);
    setField(sdk::EngineAntiIceSwitch, 0);
    setField(sdk::AircraftVariant, 5);
    setField(sdk::AutobrakeSelector, 0);
    // The lever is given as a detent number, where 3 means flaps five. The takeoff flaps on the
    // next line are given as the flap setting itself.
    setField(sdk::FlapLeverPosition, 3);
    setField(sdk::TakeoffFlaps, 5);
    state.ElevatorTrimDegrees = 0.5;
    setField(sdk::StateWord1748, 1);
    setField(sdk::LandingFlaps, 30);
    setField(sdk::StateWord3048, 0);
    state.OnGround = 1;
  }
  // Takes a detent number, not a flap setting: 0 is up, then 1, 3, 4, 5 and 6 stand for flaps 1,
  // 5, 10, 15 and 25.
  void setDetent(int detent) { setField(sdk::FlapLeverPosition, detent); }
};

// One firing in the flight and what must follow from it. The defaults let a row name only what
// matters for its line.
struct WalkRow {
  int line;
  Cues cues;
  int next;
  // The request word that the firing must set to 1; null when the row expects none.
  Flag raises = nullptr;
  int detent = -1;  // flap lever before the firing; -1 leaves it
  int phase = -1;   // -1: not checked
  int offers = -1;  // command step offered; -1: not checked
  int armed = -1;   // landing callouts; -1: not checked
};

// A whole normal flight on the line sequence, APU start, flaps 5, level-change
// departure, flaps 30 landing.
const std::vector<WalkRow>& normalFlight() {
  using C = CrewState;
  static const std::vector<WalkRow> rows = {
      {.line = 0, .cues = us({"_capt_preflight_checklist", "_fo_oxygen"}), .next = 1, .phase = 1},
      {1, us({"_capt_tested_100_percent", "_fo_instrument_transfer_and_display_switches"}), 2},
      {2, us({"_capt_normal,_auto", "_fo_window_heat"}), 3},
      {3, us({"_capt_on", "_fo_pressurization_mode_selector"}), 4},
      {4, us({"_capt_auto", "_fo_flight_instruments"}), 5},
      {5, us({"_capt_set", "_fo_parking_brake"}), 6},
      {6, us({"_capt_set", "_fo_engine_start_levers"}), 7},
      {7, us({"_capt_cutoff", "_fo_preflight_checklist_complete"}), 8},
      {.line = 8,
       .cues = us({"_capt_before_start_procedure", "_fo_check"}),
       .next = 9,
       .raises = &C::BeforeStartFlowRequest,
       .offers = 4},
      {.line = 9, .cues = us({"_capt_before_start_checklist", "_fo_flight_deck_door"}), .next = 10, .offers = 4},
      {10, us({"_capt_closed_and_locked", "_fo_fuel"}), 11},
      {11, {}, 12, &C::FuelReadoutRequest},
      {12, us({"_capt_on", "_fo_windows"}), 13},
      {13, us({"_capt_locked", "_fo_mcp"}), 14},
      {14, us({"_capt_set", "_fo_takeoff_speeds"}), 15},
      {15, us({"_capt_set", "_fo_cdu_preflight"}), 16},
      {16, us({"_capt_completed", "_fo_rudder_and_aileron_trim"}), 17},
      {17, us({"_capt_free_and_zero", "_fo_taxi_and_takeoff_briefing"}), 18},
      {18, us({"_capt_completed", "_fo_anti_collision_light"}), 19},
      {19, us({"_capt_on", "_fo_before_start_checklist_complete"}), 20},
      {20, us({"_capt_start_engine_two"}), 21, &C::EngineTwoStartRequest},
      {21, us({"_capt_start_engine_one"}), 22, &C::EngineOneStartRequest},
      {.line = 22,
       .cues = us({"_capt_flaps_five", "_fo_check"}),
       .next = 23,
       .raises = &C::BeforeTaxiFlowRequest,
       .phase = 4,
       .offers = 0},
      {23, us({"_capt_before_taxi_checklist", "_fo_generators"}), 24},
      {24, us({"_capt_on", "_fo_probe_heat"}), 25},
      {25, us({"_capt_on", "_fo_anti_ice"}), 26},
      {26, us({"_capt_off", "_fo_isolation_valves"}), 27},
      {27, us({"_capt_auto", "_fo_engine_start_switches"}), 28},
      {28, us({"_capt_auto", "_fo_recall"}), 29},
      {29, us({"_capt_checked", "_fo_autobrake"}), 30},
      {30, us({"_capt_rto", "_fo_engine_start_levers"}), 31},
      {31, us({"_capt_idle_detent", "_fo_flight_controls"}), 32},
      {32, us({"_capt_checked", "_fo_ground_equipment"}), 33},
      {33, us({"_capt_clear", "_fo_before_taxi_checklist_complete"}), 34},
      {34, us({"_capt_before_takeoff_checklist", "_fo_flaps"}), 35},
      {35, us({"_capt_flaps_five,_green_light", "_fo_stabilizer_trim"}), 36},
      {36, us({"_capt_5_point_0_units", "_fo_before_takeoff_checklist_complete"}), 37, &C::BeforeTakeoffChecklistDone},
      {.line = 37,
       .cues = us({"_capt_cleared_for_takeoff", "_fo_check"}),
       .next = 38,
       .raises = &C::BeforeTakeoffFlowRequest,
       .armed = 0},
      {.line = 38, .cues = us({"_capt_takeoff", "_fo_check"}), .next = 39, .phase = 6, .offers = 9},
      {.line = 39, .cues = us({"_capt_gear_up"}), .next = 40, .raises = &C::GearUpRequest, .offers = 10},
      {.line = 40,
       .cues = us({"_capt_heading_select", "_fo_heading_select"}),
       .next = 41,
       .raises = &C::HeadingSelectRequest,
       .offers = 11},
      {41, us({"_capt_climb_thrust", "_fo_climb_thrust_set"}), 42},
      {42, us({"_capt_level_change", "_fo_level_change"}), 777, &C::LevelChangeRequest},
      {.line = 777,
       .cues = us({"_capt_set_flaps_up_speed", "_fo_check"}),
       .next = 43,
       .raises = &C::FlapsUpSpeedRequest,
       .detent = 4},
      {43, us({"_capt_flaps_five", "_fo_flaps_five"}), 44, &C::FlapsFiveRequest},
      {44, us({"_capt_flaps_one", "_fo_flaps_one"}), 45, &C::FlapsOneRequest},
      {45, us({"_capt_flaps_up", "_fo_flaps_up"}), 46, &C::AfterTakeoffFlowRequest},
      {46, us({"_capt_after_takeoff_checklist", "_fo_standby"}), 47, &C::AfterTakeoffChecklistRequest},
      {.line = 47,
       .cues = us({"_capt_descent_checklist", "_fo_standby"}),
       .next = 48,
       .raises = &C::DescentChecklistRequest,
       .phase = 11,
       .armed = 1},
      {.line = 48,
       .cues = us({"_capt_approach_checklist"}),
       .next = 49,
       .raises = &C::ApproachChecklistRequest,
       .detent = 0,
       .phase = 11,
       .armed = 1},
      {.line = 49,
       .cues = us({"_capt_flaps_one", "_fo_flaps_one"}),
       .next = 50,
       .raises = &C::FlapsOneRequest,
       .phase = 12,
       .armed = 1},
      {.line = 50,
       .cues = us({"_capt_flaps_five", "_fo_flaps_five"}),
       .next = 51,
       .raises = &C::FlapsFiveRequest,
       .phase = 12},
      {51, us({"_capt_flaps_10", "_fo_flaps_10"}), 52, &C::FlapsTenRequest},
      {.line = 52,
       .cues = us({"_capt_gear_down", "_fo_gear_down"}),
       .next = 53,
       .raises = &C::GearDownRequest,
       .phase = 12},
      {.line = 53,
       .cues = us({"_capt_flaps_fifteen", "_fo_flaps_fifteen"}),
       .next = 54,
       .raises = &C::FlapsFifteenRequest,
       .phase = 12,
       .offers = 15},
      {.line = 54, .cues = us({"_capt_landing_checklist", "_fo_engine_start_switches"}), .next = 55, .phase = 12},
      {55, us({"_capt_auto", "_fo_speed_brake"}), 56},
      {56, us({"_capt_armed", "_fo_landing_gear"}), 57},
      {57, us({"_capt_down", "_fo_standing_by_for_the_flaps"}), 58},
      {.line = 58,
       .cues = us({"_capt_flaps_thirty", "_fo_flaps_thirty"}),
       .next = 60,
       .raises = &C::FlapsThirtyRequest,
       .phase = 12},
      {.line = 60, .cues = us({"_capt_cleared", "_fo_check"}), .next = 61, .phase = 12},
      {.line = 61, .cues = us({"_capt_landing", "_fo_check"}), .next = 62, .phase = 12, .offers = 0},
      {.line = 62,
       .cues = us({"_capt_okay_to_clean_up", "_fo_check"}),
       .next = 63,
       .raises = &C::AfterLandingFlowRequest,
       .armed = 1},
      {63, us({"_capt_shutdown_checklist", "_fo_fuel_pumps"}), 64},
      {64, us({"_capt_off", "_fo_probe_heat"}), 65},
      {65, us({"_capt_off", "_fo_hydraulic_panel"}), 66},
      {66, us({"_capt_set", "_fo_flaps"}), 67},
      {67, us({"_capt_up", "_fo_parking_brake"}), 68},
      {68, us({"_capt_set", "_fo_engine_start_levers"}), 69},
      {69, us({"_capt_cutoff", "_fo_weather_radar"}), 70},
      {70, us({"_capt_off", "_fo_shutdown_checklist_complete"}), 71},
      {71, us({"_capt_securing_aircraft_checklist", "_fo_standby"}), 71, &C::SecuringChecklistRequest},
  };
  return rows;
}

TEST_F(LineTest, NormalFlightWalksEveryLineInOrder) {
  for (const WalkRow& row : normalFlight()) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    // Ends the walk at the first wrong turn, as every later row would otherwise fail for the same
    // cause.
    ASSERT_EQ(state.ChecklistLine, row.line);
    if (row.detent >= 0) setDetent(row.detent);
    // Clears what the previous row offered, so an offer seen after the update comes from this
    // line.
    state.CommandStep = -1;
    // Raises only the request. Using fireLine here would set the line number as well and hide a
    // wrong next line.
    state.ChecklistStepRequest = 1;
    update();
    EXPECT_EQ(takeCues(), row.cues);
    EXPECT_EQ(state.ChecklistLine, row.next);
    EXPECT_EQ(state.ChecklistStepRequest, 0);
    if (row.raises) {
      EXPECT_EQ(state.*row.raises, 1);
    }
    if (row.phase >= 0) {
      EXPECT_EQ(state.CrewPhase, row.phase);
    }
    // A row without an offer is checked too: the -1 written above must still be there, so a line
    // that offers a step unexpectedly fails.
    EXPECT_EQ(state.CommandStep, row.offers >= 0 ? row.offers : -1);
    if (row.armed >= 0) {
      EXPECT_EQ(state.LandingCalloutsArmed, row.armed);
    }
  }
}

TEST_F(LineTest, CuesAreCrewStreamWithCaptainAndFirstOfficerPlacement) {
  fireLine(5);
  ASSERT_EQ(cueCalls().size(), 2u);
  const CueCall captain = cueCalls()[0];
  const CueCall fo = cueCalls()[1];
  EXPECT_EQ(captain.op, "queue");
  EXPECT_EQ(captain.stream, kCrewStream);
  EXPECT_NEAR(captain.x, 4.2426f, 1e-3);
  EXPECT_NEAR(captain.z, 4.2426f, 1e-3);
  EXPECT_FLOAT_EQ(captain.volume, 5.0f);
  EXPECT_EQ(fo.stream, kCrewStream);
  EXPECT_NEAR(fo.x, 6.0f, 1e-3);
  EXPECT_NEAR(fo.z, 0.0f, 1e-3);
  clearAudio();
  state.HeadsetMode = 1;
  fireLine(5);
  ASSERT_EQ(cueCalls().size(), 2u);
  // In headset mode the first officer is moved forward to the captain's z.
  EXPECT_NEAR(cueCalls()[1].z, 4.2426f, 1e-3);
}

// One way for the aircraft to contradict the captain. The name becomes part of the test's name, so
// it may hold only letters and digits.
struct DoubtCase {
  const char* name;
  int line;
  void (*disagree)(CrewState&);
  Cues cues;
};

class DoubtTest : public LineTest, public ::testing::WithParamInterface<DoubtCase> {};

TEST_P(DoubtTest, FailedCheckAddsTheDoubtAndStillAdvances) {
  const DoubtCase& c = GetParam();
  c.disagree(state);
  fireLine(c.line);
  EXPECT_EQ(takeCues(), c.cues);
  EXPECT_EQ(state.ChecklistLine, c.line + 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCheck, DoubtTest,
    ::testing::Values(DoubtCase{"ParkingBrakeReleased", 6, [](CrewState& s) { s.Token323 = 0; },
                                us({"_capt_set", "_fo_double_check_that_please", "_fo_engine_start_levers"})},
                      DoubtCase{"StartLeverNotCutoff", 7,
                                [](CrewState& s) { testing_support::put(s.Aircraft, sdk::StateWord1492, 1); },
                                us({"_capt_cutoff", "_fo_are_you_positive", "_fo_preflight_checklist_complete"})},
                      DoubtCase{"FmcPreflightMissing", 16,
                                [](CrewState& s) { testing_support::put(s.Aircraft, sdk::StateWord3416, 0); },
                                us({"_capt_completed", "_fo_you_might_want_to_check_that_again",
                                    "_fo_rudder_and_aileron_trim"})},
                      DoubtCase{"NoDepartureBriefing", 18, [](CrewState& s) { s.DepartureBriefDone = 0; },
                                us({"_capt_completed", "_fo_are_you_positive", "_fo_anti_collision_light"})},
                      DoubtCase{"AutobrakeNotRto", 30,
                                [](CrewState& s) { testing_support::put(s.Aircraft, sdk::AutobrakeSelector, 2); },
                                us({"_capt_rto", "_fo_double_check_that_please", "_fo_engine_start_levers"})},
                      DoubtCase{"SpeedBrakeNotArmed", 56,
                                [](CrewState& s) { testing_support::put(s.Aircraft, sdk::StateWord1748, 0); },
                                us({"_capt_armed", "_fo_are_you_positive", "_fo_landing_gear"})},
                      DoubtCase{"CircuitSpeedBrakeArmed", 56, [](CrewState& s) { s.ApproachTypeOption = 6; },
                                us({"_capt_up", "_fo_are_you_sure_about_that", "_fo_landing_gear"})}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the armed circuit case: with the brake word at 0 the "up" response is true,
// so no doubt is added.
TEST_F(LineTest, CircuitTrainingWithSpeedBrakeDownHasNoDoubt) {
  state.ApproachTypeOption = 6;
  setField(sdk::StateWord1748, 0);
  fireLine(56);
  EXPECT_EQ(takeCues(), us({"_capt_up", "_fo_landing_gear"}));
}

// ---- response selection ---------------------------------------------------

struct ResponseCase {
  // A line, the state it is fired in, the exact cues and the line that must follow.
  int line;
  void (*setup)(CrewState&);
  Cues cues;
  int next;
};

// Prints the line and the expected cues, since the setup pointer would show only an address.
void PrintTo(const ResponseCase& c, std::ostream* out) {
  *out << "line " << c.line << " expecting " << ::testing::PrintToString(c.cues);
}

class ResponseTest : public LineTest, public ::testing::WithParamInterface<ResponseCase> {};

// The setup has to run before the firing, because the line reads the options and the aircraft at
// the moment it fires.
TEST_P(ResponseTest, ResponseFollowsTheRule) {
  const ResponseCase& c = GetParam();
  c.setup(state);
  fireLine(c.line);
  EXPECT_EQ(takeCues(), c.cues);
  EXPECT_EQ(state.ChecklistLine, c.next);
}

// The tables hold plain function pointers, which cannot carry captured values, so the switch
// positions are template arguments. antiIce<0, 1> means wing off and engine on.
template <int Wing, int Engine>
void antiIce(CrewState& s) {
  testing_support::put(s.Aircraft, sdk::WingAntiIceSwitch, Wing);
  testing_support::put(s.Aircraft, sdk::EngineAntiIceSwitch, Engine);
}
// Wing anti-ice without engine anti-ice has no response of its own. The captain stays silent, but
// the first officer still reads the next item and the line advances.
INSTANTIATE_TEST_SUITE_P(
    AntiIce, ResponseTest,
    ::testing::Values(ResponseCase{26, antiIce<0, 0>, us({"_capt_off", "_fo_isolation_valves"}), 27},
                      ResponseCase{26, antiIce<0, 1>, us({"_capt_engine_anti_ice_on", "_fo_isolation_valves"}), 27},
                      ResponseCase{26, antiIce<1, 1>, us({"_capt_engine_and_wing_anti_ice_on", "_fo_isolation_valves"}),
                                   27},
                      ResponseCase{26, antiIce<1, 0>, us({"_fo_isolation_valves"}), 27}));

// Sets the takeoff bleeds and the departure anti-ice option, which together decide the isolation
// valve response.
template <int Bleeds, int AntiIce>
void isolation(CrewState& s) {
  s.TakeoffBleedsOption = Bleeds;
  s.AntiIceOption = AntiIce;
}
// "Closed" needs both a bleeds value of 0 or -1 and no anti-ice. With bleeds 0 and anti-ice 1 the
// answer goes back to "auto", and with bleeds at 1 it is "auto" whatever the anti-ice.
INSTANTIATE_TEST_SUITE_P(
    IsolationValves, ResponseTest,
    ::testing::Values(ResponseCase{27, isolation<1, 0>, us({"_capt_auto", "_fo_engine_start_switches"}), 28},
                      ResponseCase{27, isolation<1, 2>, us({"_capt_auto", "_fo_engine_start_switches"}), 28},
                      ResponseCase{27, isolation<0, 0>, us({"_capt_closed", "_fo_engine_start_switches"}), 28},
                      ResponseCase{27, isolation<-1, 0>, us({"_capt_closed", "_fo_engine_start_switches"}), 28},
                      ResponseCase{27, isolation<0, 1>, us({"_capt_auto", "_fo_engine_start_switches"}), 28},
                      ResponseCase{27, isolation<-1, 2>, us({"_capt_auto", "_fo_engine_start_switches"}), 28}));

template <int Variant>
void variant(CrewState& s) {
  testing_support::put(s.Aircraft, sdk::AircraftVariant, Variant);
}
INSTANTIATE_TEST_SUITE_P(StartSwitches, ResponseTest,
                         ::testing::Values(ResponseCase{28, variant<5>, us({"_capt_auto", "_fo_recall"}), 29},
                                           ResponseCase{28, variant<6>, us({"_capt_auto", "_fo_recall"}), 29},
                                           ResponseCase{28, variant<10>, us({"_capt_auto", "_fo_recall"}), 29},
                                           ResponseCase{28, variant<7>, us({"_capt_continuous", "_fo_recall"}), 29},
                                           ResponseCase{28, variant<0>, us({"_capt_continuous", "_fo_recall"}), 29},
                                           ResponseCase{55, variant<6>, us({"_capt_auto", "_fo_speed_brake"}), 56},
                                           ResponseCase{55, variant<4>, us({"_capt_continuous", "_fo_speed_brake"}),
                                                        56}));

template <int Detent>
void detent(CrewState& s) {
  testing_support::put(s.Aircraft, sdk::FlapLeverPosition, Detent);
}
// Only detents 1, 3, 4, 5 and 6 have a spoken setting. At 0, 2, 7 and 8 the captain gives no
// response, yet the checklist moves on to the trim item.
INSTANTIATE_TEST_SUITE_P(
    FlapsSet, ResponseTest,
    ::testing::Values(ResponseCase{35, detent<0>, us({"_fo_stabilizer_trim"}), 36},
                      ResponseCase{35, detent<1>, us({"_capt_flaps_one,_green_light", "_fo_stabilizer_trim"}), 36},
                      ResponseCase{35, detent<2>, us({"_fo_stabilizer_trim"}), 36},
                      ResponseCase{35, detent<3>, us({"_capt_flaps_five,_green_light", "_fo_stabilizer_trim"}), 36},
                      ResponseCase{35, detent<4>, us({"_capt_flaps_ten,_green_light", "_fo_stabilizer_trim"}), 36},
                      ResponseCase{35, detent<5>, us({"_capt_flaps_fifteen,_green_light", "_fo_stabilizer_trim"}), 36},
                      ResponseCase{35, detent<6>, us({"_capt_flaps_twenty_five,_green_light", "_fo_stabilizer_trim"}),
                                   36},
                      ResponseCase{35, detent<7>, us({"_fo_stabilizer_trim"}), 36},
                      ResponseCase{35, detent<8>, us({"_fo_stabilizer_trim"}), 36}));

// An elevator trim angle and the units that must be called for it.
struct TrimCase {
  double degrees;
  const char* units;  // null: no response
};
void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.degrees << " degrees"; }

class StabTrimTest : public LineTest, public ::testing::WithParamInterface<TrimCase> {};

// Builds the expected cues from the case: the captain's units come first if there are any, and the
// closing cue follows in every case.
TEST_P(StabTrimTest, TrimUnitsByElevatorTrim) {
  state.ElevatorTrimDegrees = GetParam().degrees;
  fireLine(36);
  Cues expected;
  if (GetParam().units) expected.push_back(std::string("us") + GetParam().units);
  expected.push_back("us_fo_before_takeoff_checklist_complete");
  EXPECT_EQ(takeCues(), expected);
  EXPECT_EQ(state.ChecklistLine, 37);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, StabTrimTest,
    ::testing::Values(TrimCase{-3.97, "_capt_out_of_range"}, TrimCase{-3.96, "_capt_2_point_0_units"},
                      TrimCase{-2.46, "_capt_2_point_0_units"}, TrimCase{-2.45, "_capt_3_point_0_units"},
                      TrimCase{-1.56, "_capt_4_point_0_units"}, TrimCase{0.10999, "_capt_4_point_0_units"},
                      TrimCase{0.11, "_capt_5_point_0_units"}, TrimCase{2.61, "_capt_6_point_0_units"},
                      TrimCase{4.4, "_capt_7_point_0_units"}, TrimCase{5.33, "_capt_8_point_0_units"},
                      TrimCase{5.8299, "_capt_8_point_0_units"}, TrimCase{5.83, "_capt_9_point_0_units"},
                      TrimCase{40.0, "_capt_9_point_0_units"}, TrimCase{std::nan(""), nullptr}));

// Pairs the runway condition chosen in the briefing with the takeoff flaps read from the aircraft,
// where -1 is one of the values tried.
template <int RunwayCondition, int FmcFlaps>
void takeoffFlaps(CrewState& s) {
  s.RunwayConditionOption = RunwayCondition;
  testing_support::put(s.Aircraft, sdk::TakeoffFlaps, FmcFlaps);
}
// For runway conditions 0 to 2 the aircraft's flap value picks the call: -1 falls back to flaps
// five, and an unlisted value such as 2 drops the call but keeps the first officer's check.
// Condition 3 leaves the flaps up whatever the value. Condition 4 is silent, yet the line still
// moves to 23.
INSTANTIATE_TEST_SUITE_P(
    TakeoffFlaps, ResponseTest,
    ::testing::Values(ResponseCase{22, takeoffFlaps<0, 1>, us({"_capt_flaps_one", "_fo_check"}), 23},
                      ResponseCase{22, takeoffFlaps<1, 5>, us({"_capt_flaps_five", "_fo_check"}), 23},
                      ResponseCase{22, takeoffFlaps<2, -1>, us({"_capt_flaps_five", "_fo_check"}), 23},
                      ResponseCase{22, takeoffFlaps<0, 10>, us({"_capt_flaps_10", "_fo_check"}), 23},
                      ResponseCase{22, takeoffFlaps<0, 15>, us({"_capt_flaps_fifteen", "_fo_check"}), 23},
                      ResponseCase{22, takeoffFlaps<0, 25>, us({"_capt_flaps_25", "_fo_check"}), 23},
                      ResponseCase{22, takeoffFlaps<0, 2>, us({"_fo_check"}), 23},
                      ResponseCase{22, takeoffFlaps<3, 5>, us({"_capt_leave_the_flaps_up_see_script", "_fo_check"}),
                                   23},
                      ResponseCase{22, takeoffFlaps<4, 5>, {}, 23}));

template <int RunwayCondition, int Detent>
void beforeTakeoff(CrewState& s) {
  s.RunwayConditionOption = RunwayCondition;
  testing_support::put(s.Aircraft, sdk::FlapLeverPosition, Detent);
}
INSTANTIATE_TEST_SUITE_P(
    BeforeTakeoffChecklist, ResponseTest,
    ::testing::Values(ResponseCase{34, beforeTakeoff<3, 4>,
                                   us({"_capt_flaps_ten,_green_light", "_capt_before_takeoff_checklist", "_fo_flaps"}),
                                   35},
                      ResponseCase{34, beforeTakeoff<3, 0>, us({"_capt_before_takeoff_checklist", "_fo_flaps"}), 35},
                      ResponseCase{34, beforeTakeoff<2, 4>, us({"_capt_before_takeoff_checklist", "_fo_flaps"}), 35}));

template <int FmcLandingFlaps>
void landingFlaps(CrewState& s) {
  testing_support::put(s.Aircraft, sdk::LandingFlaps, FmcLandingFlaps);
}
INSTANTIATE_TEST_SUITE_P(
    LandingGear, ResponseTest,
    ::testing::Values(ResponseCase{57, landingFlaps<15>,
                                   us({"_capt_down", "_fo_flaps", "_capt_flaps_fifteen,_green_light",
                                       "_fo_landing_checklist_complete"}),
                                   60},
                      ResponseCase{57, landingFlaps<0>, us({"_capt_down"}), 58},
                      ResponseCase{57, landingFlaps<30>, us({"_capt_down", "_fo_standing_by_for_the_flaps"}), 58},
                      ResponseCase{57, landingFlaps<40>, us({"_capt_down", "_fo_standing_by_for_the_flaps"}), 58},
                      ResponseCase{57, landingFlaps<-1>, us({"_capt_down", "_fo_standing_by_for_the_flaps"}), 58}));

template <int ParkingBrake>
void parkingBrake(CrewState& s) {
  s.Token323 = ParkingBrake;
}
INSTANTIATE_TEST_SUITE_P(
    ShutdownParkingBrake, ResponseTest,
    ::testing::Values(ResponseCase{68, parkingBrake<1>, us({"_capt_set", "_fo_engine_start_levers"}), 69},
                      ResponseCase{68, parkingBrake<0>, us({"_capt_released", "_fo_engine_start_levers"}), 69}));

template <int LandingRunway>
void cleanUp(CrewState& s) {
  s.LandingRunwayConditionOption = LandingRunway;
}
// Landing runway condition 3 keeps the flaps at 15 during clean-up, so it has its own call;
// condition 2 still uses the ordinary one.
INSTANTIATE_TEST_SUITE_P(
    CleanUp, ResponseTest,
    ::testing::Values(ResponseCase{62, cleanUp<3>, us({"_capt_okay_to_clean_up_flaps_15_see_script", "_fo_check"}), 63},
                      ResponseCase{62, cleanUp<2>, us({"_capt_okay_to_clean_up", "_fo_check"}), 63}));

TEST_F(LineTest, DeferredFlapsAreRequestedAtTheBeforeTakeoffChecklist) {
  state.RunwayConditionOption = 3;
  fireLine(34);
  EXPECT_EQ(state.TakeoffFlapsRequest, 1);
  // Lowered by hand so that the second firing can show that it raises nothing.
  state.TakeoffFlapsRequest = 0;
  state.RunwayConditionOption = 0;
  fireLine(34);
  EXPECT_EQ(state.TakeoffFlapsRequest, 0);
}

// Runway condition 4 has no flap rule. The line still advances and sets the command step to 0, but
// it must not start the before-taxi flow or move the crew to phase 4.
TEST_F(LineTest, TakeoffFlapsOutsideTheOptionsRaiseNothing) {
  state.RunwayConditionOption = 4;
  // Any value other than 0 would do; it lets the check below see that the step was really written.
  state.CommandStep = 5;
  fireLine(22);
  EXPECT_EQ(state.ChecklistLine, 23);
  EXPECT_EQ(state.CommandStep, 0);
  EXPECT_EQ(state.BeforeTaxiFlowRequest, 0);
  EXPECT_EQ(state.CrewPhase, 0);
}

// ---- branching ------------------------------------------------------------

struct BranchCase {
  // A line, the state it is fired in and the line that must follow. The cues are left to the
  // response tables.
  const char* name;
  int line;
  void (*setup)(CrewState&);
  int next;
};
class BranchTest : public LineTest, public ::testing::WithParamInterface<BranchCase> {};

// Also checks that the request is used up, including the cases that stay on their own line. Such a
// line has to be requested again before it makes a new choice.
TEST_P(BranchTest, NextLine) {
  GetParam().setup(state);
  fireLine(GetParam().line);
  EXPECT_EQ(state.ChecklistLine, GetParam().next);
  EXPECT_EQ(state.ChecklistStepRequest, 0);
}

template <int Detent, int Profile, int Approach>
void climb(CrewState& s) {
  testing_support::put(s.Aircraft, sdk::FlapLeverPosition, Detent);
  s.DepartureProfileOption = Profile;
  s.ApproachTypeOption = Approach;
}
template <int Approach, int Marker, int SkipHeading>
void gearUp(CrewState& s) {
  s.ApproachTypeOption = Approach;
  s.TouchAndGoMarker = Marker;
  testing_support::put(s.Aircraft, sdk::StateWord0476, SkipHeading);
}
template <int Value>
void gearLever(CrewState& s) {
  testing_support::put(s.Aircraft, sdk::StateWord3048, Value);
}
void circuitAfterTouchAndGo(CrewState& s) {
  s.ApproachTypeOption = 6;
  s.TouchAndGoMarker = 1;
}
// Leaves the touch-and-go marker as the fixture has it, which is what tells a first takeoff from a
// later circuit.
void circuitFirstTakeoff(CrewState& s) { s.ApproachTypeOption = 6; }
// Changes nothing; it fills the setup slot for lines that are tested in the fixture's own state.
void normalApproach(CrewState&) {}

INSTANTIATE_TEST_SUITE_P(
    Rules, BranchTest,
    ::testing::Values(
        BranchCase{"GearUpNormal", 39, gearUp<0, 0, 0>, 40}, BranchCase{"GearUpCircuitFirst", 39, gearUp<6, 0, 0>, 46},
        BranchCase{"GearUpCircuitAfterTouchAndGo", 39, gearUp<6, 1, 0>, 43},
        BranchCase{"GearUpCircuitOddMarker", 39, gearUp<6, 2, 0>, 40},
        BranchCase{"GearUpSkipsHeadingSelect", 39, gearUp<0, 0, 1>, 41},
        BranchCase{"GearUpCircuitSkipsHeadingSelect", 39, gearUp<6, 0, 1>, 41},
        BranchCase{"LevelChangeProfile", 42, climb<3, 0, 0>, 777}, BranchCase{"RuleAFlaps1", 777, climb<1, 0, 0>, 45},
        BranchCase{"RuleAFlaps5", 777, climb<3, 0, 0>, 44}, BranchCase{"RuleAFlaps10", 777, climb<4, 0, 0>, 43},
        BranchCase{"RuleAFlaps15", 777, climb<5, 0, 0>, 43}, BranchCase{"RuleAFlaps25", 777, climb<6, 0, 0>, 125},
        BranchCase{"RuleAOther", 777, climb<0, 0, 0>, 44}, BranchCase{"ProfileBFlaps5", 42, climb<3, 1, 0>, 44},
        BranchCase{"ProfileBFlaps25", 42, climb<6, 1, 0>, 125}, BranchCase{"RuleBFlaps1", 42, climb<1, 0, 6>, 45},
        BranchCase{"RuleBFlaps5", 42, climb<3, 0, 6>, 46}, BranchCase{"RuleBFlaps10", 42, climb<4, 1, 6>, 43},
        BranchCase{"RuleBFlaps15", 42, climb<5, 0, 6>, 43}, BranchCase{"RuleBFlaps25", 42, climb<6, 0, 6>, 125},
        BranchCase{"RuleBOther", 42, climb<8, 0, 6>, 44}, BranchCase{"Flaps15ThenFlaps5", 125, normalApproach, 43},
        BranchCase{"Flaps5CircuitAfterTouchAndGo", 43, circuitAfterTouchAndGo, 46},
        BranchCase{"Flaps5CircuitFirstTakeoff", 43, circuitFirstTakeoff, 44},
        BranchCase{"ApproachFlapsUp", 48, detent<0>, 49}, BranchCase{"ApproachFlaps1", 48, detent<1>, 50},
        BranchCase{"ApproachFlaps2", 48, detent<2>, 50}, BranchCase{"ApproachFlaps5", 48, detent<3>, 52},
        BranchCase{"ApproachFlaps10", 48, detent<4>, 52}, BranchCase{"ApproachFlaps15", 48, detent<5>, 48},
        BranchCase{"Flaps10GearUp", 51, gearLever<0>, 52}, BranchCase{"Flaps10GearDown", 51, gearLever<1>, 53},
        BranchCase{"Flaps10GearOdd", 51, gearLever<2>, 51}, BranchCase{"Flaps30Fmc15", 58, landingFlaps<15>, 60},
        BranchCase{"Flaps30Fmc30", 58, landingFlaps<30>, 60}, BranchCase{"Flaps30FmcUnset", 58, landingFlaps<0>, 60},
        BranchCase{"Flaps30FmcMissing", 58, landingFlaps<-1>, 60}, BranchCase{"Flaps30Fmc40", 58, landingFlaps<40>, 59},
        BranchCase{"Flaps30FmcOther", 58, landingFlaps<25>, 58}, BranchCase{"ClearedNormal", 60, normalApproach, 61},
        BranchCase{"ClearedCircuit", 60, circuitFirstTakeoff, 39}),
    [](const auto& info) { return std::string(info.param.name); });

// The step offered after gear up depends on one aircraft word: 10 as the fixture leaves it, and 12
// once the word is 1.
TEST_F(LineTest, GearUpOffersCommandAOrLnav) {
  fireLine(39);
  EXPECT_EQ(state.CommandStep, 10);
  setField(sdk::StateWord0460, 1);
  fireLine(39);
  EXPECT_EQ(state.CommandStep, 12);
}

// In circuit training the first officer's plain check is replaced by the touch-and-go reminder;
// the same line then returns to gear up at 39.
TEST_F(LineTest, ClearedInCircuitTrainingCallsTheTouchAndGo) {
  state.ApproachTypeOption = 6;
  fireLine(60);
  EXPECT_EQ(takeCues(), us({"_capt_cleared", "_fo_no_brakes_no_reverse_touch_and_go"}));
}

TEST_F(LineTest, FlapsUpSpeedInCircuitTrainingStartsTheAfterTakeoffFlow) {
  state.ApproachTypeOption = 6;
  state.DepartureProfileOption = 0;
  fireLine(42);
  EXPECT_EQ(takeCues(), us({"_capt_set_flaps_up_speed", "_fo_check"}));
  EXPECT_EQ(state.FlapsUpSpeedRequest, 1);
  EXPECT_EQ(state.AfterTakeoffFlowRequest, 1);
  EXPECT_EQ(state.LevelChangeRequest, 0);
}

// Both bleeds-off values, 0 and -1, must bring the request, and 1 must not.
TEST_F(LineTest, ClimbThrustBringsBleedsBackOnlyAfterABleedsOffTakeoff) {
  for (int bleeds : {-1, 0, 1}) {
    // Cleared on every pass because the three firings share one state.
    state.BleedsOnAfterTakeoffRequest = 0;
    state.TakeoffBleedsOption = bleeds;
    fireLine(41);
    EXPECT_EQ(state.BleedsOnAfterTakeoffRequest, bleeds <= 0 ? 1 : 0) << bleeds;
  }
}

TEST_F(LineTest, AfterTakeoffChecklistStartsTheFlowOnlyInCircuitTraining) {
  fireLine(46);
  EXPECT_EQ(state.AfterTakeoffFlowRequest, 0);
  state.ApproachTypeOption = 6;
  fireLine(46);
  EXPECT_EQ(state.AfterTakeoffFlowRequest, 1);
}

TEST_F(LineTest, DescentChecklistClearsTheTouchAndGoMarker) {
  state.TouchAndGoMarker = 1;
  fireLine(47);
  EXPECT_EQ(state.TouchAndGoMarker, 0);
}

// The altitude at the takeoff call is stored at that moment, so later climbing does not change the
// reference.
TEST_F(LineTest, TakeoffCapturesTheAltitude) {
  state.AltitudeFeet = 1234;
  fireLine(38);
  EXPECT_EQ(state.TakeoffAltitude, 1234);
}

TEST_F(LineTest, GroundEquipmentOffersDeiceChecksOnlyAfterADeiceCall) {
  state.CommandStep = 7;
  fireLine(33);
  EXPECT_EQ(state.CommandStep, 7);
  state.DeiceCalled = 1;
  fireLine(33);
  EXPECT_EQ(state.CommandStep, 20);
}

// ---- the engine -----------------------------------------------------------

TEST_F(LineTest, NothingHappensWhileTheCrewIsOff) {
  // With the crew off, neither request is carried out or dropped; both wait with their values
  // unchanged.
  state.CrewPower = 0;
  requestStep(17);
  fireLine(5);
  EXPECT_TRUE(takeCues().empty());
  EXPECT_EQ(state.ChecklistLine, 5);
  EXPECT_EQ(state.CommandStep, 17);
  EXPECT_EQ(state.ChecklistStepRequest, 1);
  EXPECT_EQ(state.CommandStepRequest, 1);
  state.CrewPower = 1;
  update();
  EXPECT_EQ(takeCues(), us({"_capt_taxi_light_off", "_fo_taxi_light_off"}));
  update();
  EXPECT_EQ(takeCues(), us({"_capt_set", "_fo_parking_brake"}));
}

// A line number with no action, including ones outside the sequence such as -1 and 778, says
// nothing and keeps its request at 1. Repeated updates do not clear it, so the request is still
// there when something moves the line on.
TEST_F(LineTest, LineWithoutActionStaysPendingUntilMoved) {
  for (int line : {72, 75, 159, -1, 778}) {
    fireLine(line);
    EXPECT_TRUE(takeCues().empty()) << line;
    EXPECT_EQ(state.ChecklistLine, line);
    EXPECT_EQ(state.ChecklistStepRequest, 1) << line;
    update();
    EXPECT_EQ(state.ChecklistStepRequest, 1) << line;
  }
}

TEST_F(LineTest, ExternalAirLineWithApuStartHasNoAction) {
  fireLine(76);
  EXPECT_TRUE(takeCues().empty());
  EXPECT_EQ(state.ChecklistLine, 76);
  EXPECT_EQ(state.ChecklistStepRequest, 1);
}

TEST_F(LineTest, FlapsUpSpeedLineInCircuitTrainingStaysPending) {
  state.ApproachTypeOption = 6;
  fireLine(777);
  EXPECT_TRUE(takeCues().empty());
  EXPECT_EQ(state.ChecklistLine, 777);
  EXPECT_EQ(state.ChecklistStepRequest, 1);
}

// Differs from a line without action: the request is used up although nothing was done. The call
// therefore has to be given again after landing, and does not go off by itself at touchdown.
TEST_F(LineTest, CleanUpInFlightConsumesTheFiringOnly) {
  state.OnGround = 0;
  state.CommandStep = 15;
  fireLine(62);
  EXPECT_TRUE(takeCues().empty());
  EXPECT_EQ(state.ChecklistLine, 62);
  EXPECT_EQ(state.ChecklistStepRequest, 0);
  EXPECT_EQ(state.AfterLandingFlowRequest, 0);
  EXPECT_EQ(state.CommandStep, 15);
}

// Both requests are set before a single update. The command step takes that update for itself, and
// the line keeps its request and its number until the next one.
TEST_F(LineTest, PendingCommandStepRunsFirstAndTheLineNextUpdate) {
  requestLine(5);
  requestStep(17);
  update();
  EXPECT_EQ(takeCues(), us({"_capt_taxi_light_off", "_fo_taxi_light_off"}));
  EXPECT_EQ(state.ChecklistLine, 5);
  EXPECT_EQ(state.ChecklistStepRequest, 1);
  update();
  EXPECT_EQ(takeCues(), us({"_capt_set", "_fo_parking_brake"}));
  EXPECT_EQ(state.ChecklistLine, 6);
}

TEST_F(LineTest, FiringALineDropsAPendingStepWithoutAction) {
  requestStep(13);
  fireLine(5);
  EXPECT_EQ(takeCues(), us({"_capt_set", "_fo_parking_brake"}));
  EXPECT_EQ(state.CommandStepRequest, 0);
}

TEST_F(LineTest, OneLinePerUpdate) {
  fireLine(1);
  takeCues();
  update();
  EXPECT_TRUE(takeCues().empty());
  EXPECT_EQ(state.ChecklistLine, 2);
}

TEST_F(LineTest, SecuringChecklistRepeatsAndRaisesItsRequestAgain) {
  fireLine(71);
  // Put back to 0 so that the final check proves the second firing raised it, not the first.
  state.SecuringChecklistRequest = 0;
  takeCues();
  state.ChecklistStepRequest = 1;
  update();
  EXPECT_EQ(takeCues(), us({"_capt_securing_aircraft_checklist", "_fo_standby"}));
  EXPECT_EQ(state.ChecklistLine, 71);
  EXPECT_EQ(state.SecuringChecklistRequest, 1);
}

// The prefix is joined directly to the cue name with no separator of its own, so the names keep
// their leading underscore. They are written out here because us() would add the accent.
TEST_F(LineTest, WithoutAnAccentTheCuesHaveNoPrefix) {
  state.VoicePrefix = "";
  fireLine(5);
  EXPECT_EQ(takeCues(), (Cues{"_capt_set", "_fo_parking_brake"}));
}

}  // namespace
}  // namespace checklist_tests
