/*
 * Records a speech grammar as numbered states joined by word and rule transitions, then tests
 * phrases against that graph. The rule and newState calls hand out states, and addWords and
 * addRule join them. A null target state means the end of a rule. The accepts search reads
 * whatever has been recorded since the last reset, whether or not commit was called.
 */
#include "tests/support/recorded_grammar.h"

#include <set>
#include <sstream>
#include <tuple>

namespace testing_support {
namespace {

std::vector<std::string> split(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

platform::GrammarState RecordedGrammar::handle(int state) {
  // Each number has its own allocation, so handles stay valid as the vector grows.
  states_.push_back(std::make_unique<int>(state));
  return states_.back().get();
}

int RecordedGrammar::stateOf(platform::GrammarState state) const {
  return state ? *static_cast<const int*>(state) : kEnd;
}

int32_t RecordedGrammar::reset(uint16_t language_id) {
  languages_.push_back(language_id);
  // States are kept, so old handles stay readable and new states get numbers not used before.
  rules_.clear();
  transitions_.clear();
  return platform::kSucceeded;
}

int32_t RecordedGrammar::rule(const char* name, uint32_t id, bool top_level, platform::GrammarState& start) {
  int state = static_cast<int>(states_.size());
  start = handle(state);
  rules_.push_back({name, id, top_level, state});
  return platform::kSucceeded;
}

int32_t RecordedGrammar::newState(platform::GrammarState from, platform::GrammarState& state) {
  if (!from) return platform::kInvalidArgument;
  state = handle(static_cast<int>(states_.size()));
  return platform::kSucceeded;
}

// Nothing may leave the end, so a null from is refused. Null words make a transition that takes no
// words.
int32_t RecordedGrammar::addWords(platform::GrammarState from, platform::GrammarState to, const char* words) {
  if (!from) return platform::kInvalidArgument;
  transitions_.push_back({stateOf(from), stateOf(to), words ? split(words) : std::vector<std::string>{}});
  return platform::kSucceeded;
}

int32_t RecordedGrammar::addRule(platform::GrammarState from, platform::GrammarState to,
                                 platform::GrammarState rule_start) {
  // A rule is known by its start state, so it must have been recorded since the last reset. The
  // transition stores its index in rules_.
  int start = stateOf(rule_start);
  for (std::size_t i = 0; i < rules_.size(); ++i)
    if (rules_[i].start == start) {
      transitions_.push_back({stateOf(from), stateOf(to), {}, static_cast<int>(i)});
      return platform::kSucceeded;
    }
  return platform::kInvalidArgument;
}

int32_t RecordedGrammar::commit() {
  ++commits_;
  return platform::kSucceeded;
}

// A search over (state, words taken, states to return to): rule transitions
// push where to go on, a rule's end pops it.
bool RecordedGrammar::accepts(const std::string& phrase) const {
  std::vector<std::string> words = split(phrase);
  using Place = std::tuple<int, std::size_t, std::vector<int>>;
  std::set<Place> seen;
  std::vector<Place> open;
  for (const Rule& rule : rules_)
    if (rule.topLevel) open.push_back({rule.start, 0, {}});
  while (!open.empty()) {
    Place place = open.back();
    open.pop_back();
    // Dropping a place already met ends loops of transitions that take no words.
    if (!seen.insert(place).second) continue;
    auto& [state, taken, returns] = place;
    if (state == kEnd) {
      // The end of a top-level rule accepts only when every word is taken; a matching beginning is
      // not enough.
      if (returns.empty()) {
        if (taken == words.size()) return true;
        continue;
      }
      std::vector<int> rest(returns.begin(), returns.end() - 1);
      open.push_back({returns.back(), taken, rest});
      continue;
    }
    for (const Transition& transition : transitions_) {
      if (transition.from != state) continue;
      if (transition.rule >= 0) {
        std::vector<int> deeper = returns;
        // Say a top rule takes "gear" and then calls a rule taking "up", with the end as its
        // target. For "gear up" the called rule starts at taken 1 with kEnd pushed. It ends at
        // taken 2, pops kEnd, and the phrase is accepted.
        deeper.push_back(transition.to);
        open.push_back({rules_[static_cast<std::size_t>(transition.rule)].start, taken, deeper});
        continue;
      }
      // The length check comes first and guards the loop, which keeps words[taken + i] in range.
      bool fits = taken + transition.words.size() <= words.size();
      for (std::size_t i = 0; fits && i < transition.words.size(); ++i) fits = words[taken + i] == transition.words[i];
      if (fits) open.push_back({transition.to, taken + transition.words.size(), returns});
    }
  }
  return false;
}

}  // namespace testing_support
