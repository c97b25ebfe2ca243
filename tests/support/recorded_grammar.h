// A grammar builder that records every call, as the speech API's builder
// would receive them, and walks what it recorded: which rules with which ids,
// the language of each reset, and whether a phrase is a path through a
// top-level rule. Free of test-framework code so the Windows build's check
// uses it too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/grammar_builder.h"

namespace testing_support {

class RecordedGrammar final : public platform::GrammarBuilder {
 public:
  struct Rule {
    std::string name;
    uint32_t id;
    bool topLevel;
    int start;
  };

  int32_t reset(uint16_t language_id) override;
  int32_t rule(const char* name, uint32_t id, bool top_level, platform::GrammarState& start) override;
  int32_t newState(platform::GrammarState from, platform::GrammarState& state) override;
  int32_t addWords(platform::GrammarState from, platform::GrammarState to, const char* words) override;
  int32_t addRule(platform::GrammarState from, platform::GrammarState to, platform::GrammarState rule_start) override;
  int32_t commit() override;

  const std::vector<uint16_t>& languages() const { return languages_; }
  const std::vector<Rule>& rules() const { return rules_; }
  int commits() const { return commits_; }
  // Whether `phrase` is a path through one of the top-level rules.
  bool accepts(const std::string& phrase) const;

 private:
  static constexpr int kEnd = -1;
  struct Transition {
    int from;
    int to;
    std::vector<std::string> words;  // empty: an empty transition or a rule
    int rule = -1;                   // index into rules_
  };
  int stateOf(platform::GrammarState state) const;
  platform::GrammarState handle(int state);

  std::vector<uint16_t> languages_;
  std::vector<Rule> rules_;
  std::vector<Transition> transitions_;
  std::vector<std::unique_ptr<int>> states_;
  int commits_ = 0;
};

}  // namespace testing_support
