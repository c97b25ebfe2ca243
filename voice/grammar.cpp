/*
 * Builds the speech grammar for the crew's commands on first use and hands out the same object
 * from then on. One-word rules are combined by index into number rules, and the top-level commands
 * refer to those in turn. The fixed phrases are collected from the dispatch table, so a phrase
 * added to a row becomes recognisable without a change here. Slots refer to word lists without
 * owning them, so the lists have static lifetime.
 */
#include "voice/grammar.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "audio/number_words.h"
#include "voice/dispatch_table.h"
#include "voice/spoken_values.h"

namespace voice {
namespace {

using platform::Grammar;
using platform::GrammarAlternative;
using platform::GrammarRule;
using platform::GrammarSlot;
using Words = std::span<const char* const>;

using audio::kDecimalWord;
using audio::kDigitWords;
using audio::kHundredWord;
using audio::kPointWord;
using audio::kThousandWord;
using audio::withWords;
constexpr auto kDigits = kDigitWords;
constexpr auto kDigit1 = withWords(kDigitWords, kPointWord);
constexpr auto kDigitsHundreds = withWords(kDigitWords, kThousandWord, kHundredWord);
constexpr auto kDigitsDecimals = withWords(kDigitWords, kThousandWord, kHundredWord, kPointWord, kDecimalWord);
constexpr auto kDigitsPoint = withWords(kDigitWords, kPointWord, kDecimalWord);
constexpr const char* kRadios[] = {"on nav one",          "on nav two",         "on comm one",
                                   "on comm two",         "on standby nav one", "on standby nav two",
                                   "on standby comm one", "on standby comm two"};
constexpr auto kNumbersToTwenty = withWords(audio::kNumbersBelowTwenty, audio::kTensWords[2]);
constexpr const char* kSet[] = {"set"};
constexpr const char* kAutopilotTargets[] = {"course on my side", "course on your side", "vertical speed up",
                                             "vertical speed down", "one"};
constexpr const char* kMiscapTargets[] = {"heading", "mach point", "speed"};
constexpr const char* kAltitudeTargets[] = {"flight level", "altitude"};
constexpr const char* kVrefPlus[] = {"set v ref plus"};

// The words the value rules are made of.
bool isValueWord(std::string_view word) {
  auto among = [word](const auto& list) { return std::find(list.begin(), list.end(), word) != list.end(); };
  // These two lists are enough because `kDigitsDecimals` contains the words of all the shorter
  // digit lists. A word added only to one of those would not be seen as a number word.
  return among(kDigitsDecimals) || among(kNumbersToTwenty);
}

// An index of -1 marks a slot that takes its words from the list; `rule` does the reverse, with an
// empty list and a real index.
GrammarSlot words(Words list, bool optional = false) { return {list, optional, -1}; }
GrammarSlot rule(int index) { return {{}, false, index}; }

// A sub-rule of one word out of `list` (or none, when optional).
GrammarRule wordRule(const char* name, Words list, bool optional) {
  // Sub-rules carry id 0 and false, whereas the top-level commands below have a non-zero id and
  // true.
  return {name, 0, false, {GrammarAlternative{{words(list, optional)}}}};
}

// Every phrase of the dispatch table, once, in table order, then the phrases no row answers.
const std::vector<const char*>& miscPhrases() {
  // The strings own the text that `kPhrases` points into, so this vector must be complete before
  // the pointers are taken and must not change afterwards. Growing it could move the strings and
  // leave the pointers dangling.
  static const std::vector<std::string> kTexts = [] {
    std::vector<std::string> texts;
    auto add = [&](std::string_view phrase) {
      // Several rows may answer the same phrase under different conditions; the first occurrence
      // fixes its place and later ones are dropped.
      if (!phrase.empty() && std::find(texts.begin(), texts.end(), phrase) == texts.end()) texts.emplace_back(phrase);
    };
    for (const dispatch::Row& row : dispatch::dispatchRows()) {
      std::string_view list = row.phrases ? row.phrases : "";
      // Splits on '|' just as `listed` does when matching. The two must agree, or the recogniser
      // would offer phrases that the dispatcher cannot find.
      while (!list.empty()) {
        std::size_t end = list.find('|');
        add(list.substr(0, end));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
      }
    }
    for (const char* phrase : dispatch::unusedGrammarPhrases()) add(phrase);
    return texts;
  }();
  static const std::vector<const char*> kPhrases = [] {
    std::vector<const char*> phrases;
    for (const std::string& text : kTexts) phrases.push_back(text.c_str());
    return phrases;
  }();
  return kPhrases;
}

// A rule's index is its position in `rules`, so inserting or removing one shifts those behind it,
// and the numbers passed to `rule` must be changed to suit.
Grammar buildGrammar() {
  const std::vector<const char*>& misc = miscPhrases();
  Grammar grammar;
  auto& rules = grammar.rules;
  // Sub-rules first so the top-level rules can name them by index.
  rules.push_back(wordRule("digit1", kDigit1, false));         // 0
  rules.push_back(wordRule("digit2", kDigitsHundreds, true));  // 1
  rules.push_back(wordRule("digit3", kDigitsDecimals, true));  // 2
  rules.push_back(wordRule("digit4", kDigitsHundreds, true));  // 3
  rules.push_back(wordRule("digit5", kDigits, true));          // 4
  rules.push_back(wordRule("digit6", kRadios, true));          // 5
  // Index 6. Only the first word is required, so "one" alone fits, and so does "one one point five
  // on nav one", with the fifth digit left out and the radio as a single entry.
  rules.push_back({"values", 0, false, {GrammarAlternative{{rule(0), rule(1), rule(2), rule(3), rule(4), rule(5)}}}});
  rules.push_back(wordRule("mdigit1", kDigitsPoint, false));     // 7
  rules.push_back(wordRule("mdigit2", kDigitsHundreds, false));  // 8
  rules.push_back(wordRule("mdigit3", kDigitsDecimals, false));  // 9
  // Index 10. All three words are required: "two five five" fits, "two five" does not.
  rules.push_back({"mvalues", 0, false, {GrammarAlternative{{rule(7), rule(8), rule(9)}}}});
  rules.push_back(wordRule("adigit1", kDigit1, false));          // 11
  rules.push_back(wordRule("adigit2", kDigitsHundreds, false));  // 12
  rules.push_back(wordRule("adigit3", kDigitsHundreds, true));   // 13
  rules.push_back(wordRule("adigit4", kDigitsHundreds, true));   // 14
  // Index 15. Two words are the least and four the most, so "five thousand" and "one one thousand"
  // both fit.
  rules.push_back({"avalues", 0, false, {GrammarAlternative{{rule(11), rule(12), rule(13), rule(14)}}}});
  rules.push_back(wordRule("vdigit1", kNumbersToTwenty, false));  // 16
  rules.push_back(wordRule("vdigit2", kDigits, true));            // 17
  // Index 18. One number word with an optional digit behind it.
  rules.push_back({"vvalues", 0, false, {GrammarAlternative{{rule(16), rule(17)}}}});

  rules.push_back({"AUTOPILOT", 1, true, {GrammarAlternative{{words(kSet, true), words(kAutopilotTargets), rule(6)}}}});
  // The span refers to the static vector's storage, which outlives the grammar.
  rules.push_back({"MISC", 2, true, {GrammarAlternative{{words(Words(misc.data(), misc.size()))}}}});
  rules.push_back({"MISCAP", 3, true, {GrammarAlternative{{words(kSet, true), words(kMiscapTargets), rule(10)}}}});
  // Here "set" is required, unlike in the AUTOPILOT and MISCAP rules: "set altitude five thousand"
  // fits, and "altitude five thousand" alone does not.
  rules.push_back({"AMISCAP", 5, true, {GrammarAlternative{{words(kSet), words(kAltitudeTargets), rule(15)}}}});
  rules.push_back({"VREFPL", 6, true, {GrammarAlternative{{words(kVrefPlus), rule(18)}}}});
  grammar.isWhole = &IsWholeValue;
  grammar.isNumberWord = &isValueWord;
  return grammar;
}

}  // namespace

const platform::Grammar& commandGrammar() {
  // A local static is initialised once, even when several threads make the first call together, so
  // the returned reference stays valid for later callers.
  static const Grammar kGrammar = buildGrammar();
  return kGrammar;
}

}  // namespace voice
