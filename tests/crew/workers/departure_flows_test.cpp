/*
 * Checks the ground part of crew::foFlowPass, from electrical power-up to the call that the crew
 * is ready to go. Each test raises a request or event flag, sets the options and aircraft fields
 * that choose the branches, runs a pass and inspects the recorded trace. Where timing matters the
 * whole trace is compared, with its times in milliseconds; the longer flows compare the order of
 * command numbers and spot-check a few times. Tables of cases use a fresh harness per case,
 * because served flags and elapsed time stay in a harness after a pass.
 */
#include <gtest/gtest.h>

#include "crew/workers/worker_bodies.h"
#include "tests/support/aircraft_state.h"
#include "tests/support/recording_clock.h"

namespace {

using testing_support::Lines;
using testing_support::WorkerHarness;
namespace sdk = aircraft::sdk;

class DepartureFlows : public ::testing::Test, public WorkerHarness {
 protected:
  // 1 stands for day and 0 for night. A WorkerHarness created inside a test does not run this, so
  // a test that depends on daylight there has to set it again.
  void SetUp() override { state.TimeOfDay = 1; }
  Lines pass() {
    crew::foFlowPass(state);
    return clock.lines();
  }
};

using Commands = std::vector<int>;

TEST_F(DepartureFlows, PowerUpOnApuAirInDaylight) {
  state.ElecPowerUpRequest = 1;
  setField(sdk::StateWord1484, 2);
  setField(sdk::StateWord1488, 3);
  // The first eight commands, up to 1157 at 12000, are the same as in the external-air test below;
  // the air source decides what follows.
  EXPECT_EQ(pass(), (Lines{"2000 sdk 25",    "4000 sdk 1178",  "6000 sdk 430",   "8000 sdk 468",   "9000 sdk 459",
                           "10000 sdk 1151", "11000 sdk 1154", "12000 sdk 1157", "13000 sdk 531",  "17000 sdk 532",
                           "21000 sdk 542",  "26000 sdk 543",  "30000 sdk 519",  "86000 sdk 436",  "88000 sdk 470",
                           "89000 sdk 472",  "91000 sdk 1128", "95000 sdk 16",   "96000 sdk 532",  "99000 sdk 530",
                           "102000 sdk 855", "103000 sdk 861", "104000 sdk 857", "105000 sdk 863", "109000 sdk 1178"}));
  EXPECT_EQ(state.ElecPowerUpRequest, 0);
}

TEST_F(DepartureFlows, PowerUpOnExternalAirAtNightWithGeneratorsToClose) {
  state.ElecPowerUpRequest = 1;
  state.StartAirSource = 1;
  state.TimeOfDay = 0;
  setField(sdk::StateWord1484, 0);
  // With these two field values the trace ends with 504 and 507, each sent twice 300 ms apart. The
  // APU test above uses 2 and 3 and expects neither command.
  setField(sdk::StateWord1488, 5);
  state.Token305 = 400.0f;  // the centre tank item belongs to the APU start
  EXPECT_EQ(pass(), (Lines{"2000 sdk 25",    "4000 sdk 1178",  "6000 sdk 430",   "8000 sdk 468",  "9000 sdk 459",
                           "10000 sdk 1151", "11000 sdk 1154", "12000 sdk 1157", "14000 sdk 56",  "15000 sdk 48",
                           "16000 sdk 1215", "17000 sdk 1213", "19000 sdk 434",  "21000 sdk 461", "22000 sdk 1178",
                           "25000 sdk 16",   "26000 sdk 21",   "27000 sdk 855",  "28000 sdk 861", "29000 sdk 857",
                           "30000 sdk 863",  "31300 sdk 504",  "31600 sdk 504",  "32900 sdk 507", "33200 sdk 507",
                           "35200 sdk 1178"}));
}

TEST_F(DepartureFlows, PowerUpIsNotServedOnATurnaround) {
  state.ElecPowerUpRequest = 1;
  // An unserved request is kept, not dropped, which is why both the empty trace and the flag still
  // at 1 are checked.
  state.FirstFlightSinceLoad = 0;
  EXPECT_TRUE(pass().empty());
  EXPECT_EQ(state.ElecPowerUpRequest, 1);
}

TEST_F(DepartureFlows, PreliminaryProcedureFirstFlightAndTurnaround) {
  const Commands first = {583,  442,  445,  448,  29,   35,   39,   156,  145,  148,  151,  154,  155, 144, 147, 150,
                          153,  145,  148,  151,  154,  1167, 1170, 1160, 1163, 128,  72,   92,   82,  112, 115, 118,
                          103,  108,  48,   51,   54,   57,   498,  22,   189,  192,  1218, 368,  358, 364, 369, 237,
                          238,  1191, 1198, 1174, 482,  1139, 1142, 1145, 1148, 554,  564,  250,  262, 273, 288, 1195,
                          1196, 1065, 1046, 1060, 1061, 1066, 1060, 1051, 1048, 1070, 1060, 1051, 1049};
  // Against the first-flight list, a turnaround leaves out the run from 156 to 153, the group from
  // 368 to 1191 and the group from 554 to 1196, and it sends 500 where the first flight sends 498.
  // The remaining commands keep their order.
  const Commands turnaround = {583,  442,  445,  448,  29,   35,   39,   145,  148,  151,  154,  1167, 1170,
                               1160, 1163, 128,  72,   92,   82,   112,  115,  118,  103,  108,  48,   51,
                               54,   57,   500,  22,   189,  192,  1218, 1198, 1174, 482,  1139, 1142, 1145,
                               1148, 1065, 1046, 1060, 1061, 1066, 1060, 1051, 1048, 1070, 1060, 1051, 1049};
  state.PreliminaryFlowRequest = 1;
  // Warm enough to keep command 162 out of the list; the conditional test below gets it with 2
  // degrees and surface condition 3.
  state.AmbientTemperatureC = 15.0;
  pass();
  EXPECT_EQ(clock.commands(), first);
  // commands() holds only the sdk numbers, so the key event and the oxygen sound have to be looked
  // up by their own trace text.
  EXPECT_EQ(clock.timesOf("key 65584 0"), (std::vector<uint64_t>{48500}));
  EXPECT_EQ(clock.timesOf("play effects fo_oxygen"), (std::vector<uint64_t>{53500}));
  // 237 follows 369 without a wait of its own: spaced so the aircraft reads both.
  EXPECT_EQ(clock.timesOf("sdk 369"), (std::vector<uint64_t>{74500}));
  EXPECT_EQ(clock.timesOf("sdk 237"), (std::vector<uint64_t>{74600}));
  EXPECT_EQ(clock.timesOf("sdk 1198"), (std::vector<uint64_t>{128600}));  // after the 50 s wait
  EXPECT_EQ(clock.timesOf("sdk 1049"), (std::vector<uint64_t>{288600}));
  EXPECT_EQ(state.PreliminaryFlowRequest, 0);
  EXPECT_EQ(state.PreliminaryDone, 1);

  WorkerHarness later;
  later.state.TimeOfDay = 1;
  later.state.FirstFlightSinceLoad = 0;
  later.state.PreliminaryFlowRequest = 1;
  later.state.AmbientTemperatureC = 15.0;
  crew::foFlowPass(later.state);
  EXPECT_EQ(later.clock.commands(), turnaround);
  EXPECT_TRUE(later.clock.timesOf("play effects fo_oxygen").empty());
}

TEST_F(DepartureFlows, PreliminaryProcedureConditionalItems) {
  struct Case {
    const char* what;
    void (*arrange)(CrewState&);
    // The command that reveals whether the item was served. 128 is part of the full lists above,
    // so its absence marks the high field, whereas 96, 10, 954 and 162 are in neither list and
    // their presence is the sign.
    int command;
    bool sent;
  };
  const Case cases[] = {
      {"high landing field", [](CrewState& s) { testing_support::put(s.Aircraft, sdk::DestinationElevation, 6001); },
       128, false},
      {"long fuselage", [](CrewState& s) { testing_support::put(s.Aircraft, sdk::AircraftVariant, 6); }, 96, true},
      {"night", [](CrewState& s) { s.TimeOfDay = 0; }, 10, true},
      {"external air, first time", [](CrewState& s) { s.StartAirSource = 1; }, 564, true},
      {"external air done before",
       [](CrewState& s) {
         s.StartAirSource = 1;
         s.ExternalAirStartDone = 1;
       },
       531, false},
      {"oxygen bay", [](CrewState& s) { testing_support::put(s.Aircraft, sdk::StateWord3448, 2); }, 954, true},
      {"cold contaminated runway",
       [](CrewState& s) {
         s.AmbientTemperatureC = 2.0;
         s.SurfaceCondition = 3.0;
       },
       162, true},
  };
  for (const Case& c : cases) {
    WorkerHarness run;
    run.state.TimeOfDay = 1;
    run.state.AmbientTemperatureC = 15.0;
    run.state.PreliminaryFlowRequest = 1;
    // Has to run after the defaults above, because the night and cold-runway cases overwrite
    // TimeOfDay and AmbientTemperatureC.
    c.arrange(run.state);
    crew::foFlowPass(run.state);
    Commands sent = run.clock.commands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), c.command) > 0, c.sent) << c.what;
    // This condition picks out the single case where external air was already done; its flag must
    // still be 1 after the pass.
    if (c.command == 531 && !c.sent) {
      EXPECT_EQ(run.state.ExternalAirStartDone, 1);
    }
  }
}

