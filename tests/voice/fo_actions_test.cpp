// The voice crew's first-officer actions: the single commands as one table of
// request -> commands with their waits, the pass's voice-only blocks (re-taxi,
// cabin call and service, taxi flaps, approach checklist, radios), the gear and
// flap calls at the head of the de-ice pass, and the end-of-flight reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crew/workers/flow_blocks.h"
#include "crew/workers/worker_bodies.h"
#include "tests/support/aircraft_state.h"
#include "tests/support/recording_clock.h"
#include "voice/dispatcher.h"
#include "voice/fo_actions.h"
#include "voice/radio_frequencies.h"

namespace voice_tests {
namespace {

using testing_support::Lines;
using testing_support::WorkerHarness;
using voice::FoCommand;
using C = CrewState;
namespace sdk = aircraft::sdk;

// Drives one first-officer pass and reads back what it did as lines of time, channel and event.
// The members are public because the table test builds its fixtures as local objects and reaches
// into them from outside.
class FoActions : public ::testing::Test, public WorkerHarness {
 public:
  FoActions() { useVoiceCrew(); }
  // Returns the state's own word, so a test can set a request through it and later see whether the
  // pass cleared it.
  Relaxed<int>& request(FoCommand command) { return state.FoCommandRequests[static_cast<std::size_t>(command)]; }
  Lines pass() {
    voice::foActionPass(state);
    return clock.lines();
  }
  // Looks for a line that ends in the whole event, whatever its time. The blank required before
  // the event keeps "sdk 11" from matching "1000 xsdk 11", and the strict size test keeps the
  // index of that blank from wrapping below zero.
  bool has(const Lines& lines, const std::string& event) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.size() > event.size() && line.compare(line.size() - event.size(), event.size(), event) == 0 &&
             line[line.size() - event.size() - 1] == ' ';
    });
  }
};

// One row of the single-command table: what is requested, the aircraft fields it depends on and
// the exact lines expected. Times are milliseconds from the start of the case.
struct SingleCase {
  const char* name;
  std::vector<FoCommand> requests;
  // Requests that have a field of their own in the crew state instead of a slot in the request
  // array, named by member pointer so that one loop can set and check them.
  std::vector<Relaxed<int> C::*> words;
  int variant;
  int probeHeat;
  int speedMode;
  Lines lines;
};

// clang-format off
const SingleCase kSingles[] = {
    {"wipers on", {FoCommand::WipersOn}, {}, 1, 0, 0, {"0 sdk 177", "1000 sdk 183"}},
    {"engine anti-ice on, 737-900", {FoCommand::EngineAntiIceOn}, {}, 6, 0, 0, {"0 sdk 165", "1000 sdk 168"}},
    {"engine anti-ice on, 737-700", {FoCommand::EngineAntiIceOn}, {}, 2, 0, 0,
     {"0 sdk 165", "1000 sdk 168", "2000 sdk 488", "3000 sdk 494"}},
    {"engine anti-ice off with probe heat", {FoCommand::EngineAntiIceOff}, {}, 10, 1, 0,
     {"0 sdk 164", "1000 sdk 166"}},
    {"engine anti-ice off, 737-600", {FoCommand::EngineAntiIceOff}, {}, 1, 0, 0,
     {"0 sdk 164", "2000 sdk 487", "3000 sdk 493"}},
    {"wing anti-ice off, BBJ", {FoCommand::WingAntiIceOff}, {}, 8, 0, 0, {"0 sdk 170", "1000 sdk 487", "2000 sdk 493"}},
    {"set cruise thrust", {FoCommand::ThrustCruise}, {}, 1, 0, 0,
     {"1000 sdk 1070", "2000 sdk 1050", "2000 queue crew us_fo_cruise_thrust_set"}},
    {"fuel crossfeed check", {FoCommand::CrossfeedCheck}, {}, 1, 0, 0,
     {"1000 sdk 1119", "5000 sdk 1118", "6000 queue crew us_fo_fuel_cross_feed_check_complete"}},
    {"a p u on the bus", {FoCommand::ApuOnTheBus}, {}, 1, 0, 0, {"1000 sdk 470", "2000 sdk 472"}},
    {"speed intervene from speed mode 14", {FoCommand::SpeedIntervene}, {}, 1, 0, 14, {"0 sdk 204", "1000 sdk 209"}},
    {"speed intervene", {FoCommand::SpeedIntervene}, {}, 1, 0, 0, {"1000 sdk 209"}},
    {"both start switches flight", {FoCommand::BothStartSwitchesFlight}, {}, 1, 0, 0, {"0 sdk 489", "1000 sdk 495"}},
    {"packs high", {FoCommand::PacksHigh}, {}, 1, 0, 0, {"0 sdk 104", "1000 sdk 109"}},
    {"engine bleeds on", {FoCommand::EngineBleedsOn}, {}, 1, 0, 0, {"1000 sdk 51", "2000 sdk 54"}},
    {"flight director off", {FoCommand::FlightDirectorOff}, {}, 1, 0, 0, {"0 sdk 190", "1000 sdk 193"}},
    {"delete the speed restrictions", {FoCommand::DeleteSpeedRestrictions}, {}, 1, 0, 0, {"1000 sdk 1062", "2000 sdk 1048"}},
    // Several requests between two passes: all served, in the table's order, spaced for the aircraft.
    {"heading select, LNAV and VNAV", {}, {&C::VnavRequest, &C::LnavRequest, &C::HeadingSelectRequest}, 1, 0, 0,
     {"0 sdk 222", "100 sdk 220", "200 sdk 210"}},
    {"bank and seat belts", {FoCommand::SeatBeltsOff, FoCommand::BankTwenty}, {}, 1, 0, 0, {"0 sdk 38", "100 sdk 229"}},
    {"flaps speeds before the APU", {FoCommand::ApuStart, FoCommand::FlapsFiveSpeed, FoCommand::GpwsGearInhibit}, {}, 1, 0, 0,
     {"0 sdk 1207", "100 sdk 1186", "200 sdk 519"}},
};
// clang-format on

