// A row's conditions, answer and extra work in words. Phases are named as the
// voice strip shows them; crew words by what they mean in the dialogue.
#include <string_view>
#include <vector>

#include "audio/cue_words.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"
#include "tools/phrase_list/row_words.h"
#include "voice/voice_strip.h"

namespace phrases {
namespace {

using voice::dispatch::Check;
using voice::dispatch::Extra;
using voice::dispatch::Row;
using voice::dispatch::Test;
using voice::dispatch::Voice;
using voice::dispatch::Word;
using C = CrewState;

// What a crew word at a value means in the captain's dialogue.
struct WordMeaning {
  Word word;
  // Only WordIs and WordNot are ever looked up. The same word and value may stand once under each,
  // as circuit training does.
  Test test;
  int value;
  // Has to read well in two places: on its own in a comma-separated list of conditions, and after
  // "with " when it explains a doubt.
  const char* text;
};

// clang-format off
constexpr WordMeaning kMeanings[] = {
    {&C::VoiceItem,          Test::WordIs,  0, "no checklist item under way"},
    {&C::SlidesReported,     Test::WordIs,  0, "the slides not yet reported disarmed"},
    {&C::CabinState,         Test::WordIs,  5, "boarding offered"},
    {&C::CabinState,         Test::WordIs,  6, "the ramp agent at the door"},
    {&C::CabinState,         Test::WordIs,  8, "the cabin reported ready for pushback"},
    {&C::BoardingAnswered,   Test::WordIs,  0, "boarding not yet answered"},
    {&C::FirstThanksGiven,   Test::WordIs,  0, "the ramp agent not yet thanked"},
    {&C::CabinReadyAnswered, Test::WordIs,  0, "the cabin-ready call not yet answered"},
    {&C::GoAheadAwaited,     Test::WordIs,  1, "the ground crew waiting for \"go ahead\""},
    {&C::EngineOneStartFlag, Test::WordIs,  0, "engine one not yet started by voice"},
    {&C::EngineTwoStartFlag, Test::WordIs,  0, "engine two not yet started by voice"},
    {&C::ApproachTypeOption, Test::WordIs,  crew::approach::kCircuitTraining, "circuit training"},
    {&C::ApproachTypeOption, Test::WordNot, crew::approach::kCircuitTraining, "no circuit training"},
    {&C::AttendantPresent,   Test::WordIs,  1, "the flight attendant in the flight deck"},
    {&C::DrinksState,        Test::WordIs,  2, "the drinks served"},
    {&C::DepartureBriefDone, Test::WordIs,  0, "the departure brief not yet given"},
    {&C::MealState,          Test::WordIs,  2, "the meal served"},
};
// clang-format on

// What raising a crew word sets going; `withValue` adds the value it is set to.
struct WordEffect {
  // Each word appears once in kEffects. effectText adds a text for every matching entry, so a
  // second entry for a word would print both.
  Word word;
  const char* text;
  // When set, the assigned number follows the text: TaxiFlaps set to 5 reads "takeoff flaps 5".
  // Without it the text is the same for whatever value the row assigns.
  bool withValue = false;
};

// clang-format off
constexpr WordEffect kEffects[] = {
    {&C::TaxiFlaps,                    "takeoff flaps", true},
    {&C::FlapCommand,                  "the first officer moves the flap lever"},
    {&C::GearUpRequest,                "the first officer raises the gear"},
    {&C::GearDownRequest,              "the first officer lowers the gear"},
    {&C::BeforeStartFlowRequest,       "the first officer runs the before-start flow"},
    {&C::BeforeTaxiFlowRequest,        "the first officer runs the before-taxi flow"},
    {&C::BeforeTakeoffFlowRequest,     "the first officer runs the runway-entry flow"},
    {&C::AfterTakeoffFlowRequest,      "the first officer runs the after-takeoff flow"},
    {&C::AfterLandingFlowRequest,      "the first officer runs the after-landing flow"},
    {&C::AfterTakeoffChecklistRequest, "the first officer reads the after-takeoff checklist"},
    {&C::DescentChecklistRequest,      "the first officer reads the descent checklist"},
    {&C::ApproachChecklistRequest,     "the first officer reads the approach checklist"},
    {&C::SecuringChecklistRequest,     "the first officer runs the securing checklist"},
    {&C::EngineOneStartRequest,        "engine one start begins"},
    {&C::EngineTwoStartRequest,        "engine two start begins"},
    {&C::ArrivalGoAheadRequest,        "the ground crew goes on with the arrival"},
    {&C::GroundAirConnectRequest,      "the ground crew connects ground power and air"},
    {&C::ExternalAirDisconnectRequest, "the ground crew disconnects ground power and air"},
    {&C::LoadSheetRequest,             "the ramp agent brings the load sheet"},
    {&C::DeiceChecksRequest,           "the first officer prepares the aircraft for de-icing"},
    {&C::DeiceSprayRequest,            "de-icing begins"},
    {&C::DeiceDisconnectRequest,       "the de-ice crew disconnects"},
    {&C::ReTaxiRequest,                "the first officer prepares to taxi back"},
    {&C::TaxiLightOffRequest,          "the first officer switches the taxi light off"},
    {&C::ValueCommandCancel,           "the value command being dialled stops"},
    {&C::HeadingSelectRequest,         "the first officer sets it"},
    {&C::LnavRequest,                  "the first officer sets it"},
    {&C::VnavRequest,                  "the first officer sets it"},
    {&C::LevelChangeRequest,           "the first officer sets it"},
    {&C::FlapsUpSpeedRequest,          "the first officer sets it"},
};
// clang-format on

std::string phase(int number) {
  // The result is dereferenced at once, so it has to be a real string, with an empty one meaning
  // no name. A phase 7 without a name would read "phase 7", while a named one is put in backticks.
  const char* name = voice::phaseName(number, false);
  return *name ? "`" + std::string(name) + "`" : "phase " + std::to_string(number);
}

// "a, b or c".
std::string inWords(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The separator goes in front of an item, and the last one gets " or ": one item stands alone
    // and two read "a or b". An empty list gives an empty string.
    if (i > 0) text += i + 1 == items.size() ? " or " : ", ";
    text += items[i];
  }
  return text;
}

// Puts a crew-word condition into words from kMeanings, where word, test and value must all match.
// A condition without an entry yields kUndescribed, which stays visible in whenText but is
// replaced in doubtText.
std::string wordText(const Check& check) {
  // A checklist item number is worded from the value, so the table needs no entry for each item:
  // VoiceItem at 3 gives "at item 3 of the checklist". Zero is left to the table, where it means
  // that no item is under way.
  if (check.word == &C::VoiceItem && check.test == Test::WordIs && check.a > 0)
    return "at item " + std::to_string(check.a) + " of the checklist";
  for (const WordMeaning& meaning : kMeanings)
    if (meaning.word == check.word && meaning.test == check.test && meaning.value == check.a) return meaning.text;
  return kUndescribed;
}

// When the first officer doubts the answer: a crew word by its meaning, the
// aircraft's switches and gauge readings as the aircraft.
std::string doubtText(const Check& check) {
  bool crewWord = check.test == Test::WordIs || check.test == Test::WordNot;
  std::string meaning = crewWord ? wordText(check) : kUndescribed;
  // The comparison is by characters, since meaning is a std::string. A crew word missing from
  // kMeanings also ends here, so the marker itself never appears in the wording of a doubt.
  return meaning == kUndescribed ? "when the aircraft disagrees" : "with " + meaning;
}

// Returns one condition without any separator, and an empty string for Always, which append then
// leaves out. The Sdk tests have no wording and return the marker.
std::string checkText(const Check& check) {
  switch (check.test) {
    case Test::Always: return "";
    case Test::PhaseIs: return "in " + phase(check.a);
    case Test::PhaseIn: return "in " + phase(check.a) + " or " + phase(check.b);
    case Test::PhaseAmong: {
      std::vector<std::string> names;
      // check.a is a bit mask here, with bit n standing for phase n. A value of 12 has bits 2 and
      // 3 set and names phases 2 and 3, joined by "or". The loop ends at bit 30, so the sign bit
      // of a 32-bit int is not used.
      for (int number = 0; number < 31; ++number)
        if (check.a & (1 << number)) names.push_back(phase(number));
      return "in " + inWords(names);
    }
    case Test::PhaseBelow: return "before " + phase(check.a);
    case Test::PhaseAbove: return "after " + phase(check.a);
    case Test::WordIs:
    case Test::WordNot: return wordText(check);
    case Test::SdkIs:
    case Test::SdkNot: return kUndescribed;
    case Test::Airborne: return "in the air";
    case Test::OnGround: return "on the ground";
    case Test::Callable: return "no checklist item under way, or after \"repeat last\"";
  }
  return kUndescribed;
}

std::string voiceName(Voice who) {
  switch (who) {
    case Voice::None: return "";
    case Voice::FirstOfficer: return "First officer";
    case Voice::Ground: return "Ground crew";
    case Voice::Cabin: return "Cabin crew";
    case Voice::CaptainSeat: return "Cabin crew on the interphone";
  }
  return "";
}

// The cue is joined to a std::string and so must not be null; answerText tests both of its cues
// before calling.
std::string cueText(const char* cue) { return "\"" + audio::cueWords(cue) + "\" (`" + cue + "`)"; }

std::string extraText(Extra extra) {
  switch (extra) {
    case Extra::None: return "";
    case Extra::RejectedTakeoff: return "rejected takeoff: the departure's requests are withdrawn";
    case Extra::GoAround: return "go-around: the departure's and the approach's requests are withdrawn";
    case Extra::BrakesReleased: return "the ground crew answers by the start air source and the push begins";
    case Extra::BrakesSet: return "the ground crew shows the pin on the tail's side and the push ends";
    case Extra::ClearedToDisconnect: return "the ground crew disconnects and leaves";
    case Extra::BleedsAfterTakeoff: return "the bleeds go back on after a takeoff without bleeds";
    case Extra::Takeoff: return "the takeoff altitude is kept and the takeoff callouts are armed";
    case Extra::AfterTakeoffCall: return "with circuit training the after-takeoff flow runs too";
    case Extra::CabinServiceDone: return "the attendant leaves and closes the door";
    case Extra::RepeatLast: return "one item back: the next phrase answers it again";
    case Extra::SpeedBrakeDoubt: return "the first officer doubts a speed brake that does not suit the approach";
    case Extra::LandingFlaps: return "the first officer checks the landing flaps against the FMC and the lever";
    case Extra::LandingComplete: return "the phase stays";
    case Extra::RadioFrequency: return "sets a radio frequency";
  }
  return "";
}

// Puts the separator in only between two texts that both exist. Adding "b" to "a" with ", " gives
// "a, b", adding an empty part changes nothing, and the first part gets no separator, so callers
// need not test for either case.
void append(std::string& text, const std::string& part, const char* separator) {
  if (part.empty()) return;
  if (!text.empty()) text += separator;
  text += part;
}

}  // namespace