TEST_F(DepartureFlows, BeforeStartWithEveryTankAndTheApuBleedToSet) {
  state.BeforeStartFlowRequest = 1;
  // Compared with the empty-tank run below, this setup adds 1140, 1143, 1146, 1149, 1122, 1125, 51
  // and 54. Each of the eight takes one second, which moves the closing cue from 15000 to 23000.
  state.Token385 = 100.0f;
  state.Token546 = 100.0f;
  state.Token305 = 151.0f;
  EXPECT_EQ(pass(), (Lines{"2000 sdk 1066",  "3000 sdk 1140",  "4000 sdk 1143",
                           "5000 sdk 1146",  "6000 sdk 1149",  "8000 sdk 1128",
                           "9000 sdk 1131",  "10000 sdk 1122", "11000 sdk 1125",
                           "12000 sdk 1134", "13000 sdk 1137", "14000 sdk 40",
                           "15000 sdk 48",   "16000 sdk 1161", "17000 sdk 1164",
                           "18000 sdk 1198", "19000 sdk 51",   "20000 sdk 54",
                           "21000 sdk 24",   "22000 sdk 1217", "23000 queue crew us_fo_ready_for_engine_start"}));
  EXPECT_EQ(state.BeforeStartFlowRequest, 0);
}

TEST_F(DepartureFlows, BeforeStartWithEmptyTanks) {
  state.BeforeStartFlowRequest = 1;
  setField(sdk::StateWord0112, 1);
  EXPECT_EQ(pass(), (Lines{"2000 sdk 1066", "4000 sdk 1128", "5000 sdk 1131", "6000 sdk 1134", "7000 sdk 1137",
                           "8000 sdk 40", "9000 sdk 48", "10000 sdk 1161", "11000 sdk 1164", "12000 sdk 1198",
                           "13000 sdk 24", "14000 sdk 1217", "15000 queue crew us_fo_ready_for_engine_start"}));
}