TEST(VoiceSingleCommands, RequestToCommandsWithTheirWaits) {
  // Each row gets a new fixture, so its clock starts at zero and no request or aircraft field
  // carries over from the row before.
  for (const SingleCase& c : kSingles) {
    SCOPED_TRACE(c.name);
    // A gtest fixture is abstract until TestBody is defined; the empty body lets the loop create
    // one as a plain object.
    struct Fixture : FoActions {
      void TestBody() override {}
    } f;
    f.setField(sdk::AircraftVariant, c.variant);
    f.setField(sdk::StateWord0412, c.probeHeat);
    f.setField(sdk::StateWord0448, c.speedMode);
    for (FoCommand command : c.requests) f.request(command) = 1;
    for (auto word : c.words) f.state.*word = 1;
    EXPECT_TRUE(voice::runSingleCommands(f.state));
    // The whole list is compared, so an extra, missing, late or reordered command fails the row.
    EXPECT_EQ(f.clock.lines(), c.lines);
    for (FoCommand command : c.requests) EXPECT_EQ(f.request(command), 0);
    for (auto word : c.words) EXPECT_EQ(f.state.*word, 0);
  }
}

// The request is still set after the stop cuts the command short, so a later pass can serve it.
// The false result tells the caller that the commands did not run to their end.
TEST_F(FoActions, AStoppedSingleCommandStaysRequested) {
  request(FoCommand::ThrustClimb) = 1;
  clock.stopAt(1000);
  EXPECT_FALSE(voice::runSingleCommands(state));
  EXPECT_EQ(request(FoCommand::ThrustClimb), 1);
}

TEST_F(FoActions, ReTaxiTurnsTheAircraftBackToTaxiConfiguration) {
  state.ReTaxiRequest = 1;
  setField(sdk::AircraftVariant, 9);
  // Times add up over the pass: command 693 at 8000 and 704 at 10000 are two seconds apart, while
  // 1198 follows after only 100 ms.
  EXPECT_EQ(pass(), (Lines{"3000 sdk 1180", "4000 sdk 2", "5000 sdk 16", "6000 sdk 5", "7000 sdk 7", "8000 sdk 693",
                           "10000 sdk 704", "10100 sdk 1198", "11100 sdk 1174", "13100 sdk 955"}));
  EXPECT_EQ(state.ReTaxiRequest, 0);
  EXPECT_EQ(state.FoActionShown, 0);
}

