// The JSGF form of the command grammar, read by the recogniser's own grammar
// parser: it accepts every phrase a captain says from the phrase tables,
// refuses near misses, and every word it uses has a pronunciation.
#include <err.h>
#include <gtest/gtest.h>
#include <jsgf.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/grammar_jsgf.h"
#include "platform/posix/pocketsphinx_decoder.h"
#include "tests/support/spoken_phrases.h"
#include "voice/grammar.h"

namespace voice_tests {
namespace {

// The grammar as the decoder builds it: a finite-state graph of words.
class GrammarGraph {
 public:
  // Parses the grammar text and builds the word graph from its public rule. If parsing fails, the
  // graph pointer stays null and built() reports it.
  GrammarGraph() {
    // Turns off the Sphinx library's own log output.
    err_set_logfp(nullptr);
    // The log tables must exist before the graph, which is built with them.
    math_ = logmath_init(1.0001, 0, 0);
    jsgf_ = jsgf_parse_string(platform::jsgfGrammar(voice::commandGrammar()).c_str(), nullptr);
    if (jsgf_) fsg_ = jsgf_build_fsg(jsgf_, jsgf_get_public_rule(jsgf_), math_, 1.0f);
  }
  // Releases in the reverse order of creation, skipping what a failed parse never made.
  ~GrammarGraph() {
    if (fsg_) fsg_model_free(fsg_);
    if (jsgf_) jsgf_grammar_free(jsgf_);
    logmath_free(math_);
  }
  bool built() const { return fsg_ != nullptr; }

  // Whether the dispatcher's `phrase`, spelled for the recogniser, is a path from start to end.
  bool accepts(const std::string& phrase) const {
    // Follows all possible paths at once, since one word may lead from a state to several others.
    // The set holds every state reachable with the words read so far. Call it only when built() is
    // true.
    std::set<int> states = closure({fsg_model_start_state(fsg_)});
    std::istringstream tokens(platform::recogniserSpelling(phrase));
    std::string token;
    while (tokens >> token) {
      int word = fsg_model_word_id(fsg_, token.c_str());
      // A negative id means that no link in the graph carries this word, so the phrase cannot
      // match.
      if (word < 0) return false;
      std::set<int> next;
      for (int state : states)
        eachLink(state, [&](fsg_link_t* link) {
          if (fsg_link_wid(link) == word) next.insert(fsg_link_to_state(link));
        });
      states = closure(next);
      if (states.empty()) return false;
    }
    // Running out of words is not enough: "set altitude" follows a valid path but stops before the
    // final state, so it is refused.
    return states.count(fsg_model_final_state(fsg_)) > 0;
  }

 private:
  // Visits word links and null links alike. The loop has no early exit because the iterator frees
  // itself only when it runs off the end.
  template <class Visit>
  void eachLink(int state, Visit visit) const {
    for (fsg_arciter_t* arc = fsg_model_arcs(fsg_, state); arc; arc = fsg_arciter_next(arc))
      visit(fsg_arciter_get(arc));
  }
  // Adds the states that can be reached without speaking a word. The set is taken by value, so the
  // caller's copy is unchanged.
  std::set<int> closure(std::set<int> states) const {
    std::vector<int> open(states.begin(), states.end());
    while (!open.empty()) {
      int state = open.back();
      open.pop_back();
      eachLink(state, [&](fsg_link_t* link) {
        // A negative word id marks a null link. Only a state new to the set is queued, so cycles
        // of null links come to an end.
        if (fsg_link_wid(link) < 0 && states.insert(fsg_link_to_state(link)).second)
          open.push_back(fsg_link_to_state(link));
      });
    }
    return states;
  }

