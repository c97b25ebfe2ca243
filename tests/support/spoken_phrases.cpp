/*
 * Supplies the spoken phrases for recognition in two ways. Command phrases are read out of the
 * crew's own grammar, so they follow it when it changes. Value phrases are put together from
 * number words, taking eight kinds in turn and drawing the numbers from a generator that starts at
 * the same seed in each call.
 */
#include "tests/support/spoken_phrases.h"

#include <array>
#include <random>
#include <string_view>

#include "voice/grammar.h"

namespace testing_support {
namespace {

constexpr std::array<const char*, 10> kDigits{"zero", "one", "two",   "three", "four",
                                              "five", "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 21> kToTwenty{"zero",     "one",      "two",      "three",   "four",    "five",
                                                "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                                "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                                "eighteen", "nineteen", "twenty"};
// The entries are searched for "nav" to choose the frequency band, so a navigation radio must keep
// that word and a communication radio must not contain it.
constexpr std::array<const char*, 8> kRadios{"on nav one",          "on nav two",         "on comm one",
                                             "on comm two",         "on standby nav one", "on standby nav two",
                                             "on standby comm one", "on standby comm two"};

// A fixed sequence: mt19937's output is the same on every standard library.
class Draw {
 public:
  // A plain remainder is used because the standard distributions may give different numbers on
  // different libraries. `n` must be above 0.
  int below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }
  // Both ends are included: between(1, 9) is 1 + below(9), which gives 1 to 9.
  int between(int low, int high) { return low + below(high - low + 1); }

 private:
  std::mt19937 engine_{20261215};
};

// "two seven zero": each digit of `value`, `width` digits.
std::string digitWords(int value, int width) {
  std::string words;
  // The divisor starts at the highest digit, so leading zeros are spoken: 45 with width 3 gives 0,
  // 4, 5, "zero four five". Digits above the width are dropped by the remainder.
  for (int divisor = width == 3 ? 100 : (width == 2 ? 10 : 1); divisor > 0; divisor /= 10) {
    if (!words.empty()) words += ' ';
    words += kDigits[static_cast<std::size_t>(value / divisor % 10)];
  }
  return words;
}

// Altitudes as they are said: "five thousand", "one zero thousand", "three thousand five hundred".
std::string altitudeWords(Draw& draw) {
  switch (draw.below(3)) {
    case 0: return std::string(kDigits[static_cast<std::size_t>(draw.between(1, 9))]) + " thousand";
    // Two digits said one by one, so 24 becomes "two four thousand".
    case 1: return digitWords(draw.between(10, 39), 2) + " thousand";
    default:
      return std::string(kDigits[static_cast<std::size_t>(draw.between(1, 9))]) + " thousand " +
             kDigits[static_cast<std::size_t>(draw.between(1, 9))] + " hundred";
  }
}

std::string verticalSpeedWords(Draw& draw) {
  switch (draw.below(3)) {
    case 0: return std::string(kDigits[static_cast<std::size_t>(draw.between(1, 9))]) + " hundred";
    case 1: return std::string(kDigits[static_cast<std::size_t>(draw.between(1, 4))]) + " thousand";
    default:
      return std::string(kDigits[static_cast<std::size_t>(draw.between(1, 3))]) + " thousand " +
             kDigits[static_cast<std::size_t>(draw.between(1, 9))] + " hundred";
  }
}

// "one one eight point seven five on comm one": communication 118-136, navigation 108-117 MHz.
std::string radioWords(Draw& draw) {
  const char* radio = kRadios[static_cast<std::size_t>(draw.below(8))];
  bool nav = std::string_view(radio).find("nav") != std::string_view::npos;
  int megahertz = nav ? draw.between(108, 117) : draw.between(118, 136);
  std::string words = "set " + digitWords(megahertz, 3) + " point " + kDigits[static_cast<std::size_t>(draw.below(10))];
  // About a third of the communication frequencies get a second decimal. For a navigation radio
  // the test stops at `nav` and uses up no draw.
  if (!nav && draw.below(3) == 0) words += " five";
  return words + " " + radio;
}

}  // namespace

std::vector<std::string> commandPhrases() {
  for (const platform::GrammarRule& rule : voice::commandGrammar().rules)
    if (std::string_view(rule.name) == "MISC") {
      // The phrases are taken from the first slot of the rule's first alternative. `at` throws if
      // either is absent, while a grammar with no such rule gives an empty list.
      auto words = rule.alternatives.at(0).slots.at(0).words;
      return {words.begin(), words.end()};
    }
  return {};
}

std::vector<std::string> valuePhrases(std::size_t count) {
  Draw draw;
  std::vector<std::string> phrases;
  // Each case adds exactly one phrase, so `i` equals the size of the list. A count of 10 gives all
  // eight kinds, then one more heading and one more speed.
  for (std::size_t i = 0; phrases.size() < count; ++i) {
    switch (i % 8) {
      case 0: phrases.push_back("set heading " + digitWords(draw.between(0, 359), 3)); break;
      case 1: phrases.push_back("set speed " + digitWords(draw.between(110, 340), 3)); break;
      case 2:
        phrases.push_back(std::string(draw.below(2) ? "set course on my side " : "set course on your side ") +
                          digitWords(draw.between(0, 359), 3));
        break;
      case 3: phrases.push_back("set altitude " + altitudeWords(draw)); break;
      case 4: phrases.push_back("set flight level " + digitWords(draw.between(100, 410), 3)); break;
      case 5:
        phrases.push_back(std::string(draw.below(2) ? "set vertical speed up " : "set vertical speed down ") +
                          verticalSpeedWords(draw));
        break;
      case 6:
        // below(21) reaches index 20, so "zero" and "twenty" can both come up.
        phrases.push_back(std::string("set v ref plus ") + kToTwenty[static_cast<std::size_t>(draw.below(21))]);
        break;
      default: phrases.push_back(radioWords(draw)); break;
    }
  }
  return phrases;
}

}  // namespace testing_support