std::string whenText(const Row& row) {
  std::string text;
  for (const Check& check : row.when) append(text, checkText(check), ", ");
  if (row.repeats) append(text, "or any phrase after \"repeat last\"", text.empty() ? "" : "; ");
  // Empty text means that no check had anything to say and the row does not take repeats, as for a
  // row whose checks are all Always.
  return text.empty() ? "always" : text;
}

std::string answerText(const Row& row) {
  std::string text;
  // Either part may be missing, and with both gone the answer is empty. A reply after a doubt is
  // joined with "; then ", while a reply alone starts the text.
  if (row.doubt) text = "First officer, " + doubtText(row.doubtWhen) + ": " + cueText(row.doubt);
  if (row.reply.cue) append(text, voiceName(row.reply.who) + ": " + cueText(row.reply.cue), "; then ");
  return text;
}

std::string effectText(const Row& row) {
  std::string text;
  if (row.request != voice::dispatch::kNoRequest || row.sendNow != 0) text = "the first officer sets it";
  // Entries without a word are skipped, and a word missing from kEffects adds nothing, with no
  // marker as there is for conditions. To show in the text, a new crew word needs an entry in the
  // table.
  for (const auto& assign : row.sets)
    for (const WordEffect& effect : kEffects)
      if (assign.word && assign.word == effect.word)
        append(text, effect.withValue ? std::string(effect.text) + " " + std::to_string(assign.value) : effect.text,
               "; ");
  append(text, extraText(row.extra), "; ");
  // kKeepPhase marks a row that leaves the phase alone, so it is tested before the number is
  // turned into a name.
  if (row.phase != voice::dispatch::kKeepPhase) append(text, "the phase becomes " + phase(row.phase), "; ");
  return text;
}

}  // namespace phrases