  logmath_t* math_ = nullptr;
  jsgf_t* jsgf_ = nullptr;
  fsg_model_t* fsg_ = nullptr;
};

// Built on first use and then shared, so the grammar is parsed once for all the tests that walk
// it.
const GrammarGraph& graph() {
  static const GrammarGraph kGraph;
  return kGraph;
}

TEST(GrammarJsgfTest, AcceptsEveryCommandPhraseAndTheCaptainsValuePhrases) {
  // Stops here if the build failed, as accepts() would use a null graph, and prints the grammar
  // text to help find the error.
  ASSERT_TRUE(graph().built()) << platform::jsgfGrammar(voice::commandGrammar());
  std::vector<std::string> phrases = testing_support::commandPhrases();
  // An empty phrase list would let the loop below pass without testing anything.
  ASSERT_FALSE(phrases.empty());
  for (const std::string& phrase : testing_support::valuePhrases(400)) phrases.push_back(phrase);
  // The value rules at their edges: the shortest and longest values, and the phrases without "set".
  for (const char* phrase : {"set v ref plus twenty", "set v ref plus one five", "set altitude five thousand",
                             "set altitude one zero thousand five", "heading one two zero", "speed one two zero",
                             "mach point seven eight zero", "one one eight point seven on comm one",
                             "set one two one point eight five on standby comm two", "course on my side one"})
    phrases.push_back(phrase);
  for (const std::string& phrase : phrases) EXPECT_TRUE(graph().accepts(phrase)) << phrase;
}

TEST(GrammarJsgfTest, RefusesNearMisses) {
  // Each phrase breaks a rule in its own way, such as a word too many, a missing digit, an
  // unfinished command, a third radio or "apu" as one word. The empty phrase checks that the start
  // state is not also an accepting one.
  for (const char* phrase :
       {"gear sideways", "gear up please", "flaps three", "select seat belts", "set heading one two",
        "set speed one two zero knots", "set altitude", "set v ref plus five five five", "set flight level one",
        "altitude one zero thousand", "start the apu", "set one one eight point seven on comm three", ""})
    EXPECT_FALSE(graph().accepts(phrase)) << '"' << phrase << '"';
}

// Every token of the grammar is in the model's dictionary or in ours.
TEST(GrammarJsgfTest, EveryWordHasAPronunciation) {
  platform::DecoderSettings settings = platform::defaultDecoderSettings();
  std::set<std::string> known;
  for (const std::string& path : {settings.modelFolder + "/cmudict-en-us.dict", settings.crewDictionary}) {
    std::ifstream in(path);
    // A dictionary that cannot be opened is reported by its path, not as a long list of unknown
    // words.
    ASSERT_TRUE(in) << path;
    std::string line;
    while (std::getline(in, line)) {
      // Cutting at the bracket folds alternative pronunciations together: "read(2) R EH D" counts
      // as "read". Blank lines give an empty word and are skipped.
      std::string word = line.substr(0, line.find_first_of(" \t("));
      if (!word.empty() && word[0] != '#') known.insert(word);
    }
  }
  for (const std::string& token : platform::jsgfVocabulary(voice::commandGrammar()))
    EXPECT_TRUE(known.count(token)) << token << " has no pronunciation";
}

// Checks both directions with the same pairs, so the two conversions must stay each other's
// inverse for these phrases. The last two pairs contain nothing to join and must pass through
// unchanged.
TEST(GrammarJsgfTest, SpokenLettersTravelAsOneTokenAndComeBackAsTheDispatchersText) {
  struct Case {
    const char* dispatcher;
    const char* recogniser;
  };
  for (const Case& c :
       {Case{"start the a p u", "start the a_p_u"}, Case{"select a p u bleed on", "select a_p_u bleed on"},
        Case{"r t o", "r_t_o"}, Case{"set v ref plus five", "set v_ref plus five"},
        Case{"select n one", "select n_one"}, Case{"cockpit to de ice coordinator", "cockpit to de_ice coordinator"},
        Case{"i'll keep you informed", "i'll keep you informed"}, Case{"one tea please", "one tea please"}}) {
    EXPECT_EQ(platform::recogniserSpelling(c.dispatcher), c.recogniser);
    EXPECT_EQ(platform::dispatcherText(c.recogniser), c.dispatcher);
  }
  EXPECT_EQ(platform::dispatcherText("  GEAR   Up "), "gear up") << "lower case, one blank";
}

}  // namespace
}  // namespace voice_tests