TEST_F(DepartureFlows, BeforeTaxiOnADryRunwayWithBleedsOn) {
  state.BeforeTaxiFlowRequest = 1;
  setField(sdk::TakeoffFlaps, 5);
  setField(sdk::AircraftVariant, 5);
  EXPECT_EQ(pass(), (Lines{"1000 sdk 609", "9000 queue crew us_fo_takeoff_flaps_set", "11000 sdk 435", "13000 sdk 463",
                           "14000 sdk 465", "15000 sdk 159", "16000 sdk 162", "17000 sdk 103", "18000 sdk 47",
                           "19000 sdk 108", "20000 sdk 56", "21000 sdk 517", "22000 sdk 59", "24000 sdk 1219",
                           "25000 sdk 1180", "26000 queue crew us_fo_ready_checklist_see_script"}));
  EXPECT_EQ(state.BeforeTaxiFlowRequest, 0);
}

TEST_F(DepartureFlows, BeforeTaxiTakeoffFlapsFollowTheFmc) {
  struct Case {
    int fmcFlaps;
    int command;
    uint64_t flapsSetAt;
  };
  // Each known FMC setting has its own command, 607 for flaps 1 up to 612 for flaps 25. An unset 0
  // and the unlisted 7 fall back to 609, the command for flaps 5, with its cue time too. The cue
  // comes later for larger settings, from 5000 for flaps 1 to 18000 for flaps 25, which leaves the
  // flaps time to travel.
  for (Case c : {Case{1, 607, 5000}, Case{2, 608, 7000}, Case{5, 609, 9000}, Case{10, 610, 12000}, Case{15, 611, 15000},
                 Case{25, 612, 18000}, Case{0, 609, 9000}, Case{7, 609, 9000}}) {
    WorkerHarness run;
    run.state.BeforeTaxiFlowRequest = 1;
    run.setField(sdk::TakeoffFlaps, c.fmcFlaps);
    crew::foFlowPass(run.state);
    // Taking the front also fixes the order: the flap command must be the first one of the flow.
    EXPECT_EQ(run.clock.commands().front(), c.command) << c.fmcFlaps;
    EXPECT_EQ(run.clock.timesOf("queue crew us_fo_takeoff_flaps_set"), std::vector<uint64_t>{c.flapsSetAt})
        << c.fmcFlaps;
  }
}

