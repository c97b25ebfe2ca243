/*
 * Works out the words a cue name stands for and estimates how long it takes to say. `cueWords`
 * strips the accent prefix, looks the suffix up among the whole lines, and otherwise splits it at
 * underscores and passes each token to `appendToken`, which uses `numberWords` for digits.
 * `cueSpokenMs` takes a separate path: it counts the parts of the string it is given and never
 * consults the word tables, so a new table entry does not change its estimate.
 */
#include "audio/cue_words.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "audio/cue_prefixes.h"
#include "audio/number_words.h"

namespace audio {
namespace {

// Whole lines whose names do not say their words: the scripted talk.
struct LineWords {
  // Compared with the entire suffix, leading underscore included and accent prefix removed.
  std::string_view suffix;
  std::string_view words;
};
// clang-format off
constexpr LineWords kLineWords[] = {
    {"_capt_deice1_see_script",                 "de-ice, this is the captain, request de-icing, aircraft stand"},
    {"_capt_deice2_see_script",                 "we would like to be finished by"},
    {"_capt_deice3_see_script",                 "we are ready for de-icing, brakes set, engines at idle"},
    {"_capt_dep_runway_cont_see_script",        "the departure runway is contaminated, we will use the cold weather procedure"},
    {"_capt_ground_good_see_script",            "ground, cleared to disconnect, good day"},
    {"_capt_leave_the_flaps_up_see_script",     "leave the flaps up, we will set them after de-icing"},
    {"_capt_okay_to_clean_up_flaps_15_see_script", "okay to clean up, leave the flaps at fifteen"},
    {"_capt_take_off_safety_brief_see_script",  "takeoff safety brief: before eighty knots we stop for any failure, after V one we continue"},
    {"_di_1_see_script",                        "cockpit, de-ice coordinator, go ahead with your request"},
    {"_di_2_see_script",                        "roger, we will have you finished by then"},
    {"_di_3_see_script",                        "roger, de-icing begins now, confirm brakes set"},
    {"_di_4_see_script",                        "de-icing complete, type one fluid started at"},
    {"_di_5_see_script",                        "type four fluid started at"},
    {"_di_6_see_script",                        "equipment clear, you are clear to taxi"},
    {"_di_6_see_script_gate",                   "equipment clear, contact the gate for pushback"},
    {"_fo_back_from_walkaround_see_script",     "I'm back from the walkaround, everything looks fine"},
    {"_fo_cabin_ready_see_script",              "the cabin is ready"},
    {"_fo_ready_checklist_see_script",          "ready for the before taxi checklist"},
    {"_capt_engine_bleeds_unpressure_to",       "engine bleeds off, unpressurised takeoff"},
    {"_capt_engine_bleeds_unpressure_ldg",      "engine bleeds off, unpressurised landing"},
    {"_connectgpuext",                          "connect the ground power and external air"},
};
// clang-format on

// Words of a name said otherwise than they are spelled.
struct WordAs {
  // Matches a whole token only, with the same letter case: "eng" becomes "engine", while "engine"
  // passes through unchanged.
  std::string_view word;
  std::string_view said;
};
// clang-format off
constexpr WordAs kSaidAs[] = {
    {"alt", "altitude"}, {"apu", "A P U"}, {"atc", "A T C"}, {"cdu", "C D U"}, {"cfp", "C F P"},
    {"contiminated", "contaminated"}, {"deice", "de-ice"}, {"disc", "disconnect"}, {"eng", "engine"},
    {"ext", "external"}, {"fa", "F A"}, {"fmc", "F M C"}, {"gpws", "G P W S"}, {"ife", "in flight entertainment"},
    {"im", "I'm"}, {"irs", "I R S"}, {"ldg", "landing"}, {"lets", "let's"}, {"lnav", "L nav"}, {"mcp", "M C P"},
    {"n1", "N one"}, {"nongate", "non gate"}, {"pa", "P A"}, {"pb", "pushback"},
    {"ped", "portable electronic devices"}, {"rdy", "ready"}, {"rto", "R T O"}, {"taxigate", "taxi to the gate"},
    {"vee", "V"}, {"vnap", "V nav"}, {"vnav", "V nav"}, {"vref", "V ref"}, {"were", "we're"},
};
// clang-format on

// Speaker parts: first officer, captain, de-ice crew, ground engineer.
constexpr std::string_view kSpeakers[] = {"fo", "capt", "di", "eng"};

// Longer runs of digits are read digit by digit.
constexpr std::size_t kLongestNumber = 5;

// Empty text does not count as a number, which keeps an empty string away from `std::stoul`.
bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Empty pieces are dropped, so "_fo_80_knots" gives "fo", "80", "knots". The views point into the
// caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('_', pos);
    if (end == std::string_view::npos) end = text.size();
    if (end > pos) tokens.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return tokens;
}

void append(std::string& words, std::string_view word) {
  if (word.empty()) return;
  if (!words.empty()) words += ' ';
  words += word;
}

// One token: said as listed, a number, or letters then digits ("pa1", "engine2").
void appendToken(std::string& words, std::string_view token) {
  // The list comes before the digit rules, so "n1" is said as "N one" and is not split into
  // letters and a number.
  for (const WordAs& entry : kSaidAs)
    if (entry.word == token) return append(words, entry.said);
  // The length limit also bounds the value at 99999, well within what `std::stoul` can hold.
  if (allDigits(token) && token.size() <= kLongestNumber)
    return append(words, numberWords(std::stoul(std::string(token))));
  if (allDigits(token)) {
    for (char digit : token) append(words, kNumbersBelowTwenty[digit - '0']);
    return;
  }
  // "pa10" splits into "pa" and "10", and the first half then goes through the list to become "P
  // A". The digits must run to the end of the token, otherwise it is said as written. Both halves
  // are shorter than the token, so the recursion ends.
  std::size_t digits = token.find_first_of("0123456789");
  if (digits != std::string_view::npos && digits > 0 && allDigits(token.substr(digits))) {
    appendToken(words, token.substr(0, digits));
    return appendToken(words, token.substr(digits));
  }
  append(words, token);
}

// An accent counts as a voice part only at the start, so a later "us" is still counted as a word;
// "fo" and "capt" are left out wherever they stand.
bool isVoicePart(std::string_view word, bool first) {
  if (word == "fo" || word == "capt") return true;
  return first && isAccentPrefix(word);
}

}  // namespace

