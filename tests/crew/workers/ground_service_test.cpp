/*
 * Puts a request or trigger into the crew state, runs foFlowPass once and checks the commands,
 * keys, messages and sounds that come out, along with their simulated times. State carries over
 * between passes in one test, and the stop-and-restart and next-sector tests depend on that. SetUp
 * prepares only the fixture's own state; the extra WorkerHarness objects skip it and must set the
 * options they rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "crew/workers/worker_bodies.h"
#include "tests/support/aircraft_state.h"
#include "tests/support/recording_clock.h"

namespace {

using testing_support::Lines;
using testing_support::WorkerHarness;
namespace sdk = aircraft::sdk;
using Commands = std::vector<int>;

class GroundService : public ::testing::Test, public WorkerHarness {
 protected:
  // A baseline with the doors option off and both gates 0, so a test has to name just the options
  // that matter to it.
  void SetUp() override {
    state.TimeOfDay = 1;
    state.GroundRegion = 0;
    state.AesOption = 1;
    state.DoorsOption = 0;
    state.GateDep = 0;
    state.GateArr = 0;
  }
  // Returns the whole log, so a test that makes a second pass clears the clock first to compare
  // that pass alone.
  Lines pass() {
    crew::foFlowPass(state);
    return clock.lines();
  }
  bool sent(int command) {
    Commands all = clock.commands();
    return std::find(all.begin(), all.end(), command) != all.end();
  }
};

TEST_F(GroundService, CabinReadyReportAfterTheChime) {
  state.CabinReadyTimer = 2;
  EXPECT_EQ(pass(), (Lines{"0 play effects chime", "1000 queue crew us_fo_cabin_ready_see_script"}));
  EXPECT_EQ(state.CabinReadyTimer, 0);
}

TEST_F(GroundService, RampDoorsCloseOnlyWithTheDoorsOption) {
  state.RampDoorsRequest = 1;
  state.DoorsOption = 1;
  EXPECT_EQ(pass(), (Lines{"0 sdk 1224", "2000 sdk 1227"}));
  EXPECT_EQ(state.RampDoorsRequest, 0);

  // With the option off the request is still consumed, though nothing is sent; otherwise it would
  // linger and close the doors once the option was turned on.
  clock.clear();
  state.RampDoorsRequest = 1;
  state.DoorsOption = 0;
  EXPECT_TRUE(pass().empty());
  EXPECT_EQ(state.RampDoorsRequest, 0);
}

// The first gap is 2 s and the later ones 1 s, so the five commands end at 5000.
TEST_F(GroundService, PushbackOnExternalAir) {
  state.ExternalAirPushbackRequest = 1;
  EXPECT_EQ(pass(), (Lines{"0 sdk 435", "2000 sdk 463", "3000 sdk 465", "4000 sdk 1216", "5000 sdk 1214"}));
  EXPECT_EQ(state.ExternalAirPushbackRequest, 0);
}

// The key and the bell come first, at 0, and the door commands follow from 1000. The 6 s between
// 1220 and 1223 is part of the expected timing.
TEST_F(GroundService, BoardingAtAJetwayWithTheDoorsOption) {
  state.BoardingDoorsRequest = 1;
  state.AesOption = 0;
  state.GateDep = 1;
  state.DoorsOption = 1;
  EXPECT_EQ(pass(), (Lines{"0 key 66695 0", "0 play effects bell", "1000 sdk 1220", "7000 sdk 1223", "9000 sdk 1226",
                           "9000 play effects cargoopen"}));
  EXPECT_EQ(state.BoardingDoorsRequest, 0);
  // This relies on the cargo sound being the last audio call of the pass; a sound added after it
  // would be checked in its place.
  const auto& cargo = host.audio.back();
  EXPECT_NEAR(cargo.z, -4.2426f, 1e-3f);  // heard from the ramp
  EXPECT_FLOAT_EQ(cargo.volume, 14.0f);
}

// With GateDep and DoorsOption left at 0 by SetUp, the same request sends 1197 alone: no key, no
// bell and no door commands.
TEST_F(GroundService, BoardingAtARemoteStandBringsTheStairs) {
  state.BoardingDoorsRequest = 1;
  state.AesOption = 0;
  EXPECT_EQ(pass(), (Lines{"2000 sdk 1197"}));

  WorkerHarness ownStairs;  // the aircraft's own stairs are out
  ownStairs.state.BoardingDoorsRequest = 1;
  ownStairs.state.AesOption = 0;
  ownStairs.state.GateDep = 0;
  // This one field makes the difference from the pass above: set to 1, it suppresses command 1197
  // and the log stays empty.
  ownStairs.setField(sdk::StateWord3344, 1);
  crew::foFlowPass(ownStairs.state);
  EXPECT_TRUE(ownStairs.clock.lines().empty());
}

// The reverse order of boarding: the doors close first, from 4000 to 8000, and the key and bell
// come last, at 9000.
TEST_F(GroundService, DoorsCloseAtAJetway) {
  state.DoorsCloseRequest = 1;
  state.AesOption = 0;
  state.GateDep = 1;
  state.DoorsOption = 1;
  state.Token868 = 1.0f;  // the door is open
  EXPECT_EQ(pass(), (Lines{"4000 sdk 1221", "6000 sdk 1224", "8000 sdk 1227", "8000 play effects cargoclose",
                           "9000 key 66695 0", "9000 play effects bell"}));
  EXPECT_EQ(state.DoorsCloseRequest, 0);
}

TEST_F(GroundService, CabinCallOpensTheFlightAttendantDialog) {
  state.CabinCallPending = 1;
  state.ChecklistLine = 10;
  EXPECT_EQ(pass(), (Lines{"5000 key 66507 1004", "6000 queue crew us_yes"}));
  EXPECT_EQ(state.CabinCallPending, 0);
  EXPECT_EQ(state.CabinCallBusy, 0);
  EXPECT_EQ(state.FaDialogOpen, 1);

  // At these checklist lines the call is held back, not dropped: nothing is sent and the pending
  // flag stays 1, so a later pass can still serve it.
  for (int line : {61, 70}) {
    WorkerHarness late;
    late.state.CabinCallPending = 1;
    late.state.ChecklistLine = line;
    crew::foFlowPass(late.state);
    EXPECT_TRUE(late.clock.lines().empty()) << line;
    EXPECT_EQ(late.state.CabinCallPending, 1);
  }
}

TEST_F(GroundService, ACabinCallCutShortByAStopIsServedAfterTheRestart) {
  state.CabinCallPending = 1;
  state.ChecklistLine = 10;
  // The stop falls before the key that is due at 5000, so the call has had no visible effect yet
  // and must stay pending.
  clock.stopAt(3000);
  pass();
  EXPECT_EQ(state.CabinCallPending, 1);

  clock.clear();
  // Both changes are needed for a restart: the old stop time has already passed and would raise
  // the flag again, and the flag itself stays set until it is lowered here.
  clock.stopAt(UINT64_MAX);
  state.WorkerStop = 0;
  pass();
  // One answer in the log shows that the call was served once, and the busy flag left at 0 shows
  // that the interrupted attempt does not block later calls.
  EXPECT_EQ(clock.timesOf("queue crew us_yes").size(), 1u);
  EXPECT_EQ(state.CabinCallPending, 0);
  EXPECT_EQ(state.CabinCallBusy, 0);
}

// The state moves from 5 to 6 once the report is made, so the next pass does not find the same
// trigger value. The key and the clank come after 10 s, the spoken report 4 s later.
TEST_F(GroundService, PushbackCompletion) {
  state.PushbackState = 5.0f;
  EXPECT_EQ(pass(),
            (Lines{"10000 key 66483 0", "10000 queue effects pushback_clank", "14000 queue crew us_push_complete"}));
  EXPECT_EQ(state.PushbackState, 6.0f);
}

TEST_F(GroundService, TowPinReport) {
  state.PinRightRequest = 1;
  EXPECT_EQ(pass(), (Lines{"5000 queue crew us_fo_clear_with_the_pin"}));
  EXPECT_EQ(state.PinRightRequest, 0);
}

TEST_F(GroundService, AfterLandingOnAContaminatedRunwayWithTheApuOff) {
  state.AfterLandingFlowRequest = 1;
  state.LandingRunwayConditionOption = 3;
  state.MonitorLatches[static_cast<std::size_t>(crew::MonitorLatch::FiveHundredFeet)] = 1;
  setField(sdk::StateWord3184, 1);
  setField(sdk::AircraftVariant, 5);
  // Most steps are 1 s apart, but commands 2, 693 and 611 are each followed by 2 s. A change to
  // one pause shifts every later time in this list.
  EXPECT_EQ(
      pass(),
      (Lines{
          "4000 sdk 519",  "5000 sdk 158",     "6000 sdk 161",   "7000 sdk 7",
          "8000 sdk 2",    "10000 sdk 16",     "11000 sdk 5",    "12000 sdk 487",
          "13000 sdk 493", "14000 sdk 51",     "15000 sdk 47",   "16000 sdk 54",
          "17000 sdk 190", "18000 sdk 193",    "19000 sdk 195",  "20000 sdk 693",
          "22000 sdk 704", "22000 msg 1199 0", "23000 sdk 1182", "23000 queue crew us_fo_gpws_flap_inhibit_to_normal",
          "24000 sdk 611", "26000 sdk 955",    "27000 sdk 1115"}));
  // Compare the next test, where ApuOnline is set and this report is not left pending.
  EXPECT_EQ(state.ApuOnlineReportPending, 1);
  EXPECT_EQ(state.TaxiToGatePending, 1);
  EXPECT_EQ(state.CommandStep, 17);
  EXPECT_EQ(state.AfterLandingFlowRequest, 0);
}

TEST_F(GroundService, AfterLandingOnADryRunwayInALaterVariant) {
  state.AfterLandingFlowRequest = 1;
  state.CommandStepRequest = 1;
  setField(sdk::ApuOnline, 1);
  setField(sdk::EngineAntiIceSwitch, 1);
  setField(sdk::StateWord0112, 1);
  setField(sdk::AircraftVariant, 9);
  pass();
  // Several inputs differ from the test above, so the list is shorter: 519, 487, 493, 51, 47, 54
  // and 1182 are gone, 606 stands in for 611, and 952 is added. Only the order is checked here,
  // not the times.
  EXPECT_EQ(clock.commands(), (Commands{158, 161, 7, 2, 16, 5, 190, 193, 195, 693, 704, 606, 955, 952, 1115}));
  EXPECT_EQ(state.ApuOnlineReportPending, 0);
  EXPECT_EQ(state.TaxiToGatePending, 0);
  EXPECT_EQ(state.CommandStepRequest, 0);
}

TEST_F(GroundService, TaxiLightOff) {
  state.TaxiLightOffRequest = 1;
  EXPECT_EQ(pass(), (Lines{"2000 sdk 8"}));
  EXPECT_EQ(state.TaxiLightOffRequest, 0);
}

TEST_F(GroundService, ParkingItemsOnApuAir) {
  state.ParkingItemsRequest = 1;
  // 436 follows 338 without a wait of its own.
  EXPECT_EQ(pass(), (Lines{"2100 sdk 348", "3100 queue crew us_fo_cabin_crew_disarm_slides", "5100 sdk 338",
                           "5200 sdk 436", "8200 sdk 470", "9200 sdk 472", "10200 sdk 8", "11200 sdk 1217",
                           "12200 queue crew us_fo_ready_for_shutdown"}));
  EXPECT_EQ(state.ParkingItemsRequest, 0);

  WorkerHarness externalAir;
  externalAir.state.ParkingItemsRequest = 1;
  externalAir.state.StartAirSource = 1;
  crew::foFlowPass(externalAir.state);
  // External air sends 434 where the first run sent 436, and leaves out 470 and 472.
  EXPECT_EQ(externalAir.clock.commands(), (Commands{348, 338, 434, 8, 1217}));
}

TEST_F(GroundService, ShutdownAtAJetwayAfterAContaminatedLanding) {
  state.ShutdownFlowRequest = 1;
  state.AesOption = 0;
  state.GateArr = 1;
  state.LandingRunwayConditionOption = 3;
  pass();
  // The long flow is checked in parts: the command order here, then the times of single events, so
  // a failure points to the part that changed.
  EXPECT_EQ(clock.commands(), (Commands{38, 25, 1121, 1124, 1130, 1136, 1133, 170, 164, 48, 51, 54, 57, 59, 190, 193}));
  EXPECT_EQ(clock.timesOf("key 66695 0"), (std::vector<uint64_t>{3000}));
  EXPECT_EQ(clock.timesOf("play effects bell"), (std::vector<uint64_t>{3000}));
  EXPECT_EQ(clock.timesOf("play effects chime").size(), 1u);
  Lines lines = clock.lines();
  // The flow must end on this spoken line, because the position and volume checks below read the
  // last audio call and expect it to be this one.
  EXPECT_EQ(lines.back(), "36500 play crew us_eng_deice1");
  const auto& call = host.audio.back();
  EXPECT_NEAR(call.x, 4.2426f, 1e-3f);
  EXPECT_NEAR(call.z, -4.2426f, 1e-3f);
  EXPECT_FLOAT_EQ(call.volume, 8.0f);
  EXPECT_EQ(state.CabinCallPending, 0);
  EXPECT_EQ(state.CommandStep, 18);
}

TEST_F(GroundService, ShutdownAfterANormalLandingOnExternalAir) {
  state.ShutdownFlowRequest = 1;
  state.StartAirSource = 1;
  state.Token305 = 2000.0f;
  state.DoorsOption = 1;
  state.AesOption = 0;
  state.GateArr = 0;
  setField(sdk::EngineAntiIceSwitch, 1);
  setField(sdk::StateWord0412, 1);
  pass();
  EXPECT_EQ(clock.commands(), (Commands{38,   25,   1124, 1127, 1130, 1136, 1133, 487, 493,  170,  164, 166,
                                        1160, 1163, 48,   51,   54,   1220, 1197, 59,  1223, 1226, 190, 193}));
  // With GateArr 0 the jetway key is not sent. The command list has 1197 instead, the one the
  // remote-stand boarding test expects.
  EXPECT_TRUE(clock.timesOf("key 66695 0").empty());
  EXPECT_EQ(clock.timesOf("play effects cargoopen").size(), 1u);
  // Cutting at the first space drops the time and compares only the event, so changed pauses do
  // not fail this line. The expected text keeps the leading space for that reason.
  EXPECT_EQ(clock.lines().back().substr(clock.lines().back().find(' ')), " play crew us_eng_cockpit_from_ground");
}

// The values set here differ from those expected after the reset, so a field the flow forgets to
// restore shows up as a failure. The ones marked as kept must come through unchanged.
TEST_F(GroundService, TheShutdownFlowReadiesTheCrewForTheNextSector) {
  state.ShutdownFlowRequest = 1;
  state.CrewPhase = 13;
  state.EngineTwoStartRequest = 2;
  state.ElecPowerUpRequest = 1;
  state.PreliminaryDone = 1;
  state.MinimumsAltitude = 200;
  state.StartAirSource = 1;
  state.DepartureCountdown = 0;
  state.PushTurnAngle = 45;
  state.PushTailDirection = 2;
  state.ApproachSpeedRef = 120;
  state.TakeoffAltitude = 300;
  state.ApproachTypeOption = 5;
  state.AntiIceOption = 2;
  state.DepartureBriefDone = 1;
  state.RunwayConditionOption = 3;         // kept
  state.TakeoffBleedsOption = 0;           // kept
  state.LandingRunwayConditionOption = 2;  // kept
  state.LandingBleedsOption = 0;           // kept
  state.Token61 = 20;
  state.MonitorLatches[static_cast<std::size_t>(crew::MonitorLatch::EightyKnots)] = 1;
  state.MonitorLatches[static_cast<std::size_t>(crew::MonitorLatch::FiveHundredFeet)] = 1;
  pass();

  EXPECT_EQ(state.ShutdownFlowRequest, 0);
  EXPECT_EQ(state.FirstFlightSinceLoad, 0);
  EXPECT_EQ(state.CrewPhase, 0);
  EXPECT_EQ(state.EngineTwoStartRequest, 0);
  EXPECT_EQ(state.ElecPowerUpRequest, 0);
  EXPECT_EQ(state.PreliminaryDone, 0);
  EXPECT_EQ(state.MinimumsAltitude, 0);
  EXPECT_EQ(state.StartAirSource, 0);
  // Not everything goes back to zero: the countdown returns to 30, the turn angle to 90 and the
  // approach speed to 139.
  EXPECT_EQ(state.DepartureCountdown, 30);
  EXPECT_EQ(state.PushTurnAngle, 90);
  EXPECT_EQ(state.PushTailDirection, 0);
  EXPECT_EQ(state.ApproachSpeedRef, 139);
  EXPECT_EQ(state.TakeoffAltitude, 0);
  EXPECT_EQ(state.ApproachTypeOption, 0);
  EXPECT_EQ(state.AntiIceOption, 0);
  EXPECT_EQ(state.DepartureBriefDone, 0);
  EXPECT_EQ(state.RunwayConditionOption, 3);
  EXPECT_EQ(state.TakeoffBleedsOption, 0);
  EXPECT_EQ(state.LandingRunwayConditionOption, 2);
  EXPECT_EQ(state.LandingBleedsOption, 0);
  EXPECT_EQ(state.Token61, 0);
  // Covers the whole array, not just the two latches raised above, since one left set would carry
  // over into the next sector.
  for (const auto& latch : state.MonitorLatches) EXPECT_EQ(latch, 0);

  // The next sector is a turnaround: no power-up, the short preliminary procedure.
  clock.clear();
  // This pass must reuse the state the shutdown left behind; a fresh harness would not have
  // FirstFlightSinceLoad cleared by the flow.
  state.ElecPowerUpRequest = 1;
  state.PreliminaryFlowRequest = 1;
  state.AmbientTemperatureC = 15.0;
  pass();
  EXPECT_EQ(clock.commands().front(), 583);
  EXPECT_TRUE(sent(500));
  EXPECT_FALSE(sent(498));
  // The power-up request is neither served nor cleared, so it still reads 1 after the pass.
  EXPECT_EQ(state.ElecPowerUpRequest, 1);
}

// The switch commands end with 107 at 10500 and the read-out starts 9 s later, at 19500. The
// checklist line and crew phase go from 72 and 1 back to 0, which leaves the crew at the start
// again.
TEST_F(GroundService, SecuringFlowReadsTheChecklistAndReturnsToTheFirstLine) {
  state.SecuringChecklistRequest = 1;
  state.ChecklistLine = 72;
  state.CrewPhase = 1;
  pass();
  EXPECT_EQ(clock.commands(), (Commands{855, 861, 28, 144, 147, 150, 153, 102, 107}));
  EXPECT_EQ(clock.timesOf("sdk 107"), (std::vector<uint64_t>{10500}));
  EXPECT_EQ(clock.timesOf("list crew us_fo_irs_s"), (std::vector<uint64_t>{19500}));
  Lines names;
  for (const auto& call : host.audio)
    if (call.op == "list") names.push_back(call.name);
  EXPECT_EQ(names, (Lines{"us_fo_irs_s", "us_fo_off", "us_fo_emergency_exit_lights", "us_fo_off", "us_fo_window_heat",
                          "us_fo_off", "us_fo_packs", "us_fo_off", "us_fo_securing_aircraft_checklist_complete"}));
  EXPECT_EQ(state.SecuringChecklistRequest, 0);
  EXPECT_EQ(state.ChecklistLine, 0);
  EXPECT_EQ(state.CrewPhase, 0);
  EXPECT_EQ(state.SecureFlowRunning, 0);
}

}  // namespace
