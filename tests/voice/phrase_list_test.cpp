// docs/phrases.md against the code: it is what the generator writes now, and
// it names every phrase and every word of the grammar the recogniser listens with.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech_recogniser.h"
#include "tools/phrase_list/phrase_list.h"
#include "tools/phrase_list/row_words.h"
#include "tools/phrase_list/value_forms.h"
#include "voice/dispatch_table.h"
#include "voice/grammar.h"

namespace {

constexpr const char* kRegenerate = "; run scripts/phrase-docs";

std::string checkedInPage() {
  std::ifstream file(PHRASE_DOCS, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first line where the two texts part, for the failure message.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "";
    if (lineA != lineB || moreA != moreB)
      return "line " + std::to_string(line) + ": generated \"" + lineA + "\", docs/phrases.md \"" + lineB + "\"";
  }
}

TEST(PhraseList, CheckedInPageIsWhatTheCodeWrites) {
  std::string page = checkedInPage();
  ASSERT_FALSE(page.empty()) << PHRASE_DOCS << " is missing" << kRegenerate;
  std::string generated = phrases::phraseListMarkdown();
  EXPECT_TRUE(page == generated) << "docs/phrases.md differs from the code at " << firstDifference(generated, page)
                                 << kRegenerate;
}

// Every word of a slot, and of the rules it names, once.
void collectWords(const platform::Grammar& grammar, const platform::GrammarRule& rule, std::set<std::string>& words) {
  for (const platform::GrammarAlternative& alternative : rule.alternatives)
    for (const platform::GrammarSlot& slot : alternative.slots) {
      if (slot.rule >= 0) collectWords(grammar, grammar.rules.at(static_cast<std::size_t>(slot.rule)), words);
      words.insert(slot.words.begin(), slot.words.end());
    }
}

TEST(PhraseList, PageNamesEveryPhraseOfTheGrammar) {
  const platform::Grammar& grammar = voice::commandGrammar();
  std::string page = checkedInPage();
  std::size_t misc = 0, values = 0;
  for (const platform::GrammarRule& rule : grammar.rules) {
    if (!rule.topLevel) continue;
    if (std::string_view(rule.name) == "MISC") {
      for (const char* phrase : rule.alternatives.at(0).slots.at(0).words) {
        ++misc;
        EXPECT_NE(page.find("\"" + std::string(phrase) + "\""), std::string::npos)
            << "docs/phrases.md lacks the phrase \"" << phrase << "\"" << kRegenerate;
      }
      continue;
    }
    ++values;
    EXPECT_NE(page.find("`" + std::string(rule.name) + "`"), std::string::npos)
        << "docs/phrases.md lacks the value rule " << rule.name << kRegenerate;
    std::set<std::string> words;
    collectWords(grammar, rule, words);
    for (const std::string& word : words)
      EXPECT_NE(page.find(word), std::string::npos)
          << "docs/phrases.md lacks \"" << word << "\" of the value rule " << rule.name << kRegenerate;
  }
  EXPECT_GT(misc, 200u);
  EXPECT_EQ(values, 4u);
}

TEST(PhraseList, EveryRowIsGroupedAndItsConditionsSaidInWords) {
  std::string page = phrases::phraseListMarkdown();
  EXPECT_EQ(page.find(phrases::kUndescribed), std::string::npos)
      << "a dispatcher row has a condition the phrase list cannot say in words: give it one in "
         "tools/phrase_list/row_text.cpp";
  for (const voice::dispatch::Row& row : voice::dispatch::dispatchRows())
    if (row.phrases) {
      EXPECT_NE(phrases::groupOf(row), phrases::Group::Other)
          << "\"" << row.phrases << "\" belongs to no group: add a test for it in tools/phrase_list/row_groups.cpp";
    }
}

const phrases::ValueForm* formOf(const std::vector<phrases::ValueForm>& forms, std::string_view form) {
  for (const phrases::ValueForm& each : forms)
    if (each.form == form) return &each;
  return nullptr;
}

// "[set] heading <mvalues>" -> "set heading ".
std::string leadWords(std::string_view form) {
  std::string words;
  for (char c : form.substr(0, form.find('<')))
    if (c != '[' && c != ']') words += c;
  return words;
}

TEST(PhraseList, ExamplesShowWhatTheFirstOfficerDials) {
  std::vector<phrases::ValueForm> forms = phrases::valueForms(voice::commandGrammar());
  struct Case {
    const char* form;
    const char* dials;  // how every example's setting begins; empty: the crew does nothing
  };
  const Case cases[] = {
      {"[set] heading <mvalues>", "heading "},
      {"[set] course on your side <values>", "course "},
      {"[set] one <values>", "1"},
      {"set flight level <avalues>", "altitude "},
      {"set v ref plus <vvalues>", "speed V ref + "},
      {"[set] mach point <mvalues>", ""},
  };
  for (const Case& c : cases) {
    const phrases::ValueForm* form = formOf(forms, c.form);
    ASSERT_NE(form, nullptr) << c.form;
    ASSERT_FALSE(form->examples.empty()) << c.form;
    for (const phrases::ValueExample& example : form->examples) {
      EXPECT_TRUE(example.dials.starts_with(c.dials) && example.dials.empty() == (*c.dials == 0))
          << example.phrase << ": " << example.dials;
      EXPECT_TRUE(example.phrase.starts_with(leadWords(c.form))) << example.phrase;
    }
  }
  // The words without "set" are heard and left alone.
  const phrases::ValueForm* heading = formOf(forms, "[set] heading <mvalues>");
  ASSERT_TRUE(heading->shortened.has_value());
  EXPECT_TRUE(heading->shortened->phrase.starts_with("heading "));
  EXPECT_EQ(heading->shortened->dials, "");
  EXPECT_FALSE(formOf(forms, "set altitude <avalues>")->shortened.has_value());
}

}  // namespace