TEST_F(FoActions, CabinCallThenCoffeeThenThankYou) {
  state.CabinCallPending = 1;
  // Starts from the state that "thank you" leaves behind, to show that a new call brings the
  // service back to 0. The test then walks through 1 once ordered, 2 once served and 3 once
  // thanked.
  state.DrinksState = 3;
  EXPECT_EQ(pass(), (Lines{"5000 queue crew us_yes"}));
  EXPECT_EQ(state.AttendantPresent, 1);
  EXPECT_EQ(state.DrinksState, 0);
  EXPECT_EQ(state.CabinCallPending, 0);
  EXPECT_EQ(state.CabinCallBusy, 0);
  EXPECT_TRUE(host.visibleWindows.empty()) << "no dialog: the attendant is on the flight deck";

  // Clearing drops the recorded lines but not the time, which stands at 5000. The answer at 6000
  // below is therefore one second into the second pass, and the drinks come ten seconds later.
  clock.clear();
  voice::dispatchPhrase(state, "one coffee please");
  EXPECT_EQ(state.DrinksState, 1);
  Lines served = pass();
  EXPECT_EQ(served, (Lines{"6000 queue crew us_bring", "16000 queue effects us_door_open",
                           "16000 queue effects us_here_drinks"}));
  EXPECT_EQ(state.DrinksState, 2);
  // The drinks sound is the last one queued, so the door is the one before it.
  const auto& doorOpen = host.audio[host.audio.size() - 2];
  EXPECT_FLOAT_EQ(doorOpen.volume, 8.0f);

  clock.clear();
  voice::dispatchPhrase(state, "thank you");
  // No pass runs here: the phrase itself queues both sounds at once, at the 16000 where serving
  // ended.
  EXPECT_EQ(clock.lines(), (Lines{"16000 queue effects us_leave", "16000 queue effects us_door_close"}));
  EXPECT_EQ(state.DrinksState, 3);
}

// The call is held, not dropped: nothing is played and the pending flag stays set.
TEST_F(FoActions, NoCabinCallOnceParked) {
  state.CabinCallPending = 1;
  state.CrewPhase = crew::phase::kVoicePreShutdown;
  EXPECT_EQ(pass(), Lines{});
  EXPECT_EQ(state.CabinCallPending, 1);
}

TEST_F(FoActions, TaxiFlapsUpRunsTheFlapsMovementCheck) {
  state.BeforeTaxiFlowRequest = 1;
  state.TaxiFlaps = 0;
  Lines lines = pass();
  // Guards the iterator arithmetic below, which must not run past the end of a shorter list.
  ASSERT_GE(lines.size(), 3u);
  // Commands 614 and 606 are the ones the flap table below expects for flaps forty and flaps up,
  // so the check runs the flaps fully out and brings them back 30 seconds later. Later lines
  // belong to the rest of the flow and are checked by name only.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"4000 queue crew us_fo_flaps_movement_check", "6000 sdk 614", "36000 sdk 606"}))
      << "a wait of 3.5 s is three whole seconds";
  EXPECT_FALSE(has(lines, "us_fo_takeoff_flaps_set"));
  EXPECT_TRUE(has(lines, "us_fo_ready_checklist_see_script"));
  EXPECT_EQ(state.BeforeTaxiFlowRequest, 0);
}

TEST_F(FoActions, TaxiFlapsCalledSetsThemWhateverTheFmc) {
  for (auto [taxiFlaps, command, settle] : {std::tuple{5, "sdk 609", 8000}, std::tuple{25, "sdk 612", 17000}}) {
    SCOPED_TRACE(taxiFlaps);
    clock.clear();
    // The FMC value differs from both called settings, so a command taken from it instead of from
    // the call would show up as 611.
    setField(sdk::TakeoffFlaps, 15);
    state.BeforeTaxiFlowRequest = 1;
    state.TaxiFlaps = taxiFlaps;
    Lines lines = pass();
    ASSERT_GE(lines.size(), 2u);
    // The time is cut off because the second round starts where the first left the clock: "9000
    // sdk 609" is compared as "sdk 609".
    EXPECT_EQ(lines[0].substr(lines[0].find(' ') + 1), command);
    EXPECT_EQ(clock.timesOf("queue crew us_fo_takeoff_flaps_set").size(), 1u);
    EXPECT_FALSE(has(lines, "sdk 611")) << "not the FMC's flaps";
  }
}

