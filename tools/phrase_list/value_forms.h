// The value commands of the command grammar: each top-level rule but the
// phrase list, one form per target word, with example phrases drawn from the
// rule's own words and what the first officer makes of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/speech_recogniser.h"

namespace phrases {

struct ValueExample {
  std::string phrase;
  std::string dials;  // empty: the crew does not act on it
};

struct ValueForm {
  std::string rule;  // "MISCAP"
  std::string form;  // "[set] heading <mvalues>"
  std::vector<ValueExample> examples;
  // The first example with the optional words left out; empty when the form has none.
  std::optional<ValueExample> shortened;
};

// A sub-rule of number words: "mvalues" and its slots in words.
struct NumberRule {
  std::string name;
  std::string form;
};

std::vector<ValueForm> valueForms(const platform::Grammar& grammar);
std::vector<NumberRule> numberRules(const platform::Grammar& grammar);

// The rule of phrases the dispatcher answers.
const platform::GrammarRule* phraseRule(const platform::Grammar& grammar);

}  // namespace phrases