// The underscore after the prefix is required but not included: "us_fo_okay" gives "us" and leaves
// "_fo_okay" as the suffix. The returned view refers to the constant prefix, not to `name`, so it
// outlives the argument.
std::string_view cuePrefix(std::string_view name) {
  for (std::string_view prefix : kAccentPrefixes)
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix && name[prefix.size()] == '_')
      return prefix;
  return {};
}

std::string_view cueSuffix(std::string_view name) { return name.substr(cuePrefix(name).size()); }

// Peels off the largest unit and recurses on both parts: 12345 becomes the words for 12,
// "thousand", then those for 345, which are 3, "hundred", 40 and 5. A zero remainder adds nothing,
// so zero is spoken only when the whole value is zero.
std::string numberWords(unsigned long value) {
  if (value < 20) return std::string(kNumbersBelowTwenty[value]);
  if (value < 100) {
    std::string words(kTensWords[value / 10]);
    if (value % 10) append(words, kNumbersBelowTwenty[value % 10]);
    return words;
  }
  if (value < 1000) {
    std::string words = numberWords(value / 100) + " hundred";
    if (value % 100) append(words, numberWords(value % 100));
    return words;
  }
  std::string words = numberWords(value / 1000) + " thousand";
  if (value % 1000) append(words, numberWords(value % 1000));
  return words;
}

std::string cueWords(std::string_view name) {
  std::string_view suffix = cueSuffix(name);
  for (const LineWords& line : kLineWords)
    if (line.suffix == suffix) return std::string(line.words);
  std::vector<std::string_view> tokens = split(suffix);
  std::size_t first = 0;
  // The speaker part is skipped only after a leading underscore and when another token follows.
  // "_fo_80_knots" loses its "fo", while the effect "fo_oxygen" keeps it.
  if (suffix.starts_with('_') && !tokens.empty() && tokens.size() > 1)
    for (std::string_view speaker : kSpeakers)
      if (tokens[0] == speaker) first = 1;
  std::string words;
  for (std::size_t i = first; i < tokens.size(); ++i) appendToken(words, tokens[i]);
  if (words.empty() && !tokens.empty()) appendToken(words, tokens.back());
  return words;
}

// Splits at commas as well as underscores. "us_fo_80_knots" counts two words, since "us" and "fo"
// are voice parts; a number counts as one word however long it is when spoken.
uint64_t cueSpokenMs(std::string_view name) {
  uint64_t words = 0;
  bool first = true;
  std::size_t pos = 0;
  while (pos <= name.size()) {
    std::size_t end = name.find_first_of("_,", pos);
    if (end == std::string_view::npos) end = name.size();
    std::string_view word = name.substr(pos, end - pos);
    if (!word.empty()) {
      if (!isVoicePart(word, first)) ++words;
      // Cleared only by a part with text, so a leading underscore does not use up the accent's
      // place.
      first = false;
    }
    pos = end + 1;
  }
  // The lower bound also covers names with no countable words, such as an accent prefix alone.
  return std::max(kShortestCueMs, words * kMsPerWord);
}

}  // namespace audio
