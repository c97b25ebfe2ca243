/*
 * Checks the airborne part of crew::foFlowPass, from the first events after takeoff to the landing
 * checklist, together with the autopilot requests and the minimums it copies from the aircraft. A
 * pass serves some blocks at once and others after a two-second idle wait, so expected times count
 * from 0 or from 2000. Blocks due in the same pass run one after another and share the clock,
 * which makes their waits add up. Spoken checklists reach the audio host as a list of cue names,
 * which the tests rebuild from host.audio.
 */
#include <gtest/gtest.h>

#include "crew/workers/worker_bodies.h"
#include "tests/support/aircraft_state.h"
#include "tests/support/recording_clock.h"

namespace {

using testing_support::Lines;
using testing_support::WorkerHarness;
namespace sdk = aircraft::sdk;
using Commands = std::vector<int>;

// The blocks after the pass's idle wait start 2 s into the pass.
constexpr uint64_t kAfterIdleWait = 2000;

class FlightFlows : public ::testing::Test, public WorkerHarness {
 protected:
  void SetUp() override { state.TimeOfDay = 1; }
  Lines pass() {
    crew::foFlowPass(state);
    return clock.lines();
  }
  // The cue names of the list handed to the queue, in order.
  Lines listed() {
    Lines names;
    for (const auto& call : host.audio)
      if (call.op == "list") names.push_back(call.name);
    return names;
  }
};

TEST_F(FlightFlows, PressureEventsSwitchTheCentreTankPumpsOff) {
  state.PressureDescentEvent = 1;
  EXPECT_EQ(pass(), (Lines{"0 sdk 1121", "700 sdk 1124", "1700 queue crew us_fo_cfp_off"}));
  // The event is marked 2 when served, unlike the request flags here that return to 0.
  EXPECT_EQ(state.PressureDescentEvent, 2);
}

TEST_F(FlightFlows, BleedsBackOnAfterTakeoffWithWingAntiIce) {
  state.BleedsOnAfterTakeoffRequest = 1;
  // Option 2 brings command 171 at the end of the flow, just as it does before taxi.
  state.AntiIceOption = 2;
  EXPECT_EQ(pass(), (Lines{"5000 sdk 54", "6000 sdk 56", "21000 sdk 51", "22000 queue crew us_fo_engine_bleeds_on",
                           "23000 sdk 47", "24000 sdk 517", "25000 sdk 171"}));
  EXPECT_EQ(state.BleedsOnAfterTakeoffRequest, 0);
}

TEST_F(FlightFlows, FmcEvents) {
  // Both events are raised together, so one trace covers the two blocks and their accumulated
  // waits.
  state.ClimbFmcEvent = 1;
  state.ApproachBriefDone = 1;
  EXPECT_EQ(pass(), (Lines{"25000 sdk 693", "28000 sdk 1066", "38000 sdk 1069", "48000 sdk 1063", "58000 sdk 1066",
                           "78000 sdk 1060", "88000 sdk 1066"}));
  EXPECT_EQ(state.ClimbFmcEvent, 0);
  EXPECT_EQ(state.ApproachBriefDone, 0);
}

TEST_F(FlightFlows, GearUpThenLightsOutWhenTheMonitorSeesItRetracted) {
  state.GearUpRequest = 1;
  EXPECT_EQ(pass(), (Lines{"0 key 66079 0", "0 queue crew us_fo_gear_up"}));
  // The gear request is handed between workers: this pass takes it from 1 to 2, the monitor moves
  // it to 3, and a later pass that finds GearRetractedEvent set returns it to 0.
  EXPECT_EQ(state.GearUpRequest, 2);

  clock.clear();
  state.GearUpRequest = 3;  // the monitor's part
  state.GearRetractedEvent = 1;
  // The first pass left the clock at 2000 after its idle wait, so the cue at 4000 is two seconds
  // into this pass.
  EXPECT_EQ(pass(), (Lines{"4000 queue crew us_fo_gear_up_lights_out", "6000 sdk 5", "7000 sdk 8"}));
  EXPECT_EQ(state.GearUpRequest, 0);
  EXPECT_EQ(state.GearRetractedEvent, 0);
}

TEST(FlightFlowModes, EachAutopilotRequestSendsItsCommand) {
  struct Case {
    // A pointer to member lets one table name the request field that is both raised and checked.
    Relaxed<int> CrewState::*request;
    int command;
  };
  const Case cases[] = {{&CrewState::HeadingSelectRequest, 222},
                        {&CrewState::FlapsUpSpeedRequest, 1204},
                        {&CrewState::LnavRequest, 220},
                        {&CrewState::VnavRequest, 210},
                        {&CrewState::LevelChangeRequest, 211}};
  for (const Case& c : cases) {
    WorkerHarness run;
    // Member access binds tighter than the .* operator, so this means the field of run.state that
    // c.request points to.
    run.state.*c.request = 1;
    crew::foFlowPass(run.state);
    EXPECT_EQ(run.clock.lines(), (Lines{"0 sdk " + std::to_string(c.command)}));
    EXPECT_EQ(run.state.*c.request, 0);
  }
  WorkerHarness both;
  both.state.LnavRequest = 1;
  both.state.VnavRequest = 1;
  crew::foFlowPass(both.state);
  // Both modes are served in one pass, and the second command waits 100 ms so that it does not
  // replace the first.
  EXPECT_EQ(both.clock.lines(), (Lines{"0 sdk 220", "100 sdk 210"}));
}

TEST_F(FlightFlows, AfterTakeoffFlow) {
  state.AfterTakeoffFlowRequest = 1;
  EXPECT_EQ(pass(),
            (Lines{"1000 sdk 606", "6000 sdk 487", "7000 sdk 493", "8000 sdk 8", "9000 msg 1199 0", "11000 sdk 1172"}));
  EXPECT_EQ(state.AfterTakeoffFlowRequest, 0);

  WorkerHarness circuit;
  circuit.state.AfterTakeoffFlowRequest = 1;
  // With approach type 6 and engine anti-ice on, 606, 487 and 493 are not sent, and the flow opens
  // with command 8 at 1000, not at 8000.
  circuit.state.ApproachTypeOption = 6;
  circuit.setField(sdk::EngineAntiIceSwitch, 1);
  crew::foFlowPass(circuit.state);
  EXPECT_EQ(circuit.clock.lines(), (Lines{"1000 sdk 8", "2000 msg 1199 0", "4000 sdk 1172"}));
}

TEST_F(FlightFlows, AfterTakeoffChecklistIsHeardInOnePieceAfterNineSeconds) {
  state.AfterTakeoffChecklistRequest = 1;
  state.Token331 = 1;  // gear handle still down
  pass();
  EXPECT_EQ(listed(),
            (Lines{"us_fo_engine_bleeds", "us_fo_on", "us_fo_packs", "us_fo_auto", "us_fo_landing_gear", "us_fo_down",
                   "us_fo_flaps", "us_fo_up_no_lights", "us_fo_after_takeoff_checklist_complete"}));
  // The names are queued in one go, so the time of the first one shows when the whole read-out
  // starts.
  EXPECT_EQ(clock.timesOf("list crew us_fo_engine_bleeds"), (std::vector<uint64_t>{9000}));
  EXPECT_EQ(state.AfterTakeoffChecklistRequest, 0);
}

TEST_F(FlightFlows, TenThousandFeetInTheClimb) {
  state.TenThousandClimbEvent = 1;
  state.TimeOfDay = 0;
  EXPECT_EQ(pass(), (Lines{"0 queue crew us_fo_ten_thousand", "2000 sdk 2", "3000 sdk 11", "4000 sdk 39"}));
  EXPECT_EQ(state.TenThousandClimbEvent, 0);

  WorkerHarness highField;
  highField.state.TimeOfDay = 1;
  highField.state.TenThousandClimbEvent = 1;
  // In daylight and with this takeoff altitude neither the spoken call nor command 11 is expected,
  // so 39 follows 2 directly.
  highField.state.TakeoffAltitude = 6000;
  crew::foFlowPass(highField.state);
  EXPECT_EQ(highField.clock.lines(), (Lines{"2000 sdk 2", "3000 sdk 39"}));

  WorkerHarness flightLevel;
  flightLevel.state.TenThousandClimbEvent = 1;
  // At 1 the call changes from ten thousand to flight level 100. Only the first line matters for
  // that.
  flightLevel.setField(sdk::StateWord2092, 1);
  crew::foFlowPass(flightLevel.state);
  EXPECT_EQ(flightLevel.clock.lines().front(), "0 queue crew us_fo_flight_level_100");
}

TEST_F(FlightFlows, DescentChecklistOnAVorApproach) {
  state.DescentChecklistRequest = 1;
  state.ApproachTypeOption = 3;
  // Makes the read-out end its briefing item with "completed"; the cases in ReadOutPieces leave
  // this unset and expect "not_completed".
  state.ApproachBriefReported = 1;
  // Numbers are read digit by digit: 5431 becomes 5, 4, 3, 1 and feet, the 142 below becomes 1, 4,
  // 2, and minimums of 250 become 2, 5, 0 and feet.
  setField(sdk::DestinationElevation, 5431);
  // The selector is one ahead of the spoken level: 2 is read as level 1. ReadOutPieces covers 0 as
  // RTO, 5 as maximum, and 7, where nothing follows the word autobrake.
  setField(sdk::AutobrakeSelector, 2);
  setField(sdk::StateWord3364, 142);
  setField(sdk::MinimumsValue1, 250);
  pass();
  EXPECT_EQ(clock.commands(), (Commands{665, 1066, 691, 693, 693, 1180}));
  EXPECT_EQ(clock.timesOf("sdk 665"), std::vector<uint64_t>{kAfterIdleWait});
  // The read-out starts 7.5 s after the first command: 2000 + 7500 = 9500.
  EXPECT_EQ(clock.timesOf("list crew us_fo_pressurization"), std::vector<uint64_t>{kAfterIdleWait + 7500});
  EXPECT_EQ(listed(), (Lines{"us_fo_pressurization",
                             "us_fo_landing_altitude",
                             "us_fo_5",
                             "us_fo_4",
                             "us_fo_3",
                             "us_fo_1",
                             "us_fo_feet",
                             "us_fo_recall",
                             "us_fo_checked",
                             "us_fo_autobrake",
                             "us_fo_level_1",
                             "us_fo_landing_data",
                             "us_fo_vref",
                             "us_fo_1",
                             "us_fo_4",
                             "us_fo_2",
                             "us_fo_minimums",
                             "us_fo_2",
                             "us_fo_5",
                             "us_fo_0",
                             "us_fo_feet",
                             "us_fo_approach_briefing",
                             "us_fo_completed",
                             "us_fo_descent_checklist_complete"}));
  EXPECT_EQ(state.DescentChecklistRequest, 0);
}

TEST(FlightFlowDescent, ReadOutPieces) {
  struct Case {
    const char* what;
    int elevation, vref, minimums, autobrake, approachType;
    Lines between;  // from "_fo_landing_altitude" up to "_fo_approach_briefing"
  };
  // A VREF of 0 or 100 is answered with the request to double-check, while 130 is read out as 1,
  // 3, 0. The minimums words appear in the type 5 case with 1200 and are absent from the two type
  // 0 cases with 0.
  const Case cases[] = {
      {"low field, no VREF",
       57,
       0,
       0,
       7,
       0,
       {"us_fo_0", "us_fo_0", "us_fo_feet", "us_fo_recall", "us_fo_checked", "us_fo_autobrake", "us_fo_landing_data",
        "us_fo_vref", "us_fo_double_check_that_please"}},
      {"high field",
       12500,
       130,
       0,
       0,
       0,
       {"us_fo_1", "us_fo_2", "us_fo_5", "us_fo_0", "us_fo_feet", "us_fo_recall", "us_fo_checked", "us_fo_autobrake",
        "us_fo_rto", "us_fo_landing_data", "us_fo_vref", "us_fo_1", "us_fo_3", "us_fo_0"}},
      {"sea level, RNAV",
       0,
       100,
       1200,
       5,
       5,
       {"us_fo_0", "us_fo_recall", "us_fo_checked", "us_fo_autobrake", "us_fo_maximum", "us_fo_landing_data",
        "us_fo_vref", "us_fo_double_check_that_please", "us_fo_minimums", "us_fo_1", "us_fo_2", "us_fo_0", "us_fo_0",
        "us_fo_feet"}},
  };
  for (const Case& c : cases) {
    WorkerHarness run;
    run.state.DescentChecklistRequest = 1;
    run.state.ApproachTypeOption = c.approachType;
    run.setField(sdk::DestinationElevation, c.elevation);
    run.setField(sdk::StateWord3364, c.vref);
    run.setField(sdk::MinimumsValue1, c.minimums);
    run.setField(sdk::AutobrakeSelector, c.autobrake);
    crew::foFlowPass(run.state);
    Lines names;
    for (const auto& call : run.host.audio)
      if (call.op == "list") names.push_back(call.name);
    // Five names frame the part under test: pressurization and landing altitude before it, and the
    // briefing item, its result and the closing line after it. Being fatal, the check also keeps
    // the slice below within the list.
    ASSERT_EQ(names.size(), c.between.size() + 5) << c.what;
    EXPECT_EQ(Lines(names.begin() + 2, names.end() - 3), c.between) << c.what;
    EXPECT_EQ(names[names.size() - 2], "us_fo_not_completed") << c.what;
  }
  WorkerHarness rnav;
  rnav.state.DescentChecklistRequest = 1;
  rnav.state.ApproachTypeOption = 5;
  rnav.setField(sdk::DestinationElevation, 8400);
  crew::foFlowPass(rnav.state);
  // Against the VOR run above, 666 stands in for 665, a group from 1060 to a second 1066 is
  // inserted, and 127 comes just before 1180.
  EXPECT_EQ(rnav.clock.commands(), (Commands{666, 1066, 1060, 1051, 1052, 1057, 1049, 1066, 691, 693, 693, 127, 1180}));
}

TEST(FlightFlowApproach, AltimetersReadByTheFoAndRepeatedByTheCaptain) {
  struct Case {
    int baroUnits;
    float setting;
    Lines digits;
  };
  // The fraction is dropped and the rest is read as four digits: 2992.5 gives 2, 9, 9, 2, and
  // 1013.25 gives 1, 0, 1, 3. A setting below 1000 gets a leading zero, so 998 is read as 0, 9, 9,
  // 8.
  for (const Case& c : {Case{0, 2992.5f, {"2", "9", "9", "2"}}, Case{1, 998.0f, {"0", "9", "9", "8"}},
                        Case{1, 1013.25f, {"1", "0", "1", "3"}}}) {
    WorkerHarness run;
    run.state.ApproachChecklistRequest = 1;
    run.setField(sdk::BaroUnits, c.baroUnits);
    run.state.AltimeterSetting = c.setting;
    crew::foFlowPass(run.state);
    // The word altimeters is queued as a single cue; the two readings and the closing line follow
    // as a list at the same time.
    Lines expected = {std::to_string(kAfterIdleWait) + " queue crew us_fo_altimeters"};
    for (const std::string& d : c.digits) expected.push_back(std::to_string(kAfterIdleWait) + " list crew us_fo_" + d);
    for (const std::string& d : c.digits)
      expected.push_back(std::to_string(kAfterIdleWait) + " list crew us_capt_" + d);
    expected.push_back(std::to_string(kAfterIdleWait) + " list crew us_fo_approach_checklist_complete");
    EXPECT_EQ(run.clock.lines(), expected) << c.setting;
    EXPECT_EQ(run.state.ApproachChecklistRequest, 0);
    // The FO is heard ahead, the captain at his place.
    for (const auto& call : run.host.audio) {
      // The altimeters cue itself was sent with "queue" and is not part of the position check.
      if (call.op != "list") continue;
      bool captain = call.name.find("_capt_") != std::string::npos;
      EXPECT_NEAR(call.z, captain ? 4.2426f : 0.0f, 1e-3f) << call.name;
    }
  }
}

TEST_F(FlightFlows, TenThousandFeetInTheDescentAsksForBleedsOffWhenBriefed) {
  state.TenThousandDescentEvent = 1;
  state.LandingBleedsOption = 0;
  EXPECT_EQ(pass(),
            (Lines{"4000 sdk 1", "10000 sdk 40", "11000 sdk 1069", "11500 sdk 1057", "12000 sdk 1057", "15000 sdk 1066",
                   "18000 sdk 348", "19000 queue crew us_fo_cabin_crew_prepare_for_landing", "21000 sdk 338"}));
  EXPECT_EQ(state.TenThousandDescentEvent, 0);
  // This pass only raises the request and sends no bleed command itself. The switching belongs to
  // deicePass, whose tests start from this same field.
  EXPECT_EQ(state.LandingBleedsOffRequest, 1);
}

TEST_F(FlightFlows, FlapsOneOnAnRnavApproachAfterTheDescentChecklist) {
  state.FlapsOneRequest = 1;
  state.ChecklistLine = 48;
  // Type 5 adds 1069 and two 1057 commands after the cabin call; the command slot test leaves the
  // type at its default and gets none of them.
  state.ApproachTypeOption = 5;
  EXPECT_EQ(pass(), (Lines{"2000 sdk 607", "6000 sdk 348", "6000 queue crew us_fo_cabin_crew_take_your_seats",
                           "8000 sdk 338", "9000 sdk 1069", "9500 sdk 1057", "10000 sdk 1057"}));
  EXPECT_EQ(state.FlapsOneRequest, 0);
}

TEST_F(FlightFlows, ApproachFlapsAndGearDown) {
  state.FlapsTenRequest = 1;
  state.GearDownRequest = 1;
  setField(sdk::LandingFlaps, 15);
  // A key event may share its millisecond with a command, as 610 and the gear key do at 2000; the
  // 100 ms spacing concerns successive sdk commands.
  EXPECT_EQ(pass(), (Lines{"2000 sdk 610", "2000 key 66080 0", "3000 sdk 488", "4000 sdk 494", "6000 sdk 4",
                           "7000 sdk 1183", "7000 queue crew us_fo_gpws_flap_inhibit_to_inhibit"}));
  EXPECT_EQ(state.FlapsTenRequest, 0);
  EXPECT_EQ(state.GearDownRequest, 0);
}

TEST(FlightFlowLanding, TheLandingChecklistIsReportedAfterTheLandingFlaps) {
  struct Case {
    int landingFlaps;
    bool thirty;  // the request served
    Lines expected;
  };
  // The checklist is reported only when the flaps being set match the aircraft's landing flaps.
  // With 40 selected, the flaps 30 request sends 613 and says nothing. The report follows 613
  // after 8 s and 614 after 6 s.
  const Case cases[] = {
      {30, true, {"2000 sdk 613", "10000 queue crew us_fo_landing_checklist_complete"}},
      {40, true, {"2000 sdk 613"}},
      {40, false, {"2000 sdk 614", "8000 queue crew us_fo_landing_checklist_complete"}},
      {30, false, {"2000 sdk 614"}},
  };
  for (const Case& c : cases) {
    WorkerHarness run;
    run.setField(sdk::LandingFlaps, c.landingFlaps);
    (c.thirty ? run.state.FlapsThirtyRequest : run.state.FlapsFortyRequest) = 1;
    crew::foFlowPass(run.state);
    EXPECT_EQ(run.clock.lines(), c.expected) << c.landingFlaps << " " << c.thirty;
    EXPECT_EQ(run.state.FlapsThirtyRequest + run.state.FlapsFortyRequest, 0);
  }
}

TEST(FlightFlowMinimums, FollowTheAircraftsMinimumsSelector) {
  struct Case {
    int mode, first, second, before, after;
  };
  // Mode 0 copies the first value and mode 1 the second, but a second value of 0 counts as not set
  // and leaves the old 50 in place. Mode 2 changes nothing.
  for (Case c :
       {Case{0, 200, 300, 50, 200}, Case{1, 200, 300, 50, 300}, Case{1, 200, 0, 50, 50}, Case{2, 200, 300, 50, 50}}) {
    WorkerHarness run;
    run.state.MinimumsAltitude = c.before;
    run.setField(sdk::MinimumsMode, c.mode);
    run.setField(sdk::MinimumsValue1, c.first);
    run.setField(sdk::MinimumsValue2, c.second);
    crew::foFlowPass(run.state);
    EXPECT_EQ(run.state.MinimumsAltitude, c.after) << c.mode;
    EXPECT_EQ(run.clock.nowMs(), kAfterIdleWait);  // an idle pass waits 2 s
  }
}

// "NPR" and "CIR" fly to the minimums the captain set on the flight data panel.
TEST(FlightFlowMinimums, TheCaptainsOwnMinimumsStandForNonPrecisionAndCircling) {
  // Kinds 0 and 1 take the aircraft's 200 over the stored 480, while kinds 2 and 3 keep 480
  // although the selector offers a value.
  for (int kind : {0, 1, 2, 3}) {
    WorkerHarness run;
    run.state.ApproachKind = kind;
    run.state.MinimumsAltitude = 480;
    run.setField(sdk::MinimumsMode, 0);
    run.setField(sdk::MinimumsValue1, 200);
    crew::foFlowPass(run.state);
    EXPECT_EQ(run.state.MinimumsAltitude, kind < 2 ? 200 : 480) << "approach kind " << kind;
  }
}

}  // namespace

