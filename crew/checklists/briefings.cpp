/*
 * Turns the option words in the checklist state into panel texts and into spoken briefings. One
 * table ties each panel row to its word, range and texts, and the row functions read or step the
 * word through it. A second set of tables maps the same words to cues; `speakBriefing` walks a
 * list of sentences, resolves each to a cue and queues the result as one read-out. Both sets give
 * meaning to the same numbers, so a value added or moved in one must be changed in the other as
 * well. The brief buttons reach this through request words that `queuePendingBriefings` takes and
 * clears.
 */
#include "crew/checklists/briefings.h"

#include <algorithm>

#include "audio/cue_line.h"
#include "audio/cue_names.h"
#include "crew/crew_rules.h"
#include "frame/crew_state.h"

namespace crew {
namespace {

using S = ChecklistState;
using OptionWord = Relaxed<int> ChecklistState::*;

// clang-format off
constexpr BriefOption kBriefOptions[] = {
    {1, &S::DepartureProfileOption, 0, 1, {"1", "2"}},
    {2, &S::DepartureRouteOption, 0, 1, {"SID", "VECTORS"}},
    {3, &S::TakeoffFlapsBriefOption, 0, 4, {"1", "5", "10", "15", "25"}},
    {4, &S::RunwayConditionOption, 0, 3, {"DRY", "WET", "CONTAM -CLD PROC (N)", "CONTAM -CLD PROC (Y)"}},
    {5, &S::AntiIceOption, 0, 2, {"NOT REQ", "EAI", "EAI AND WAI"}},
    {6, &S::TakeoffBleedsOption, -1, 1, {"OFF - UNPRESS", "OFF", "ON"}},
    {7, &S::ArrivalRouteOption, 0, 1, {"VECTORS", "STAR"}},
    {8, &S::ApproachTypeOption, 0, 6, {"ILS", "VISUAL", "MONITORED ILS", "VOR", "NDB", "RNAV", "CIRCUIT TRAINING"}},
    {9, &S::LandingRunwayConditionOption, 0, 3, {"DRY", "WET", "CONTAM -CLD PROC (N)", "CONTAM -CLD PROC (Y)"}},
    {10, &S::LandingAntiIceOption, 0, 1, {"NOT REQ", "REQUIRED"}},
    {11, &S::LandingFlapsOption, 0, 2, {"30", "40", "15"}},
    {12, &S::AutobrakeOption, 0, 4, {"OFF - MAN BRKG", "1", "2", "3", "MAX"}},
    {13, &S::LandingBleedsOption, -1, 1, {"OFF - UNPRESS", "OFF", "ON"}},
};
// clang-format on
static_assert(std::size(kBriefOptions) == kBriefOptionRows);

// A panel row number counted from 1, not an array index. It has to follow the autobrake entry if
// the rows are ever reordered.
constexpr int kAutobrakeRow = 12;

// Finds the entry by position: row 1 is element 0, row 13 is element 12, and 0 or 14 gives null.
// The entry's own `row` member is not consulted, so the table must stay in row order without gaps;
// the static_assert checks only the number of entries.
const BriefOption* optionRow(int row) {
  if (row < 1 || row > kBriefOptionRows) return nullptr;
  return &kBriefOptions[row - 1];
}

// One sentence: a fixed cue, or the cue for the current value of an option.
struct OptionCue {
  int value;
  const char* cue;
};
enum class Role { Captain, FirstOfficer };
// Holds either a fixed cue or an option with its cue list. `sentenceCue` tests `fixed` first and
// otherwise follows `option`, so a sentence without a fixed cue must name an option.
struct Sentence {
  Role who;
  const char* fixed = nullptr;
  OptionWord option = nullptr;
  // Only a view: the lists it points at are namespace-scope arrays, which outlive every sentence.
  std::span<const OptionCue> cues{};
  std::span<const OptionCue> headsetCues{};  // when the wording differs on the headset
};

constexpr OptionCue kProfileCues[] = {{0, cues::capt_using_vnap_a_profile}, {1, cues::capt_using_vnap_b_profile}};
constexpr OptionCue kDepartureRouteCues[] = {{0, cues::capt_the_departure_will_be_an_atc_assigned_sid},
                                             {1, cues::capt_the_departure_will_be_by_atc_vectors}};
// clang-format off
constexpr OptionCue kTakeoffFlapsCues[] = {
    {0, cues::capt_we_will_use_flaps_1_for_takeoff},  {1, cues::capt_we_will_use_flaps_5_for_takeoff},
    {2, cues::capt_we_will_use_flaps_10_for_takeoff}, {3, cues::capt_we_will_use_flaps_15_for_takeoff},
    {4, cues::capt_we_will_use_flaps_25_for_takeoff},
};
// clang-format on
// clang-format off
constexpr OptionCue kRunwayConditionCues[] = {
    {0, cues::capt_runway_condition_is_dry},
    {1, cues::capt_runway_condition_is_wet},
    {2, cues::capt_runway_condition_is_contiminated},
    {3, cues::capt_dep_runway_cont_see_script},
};
// clang-format on
// clang-format off
constexpr OptionCue kRunwayConditionHeadsetCues[] = {
    {0, cues::capt_departure_runway_condition_is_dry},
    {1, cues::capt_departure_runway_condition_is_wet},
    {2, cues::capt_departure_runway_condition_is_contiminated},
    {3, cues::capt_dep_runway_cont_see_script},
};
// clang-format on
// clang-format off
constexpr OptionCue kAntiIceCues[] = {
    {0, cues::capt_as_for_anti_ice__its_not_required},
    {1, cues::capt_as_for_anti_ice__engine_anti_ice_is_required},
    {2, cues::capt_as_for_anti_ice__eai_wai},
};
// clang-format on
// clang-format off
constexpr OptionCue kTakeoffBleedsCues[] = {
    {-1, cues::capt_engine_bleeds_unpressure_to},
    {0, cues::capt_engine_bleeds_will_be_off},
    {1, cues::capt_engine_bleeds_will_be_on},
};
// clang-format on
constexpr OptionCue kArrivalRouteCues[] = {{0, cues::capt_okay__we_will_be_arriving_by_atc_vectors},
                                           {1, cues::capt_okay__we_will_be_arriving_by_the_atc_assigned_star}};
// clang-format off
constexpr OptionCue kApproachTypeCues[] = {
    {0, cues::capt_as_for_the_approach__ils},    {1, cues::capt_as_for_the_approach__visual},
    {2, cues::capt_as_for_the_approach__mon_ils}, {3, cues::capt_as_for_the_approach__vor},
    {4, cues::capt_as_for_the_approach__ndb},    {5, cues::capt_as_for_the_approach__rnav},
    {6, cues::capt_as_for_the_approach__circuits},
};
// clang-format on
// clang-format off
constexpr OptionCue kLandingRunwayCues[] = {
    {0, cues::capt_landing_runway_condition_is_dry},
    {1, cues::capt_landing_runway_condition_is_wet},
    {2, cues::capt_landing_runway_condition_is_contiminated},
    {3, cues::capt_landing_runway_condition_is_contiminated},
};
// clang-format on
constexpr OptionCue kLandingAntiIceCues[] = {{0, cues::capt_anti_ice_is_not_required},
                                             {1, cues::capt_anti_ice_will_be_required}};
// The values are positions in the list, not degrees or an ascending order: 0 is flaps 30, 1 is 40
// and 2 is 15, so an up step from 40 arrives at 15.
constexpr OptionCue kLandingFlapsCues[] = {
    {0, cues::capt_landing_flap_will_be_30}, {1, cues::capt_landing_flap_will_be_40}, {2, cues::capt_landing_flap_will_be_15}};
// clang-format off
constexpr OptionCue kAutobrakeCues[] = {
    {0, cues::capt_autobrake__we_will_leave_it_off_for_manual_braking},
    {1, cues::capt_autobrake__we_will_use_level_1},
    {2, cues::capt_autobrake__we_will_use_level_2},
    {3, cues::capt_autobrake__we_will_use_level_3},
    {4, cues::capt_autobrake__we_will_use_max},
};
// clang-format on
// clang-format off
constexpr OptionCue kLandingBleedsCues[] = {
    {-1, cues::capt_engine_bleeds_unpressure_ldg},
    {0, cues::capt_engine_bleeds_will_be_off},
    {1, cues::capt_engine_bleeds_will_be_on},
};
// clang-format on

constexpr Sentence captainSays(const char* cue) { return {Role::Captain, cue}; }
constexpr Sentence foSays(const char* cue) { return {Role::FirstOfficer, cue}; }
// Leaving out `headsetCues` means the same wording is used on the headset; in the briefings here
// only the departure runway condition passes a second list.
constexpr Sentence captainOn(OptionWord option, std::span<const OptionCue> cues,
                             std::span<const OptionCue> headsetCues = {}) {
  return {Role::Captain, nullptr, option, cues, headsetCues};
}

// clang-format off
constexpr Sentence kDepartureBriefing[] = {
    captainSays(cues::capt_are_you_ready_for_the_departure_brief),
    foSays(cues::fo_i_am_ready_for_the_brief),
    captainSays(cues::capt_okay__we_have_no_mel_issues_today),
    captainSays(cues::capt_i_will_be_the_pilot_flying),
    captainSays(cues::capt_it_will_be_a_standard_takeoff),
    captainOn(&S::DepartureProfileOption, kProfileCues),
    captainOn(&S::DepartureRouteOption, kDepartureRouteCues),
    captainOn(&S::TakeoffFlapsBriefOption, kTakeoffFlapsCues),
    captainOn(&S::RunwayConditionOption, kRunwayConditionCues, kRunwayConditionHeadsetCues),
    captainOn(&S::AntiIceOption, kAntiIceCues),
    captainOn(&S::TakeoffBleedsOption, kTakeoffBleedsCues),
    captainSays(cues::capt_take_off_safety_brief_see_script),
    captainSays(cues::capt_any_questions),
    foSays(cues::fo_no_questions),
    captainSays(cues::capt_departure_brief_complete),
};
// clang-format on

// clang-format off
constexpr Sentence kApproachBriefing[] = {
    captainSays(cues::capt_are_you_ready_for_the_approach_brief),
    foSays(cues::fo_i_am_ready_for_the_brief),
    captainOn(&S::ArrivalRouteOption, kArrivalRouteCues),
    captainOn(&S::ApproachTypeOption, kApproachTypeCues),
    captainOn(&S::LandingRunwayConditionOption, kLandingRunwayCues),
    captainOn(&S::LandingAntiIceOption, kLandingAntiIceCues),
    captainOn(&S::LandingFlapsOption, kLandingFlapsCues),
    captainOn(&S::AutobrakeOption, kAutobrakeCues),
    captainOn(&S::LandingBleedsOption, kLandingBleedsCues),
    captainSays(cues::capt_any_questions),
    foSays(cues::fo_no_questions),
    captainSays(cues::capt_approach_brief_complete),
};
// clang-format on

static_assert(std::max(std::size(kDepartureBriefing), std::size(kApproachBriefing)) <= audio::ReadOut::kCapacity);

// Resolves a sentence against the state at the moment of the call, so a briefing speaks the
// options as they stand when it is queued.
const char* sentenceCue(const CrewState& state, const Sentence& sentence) {
  if (sentence.fixed) return sentence.fixed;
  // The headset list replaces the normal one as a whole, so it must cover every value itself; a
  // value missing from it is not looked up in `cues`.
  std::span<const OptionCue> cues =
      state.HeadsetMode == 1 && !sentence.headsetCues.empty() ? sentence.headsetCues : sentence.cues;
  int value = state.*sentence.option;
  // Searches by value instead of indexing, because the bleeds options start at -1: that value
  // matches the first entry of the list, the unpressurised cue.
  for (const OptionCue& cue : cues)
    if (cue.value == value) return cue.cue;
  return nullptr;
}

// An option value outside its list leaves that sentence out.
void speakBriefing(const CrewState& state, std::span<const Sentence> sentences) {
  // Each sentence adds at most one cue, so the static_assert on the longer briefing, 15 sentences,
  // is enough to keep the read-out within its capacity.
  audio::ReadOut briefing(state);
  for (const Sentence& sentence : sentences) {
    const char* cue = sentenceCue(state, sentence);
    if (!cue) continue;
    briefing.add(sentence.who == Role::Captain ? audio::captain(cue) : audio::fo(cue));
  }
  briefing.queue();
}

}  // namespace

std::span<const BriefOption> briefOptions() { return kBriefOptions; }

const char* briefOptionText(const CrewState& state, int row) {
  const BriefOption* option = optionRow(row);
  if (!option) return nullptr;
  int value = state.*option->word;
  // This check must come before the subscript below: `texts` has seven slots for every row, and a
  // shorter row leaves its remaining slots null.
  if (value < option->first || value > option->last) return nullptr;
  // The rules' text replaces only the panel wording of value 0; the spoken cue still comes from
  // `kAutobrakeCues`.
  if (row == kAutobrakeRow && value == option->first && state.Rules->lowestAutobrakeText)
    return state.Rules->lowestAutobrakeText;
  // Shifts the value so that `first` lands on slot 0. For the takeoff bleeds, -1 gives slot 0,
  // "OFF - UNPRESS", and 1 gives slot 2, "ON".
  return option->texts[static_cast<std::size_t>(value - option->first)];
}

// Only the sign of `direction` counts, and zero steps up like a positive number. A row outside
// 1..13 changes nothing.
void stepBriefOption(CrewState& state, int row, int direction) {
  const BriefOption* option = optionRow(row);
  if (!option) return;
  Relaxed<int>& word = state.*option->word;
  // Clamping after the step holds the ends and also pulls a stray value back into range: an
  // autobrake word of 9 stepped down becomes 8, then 4. The read and the write are separate
  // operations, so this relies on one thread doing the stepping.
  word = std::clamp(word + (direction < 0 ? -1 : 1), option->first, option->last);
}

void speakDepartureBriefing(const CrewState& state) { speakBriefing(state, kDepartureBriefing); }
void speakApproachBriefing(const CrewState& state) { speakBriefing(state, kApproachBriefing); }

// Only the value 1 counts as a request. Each word is cleared before its briefing is built, so one
// press queues one briefing; with both set, the departure read-out is queued ahead of the approach
// one in the same call.
void queuePendingBriefings(CrewState& state) {
  if (state.DepartureBriefRequest == 1) {
    state.DepartureBriefRequest = 0;
    speakDepartureBriefing(state);
  }
  if (state.ApproachBriefRequest == 1) {
    state.ApproachBriefRequest = 0;
    speakApproachBriefing(state);
  }
}

}  // namespace crew
