// Building the command grammar state by state, as SAPI's grammar builder
// takes it: each rule is a start state; each alternative a chain of states
// joined by word, empty or rule transitions, ending at the rule's end.
#pragma once

#include <cstdint>

#include "platform/speech_recogniser.h"

namespace platform {

// A builder's handle of a state; null as a target is the end of the rule.
using GrammarState = void*;

class GrammarBuilder {
 public:
  virtual ~GrammarBuilder() = default;
  virtual int32_t reset(uint16_t language_id) = 0;
  // Creates the rule and gives its start state.
  virtual int32_t rule(const char* name, uint32_t id, bool top_level, GrammarState& start) = 0;
  virtual int32_t newState(GrammarState from, GrammarState& state) = 0;
  // `words` (one or more, blank-separated); null for an empty transition.
  virtual int32_t addWords(GrammarState from, GrammarState to, const char* words) = 0;
  virtual int32_t addRule(GrammarState from, GrammarState to, GrammarState rule_start) = 0;
  virtual int32_t commit() = 0;
};

// Builds `grammar` for `language_id`; stops at the first failing call and
// returns its result, else the commit's.
int32_t buildGrammar(const Grammar& grammar, uint16_t language_id, GrammarBuilder& builder);

}  // namespace platform
