// The Windows build's check of the grammar the speech API receives: built
// through the same builder calls as the SAPI recogniser makes, recorded, for
// each of the five languages in the order the start tries them. Exits 1 and
// names what is missing when a rule id, a phrase or a language is wrong.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/grammar_builder.h"
#include "tests/support/recorded_grammar.h"
#include "tests/support/spoken_phrases.h"
#include "voice/grammar.h"

int main() {
  int faults = 0;
  auto fault = [&](const std::string& text) {
    std::fprintf(stderr, "sapi_grammar_check: %s\n", text.c_str());
    ++faults;
  };
  const std::vector<uint16_t> kOrder{0x0409, 0x0809, 0x1009, 0x0C09, 0x4009};
  std::vector<uint16_t> tried;
  std::vector<std::string> phrases = testing_support::commandPhrases();
  for (const std::string& phrase : testing_support::valuePhrases(40)) phrases.push_back(phrase);
  for (const voice::GrammarLanguage& language : voice::kGrammarLanguages) {
    testing_support::RecordedGrammar recorded;
    if (platform::buildGrammar(voice::commandGrammar(), language.languageId, recorded) < 0 || recorded.commits() != 1)
      fault(std::string("the grammar did not build for ") + language.region);
    for (uint16_t id : recorded.languages()) tried.push_back(id);
    std::set<uint32_t> topLevel;
    for (const auto& rule : recorded.rules())
      if (rule.topLevel) topLevel.insert(rule.id);
    if (topLevel != std::set<uint32_t>{1, 2, 3, 5, 6})
      fault(std::string("wrong top-level rule ids for ") + language.region);
    for (const std::string& phrase : phrases)
      if (!recorded.accepts(phrase)) fault(std::string(language.region) + " grammar lacks \"" + phrase + "\"");
  }
  if (tried != kOrder) fault("the languages are not US, UK, CA, AU, IN in that order");
  if (testing_support::commandPhrases().empty()) fault("the grammar's tables hold no command phrase");
  std::printf("sapi_grammar_check: %zu phrases in each of %zu languages, %d faults\n", phrases.size(),
              voice::kGrammarLanguages.size(), faults);
  return faults == 0 ? 0 : 1;
}
