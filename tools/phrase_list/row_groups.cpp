// Which group of commands a row belongs to: an ordered table of tests on the
// row (what it sets, who answers, what extra work it does); the first that
// holds names the group.
#include <cstring>

#include "crew/vocabulary.h"
#include "frame/crew_state.h"
#include "tools/phrase_list/row_words.h"

namespace phrases {
namespace {

using voice::FoCommand;
using voice::dispatch::Extra;
using voice::dispatch::Row;
using voice::dispatch::Test;
using voice::dispatch::Voice;
using voice::dispatch::Word;
using C = CrewState;

// The kinds of test a rule can make. The sign decides which of the rule's operands signHolds
// reads.
enum class Sign : uint8_t {
  ExtraIs,
  Sets,
  ReplyBy,
  ReplyCueStarts,
  WhenWord,
  WhenPhaseIs,
  Airborne,
  Repeats,
  ChangesPhase,
  RequestIn,
  SendsNow
};

// One line of the table. ExtraIs, ReplyBy and WhenPhaseIs keep their value in a as a plain number,
// and RequestIn uses a and b as the ends of a range. Sets and WhenWord use word, ReplyCueStarts
// uses text; operands a sign does not read keep their defaults.
struct Rule {
  Group group;
  Sign sign;
  int a = 0;
  int b = 0;
  Word word = nullptr;
  const char* text = nullptr;
};

constexpr Rule extraIs(Group group, Extra extra) { return {group, Sign::ExtraIs, static_cast<int>(extra)}; }
constexpr Rule sets(Group group, Word word) { return {group, Sign::Sets, 0, 0, word}; }
constexpr Rule replyBy(Group group, Voice who) { return {group, Sign::ReplyBy, static_cast<int>(who)}; }
constexpr Rule whenWord(Group group, Word word) { return {group, Sign::WhenWord, 0, 0, word}; }
// Both ends count, and the range follows the numeric order of FoCommand: an enumerator added
// between first and last joins the group with no change here.
constexpr Rule requestIn(Group group, FoCommand first, FoCommand last) {
  return {group, Sign::RequestIn, static_cast<int>(first), static_cast<int>(last)};
}

// Group::Other has no short name because no rule yields it; groupOf falls back to it.
constexpr Group A = Group::Abnormal, K = Group::CrewControl, F = Group::FlapsAndGear, B = Group::Briefings,
                D = Group::Deice, Cab = Group::Cabin, G = Group::Ground, L = Group::Checklists, P = Group::Autopilot,
                S = Group::Systems;

// clang-format off
constexpr Rule kRules[] = {
    extraIs(A, Extra::RejectedTakeoff), extraIs(A, Extra::GoAround), sets(A, &C::ReTaxiRequest),
    extraIs(K, Extra::RepeatLast), sets(K, &C::ValueCommandCancel),
    sets(F, &C::TaxiFlaps), sets(F, &C::FlapCommand), sets(F, &C::GearUpRequest), sets(F, &C::GearDownRequest),
    sets(B, &C::DepartureBriefDone), sets(B, &C::ApproachBriefReported),
    sets(D, &C::DeiceChecksRequest), sets(D, &C::DeiceSprayRequest), sets(D, &C::DeiceDisconnectRequest),
    {D, Sign::ReplyCueStarts, 0, 0, nullptr, "_di_"},
    replyBy(Cab, Voice::Cabin), replyBy(Cab, Voice::CaptainSeat), whenWord(Cab, &C::CabinState),
    whenWord(Cab, &C::AttendantPresent), whenWord(Cab, &C::DrinksState), whenWord(Cab, &C::MealState),
    extraIs(Cab, Extra::CabinServiceDone),
    replyBy(G, Voice::Ground), sets(G, &C::EngineOneStartRequest), sets(G, &C::EngineTwoStartRequest),
    extraIs(G, Extra::BrakesReleased), extraIs(G, Extra::BrakesSet), extraIs(G, Extra::ClearedToDisconnect),
    whenWord(G, &C::GoAheadAwaited),
    {L, Sign::Repeats}, sets(L, &C::VoiceItem), sets(L, &C::RepeatArmed), {L, Sign::ChangesPhase},
    sets(L, &C::SecuringChecklistRequest), {L, Sign::WhenPhaseIs, crew::phase::kVoiceLanding},
    requestIn(P, FoCommand::ThrustClimb, FoCommand::BankThirty),
    requestIn(P, FoCommand::RawData, FoCommand::DeleteSpeedRestrictions),
    sets(P, &C::HeadingSelectRequest), sets(P, &C::LnavRequest), sets(P, &C::VnavRequest),
    sets(P, &C::LevelChangeRequest), sets(P, &C::FlapsUpSpeedRequest), extraIs(P, Extra::BleedsAfterTakeoff),
    requestIn(S, FoCommand::TaxiLightOn, FoCommand::TaxiLightOn),
    requestIn(S, FoCommand::SeatBeltsOff, FoCommand::ApuBleedOff),
    requestIn(S, FoCommand::WipersOn, FoCommand::ApuOnTheBus),
    sets(S, &C::TaxiLightOffRequest), {S, Sign::SendsNow},
    {P, Sign::Airborne},
};
// clang-format on

bool rowSets(const Row& row, Word word) {
  for (const auto& assign : row.sets)
    if (assign.word == word) return true;
  return false;
}

// True when a single condition of the row meets the whole request. A null word accepts any word,
// and phase counts only for Test::PhaseIs, so callers pass 0 with other tests.
bool rowTests(const Row& row, Test test, Word word, int phase) {
  for (const auto& check : row.when)
    if (check.test == test && (!word || check.word == word) && (test != Test::PhaseIs || check.a == phase)) return true;
  return false;
}

bool signHolds(const Row& row, const Rule& rule) {
  switch (rule.sign) {
    case Sign::ExtraIs: return static_cast<int>(row.extra) == rule.a;
    case Sign::Sets: return rowSets(row, rule.word);
    case Sign::ReplyBy: return static_cast<int>(row.reply.who) == rule.a;
    case Sign::ReplyCueStarts:
      // The null check must come first, since strncmp cannot take a null cue. Only the prefix is
      // compared: for "_di_", the first four characters decide.
      return row.reply.cue && std::strncmp(row.reply.cue, rule.text, std::strlen(rule.text)) == 0;
    // Either form counts, because the group depends on which word the row looks at, not on the
    // value it wants.
    case Sign::WhenWord: return rowTests(row, Test::WordIs, rule.word, 0) || rowTests(row, Test::WordNot, rule.word, 0);
    case Sign::WhenPhaseIs: return rowTests(row, Test::PhaseIs, nullptr, rule.a);
    case Sign::Airborne: return rowTests(row, Test::Airborne, nullptr, 0);
    case Sign::Repeats: return row.repeats;
    case Sign::ChangesPhase: return row.phase != voice::dispatch::kKeepPhase;
    case Sign::RequestIn: {
      int request = static_cast<int>(row.request);
      // kNoRequest is ruled out separately, so its number can never place a row without a request
      // in a range.
      return row.request != voice::dispatch::kNoRequest && request >= rule.a && request <= rule.b;
    }
    case Sign::SendsNow: return row.sendNow != 0;
  }
  return false;
}

// Indexed by Group, so the order must follow the enum. The page takes both its headings and its
// link anchors from these titles.
constexpr const char* kTitles[] = {
    "Checklists and procedures",
    "Ground crew: engine start, pushback and arrival",
    "De-icing",
    "Briefings",
    "Flaps and gear",
    "Autopilot, flight director and thrust",
    "Aircraft systems: lights, engines, anti-ice, air, wipers, APU, ground proximity",
    "Cabin crew",
    "Abnormal procedures",
    "Crew control",
    "Other calls",
};
// Catches a missing or extra title, but not two that have changed places.
static_assert(std::size(kTitles) == static_cast<std::size_t>(Group::Count));

}  // namespace

const char* groupTitle(Group group) { return kTitles[static_cast<std::size_t>(group)]; }

// The first rule that holds wins, so the order of kRules settles rows that fit several. A row that
// sets FlapCommand and tests Airborne, with no earlier match, goes to FlapsAndGear because the
// Airborne rule comes last; with Extra::GoAround it would go to Abnormal, whose rules come first.
Group groupOf(const Row& row) {
  for (const Rule& rule : kRules)
    if (signHolds(row, rule)) return rule.group;
  return Group::Other;
}

}  // namespace phrases