TEST_F(FoActions, TheApproachChecklistReadsOnlyTheFirstOfficersAltimeter) {
  state.ApproachChecklistRequest = 1;
  // The setting is read digit by digit, so 2992 gives 2, 9, 9, 2. The opening clip is queued and
  // the digits follow it as list entries.
  state.AltimeterSetting = 2992.0f;
  EXPECT_EQ(pass(), (Lines{"0 queue crew us_fo_altimeters", "0 list crew us_fo_2", "0 list crew us_fo_9",
                           "0 list crew us_fo_9", "0 list crew us_fo_2"}));
  EXPECT_EQ(state.ApproachChecklistRequest, 0);
}

TEST_F(FoActions, TheRadioIsSetInThePass) {
  voice::parseRadioFrequency(state, "set one one eight point seven on comm one");
  // The key's value packs one decimal digit into each four bits and leaves out the leading 1:
  // 118.70 becomes 0x1870, which is 6256. The spoken confirmation comes one second after the key.
  EXPECT_EQ(pass(), (Lines{"1000 key 65707 6256", "2000 queue crew us_set"}));
}

TEST_F(FoActions, TaxiLightOnBetweenAfterLandingAndTaxiLightOff) {
  request(FoCommand::TaxiLightOn) = 1;
  state.TaxiLightOffRequest = 1;
  // With both requests pending in one pass, on goes first and off follows 100 ms later, so the
  // light ends up off. The other order would leave it on.
  EXPECT_EQ(pass(), (Lines{"0 sdk 7", "100 sdk 8"}));
  EXPECT_EQ(request(FoCommand::TaxiLightOn), 0);
}

// Uses the same harness but runs the de-ice pass, which serves the gear and flap calls.
class InFlightGearAndFlaps : public FoActions {
 protected:
  Lines deicePass() {
    crew::deicePass(state);
    return clock.lines();
  }
};

TEST_F(InFlightGearAndFlaps, GearUpLeverWithoutACueThenLightsOut) {
  state.GearUpRequest = 1;
  EXPECT_EQ(deicePass(), (Lines{"0 key 66079 0"}));
  // The request has two stages: 1 asks for the lever, and 2 means that it has been moved and the
  // retraction is awaited. The callout and the lights come only after the retraction event, and
  // then both words return to 0.
  EXPECT_EQ(state.GearUpRequest, 2);
  clock.clear();
  state.GearRetractedEvent = 1;
  EXPECT_EQ(deicePass(), (Lines{"2000 queue crew us_fo_gear_up_lights_out", "4000 sdk 5", "5000 sdk 8"}));
  EXPECT_EQ(state.GearUpRequest, 0);
  EXPECT_EQ(state.GearRetractedEvent, 0);
  EXPECT_EQ(state.FoActionShown, 0);
}

// One flap call with the conditions that decide what follows the lever. The checklist callout
// needs the landing checklist to be waiting and the call to equal the landing flaps: thirty with
// landing flaps thirty gets it, thirty with forty does not.
struct FlapCase {
  const char* name;
  // The value put in the command word; 50 is the call for flaps up.
  int called;
  int landingFlaps;
  int awaited;
  int calloutsArmed;
  int approachType;
  Lines lines;
  int left;  // `FlapCommand` afterwards
};

