// The command grammar built from the phrase tables: every phrase the
// dispatcher answers is in it once, with the rules the recogniser activates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "voice/dispatch_table.h"
#include "voice/grammar.h"

namespace voice_tests {
namespace {

const platform::GrammarRule* ruleNamed(const char* name) {
  for (const platform::GrammarRule& rule : voice::commandGrammar().rules)
    if (std::string_view(rule.name) == name) return &rule;
  return nullptr;
}

TEST(GrammarTest, TheMiscRuleHoldsEveryDispatchedPhraseOnce) {
  const platform::GrammarRule* misc = ruleNamed("MISC");
  ASSERT_NE(misc, nullptr);
  ASSERT_EQ(misc->alternatives.size(), 1u);
  auto words = misc->alternatives[0].slots[0].words;
  std::set<std::string> phrases(words.begin(), words.end());
  EXPECT_EQ(phrases.size(), words.size()) << "no phrase twice";
  for (const voice::dispatch::Row& row : voice::dispatch::dispatchRows()) {
    std::string_view list = row.phrases ? row.phrases : "";
    while (!list.empty()) {
      std::size_t end = list.find('|');
      EXPECT_TRUE(phrases.count(std::string(list.substr(0, end)))) << list.substr(0, end);
      if (end == std::string_view::npos) break;
      list.remove_prefix(end + 1);
    }
  }
  for (const char* phrase : {"roger", "transition level altimeters", "fifteen point five units",
                             "select both start switches to continuous", "i'll keep you in the loop"})
    EXPECT_TRUE(phrases.count(phrase)) << phrase;
}

TEST(GrammarTest, TheTopLevelRulesCarryTheirIds) {
  std::set<uint32_t> ids;
  for (const platform::GrammarRule& rule : voice::commandGrammar().rules)
    if (rule.topLevel) ids.insert(rule.id);
  EXPECT_EQ(ids, (std::set<uint32_t>{1, 2, 3, 5, 6})) << "rule 4 does not exist";
  for (const platform::GrammarRule& rule : voice::commandGrammar().rules)
    for (const platform::GrammarAlternative& alternative : rule.alternatives)
      for (const platform::GrammarSlot& slot : alternative.slots)
        EXPECT_LT(slot.rule, static_cast<int>(voice::commandGrammar().rules.size())) << rule.name;
}

}  // namespace
}  // namespace voice_tests
