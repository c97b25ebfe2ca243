#include <gtest/gtest.h>

#include <string>

#include "audio/cue_words.h"

namespace {

struct WordsCase {
  const char* name;
  const char* words;
};

TEST(CueWords, ReadFromTheName) {
  const WordsCase cases[] = {
      {"_fo_before_start_checklist_complete", "before start checklist complete"},
      {"us_fo_80_knots", "eighty knots"},
      {"uk_fo_7", "seven"},
      {"_capt_flaps_10", "flaps ten"},
      {"_fo_1000_to_go", "one thousand to go"},
      {"_fo_500_feet", "five hundred feet"},
      {"eu_capt_tested_100_percent", "tested one hundred percent"},
      {"_fo_cfp_off", "C F P off"},
      {"de_fo_apu_is_online", "A P U is online"},
      {"_capt_lnav", "L nav"},
      {"us_pa10", "P A ten"},
      {"uk_start2", "start two"},
      {"us_di_4", "four"},
      {"us_eng_chocks_in", "chocks in"},
      {"button", "button"},
      {"tug_sound", "tug sound"},
      {"us_capt_normal,_auto", "normal, auto"},
      // Scripted lines whose names do not say their words.
      {"us_capt_deice1_see_script", "de-ice, this is the captain, request de-icing, aircraft stand"},
      {"eu_di_6_see_script_gate", "equipment clear, contact the gate for pushback"},
      // A digit run too long for a number is read digit by digit.
      {"_fo_12345678901234567890",
       "one two three four five six seven eight nine zero one two three four five six "
       "seven eight nine zero"},
      // A speaker part alone is all the name has to say.
      {"_fo", "fo"},
  };
  for (const WordsCase& c : cases) EXPECT_EQ(audio::cueWords(c.name), c.words) << c.name;
}

TEST(CueWords, PrefixAndSuffix) {
  EXPECT_EQ(audio::cuePrefix("us_fo_okay"), "us");
  EXPECT_EQ(audio::cueSuffix("us_fo_okay"), "_fo_okay");
  EXPECT_EQ(audio::cuePrefix("_fo_okay"), "");
  // "usa_..." is no prefix: the prefix ends at an underscore.
  EXPECT_EQ(audio::cuePrefix("usa_gate"), "");
  EXPECT_EQ(audio::cueSuffix("us"), "us");
}

TEST(CueWords, Numbers) {
  const std::pair<unsigned long, const char*> cases[] = {
      {0, "zero"},
      {13, "thirteen"},
      {40, "forty"},
      {99, "ninety nine"},
      {250, "two hundred fifty"},
      {2992, "two thousand nine hundred ninety two"},
      {10000, "ten thousand"},
  };
  for (const auto& [value, words] : cases) EXPECT_EQ(audio::numberWords(value), words) << value;
}

}  // namespace
