// Value forms and their examples. Examples are drawn from the grammar's own
// word lists with a fixed random sequence, and each is shown with what the
// value-command and radio parsers make of it, so the page says what the crew
// really does with the words.
#include "tools/phrase_list/value_forms.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "audio/number_words.h"
#include "voice/radio_frequencies.h"
#include "voice/spoken_values.h"

namespace phrases {
namespace {

using platform::Grammar;
using platform::GrammarAlternative;
using platform::GrammarRule;
using platform::GrammarSlot;

constexpr int kTries = 20000;
constexpr std::size_t kExamples = 2;

// A fixed sequence: mt19937's output is the same on every standard library.
class Draw {
 public:
  // Takes the remainder of the raw engine output, because the standard distributions may differ
  // between libraries and would change the examples. n must not be zero, so no list drawn from may
  // be empty.
  std::size_t below(std::size_t n) { return engine_() % n; }

 private:
  std::mt19937 engine_{20261218};
};

void addWords(std::string& phrase, std::string_view words) {
  if (words.empty()) return;
  if (!phrase.empty()) phrase += ' ';
  phrase += words;
}

// One random phrase of a rule: an alternative, each optional slot left out half the time.
void drawRule(const Grammar& grammar, const GrammarRule& rule, Draw& draw, std::string& phrase) {
  // Recursion through the sub-rules appends straight to the shared phrase, left to right. A slot
  // with rule at zero or above names a sub-rule by index, and only a word slot is ever left out.
  const GrammarAlternative& alternative = rule.alternatives[draw.below(rule.alternatives.size())];
  for (const GrammarSlot& slot : alternative.slots) {
    if (slot.rule >= 0) {
      drawRule(grammar, grammar.rules[static_cast<std::size_t>(slot.rule)], draw, phrase);
      continue;
    }
    if (slot.optional && draw.below(2) == 0) continue;
    addWords(phrase, slot.words[draw.below(slot.words.size())]);
  }
}

std::string_view radioName(voice::Radio radio) {
  switch (radio) {
    case voice::Radio::Com1: return "COM 1";
    case voice::Radio::Com2: return "COM 2";
    case voice::Radio::Nav1: return "NAV 1";
    case voice::Radio::Nav2: return "NAV 2";
  }
  return "";
}

std::string valueName(const voice::DialledValue& value) {
  namespace msg = voice::value_message;
  // Widened so that %lld fits whatever the field's own type. Courses and headings are padded to
  // three digits, 5 becoming "005", and vertical speed keeps its sign, 1500 becoming "+1500".
  const long long target = value.target;
  char text[96];
  switch (value.message) {
    case msg::kCourseMySide: std::snprintf(text, sizeof text, "course %03lld, captain's side", target); break;
    case msg::kCourseYourSide: std::snprintf(text, sizeof text, "course %03lld, first officer's side", target); break;
    case msg::kHeading: std::snprintf(text, sizeof text, "heading %03lld", target); break;
    case msg::kSpeed: std::snprintf(text, sizeof text, "speed %lld knots", target); break;
    case msg::kVrefPlus: std::snprintf(text, sizeof text, "speed V ref + %lld knots", target); break;
    case msg::kVerticalSpeed: std::snprintf(text, sizeof text, "vertical speed %+lld ft/min", target); break;
    case msg::kAltitude: std::snprintf(text, sizeof text, "altitude %lld ft", target); break;
    default: std::snprintf(text, sizeof text, "knob message %u to %lld", value.message, target); break;
  }
  return text;
}

// What the first officer dials or sets for the phrase; empty when he does nothing with it.
std::string dialled(std::string_view phrase) {
  // A frequency is tried before a knob value, so a phrase both parsers accept is shown as a radio.
  // The radio is dereferenced below without a test of its own, which relies on radioTakes
  // accepting only a phrase that names one.
  if (std::optional<voice::RadioPhrase> radio = voice::readRadioPhrase(phrase); radio && voice::radioTakes(*radio)) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f MHz on %s%s", radio->frequency,
                  std::string(radioName(*radio->radio)).c_str(), radio->standby ? " standby" : "");
    return text;
  }
  if (std::optional<voice::DialledValue> value = voice::DialledValueOf(phrase, 0)) return valueName(*value);
  return "";
}

