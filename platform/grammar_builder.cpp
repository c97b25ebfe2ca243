/*
 * Replays a command grammar as calls on an abstract builder: reset, a start state for each rule,
 * the transitions, then commit. All start states exist before the first transition is added, so an
 * alternative can refer to a rule that comes later in the list. Every step runs only while the
 * last result is not negative, so a failure also keeps the commit from running.
 */
#include "platform/grammar_builder.h"

#include <vector>

namespace platform {
namespace {

int32_t addAlternative(GrammarBuilder& builder, GrammarState start, const GrammarAlternative& alternative,
                       const std::vector<GrammarState>& rules) {
  GrammarState from = start;
  int32_t result = kSucceeded;
  for (std::size_t i = 0; i < alternative.slots.size() && result >= 0; ++i) {
    const GrammarSlot& slot = alternative.slots[i];
    GrammarState to = nullptr;
    // The last slot keeps a null target, which ends the rule, so three slots create two states.
    if (i + 1 < alternative.slots.size()) result = builder.newState(from, to);
    if (result < 0) break;
    if (slot.rule >= 0) {
      result = builder.addRule(from, to, rules[static_cast<std::size_t>(slot.rule)]);
    } else {
      for (const char* words : slot.words)
        if (result >= 0) result = builder.addWords(from, to, words);
      // The empty transition runs beside the word transitions, so the slot can be passed without a
      // word.
      if (slot.optional && result >= 0) result = builder.addWords(from, to, nullptr);
    }
    from = to;
  }
  return result;
}

}  // namespace

int32_t buildGrammar(const Grammar& grammar, uint16_t language_id, GrammarBuilder& builder) {
  int32_t result = builder.reset(language_id);
  std::vector<GrammarState> rules(grammar.rules.size(), nullptr);
  for (std::size_t i = 0; i < grammar.rules.size() && result >= 0; ++i) {
    const GrammarRule& rule = grammar.rules[i];
    result = builder.rule(rule.name, rule.id, rule.topLevel, rules[i]);
  }
  for (std::size_t i = 0; i < grammar.rules.size() && result >= 0; ++i)
    for (const GrammarAlternative& alternative : grammar.rules[i].alternatives)
      if (result >= 0) result = addAlternative(builder, rules[i], alternative, rules);
  if (result >= 0) result = builder.commit();
  return result;
}

}  // namespace platform
