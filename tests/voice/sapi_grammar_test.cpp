// The command grammar as the speech API's grammar builder receives it: the
// builder's calls recorded and walked, for each of the five languages.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/grammar_builder.h"
#include "tests/support/recorded_grammar.h"
#include "tests/support/spoken_phrases.h"
#include "voice/grammar.h"

namespace voice_tests {
namespace {

using testing_support::RecordedGrammar;

TEST(SapiGrammarTest, EachLanguageGetsTheWholeGrammarWithItsRuleIds) {
  for (const voice::GrammarLanguage& language : voice::kGrammarLanguages) {
    RecordedGrammar recorded;
    ASSERT_GE(platform::buildGrammar(voice::commandGrammar(), language.languageId, recorded), 0);
    EXPECT_EQ(recorded.languages(), std::vector<uint16_t>{language.languageId});
    EXPECT_EQ(recorded.commits(), 1);
    std::set<uint32_t> topLevel;
    for (const RecordedGrammar::Rule& rule : recorded.rules())
      if (rule.topLevel) topLevel.insert(rule.id);
    EXPECT_EQ(topLevel, (std::set<uint32_t>{1, 2, 3, 5, 6})) << language.region;
  }
}

TEST(SapiGrammarTest, TheBuiltGrammarTakesEveryPhraseAndNoNearMiss) {
  RecordedGrammar recorded;
  ASSERT_GE(platform::buildGrammar(voice::commandGrammar(), 0x0409, recorded), 0);
  std::vector<std::string> phrases = testing_support::commandPhrases();
  for (const std::string& phrase : testing_support::valuePhrases(80)) phrases.push_back(phrase);
  for (const std::string& phrase : phrases) EXPECT_TRUE(recorded.accepts(phrase)) << phrase;
  for (const char* phrase : {"gear sideways", "set heading one two", "set altitude", "flaps three", "start the apu",
                             "set v ref plus five five five", ""})
    EXPECT_FALSE(recorded.accepts(phrase)) << '"' << phrase << '"';
}

// A builder that fails stops the build at once with the builder's code.
TEST(SapiGrammarTest, TheFirstFailingCallEndsTheBuild) {
  class FailingRules final : public platform::GrammarBuilder {
   public:
    int32_t reset(uint16_t) override { return platform::kSucceeded; }
    int32_t rule(const char*, uint32_t, bool, platform::GrammarState&) override {
      ++rules;
      return platform::kOutOfMemory;
    }
    int32_t newState(platform::GrammarState, platform::GrammarState&) override { return platform::kSucceeded; }
    int32_t addWords(platform::GrammarState, platform::GrammarState, const char*) override {
      ++words;
      return platform::kSucceeded;
    }
    int32_t addRule(platform::GrammarState, platform::GrammarState, platform::GrammarState) override {
      return platform::kSucceeded;
    }
    int32_t commit() override {
      ++commits;
      return platform::kSucceeded;
    }
    int rules = 0, words = 0, commits = 0;
  } builder;
  EXPECT_EQ(platform::buildGrammar(voice::commandGrammar(), 0x0809, builder), platform::kOutOfMemory);
  EXPECT_EQ(builder.rules, 1);
  EXPECT_EQ(builder.words, 0);
  EXPECT_EQ(builder.commits, 0);
}

}  // namespace
}  // namespace voice_tests