TEST_F(DepartureFlows, BeforeTaxiOnAContaminatedRunwayChecksTheFlapsAndLeavesThemUp) {
  state.BeforeTaxiFlowRequest = 1;
  // Condition 3 replaces the takeoff setting by a movement check: 614, the flaps 40 command, then
  // 606 thirty seconds later to bring them up.
  state.RunwayConditionOption = 3;
  Lines lines = pass();
  // Fatal on purpose, since slicing a shorter trace in the next statement would run past its end.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"4000 queue crew us_fo_flaps_movement_check", "6000 sdk 614", "36000 sdk 606"}));
  EXPECT_TRUE(clock.timesOf("queue crew us_fo_takeoff_flaps_set").empty());
}

TEST_F(DepartureFlows, BeforeTaxiAntiIceAndBleedCombinations) {
  struct Case {
    int antiIce, bleeds, variant;
    Commands afterProbeHeat;  // the commands after 435 463 465 159 162
    const char* cue;          // the one extra cue, if any
  };
  // A bleeds option of 0 leads to the bleeds-off run with 46, 50 and 53 only in the third case;
  // the first case also has 0, but with engine anti-ice it sends 47 instead. The last case, with
  // -1, expects the same eight commands as the dry-runway test.
  const Case cases[] = {
      {1, 0, 0, {165, 168, 488, 494, 103, 47, 108, 59, 1219, 1180}, "us_fo_engine_anti_ice_coming_on"},
      {2,
       1,
       0,
       {165, 168, 171, 488, 494, 103, 47, 108, 56, 517, 59, 488, 494, 1219, 1180},
       "us_fo_wing_and_engine_anti_ice_coming_on"},
      {0, 0, 0, {103, 46, 108, 50, 57, 53, 118, 170, 488, 494, 1219, 1180}, "us_fo_engine_bleeds_off"},
      {0, -1, 10, {103, 47, 108, 56, 517, 59, 1219, 1180}, nullptr},
  };
  for (const Case& c : cases) {
    WorkerHarness run;
    run.state.BeforeTaxiFlowRequest = 1;
    run.state.AntiIceOption = c.antiIce;
    run.state.TakeoffBleedsOption = c.bleeds;
    run.setField(sdk::AircraftVariant, c.variant);
    crew::foFlowPass(run.state);
    Commands sent = run.clock.commands();
    ASSERT_GT(sent.size(), 6u);
    // The first six commands are the flap setting and the five named in the struct, common to
    // these cases. The fatal size check above keeps begin() + 6 inside the vector.
    EXPECT_EQ(Commands(sent.begin() + 6, sent.end()), c.afterProbeHeat) << c.antiIce << " " << c.bleeds;
    int cues = 0;
    for (const std::string& line : run.clock.lines()) cues += line.find(" queue ") != std::string::npos;
    // Two cues belong to each run, flaps set and ready for the checklist; a case that names a cue
    // adds a third.
    EXPECT_EQ(cues, c.cue ? 3 : 2) << c.antiIce << " " << c.bleeds;
    if (c.cue) {
      EXPECT_EQ(run.clock.timesOf(std::string("queue crew ") + c.cue).size(), 1u);
    }
  }
}

