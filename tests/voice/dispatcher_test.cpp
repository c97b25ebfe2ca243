// The voice dispatcher and the voice checklists as a table of cases: the
// phrase, the phase and the words before; the cues queued and the words after.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "tests/voice/voice_fixture.h"
#include "voice/dispatcher.h"

namespace voice_tests {
namespace {

using C = CrewState;
using Word = Relaxed<int> CrewState::*;
using voice::FoCommand;
namespace sdk = aircraft::sdk;

// The word is a pointer to a member, so the table can be built before there is a crew; the test
// applies it to its own state. The same pair serves both ways: in `before` the value is written,
// in `after` it is compared. Words of another type do not fit here, which is why the pushback
// state has a member of its own in the case.
struct Setting {
  Word word;
  int value;
};

// A value in the aircraft's data rather than in the crew's words. It is written before the phrase
// and not compared afterwards. With landing flaps 30, for example, lever position 3 makes the
// first officer stand by for the flaps, and position 7 lets the checklist go on.
struct SdkSetting {
  aircraft::Field<int32_t> field;
  int value;
};

// One phrase said in one situation, with what must follow. Rows are filled by position, so a new
// member belongs at the end with a default; put in between, it would shift the values of the rows
// already written. The members from `aircraft` on have defaults, and most rows stop at
// `phaseAfter`.
struct Case {
  const char* name;
  const char* phrase;
  // The phase decides what a phrase means. "flaps five" in phase 4 chooses the taxi flaps and
  // moves on to phase 5, in phase 12 in the air it commands the flaps, and in phase 9 it does
  // neither.
  int phase;
  // Words not listed keep the value the fixture gave them. That counts as being on the ground, so
  // a row that plays in the air has to set `OnGround` to 0 itself.
  std::vector<Setting> before;
  // The complete list in the order queued; an empty list demands silence. A doubted answer gives
  // two cues, first the doubt and then the next challenge, because the checklist moves on all the
  // same.
  std::vector<std::string> cues;
  // Only the words listed here are compared. A row that wants a word left alone must therefore
  // name it with its old value, as "answer of another item" does by expecting `VoiceItem` to stay
  // 6.
  std::vector<Setting> after;
  // Compared in every row, so a phrase that does not change the phase repeats the number from
  // `phase`.
  int phaseAfter;
  // Left empty, the block stays as the fixture made it. The two window heat rows differ in just
  // this: without `StateWord0320` at 1, the answer "on" is doubted.
  std::vector<SdkSetting> aircraft{};
  // The one request the phrase must raise. Left empty, it demands that no request is raised at
  // all.
  std::optional<FoCommand> request{};
  // The command sent to the aircraft at once, 0 for none. Autopilot off sends 232 and raises no
  // request, whereas the taxi light raises a request and sends nothing here.
  int sentCommand = 0;
  // Optional because 0 is itself an expected result, in the row that clears the crew to
  // disconnect. Without a value the pushback state is not compared.
  std::optional<float> pushbackAfter{};
};

// clang-format off
const Case kCases[] = {
    // Pause and talk lockout.
    {"paused", "gear up", 10, {{&C::OnGround, 0}, {&C::CrewPaused, 1}}, {}, {{&C::GearUpRequest, 0}}, 10},
    {"talk lockout", "gear up", 10, {{&C::OnGround, 0}, {&C::TalkLockout, 1}}, {}, {{&C::GearUpRequest, 0}}, 10},
    {"gear up in the air", "gear up", 10, {{&C::OnGround, 0}}, {"us_fo_gear_up"}, {{&C::GearUpRequest, 1}}, 10},
    // Always valid.
    {"taxi light on says nothing", "select taxi light on", 5, {}, {}, {}, 5, {}, FoCommand::TaxiLightOn},
    {"shutdown engine one", "shutdown engine number one", 17, {}, {"us_fo_check"}, {}, 17, {}, {}, 511},
    {"cancel last command", "cancel last command", 10, {}, {"us_fo_check"}, {{&C::ValueCommandCancel, 1}}, 10},
    {"taxi light off after landing", "select taxi light off", 16, {}, {}, {{&C::TaxiLightOffRequest, 1}}, 16},
    {"taxi light off before landing", "select taxi light off", 6, {}, {}, {{&C::TaxiLightOffRequest, 0}}, 6},
    // Abnormal procedures.
    {"abort abort",
     "abort abort",
     9,
     {{&C::Token61, 95}, {&C::EngineOneStartRequest, 1}, {&C::BeforeTakeoffFlowRequest, 1}},
     {"us_fo_check"},
     {{&C::LandingCalloutsArmed, 1}, {&C::TouchdownSpeed, 95}, {&C::EngineOneStartRequest, 0},
      {&C::BeforeTakeoffFlowRequest, 0}, {&C::RejectedTakeoffShown, 1}},
     15},
    {"abort abort outside the takeoff roll", "abort abort", 10, {}, {}, {}, 10},
    {"going around",
     "going around",
     14,
     {{&C::OnGround, 0}, {&C::LandingCalloutsArmed, 1}, {&C::HeadingSelectRequest, 1}, {&C::ApproachTypeOption, 6},
      {&C::FlapsTenRequest, 1}},
     {"us_fo_check"},
     {{&C::LandingCalloutsArmed, 0}, {&C::HeadingSelectRequest, 0}, {&C::ApproachTypeOption, 0},
      {&C::FlapsTenRequest, 1}},
     10},
    {"taxi back to the runway", "lets taxi back to the runway", 16, {}, {"us_fo_check"},
     {{&C::ReTaxiRequest, 1}, {&C::FoActionShown, 1}}, 6},
    // After landing and cabin boarding.
    {"slides disarmed", "yes", 18, {}, {"us_slides_disarmed"}, {{&C::SlidesReported, 1}}, 18},
    {"slides already reported", "yes", 18, {{&C::SlidesReported, 1}}, {}, {}, 18},
    {"ground call after landing", "ground from cockpit", 17, {}, {"us_startcrew_go_ahead"}, {}, 17},
    {"ground call before start", "ground from cockpit", 2, {}, {}, {}, 2},
    {"boarding answer", "yes", 0, {{&C::CabinState, 5}}, {"us_boarding1"}, {{&C::BoardingAnswered, 1}}, 0},
    {"ramp agent thanked", "thank you", 1, {{&C::CabinState, 6}}, {}, {{&C::LoadSheetRequest, 1}}, 1},
    // Briefings.
    {"departure brief", "are you ready for the departure brief", 2, {}, {"us_fo_i_am_ready_for_the_brief"},
     {{&C::DepartureBriefDone, 1}}, 2},
    {"departure questions", "any questions", 1, {}, {"us_fo_no_questions"}, {{&C::DepartureBriefDone, 1}}, 1},
    {"questions during taxi", "any questions", 5, {}, {}, {{&C::DepartureBriefDone, 0}}, 5},
    {"approach questions", "any questions", 12, {}, {"us_fo_no_questions"}, {{&C::ApproachBriefReported, 1}}, 12},
    // De-ice dialogue.
    {"prepare for de ice", "prepare for de ice", 5, {}, {"us_fo_check"},
     {{&C::DeiceChecksRequest, 1}, {&C::FoActionShown, 1}}, 5},
    {"de ice after the runway entry", "prepare for de ice", 8, {}, {}, {{&C::DeiceChecksRequest, 0}}, 8},
    // Engine start and pushback.
    {"cross bleed start", "start engine two cross bleed start", 3, {}, {},
     {{&C::EngineTwoStartFlag, 1}, {&C::EngineTwoStartRequest, 1}}, 3},
    {"engine two started once", "start engine two", 3, {{&C::EngineTwoStartFlag, 1}}, {},
     {{&C::EngineTwoStartRequest, 0}}, 3},
    {"brakes released with external air", "brakes released", 3, {{&C::StartAirSource, 1}},
     {"us_startcrew_pushing_back_ext"}, {}, 3, {}, {}, 0, 1.0f},
    {"brakes set, tail right, UK ground", "brakes set", 3, {{&C::PushTailDirection, 2}, {&C::GroundRegion, 2}},
     {"uk_pin_right"}, {}, 3, {}, {}, 0, 8.0f},
    {"cleared to disconnect, tail right", "you are cleared to disconnect and go to hand signals", 3,
     {{&C::PushTailDirection, 2}}, {"us_have_a_nice_flight"}, {{&C::PinRightRequest, 1}}, 4, {}, {}, 0, 0.0f},
    // Taxi flaps and flaps.
    {"taxi flaps five", "flaps five", 4, {}, {},
     {{&C::TaxiFlaps, 5}, {&C::BeforeTaxiFlowRequest, 1}, {&C::FoActionShown, 1}}, 5},
    {"taxi flaps changed", "flaps fifteen", 6, {{&C::TaxiFlaps, 5}}, {}, {{&C::TaxiFlaps, 15}}, 6},
    {"flaps five in the air", "flaps five", 12, {{&C::OnGround, 0}}, {"us_fo_flaps_five"}, {{&C::FlapCommand, 5}}, 12},
    {"flaps five in the takeoff roll", "flaps five", 9, {}, {}, {{&C::FlapCommand, 0}, {&C::TaxiFlaps, 0}}, 9},
    {"flaps up", "flaps up", 10, {{&C::OnGround, 0}}, {"us_fo_flaps_up"},
     {{&C::FlapCommand, 50}, {&C::AfterTakeoffFlowRequest, 1}}, 11},
    // Flight commands.
    {"seat belts on the ground", "select seat belts on", 6, {}, {}, {}, 6},
    {"seat belts in the air", "select seat belts on", 12, {{&C::OnGround, 0}}, {"us_fo_seat_belts_on"}, {}, 12, {},
     FoCommand::SeatBeltsOn},
    {"gear down in the approach", "gear down", 13, {{&C::OnGround, 0}}, {}, {{&C::GearDownRequest, 0}}, 13},
    {"gear down for landing", "gear down", 14, {{&C::OnGround, 0}}, {"us_fo_gear_down"}, {{&C::GearDownRequest, 1}},
     14},
    {"climb thrust, bleeds off for takeoff", "climb thrust", 10, {{&C::OnGround, 0}, {&C::TakeoffBleedsOption, 0}},
     {"us_fo_climb_thrust_set"}, {{&C::BleedsOnAfterTakeoffRequest, 1}}, 10},
    {"climb thrust, bleeds on", "climb thrust", 10, {{&C::OnGround, 0}, {&C::TakeoffBleedsOption, 1}},
     {"us_fo_climb_thrust_set"}, {{&C::BleedsOnAfterTakeoffRequest, 0}}, 10},
    {"autopilot off at once", "select autopilot off", 12, {{&C::OnGround, 0}}, {"us_fo_autopilot_off"}, {}, 12, {},
     {}, 232},
    {"start switch off shares auto", "select engine two start switch to off", 12, {{&C::OnGround, 0}},
     {"us_fo_engine_two_start_switch_off"}, {}, 12, {}, FoCommand::StartSwitchTwoAutoOrOff},
    {"a p u on the bus on the ground", "a p u on the bus", 17, {}, {"us_fo_apu_going_on_the_bus"}, {}, 17, {},
     FoCommand::ApuOnTheBus},
    {"roger changes nothing", "roger", 10, {{&C::OnGround, 0}}, {}, {}, 10},
    // Cabin service.
    {"coffee without the attendant", "one coffee please", 12, {}, {}, {{&C::DrinksState, 0}}, 12},
    {"coffee with the attendant", "one coffee please", 12, {{&C::AttendantPresent, 1}}, {"us_bring"},
     {{&C::DrinksState, 1}, {&C::AttendantPresent, 0}}, 12},
    {"thanks after the drinks", "thank you", 12, {{&C::DrinksState, 2}}, {"us_leave", "us_door_close"},
     {{&C::DrinksState, 3}, {&C::MealState, 3}}, 12},

    // Preflight checklist.
    {"next before the preflight checklist", "next", 0, {}, {}, {{&C::VoiceItem, 0}}, 0},
    {"preflight checklist", "preflight checklist", 0, {}, {"us_fo_oxygen"}, {{&C::VoiceItem, 1}}, 0},
    {"preflight item one", "next", 0, {{&C::VoiceItem, 1}}, {"us_fo_instrument_transfer_and_display_switches"},
     {{&C::VoiceItem, 2}}, 0},
    {"window heat off is doubted", "on", 0, {{&C::VoiceItem, 3}},
     {"us_fo_are_you_sure_about_that", "us_fo_pressurization_mode_selector"}, {{&C::VoiceItem, 4}}, 0},
    {"window heat on", "on", 0, {{&C::VoiceItem, 3}}, {"us_fo_pressurization_mode_selector"}, {{&C::VoiceItem, 4}},
     0, {{sdk::StateWord0320, 1}}},
    {"parking brake released is doubted", "set", 0, {{&C::VoiceItem, 6}, {&C::Token323, 0}},
     {"us_fo_are_you_positive", "us_fo_engine_start_levers"}, {{&C::VoiceItem, 7}}, 0},
    {"preflight complete", "cutoff", 0, {{&C::VoiceItem, 7}}, {"us_fo_preflight_checklist_complete"},
     {{&C::VoiceItem, 0}}, 1},
    {"answer of another item", "cutoff", 0, {{&C::VoiceItem, 6}}, {}, {{&C::VoiceItem, 6}}, 0},
    // Repeat and restart.
    {"repeat last is silent", "repeat last", 0, {{&C::VoiceItem, 3}}, {}, {{&C::VoiceItem, 2}, {&C::RepeatArmed, 1}},
     0},
    {"any phrase replays after repeat", "roger", 0, {{&C::VoiceItem, 2}, {&C::RepeatArmed, 1}}, {"us_fo_window_heat"},
     {{&C::VoiceItem, 3}, {&C::RepeatArmed, 0}}, 0},
    {"restart in the before taxi checklist", "lets restart the checklist", 5, {{&C::VoiceItem, 7}}, {"us_fo_okay"},
     {{&C::VoiceItem, 0}}, 5},
    {"no restart while taxiing to the gate", "start again", 17, {{&C::VoiceItem, 3}}, {}, {{&C::VoiceItem, 3}}, 17},
    // Single-command phases.
    {"before start procedure", "before start procedure", 1, {}, {"us_fo_check"},
     {{&C::BeforeStartFlowRequest, 1}, {&C::FoActionShown, 1}}, 2},
    {"runway entry procedure", "runway entry procedure", 7, {{&C::LandingCalloutsArmed, 1}}, {"us_fo_check"},
     {{&C::BeforeTakeoffFlowRequest, 1}, {&C::LandingCalloutsArmed, 0}}, 8},
    {"takeoff", "takeoff", 8, {{&C::AltitudeFeet, 1200}}, {"us_fo_check"}, {{&C::TakeoffAltitude, 1200}}, 9},
    {"after takeoff checklist in circuits", "after takeoff checklist", 11, {{&C::ApproachTypeOption, 6}},
     {"us_fo_standby"}, {{&C::AfterTakeoffChecklistRequest, 1}, {&C::AfterTakeoffFlowRequest, 1}}, 12},
    {"approach complete on set", "set", 13, {}, {"us_fo_approach_checklist_complete"}, {}, 14},
    {"clean up on the ground", "okay to clean up", 16, {}, {"us_fo_check"}, {{&C::AfterLandingFlowRequest, 1}}, 17},
    {"clean up in the air", "okay to clean up", 16, {{&C::OnGround, 0}}, {}, {}, 16},
    {"securing", "secure the aircraft please", 19, {}, {"us_fo_standby"}, {{&C::SecuringChecklistRequest, 1}}, 19},
    // Before takeoff and landing checklists.
    {"twenty five green light", "flaps twenty five green light", 6, {{&C::VoiceItem, 1}}, {"us_fo_stabilizer_trim"},
     {{&C::VoiceItem, 2}}, 6},
    {"thirty green light before takeoff", "flaps thirty green light", 6, {{&C::VoiceItem, 1}}, {},
     {{&C::VoiceItem, 1}}, 6},
    {"trim units", "four point five units", 6, {{&C::VoiceItem, 2}}, {"us_fo_before_takeoff_checklist_complete"},
     {{&C::VoiceItem, 0}, {&C::BeforeTakeoffChecklistDone, 1}}, 7},
    {"landing checklist", "landing checklist", 14, {}, {"us_fo_engine_start_switches"},
     {{&C::VoiceItem, 1}, {&C::LandingCalloutsArmed, 1}}, 14},
    {"speed brake not armed", "armed", 14, {{&C::VoiceItem, 2}},
     {"us_fo_you_might_want_to_check_that_again", "us_fo_landing_gear"}, {{&C::VoiceItem, 3}}, 14},
    {"landing flaps awaited", "down", 14, {{&C::VoiceItem, 3}}, {"us_fo_standing_by_for_the_flaps"},
     {{&C::VoiceItem, 4}, {&C::LandingFlapsAwaited, 1}}, 14,
     {{sdk::StateWord3056, 1}, {sdk::LandingFlaps, 30}, {sdk::FlapLeverPosition, 3}}},
    {"landing flaps set", "down", 14, {{&C::VoiceItem, 3}}, {"us_fo_flaps"}, {{&C::VoiceItem, 4}}, 14,
     {{sdk::StateWord3056, 1}, {sdk::LandingFlaps, 30}, {sdk::FlapLeverPosition, 7}}},
    {"landing complete", "flaps thirty green light", 14, {{&C::VoiceItem, 4}}, {"us_fo_landing_checklist_complete"},
     {{&C::VoiceItem, 5}}, 14},
    {"next before the landing checklist completes it", "next", 14, {}, {"us_fo_landing_checklist_complete"},
     {{&C::VoiceItem, 1}}, 14},
    {"cleared for a touch and go", "cleared", 14, {{&C::ApproachTypeOption, 6}},
     {"us_fo_no_brakes_no_reverse_touch_and_go"}, {}, 14},
    // Shutdown checklist.
    {"flaps not up at shutdown", "up", 18, {{&C::VoiceItem, 4}, {&C::Token329, 2}},
     {"us_fo_are_you_positive", "us_fo_parking_brake"}, {{&C::VoiceItem, 5}}, 18},
    {"shutdown complete", "off", 18, {{&C::VoiceItem, 7}}, {"us_fo_shutdown_checklist_complete"}, {{&C::VoiceItem, 0}},
     19},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Googletest builds a new fixture object for each row, so rows can be added, removed or reordered
// without regard to their neighbours.
class DispatcherTest : public VoiceFixture, public ::testing::WithParamInterface<Case> {};

// Sets up the phase, the words and the aircraft data, says the phrase once, and then compares
// everything the dispatcher can answer with: cues, phase, words, requests, the sent command and
// the pushback state. The checks do not stop at the first difference, so one run shows all that a
// row got wrong.
TEST_P(DispatcherTest, RepliesAndSetsTheWords) {
  const Case& c = GetParam();
  state.CrewPhase = c.phase;
  for (const Setting& setting : c.before) state.*setting.word = setting.value;
  for (const SdkSetting& setting : c.aircraft) setField(setting.field, setting.value);

  voice::dispatchPhrase(state, c.phrase);

  // Whole lists are compared, so an extra cue or a changed order fails as well as a missing one.
  EXPECT_EQ(takeCues(), c.cues);
  EXPECT_EQ(state.CrewPhase, c.phaseAfter);
  for (const Setting& setting : c.after) EXPECT_EQ(state.*setting.word, setting.value) << "a word after the phrase";
  // All requests are looked at, not just the wanted one, so a phrase that raises a neighbouring
  // request as well is noticed. The enumerator's value is the index into the request array, which
  // is how the wanted command is found.
  for (std::size_t i = 0; i < voice::kFoCommandCount; ++i) {
    bool wanted = c.request && static_cast<std::size_t>(*c.request) == i;
    EXPECT_EQ(state.FoCommandRequests[i], wanted ? 1 : 0) << "request " << i;
  }
  EXPECT_EQ(sentCommand(), c.sentCommand);
  // Exact comparison is enough here, as the expected values 0, 1 and 8 have exact float forms.
  if (c.pushbackAfter) {
    EXPECT_EQ(state.PushbackState, *c.pushbackAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Phrases, DispatcherTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Test names may hold letters, digits and underscores only, so every
                           // other character becomes an underscore: "gear up in the air" runs as
                           // "gear_up_in_the_air". Row names must still differ after this change,
                           // since googletest refuses two tests of the same name.
                           std::string name;
                           // The cast is needed because `isalnum` is undefined for negative
                           // values, which a plain char can have.
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// The table compares cue names only, so this test covers where a reply is heard from and how loud.
// The cabin's boarding answer goes to the effects stream at 5, a ground crew reply to the crew
// stream at 8.
TEST_F(VoiceFixture, RepliesComeFromTheirSpeakersPlaces) {
  // The same state as in the table's "boarding answer" row, where "yes" is taken as the reply to
  // the cabin.
  state.CabinState = 5;
  voice::dispatchPhrase(state, "yes");
  // The host's list holds other operations besides queueing, so the last entry must be a queued
  // cue before its stream and volume mean anything.
  ASSERT_EQ(host.audio.back().op, "queue");
  EXPECT_EQ(host.audio.back().stream, kEffectsStream) << "the cabin answers from the ramp";
  EXPECT_FLOAT_EQ(host.audio.back().volume, 5.0f);
  state.CrewPhase = 3;
  voice::dispatchPhrase(state, "we are ready for pushback");
  EXPECT_EQ(host.audio.back().stream, kCrewStream);
  EXPECT_EQ(host.audio.back().name, "us_startcrew_release_brakes");
  EXPECT_FLOAT_EQ(host.audio.back().volume, 8.0f) << "the ground crew at its fixed volume";
}

// A request is a flag, not a count: said twice, the phrase leaves it at 1 but is answered both
// times. Starting engine two differs, as `EngineTwoStartFlag` lets that request be raised only
// once.
TEST_F(VoiceFixture, ARaisedRequestIsRaisedAgainByTheSamePhrase) {
  state.OnGround = 0;
  state.CrewPhase = 12;
  voice::dispatchPhrase(state, "select packs off");
  voice::dispatchPhrase(state, "select packs off");
  EXPECT_EQ(state.FoCommandRequests[static_cast<std::size_t>(FoCommand::PacksOff)], 1);
  EXPECT_EQ(takeCues(), (std::vector<std::string>{"us_fo_packs_off", "us_fo_packs_off"}));
}

// Before the first challenge there is nothing to repeat: the checklist and the
// single-command phases still take their calls.
TEST_F(VoiceFixture, RepeatLastBeforeAnyChallengeIsForgotten) {
  // Phase 0 runs a checklist and phase 1 waits for a single command. The state carries over from
  // one pass to the next and on to the lines below, which therefore begin in phase 1.
  for (int phase : {0, 1}) {
    SCOPED_TRACE(phase);
    state.CrewPhase = phase;
    voice::dispatchPhrase(state, "repeat last");
    // During a checklist, "repeat last" steps the item back by one, from 3 to 2 in the table. At 0
    // there is no earlier item, so the number must stay where it is.
    EXPECT_EQ(state.VoiceItem, 0);
    // An armed repeat would use up the next phrase, whatever it was, to replay a challenge. The
    // procedure call below would then be lost.
    EXPECT_EQ(state.RepeatArmed, 0);
  }
  voice::dispatchPhrase(state, "before start procedure");
  EXPECT_EQ(state.CrewPhase, 2);
  // A single cue also shows that neither "repeat last" was answered aloud.
  EXPECT_EQ(takeCues(), std::vector<std::string>{"us_fo_check"});
}

}  // namespace
}  // namespace voice_tests