bool isDigit(std::string_view word) {
  return std::find(audio::kDigitWords.begin(), audio::kDigitWords.end(), word) != audio::kDigitWords.end();
}

// As a pilot says numbers: "thousand" and "hundred" after a digit, a decimal
// point between digits and only in a frequency.
bool spokenAsPilotsDo(std::string_view number, std::string_view phrase) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < number.size();) {
    std::size_t end = std::min(number.find(' ', at), number.size());
    if (end > at) words.push_back(number.substr(at, end - at));
    at = end + 1;
  }
  bool decimal = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    bool afterDigit = i > 0 && isDigit(words[i - 1]);
    // "three thousand" passes, while "thousand three" fails, because its first word has no digit
    // before it.
    if ((words[i] == "thousand" || words[i] == "hundred") && !afterDigit) return false;
    if (words[i] == "point" || words[i] == "decimal") {
      // The test for the last word comes before words[i + 1] is read, which keeps the index in
      // range. "one point five" passes, "one point" does not.
      if (!afterDigit || i + 1 == words.size() || !isDigit(words[i + 1])) return false;
      decimal = true;
    }
  }
  if (!decimal) return true;
  // With a decimal point the full phrase, lead words included, must name a radio, so "one point
  // five" after lead words that name none is rejected.
  std::optional<voice::RadioPhrase> radio = voice::readRadioPhrase(phrase);
  return radio && radio->radio;
}

// The lead words of a form: one word out of each word slot, in order.
struct Lead {
  // For an optional "set" followed by "heading", form is "[set] heading", words is "set heading"
  // and withoutOptional is "heading".
  std::string form;
  std::string words;
  std::string withoutOptional;
};

// Walks the slots up to the first sub-rule and branches on each word, with its own copy of the
// lead per branch. Slots of two and three words give six leads.
void leads(const std::vector<GrammarSlot>& slots, std::size_t at, Lead lead, std::vector<Lead>& out) {
  if (at == slots.size() || slots[at].rule >= 0) {
    out.push_back(lead);
    return;
  }
  for (const char* word : slots[at].words) {
    Lead next = lead;
    addWords(next.form, slots[at].optional ? "[" + std::string(word) + "]" : std::string(word));
    addWords(next.words, word);
    if (!slots[at].optional) addWords(next.withoutOptional, word);
    leads(slots, at + 1, next, out);
  }
}

ValueForm formOf(const Grammar& grammar, const GrammarRule& rule, const std::vector<GrammarSlot>& slots,
                 const Lead& lead, Draw& draw) {
  ValueForm form{rule.name, lead.form, {}, std::nullopt};
  std::vector<GrammarSlot> values;
  for (const GrammarSlot& slot : slots)
    if (slot.rule >= 0) {
      values.push_back(slot);
      form.form += " <" + std::string(grammar.rules[static_cast<std::size_t>(slot.rule)].name) + ">";
    }
  // Phrases that IsWholeValue accepts are preferred; other phrases that still dial something only
  // fill the places left after the search.
  std::vector<ValueExample> whole, other;
  std::set<std::string> seen;
  std::string unacted;
  for (int i = 0; i < kTries && whole.size() < kExamples; ++i) {
    std::string number;
    for (const GrammarSlot& slot : values)
      drawRule(grammar, grammar.rules[static_cast<std::size_t>(slot.rule)], draw, number);
    std::string phrase = lead.words + " " + number;
    if (!spokenAsPilotsDo(number, phrase) || !seen.insert(phrase).second) continue;
    std::string dials = dialled(phrase);
    if (dials.empty()) {
      if (unacted.empty()) unacted = phrase;
      continue;
    }
    (voice::IsWholeValue(phrase) ? whole : other).push_back({phrase, dials});
  }
  for (const ValueExample& example : other) {
    if (whole.size() >= kExamples) break;
    whole.push_back(example);
  }
  // When no phrase dials anything, the first one without effect is shown alone with empty dials,
  // so the list has at least one entry for front() below.
  form.examples = whole.empty() ? std::vector<ValueExample>{{unacted, ""}} : whole;
  if (lead.withoutOptional != lead.words) {
    std::string_view example = form.examples.front().phrase;
    // The phrase begins with the lead words, so cutting them leaves the number with its space:
    // "set heading two seven zero" becomes "heading two seven zero". The result is parsed afresh,
    // since the shorter phrase may be read differently.
    example.remove_prefix(lead.words.size());
    std::string phrase = lead.withoutOptional + std::string(example);
    form.shortened = ValueExample{phrase, dialled(phrase)};
  }
  return form;
}