TEST_F(DepartureFlows, TakeoffFlapsFromTheFmcWithoutACue) {
  state.TakeoffFlapsRequest = 1;
  setField(sdk::TakeoffFlaps, 15);
  // 609 goes out first as the default and the FMC value corrects it 100 ms later, here to 611 for
  // flaps 15. The unset harness below stops after the default.
  EXPECT_EQ(pass(), (Lines{"0 sdk 609", "100 sdk 611"}));
  EXPECT_EQ(state.TakeoffFlapsRequest, 0);
  EXPECT_EQ(clock.nowMs(), 1100u + 2000u);  // the 1.5 s wait lasts 1 s; then the idle 2 s

  WorkerHarness unset;
  unset.state.TakeoffFlapsRequest = 1;
  crew::foFlowPass(unset.state);
  EXPECT_EQ(unset.clock.lines(), (Lines{"0 sdk 609"}));
}

TEST_F(DepartureFlows, CabinCrewSeated) {
  state.BeforeTakeoffChecklistDone = 1;
  // 348 and 338 bracket the cabin call, as they do in the descent and flaps 1 flows. The checklist
  // flag acts as the trigger and is used up by the pass.
  EXPECT_EQ(pass(), (Lines{"6000 sdk 348", "7000 queue crew us_fo_cabin_crew_take_your_seats", "9000 sdk 338"}));
  EXPECT_EQ(state.BeforeTakeoffChecklistDone, 0);
}

TEST_F(DepartureFlows, BeforeTakeoffWithEveryConditionalItem) {
  state.BeforeTakeoffFlowRequest = 1;
  // Option 0 adds the stretch from 103 at 17200 to 170 at 25200, with its bleeds-off cue in the
  // middle.
  state.TakeoffBleedsOption = 0;
  setField(sdk::StateWord2892, 1);
  // A destination this high goes with command 127 at 7700; the descent checklist test with the
  // same elevation expects 127 as well.
  setField(sdk::DestinationElevation, 8400);
  setField(sdk::StateWord1528, 2);
  EXPECT_EQ(pass(), (Lines{"0 queue crew us_fo_clear_on_the_approach",
                           "1000 sdk 1198",
                           "2000 sdk 14",
                           "3000 sdk 1",
                           "4000 sdk 4",
                           "5000 sdk 8",
                           "6000 sdk 1121",
                           "6700 sdk 1124",
                           "7700 sdk 127",
                           "7700 queue crew us_fo_cfp_off",
                           "9700 sdk 705",
                           "11700 sdk 704",
                           "12700 sdk 691",
                           "13700 sdk 693",
                           "14200 sdk 693",
                           "15200 sdk 958",
                           "16200 sdk 959",
                           "17200 sdk 103",
                           "18200 sdk 46",
                           "19200 sdk 108",
                           "20200 sdk 50",
                           "21200 sdk 57",
                           "22200 sdk 53",
                           "23200 queue crew us_fo_engine_bleeds_off",
                           "24200 sdk 118",
                           "25200 sdk 170",
                           "26200 queue crew us_fo_ready_to_go"}));
  EXPECT_EQ(state.BeforeTakeoffFlowRequest, 0);
}

TEST_F(DepartureFlows, BeforeTakeoffWithBleedsOn) {
  state.BeforeTakeoffFlowRequest = 1;
  // With this setup the pump pair 1121 and 1124, command 127, the repeated 693 and the bleeds-off
  // stretch all stay out, so the ready cue comes at 14000, not 26200.
  state.Token305 = 5000.0f;
  setField(sdk::StateWord2080, 1);
  pass();
  EXPECT_EQ(clock.commands(), (Commands{1198, 14, 1, 4, 8, 705, 704, 691, 693, 958, 959}));
  EXPECT_EQ(clock.timesOf("queue crew us_fo_ready_to_go"), (std::vector<uint64_t>{14000}));
}

}  // namespace