// A block that ends on a command and the next due block of the same pass that
// starts with one: the aircraft must read both, in order, 100 ms apart.
TEST(FlightFlowCommandSlot, ACommandEndingOneBlockIsNotOverwrittenByTheNext) {
  struct Case {
    const char* trace;
    void (*arrange)(CrewState&);
    Commands expected;
    // The last command of the earlier block and the first of the next one, the pair whose spacing
    // is measured.
    int first, second;
  };
  const Case cases[] = {
      {"flaps 1 with the cabin call, then flaps 5",
       [](CrewState& s) {
         s.FlapsOneRequest = 1;
         s.FlapsFiveRequest = 1;
         // Needed for the cabin call, whose closing 338 makes the flaps 1 block end on a command.
         s.ChecklistLine = 48;
       },
       {607, 348, 338, 609},
       338,
       609},
      {"bleeds on with wing anti-ice, then flaps-up speed and level change",
       [](CrewState& s) {
         s.BleedsOnAfterTakeoffRequest = 1;
         // Makes 171 the last command of the bleeds block, directly ahead of 1204.
         s.AntiIceOption = 2;
         s.FlapsUpSpeedRequest = 1;
         s.LevelChangeRequest = 1;
       },
       {54, 56, 51, 47, 517, 171, 1204, 211},
       171,
       1204},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace);
    WorkerHarness run;
    c.arrange(run.state);
    crew::foFlowPass(run.state);
    // Comparing the full list shows that no command was lost or swapped before the spacing is
    // looked at.
    EXPECT_EQ(run.clock.commands(), c.expected);
    auto first = run.clock.timesOf("sdk " + std::to_string(c.first));
    auto second = run.clock.timesOf("sdk " + std::to_string(c.second));
    // Each command has to occur exactly once; otherwise index 0 could be out of range or belong to
    // another block.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // The times are unsigned, so a reversed order would wrap to a huge difference and fail here
    // too.
    EXPECT_EQ(second[0] - first[0], 100u);
  }
}