// An optional slot gets square brackets even with several words, "[a | b]"; a required choice gets
// round ones, "(a | b)", and a single required word none.
std::string slotForm(const Grammar& grammar, const GrammarSlot& slot) {
  if (slot.rule >= 0) return "<" + std::string(grammar.rules[static_cast<std::size_t>(slot.rule)].name) + ">";
  std::string words;
  for (const char* word : slot.words) addWords(words, words.empty() ? word : std::string("| ") + word);
  if (slot.optional) return "[" + words + "]";
  return slot.words.size() > 1 ? "(" + words + ")" : words;
}

// insert reports whether the index is new, and only then is the rule followed, so a rule reached
// twice is listed once and rules that refer to each other do not recurse forever.
void collectReferences(const Grammar& grammar, const GrammarRule& rule, std::set<int>& rules) {
  for (const GrammarAlternative& alternative : rule.alternatives)
    for (const GrammarSlot& slot : alternative.slots)
      if (slot.rule >= 0 && rules.insert(slot.rule).second)
        collectReferences(grammar, grammar.rules[static_cast<std::size_t>(slot.rule)], rules);
}

}  // namespace

// The pointer leads into the given grammar and lives no longer than its rules. It is null when no
// rule has the name, and valueForms then leaves out no top-level rule.
const GrammarRule* phraseRule(const Grammar& grammar) {
  for (const GrammarRule& rule : grammar.rules)
    if (std::string_view(rule.name) == "MISC") return &rule;
  return nullptr;
}

std::vector<ValueForm> valueForms(const Grammar& grammar) {
  std::vector<ValueForm> forms;
  // One sequence runs through all the forms, so adding or reordering a rule can change the
  // examples of the forms after it.
  Draw draw;
  for (const GrammarRule& rule : grammar.rules) {
    if (!rule.topLevel || &rule == phraseRule(grammar)) continue;
    for (const GrammarAlternative& alternative : rule.alternatives) {
      std::vector<Lead> found;
      leads(alternative.slots, 0, {}, found);
      for (const Lead& lead : found) forms.push_back(formOf(grammar, rule, alternative.slots, lead, draw));
    }
  }
  return forms;
}

std::vector<NumberRule> numberRules(const Grammar& grammar) {
  // An ordered set, so the rules come out by their index in the grammar.
  std::set<int> referenced;
  for (const GrammarRule& rule : grammar.rules)
    if (rule.topLevel) collectReferences(grammar, rule, referenced);
  std::vector<NumberRule> rules;
  for (int index : referenced) {
    const GrammarRule& rule = grammar.rules[static_cast<std::size_t>(index)];
    std::string form;
    for (const GrammarAlternative& alternative : rule.alternatives) {
      std::string words;
      for (const GrammarSlot& slot : alternative.slots) addWords(words, slotForm(grammar, slot));
      addWords(form, form.empty() ? words : "| " + words);
    }
    rules.push_back({rule.name, form});
  }
  return rules;
}

}  // namespace phrases