// clang-format off
const FlapCase kFlapCases[] = {
    {"flaps up", 50, 30, 0, 0, 0, {"0 sdk 606"}, 0},
    {"flaps five", 5, 30, 0, 0, 0, {"0 sdk 609"}, 0},
    {"flaps thirty before any landing checklist", 30, 30, 0, 1, 0, {"0 sdk 613"}, 0},
    {"flaps thirty awaited by the landing checklist", 30, 30, 1, 1, 0,
     {"0 sdk 613", "8000 queue crew us_fo_landing_checklist_complete"}, 0},
    {"flaps thirty with landing flaps forty", 30, 40, 1, 1, 0, {"0 sdk 613"}, 0},
    {"flaps forty awaited", 40, 40, 1, 1, 0, {"0 sdk 614", "6000 queue crew us_fo_landing_checklist_complete"}, 0},
    {"flaps one on an RNAV approach", 1, 30, 0, 1, 5,
     {"0 sdk 607", "2000 sdk 348", "2000 queue crew us_fo_cabin_crew_take_your_seats", "4000 sdk 338",
      "5000 sdk 1069", "5500 sdk 1057", "6000 sdk 1057"}, 0},
    {"flaps one in a circuit", 1, 30, 0, 1, 6, {"0 sdk 607"}, 0},
    {"flaps one after takeoff on an RNAV plan", 1, 30, 0, 0, 5,
     {"0 sdk 607", "2000 sdk 1069", "2500 sdk 1057", "3000 sdk 1057"}, 0},
    {"no such setting", 3, 30, 0, 0, 0, {}, 3},
};
// clang-format on

TEST_F(InFlightGearAndFlaps, FlapCallsByTheTable) {
  // All rows share one fixture, so each row writes every input again, even the zeros. The clock
  // keeps running from row to row.
  for (const FlapCase& c : kFlapCases) {
    SCOPED_TRACE(c.name);
    clock.clear();
    state.FlapCommand = c.called;
    setField(sdk::LandingFlaps, c.landingFlaps);
    state.LandingFlapsAwaited = c.awaited;
    state.LandingCalloutsArmed = c.calloutsArmed;
    state.ApproachTypeOption = c.approachType;
    Lines lines = deicePass();
    // Times from the flap command on.
    Lines relative;
    // stoull stops at the first blank, so it reads just the time. A row that produces no lines has
    // no first line to parse and uses 0.
    uint64_t start = lines.empty() ? 0 : std::stoull(lines[0]);
    for (const std::string& line : lines) {
      std::size_t space = line.find(' ');
      // With a start of 5000, "13000 sdk 613" becomes "8000 sdk 613", which can be compared with
      // the table.
      relative.push_back(std::to_string(std::stoull(line.substr(0, space)) - start) + line.substr(space));
    }
    EXPECT_EQ(relative, c.lines);
    // A call that is served returns to 0, while an unknown setting such as 3 is left as it was.
    EXPECT_EQ(state.FlapCommand, c.left);
  }
}

// Member pointers let the test fill these words with a value other than zero and check them after
// the reset from the same list, so a word added here is covered by both loops.
Relaxed<int> C::*const kZeroedForTheNextSector[] = {
    &C::FoActionShown, &C::RepeatArmed, &C::VoiceItem,        &C::CrewPaused,    &C::SlidesReported,
    &C::DrinksState,   &C::MealState,   &C::AttendantPresent, &C::CabinCallBusy, &C::ArrivalStage,
};

TEST_F(FoActions, EndOfFlightResetKeepsThePhaseAndAwaitsTheGoAhead) {
  state.CrewPhase = crew::phase::kVoiceShutdownChecklist;
  state.TaxiFlaps = 5;
  state.LandingFlapsAwaited = 1;
  for (auto word : kZeroedForTheNextSector) state.*word = 2;
  crew::flows::endOfFlightReset(state);
  for (auto word : kZeroedForTheNextSector) EXPECT_EQ(state.*word, 0);
  EXPECT_EQ(state.GoAheadAwaited, 1);
  EXPECT_EQ(state.CrewPhase, crew::phase::kVoiceShutdownChecklist);
  // Not every word is cleared: the flap settings survive the reset.
  EXPECT_EQ(state.TaxiFlaps, 5);
  EXPECT_EQ(state.LandingFlapsAwaited, 1);

  // The same reset behaves differently under the panel crew's rules. The go-ahead flag is put back
  // to 0 first, because the voice reset has just set it and the last check would otherwise see
  // that old value.
  state.Rules = &crew::kPanelCrewRules;
  state.GoAheadAwaited = 0;
  crew::flows::endOfFlightReset(state);
  EXPECT_EQ(state.CrewPhase, 0) << "the button crew starts the next sector at phase 0";
  EXPECT_EQ(state.GoAheadAwaited, 0);
}

}  // namespace
}  // namespace voice_tests
