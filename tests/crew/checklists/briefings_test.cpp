/*
 * Checks what the crew says in the departure and approach briefings, and the option panel whose
 * values choose those sentences. The briefing tests write option words into the shared state, run
 * a briefing and take back the queued cue names in order. The option tests work on the same kind
 * of words through the panel's row table, checking the text of a value and the limits of stepping.
 * Value tables drive the sentence and text checks, while plain tests cover speaker placement,
 * pending requests, missing audio and the row ends.
 */
#include "crew/checklists/briefings.h"

#include <ostream>
#include <string>
#include <vector>

#include "crew_fixture.h"

namespace checklist_tests {
namespace {

using Cues = std::vector<std::string>;
using Option = Relaxed<int> crew::ChecklistState::*;
using S = crew::ChecklistState;

// Speaks one briefing and hands back its cues. Taking the cues empties the record, so one test can
// run several briefings and compare each alone.
class BriefingTest : public CrewFixture {
 protected:
  Cues departure() {
    crew::speakDepartureBriefing(state);
    return takeCues();
  }
  Cues approach() {
    crew::speakApproachBriefing(state);
    return takeCues();
  }
};

// The expected names follow from the start options: bleeds start at 1, which gives "will be on",
// and the other options give their value 0 sentences. Changing a start value therefore changes
// this list. Names are compared whole, commas and spelling included.
TEST_F(BriefingTest, DepartureBriefingWithTheStartOptionsIsOneList) {
  EXPECT_EQ(departure(), (Cues{
                             "us_capt_are_you_ready_for_the_departure_brief",
                             "us_fo_i_am_ready_for_the_brief",
                             "us_capt_okay,_we_have_no_mel_issues_today",
                             "us_capt_i_will_be_the_pilot_flying",
                             "us_capt_it_will_be_a_standard_takeoff",
                             "us_capt_using_vnap_a_profile",
                             "us_capt_the_departure_will_be_an_atc_assigned_sid",
                             "us_capt_we_will_use_flaps_1_for_takeoff",
                             "us_capt_runway_condition_is_dry",
                             "us_capt_as_for_anti_ice,_its_not_required",
                             "us_capt_engine_bleeds_will_be_on",
                             "us_capt_take_off_safety_brief_see_script",
                             "us_capt_any_questions",
                             "us_fo_no_questions",
                             "us_capt_departure_brief_complete",
                         }));
  // The cues were already taken by departure(), so this count is kept apart from them. It shows
  // that the fifteen cues went out as one list and not as fifteen separate calls.
  EXPECT_EQ(listsQueued(), 1);
}

// The approach briefing has its own runway, anti-ice and bleeds options, separate from the
// departure ones, and comes to 12 sentences with the start values.
TEST_F(BriefingTest, ApproachBriefingWithTheStartOptions) {
  EXPECT_EQ(approach(), (Cues{
                            "us_capt_are_you_ready_for_the_approach_brief",
                            "us_fo_i_am_ready_for_the_brief",
                            "us_capt_okay,_we_will_be_arriving_by_atc_vectors",
                            "us_capt_as_for_the_approach,_ils",
                            "us_capt_landing_runway_condition_is_dry",
                            "us_capt_anti_ice_is_not_required",
                            "us_capt_landing_flap_will_be_30",
                            "us_capt_autobrake,_we_will_leave_it_off_for_manual_braking",
                            "us_capt_engine_bleeds_will_be_on",
                            "us_capt_any_questions",
                            "us_fo_no_questions",
                            "us_capt_approach_brief_complete",
                        }));
  EXPECT_EQ(listsQueued(), 1);
}

// Looks at the recorded calls instead of the names, so it speaks the briefing directly and does
// not take the cues first.
TEST_F(BriefingTest, SpeakersArePlacedOnTheCrewStream) {
  crew::speakApproachBriefing(state);
  // Stops the test here if calls are missing, because the lines below index into the list.
  ASSERT_EQ(cueCalls().size(), 12u);
  for (const CueCall& call : cueCalls()) {
    EXPECT_EQ(call.op, "list");
    EXPECT_EQ(call.stream, kCrewStream);
    EXPECT_FLOAT_EQ(call.volume, 5.0f);
  }
  // The captain sits at 45 degrees on a circle of radius 6: 6 / sqrt(2) = 4.2426. The first
  // officer, who speaks the second cue, sits at x = 6, z = 0.
  EXPECT_NEAR(cueCalls()[0].z, 4.2426f, 1e-3);
  EXPECT_NEAR(cueCalls()[1].x, 6.0f, 1e-3);
  EXPECT_NEAR(cueCalls()[1].z, 0.0f, 1e-3);
  // Without this, index 1 would still be the first officer's cue from the first briefing, placed
  // before the headset setting changed.
  clearAudio();
  state.HeadsetMode = 1;
  crew::speakApproachBriefing(state);
  // Headset mode moves the first officer forward from z = 0 to the same z as the captain.
  EXPECT_NEAR(cueCalls()[1].z, 4.2426f, 1e-3);
}

// One option value and the sentence it must give. The index counts from zero within the whole
// briefing, and the cue is written without its accent prefix.
struct SentenceCase {
  Option option;
  int value;
  int headset;
  bool departure;
  std::size_t index;  // position in the briefing
  const char* cue;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, where the member
// pointer would otherwise show up as raw bytes.
void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.cue << " for value " << c.value; }

// Takes the parameter through WithParamInterface because BriefingTest already brings in the test
// base class.
class SentenceTest : public BriefingTest, public ::testing::WithParamInterface<SentenceCase> {};

// Sets one option, speaks the briefing and checks a single position. For example,
// DepartureRouteOption 1 must put "us_capt_the_departure_will_be_by_atc_vectors" at index 6.
TEST_P(SentenceTest, OptionValueGivesItsSentence) {
  const SentenceCase& c = GetParam();
  // The member access in c.option binds tighter than the pointer-to-member operator, so this
  // writes the state word that the row points to.
  state.*c.option = c.value;
  state.HeadsetMode = c.headset;
  Cues cues = c.departure ? departure() : approach();
  // A listed value swaps one sentence for another, so the length stays at 15 or 12. It also guards
  // the index below.
  ASSERT_EQ(cues.size(), c.departure ? 15u : 12u);
  EXPECT_EQ(cues[c.index], std::string("us") + c.cue);
}

// Headset mode changes the wording for runway conditions 0 to 2, which then say "departure
// runway", while condition 3 keeps the same cue in both modes. The bleeds values start at -1, not
// 0.
INSTANTIATE_TEST_SUITE_P(
    Departure, SentenceTest,
    ::testing::Values(
        SentenceCase{&S::DepartureProfileOption, 0, 0, true, 5, "_capt_using_vnap_a_profile"},
        SentenceCase{&S::DepartureProfileOption, 1, 0, true, 5, "_capt_using_vnap_b_profile"},
        SentenceCase{&S::DepartureRouteOption, 0, 0, true, 6, "_capt_the_departure_will_be_an_atc_assigned_sid"},
        SentenceCase{&S::DepartureRouteOption, 1, 0, true, 6, "_capt_the_departure_will_be_by_atc_vectors"},
        SentenceCase{&S::TakeoffFlapsBriefOption, 0, 0, true, 7, "_capt_we_will_use_flaps_1_for_takeoff"},
        SentenceCase{&S::TakeoffFlapsBriefOption, 1, 0, true, 7, "_capt_we_will_use_flaps_5_for_takeoff"},
        SentenceCase{&S::TakeoffFlapsBriefOption, 2, 0, true, 7, "_capt_we_will_use_flaps_10_for_takeoff"},
        SentenceCase{&S::TakeoffFlapsBriefOption, 3, 0, true, 7, "_capt_we_will_use_flaps_15_for_takeoff"},
        SentenceCase{&S::TakeoffFlapsBriefOption, 4, 0, true, 7, "_capt_we_will_use_flaps_25_for_takeoff"},
        SentenceCase{&S::RunwayConditionOption, 0, 0, true, 8, "_capt_runway_condition_is_dry"},
        SentenceCase{&S::RunwayConditionOption, 1, 0, true, 8, "_capt_runway_condition_is_wet"},
        SentenceCase{&S::RunwayConditionOption, 2, 0, true, 8, "_capt_runway_condition_is_contiminated"},
        SentenceCase{&S::RunwayConditionOption, 3, 0, true, 8, "_capt_dep_runway_cont_see_script"},
        SentenceCase{&S::RunwayConditionOption, 0, 1, true, 8, "_capt_departure_runway_condition_is_dry"},
        SentenceCase{&S::RunwayConditionOption, 1, 1, true, 8, "_capt_departure_runway_condition_is_wet"},
        SentenceCase{&S::RunwayConditionOption, 2, 1, true, 8, "_capt_departure_runway_condition_is_contiminated"},
        SentenceCase{&S::RunwayConditionOption, 3, 1, true, 8, "_capt_dep_runway_cont_see_script"},
        SentenceCase{&S::AntiIceOption, 0, 0, true, 9, "_capt_as_for_anti_ice,_its_not_required"},
        SentenceCase{&S::AntiIceOption, 1, 0, true, 9, "_capt_as_for_anti_ice,_engine_anti_ice_is_required"},
        SentenceCase{&S::AntiIceOption, 2, 0, true, 9, "_capt_as_for_anti_ice,_eai_wai"},
        SentenceCase{&S::TakeoffBleedsOption, -1, 0, true, 10, "_capt_engine_bleeds_unpressure_to"},
        SentenceCase{&S::TakeoffBleedsOption, 0, 0, true, 10, "_capt_engine_bleeds_will_be_off"},
        SentenceCase{&S::TakeoffBleedsOption, 1, 0, true, 10, "_capt_engine_bleeds_will_be_on"}));

// Two lists here are easy to misread. Landing runway conditions 2 and 3 share one sentence, and
// landing flaps run 30, 40, 15 for values 0, 1, 2, so the value does not rise with the flap
// setting.
INSTANTIATE_TEST_SUITE_P(
    Approach, SentenceTest,
    ::testing::Values(
        SentenceCase{&S::ArrivalRouteOption, 0, 0, false, 2, "_capt_okay,_we_will_be_arriving_by_atc_vectors"},
        SentenceCase{&S::ArrivalRouteOption, 1, 0, false, 2,
                     "_capt_okay,_we_will_be_arriving_by_the_atc_assigned_star"},
        SentenceCase{&S::ApproachTypeOption, 0, 0, false, 3, "_capt_as_for_the_approach,_ils"},
        SentenceCase{&S::ApproachTypeOption, 1, 0, false, 3, "_capt_as_for_the_approach,_visual"},
        SentenceCase{&S::ApproachTypeOption, 2, 0, false, 3, "_capt_as_for_the_approach,_mon_ils"},
        SentenceCase{&S::ApproachTypeOption, 3, 0, false, 3, "_capt_as_for_the_approach,_vor"},
        SentenceCase{&S::ApproachTypeOption, 4, 0, false, 3, "_capt_as_for_the_approach,_ndb"},
        SentenceCase{&S::ApproachTypeOption, 5, 0, false, 3, "_capt_as_for_the_approach,_rnav"},
        SentenceCase{&S::ApproachTypeOption, 6, 0, false, 3, "_capt_as_for_the_approach,_circuits"},
        SentenceCase{&S::LandingRunwayConditionOption, 0, 0, false, 4, "_capt_landing_runway_condition_is_dry"},
        SentenceCase{&S::LandingRunwayConditionOption, 1, 0, false, 4, "_capt_landing_runway_condition_is_wet"},
        SentenceCase{&S::LandingRunwayConditionOption, 2, 0, false, 4,
                     "_capt_landing_runway_condition_is_contiminated"},
        SentenceCase{&S::LandingRunwayConditionOption, 3, 1, false, 4,
                     "_capt_landing_runway_condition_is_contiminated"},
        SentenceCase{&S::LandingAntiIceOption, 0, 0, false, 5, "_capt_anti_ice_is_not_required"},
        SentenceCase{&S::LandingAntiIceOption, 1, 0, false, 5, "_capt_anti_ice_will_be_required"},
        SentenceCase{&S::LandingFlapsOption, 0, 0, false, 6, "_capt_landing_flap_will_be_30"},
        SentenceCase{&S::LandingFlapsOption, 1, 0, false, 6, "_capt_landing_flap_will_be_40"},
        SentenceCase{&S::LandingFlapsOption, 2, 0, false, 6, "_capt_landing_flap_will_be_15"},
        SentenceCase{&S::AutobrakeOption, 0, 0, false, 7, "_capt_autobrake,_we_will_leave_it_off_for_manual_braking"},
        SentenceCase{&S::AutobrakeOption, 1, 0, false, 7, "_capt_autobrake,_we_will_use_level_1"},
        SentenceCase{&S::AutobrakeOption, 2, 0, false, 7, "_capt_autobrake,_we_will_use_level_2"},
        SentenceCase{&S::AutobrakeOption, 3, 0, false, 7, "_capt_autobrake,_we_will_use_level_3"},
        SentenceCase{&S::AutobrakeOption, 4, 0, false, 7, "_capt_autobrake,_we_will_use_max"},
        SentenceCase{&S::LandingBleedsOption, -1, 0, false, 8, "_capt_engine_bleeds_unpressure_ldg"},
        SentenceCase{&S::LandingBleedsOption, 0, 0, false, 8, "_capt_engine_bleeds_will_be_off"},
        SentenceCase{&S::LandingBleedsOption, 1, 0, false, 8, "_capt_engine_bleeds_will_be_on"}));

// Approach types run from 0 to 6, so 7 has no sentence. The briefing shrinks from 12 cues to 11
// and the runway sentence moves up from index 4 to index 3; no blank cue is left in the gap.
TEST_F(BriefingTest, ValueOutsideItsListLeavesTheSentenceOut) {
  state.ApproachTypeOption = 7;
  Cues cues = approach();
  ASSERT_EQ(cues.size(), 11u);
  EXPECT_EQ(cues[3], "us_capt_landing_runway_condition_is_dry");
}

// With both requests pending, one call speaks both briefings as two lists: 15 + 12 = 27 cues, so
// the approach briefing begins at index 15.
TEST_F(BriefingTest, PendingBriefingsAreQueuedDepartureFirstAndCleared) {
  state.DepartureBriefRequest = 1;
  state.ApproachBriefRequest = 1;
  crew::queuePendingBriefings(state);
  Cues cues = takeCues();
  ASSERT_EQ(cues.size(), 27u);
  EXPECT_EQ(cues.front(), "us_capt_are_you_ready_for_the_departure_brief");
  EXPECT_EQ(cues[15], "us_capt_are_you_ready_for_the_approach_brief");
  EXPECT_EQ(listsQueued(), 2);
  EXPECT_EQ(state.DepartureBriefRequest, 0);
  EXPECT_EQ(state.ApproachBriefRequest, 0);
  // The requests were cleared by the first call, so a second call must stay silent instead of
  // repeating the briefings.
  crew::queuePendingBriefings(state);
  EXPECT_TRUE(takeCues().empty());
}

// A request made while there is no audio is used up and not kept, so it does not remain pending
// for a later call.
TEST_F(BriefingTest, WithoutAudioTheRequestIsStillCleared) {
  // Replaces the first audio table with a default-constructed one, which leaves the briefing
  // nothing to speak through.
  state.Audio.Tables.front() = audio::AudioEngine{};
  state.ApproachBriefRequest = 1;
  crew::queuePendingBriefings(state);
  EXPECT_EQ(state.ApproachBriefRequest, 0);
  EXPECT_TRUE(takeCues().empty());
}

// ---- options ---------------------------------------------------------------

class BriefOptionTest : public CrewFixture {};

// Rows are numbered from 1, as on the panel. A null text means that the value has no entry in its
// row.
struct OptionTextCase {
  int row;
  int value;
  const char* text;  // null: nothing drawn
};
void PrintTo(const OptionTextCase& c, std::ostream* out) { *out << "row " << c.row << " value " << c.value; }

class OptionTextTest : public CrewFixture, public ::testing::WithParamInterface<OptionTextCase> {};

// Writes the value straight into the row's word, bypassing the stepping limits, so that values
// outside the row can be tried as well.
TEST_P(OptionTextTest, PanelTextOfEachValue) {
  const OptionTextCase& c = GetParam();
  // Row numbers start at 1 and the table index at 0, so row 12 is entry 11. This relies on the
  // table being kept in row order.
  state.*crew::briefOptions()[static_cast<std::size_t>(c.row - 1)].word = c.value;
  const char* text = crew::briefOptionText(state, c.row);
  if (c.text) {
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.text);
  } else {
    EXPECT_EQ(text, nullptr);
  }
}

// Samples each row at least once. The null cases lie just outside a range: row 1 holds 0 and 1, so
// 2 is empty, and row 6 starts at -1, so -2 is empty.
INSTANTIATE_TEST_SUITE_P(Rows, OptionTextTest,
                         ::testing::Values(OptionTextCase{1, 0, "1"}, OptionTextCase{1, 1, "2"},
                                           OptionTextCase{1, 2, nullptr}, OptionTextCase{2, 1, "VECTORS"},
                                           OptionTextCase{3, 4, "25"}, OptionTextCase{4, 3, "CONTAM -CLD PROC (Y)"},
                                           OptionTextCase{5, 2, "EAI AND WAI"}, OptionTextCase{6, -1, "OFF - UNPRESS"},
                                           OptionTextCase{6, 1, "ON"}, OptionTextCase{6, -2, nullptr},
                                           OptionTextCase{7, 1, "STAR"}, OptionTextCase{8, 6, "CIRCUIT TRAINING"},
                                           OptionTextCase{9, 2, "CONTAM -CLD PROC (N)"},
                                           OptionTextCase{10, 1, "REQUIRED"}, OptionTextCase{11, 2, "15"},
                                           OptionTextCase{12, 0, "OFF - MAN BRKG"}, OptionTextCase{12, 4, "MAX"},
                                           OptionTextCase{13, 0, "OFF"}));

// The panel has rows 1 to 13, so 0 and 14 are the nearest numbers outside it. They must give null
// and not read past the table.
TEST_F(BriefOptionTest, RowsOutsideThePanelHaveNoText) {
  EXPECT_EQ(crew::briefOptionText(state, 0), nullptr);
  EXPECT_EQ(crew::briefOptionText(state, 14), nullptr);
}

// The voice crew shortens the text for value 0 of the autobrake row; value 1 is checked to show
// that the numbered settings still read as plain numbers.
TEST_F(BriefOptionTest, VoiceEditionReadsManualBrakingItsOwnWay) {
  useVoiceCrew();
  EXPECT_STREQ(crew::briefOptionText(state, 12), "OFF - MAN BKG");
  state.AutobrakeOption = 1;
  EXPECT_STREQ(crew::briefOptionText(state, 12), "1");
}

// Ten presses are more than any row has steps, so the word must stop at its end and neither wrap
// nor run on. A bleeds row, for instance, goes 1, 0, -1 and then stays at -1.
TEST_F(BriefOptionTest, ArrowsStopAtTheEndsOfEachRow) {
  for (const crew::BriefOption& option : crew::briefOptions()) {
    SCOPED_TRACE(option.row);
    for (int i = 0; i < 10; ++i) crew::stepBriefOption(state, option.row, -1);
    EXPECT_EQ(state.*option.word, option.first);
    // One step up from the bottom must move by exactly one, so the extra presses below the end
    // were not stored up.
    crew::stepBriefOption(state, option.row, +1);
    EXPECT_EQ(state.*option.word, option.first + 1);
    for (int i = 0; i < 10; ++i) crew::stepBriefOption(state, option.row, +1);
    EXPECT_EQ(state.*option.word, option.last);
  }
  // The loop leaves every row at its last value, which for both bleeds rows must be 1.
  EXPECT_EQ(state.TakeoffBleedsOption, 1);
  EXPECT_EQ(state.LandingBleedsOption, 1);
}

// Nothing is set beforehand, so this checks the start values themselves. A word starting at 0
// would read "OFF" in row 13.
TEST_F(BriefOptionTest, BleedsRowsStartAtOn) {
  EXPECT_STREQ(crew::briefOptionText(state, 6), "ON");
  EXPECT_STREQ(crew::briefOptionText(state, 13), "ON");
}

}  // namespace
}  // namespace checklist_tests
