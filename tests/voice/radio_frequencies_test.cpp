// Radio frequencies by voice: the phrase read into a frequency and a radio,
// the request it raises, and the first officer setting it in BCD.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/recording_clock.h"
#include "tests/voice/voice_fixture.h"
#include "voice/radio_frequencies.h"

namespace voice_tests {
namespace {

using voice::Radio;
using Lines = std::vector<std::string>;

struct PhraseCase {
  const char* phrase;
  bool parsed;
  double frequency = 0.0;
  std::optional<Radio> radio{};
  bool standby = false;
};

TEST(RadioPhraseTest, FrequencyAndRadioOfAPhrase) {
  // clang-format off
  const PhraseCase cases[] = {
      {"set one one eight point seven on comm one",          true, 118.7, Radio::Com1},
      {"set one two one decimal five on comm two",           true, 121.5, Radio::Com2},
      {"set one one zero point three on nav one",            true, 110.3, Radio::Nav1},
      {"set one one zero point three on standby nav two",    true, 110.3, Radio::Nav2, true},
      {"set one one eight point seven on comm three",        true, 118.7, Radio::Com2},
      {"set one one eight point seven",                      false},
      {"set one one eight point seven on",                   false},
      {"set one one eight point seven on comm",              false},
      {"set one one eight point seven on adf one",           false},
      {"tune one one eight point seven on comm one",         false},
      {"",                                                   false},
      // Any "set" phrase ending its digits on another word is read, naming no radio.
      {"set speed one two zero",                             true, 0.0},
      {"set one two zero knots please",                      true, 120.0},
  };
  // clang-format on
  for (const PhraseCase& c : cases) {
    SCOPED_TRACE(c.phrase);
    std::optional<voice::RadioPhrase> heard = voice::readRadioPhrase(c.phrase);
    ASSERT_EQ(heard.has_value(), c.parsed);
    if (!heard) continue;
    EXPECT_NEAR(heard->frequency, c.frequency, 1e-9);
    EXPECT_EQ(heard->radio, c.radio);
    EXPECT_EQ(heard->standby, c.standby);
  }
}

TEST(RadioPhraseTest, ALongerDigitStringIsRefused) {
  std::string phrase = "set";
  for (int i = 0; i < 250; ++i) phrase += " one";
  EXPECT_FALSE(voice::readRadioPhrase(phrase + " on comm one"));
  phrase.resize(phrase.size() - 4);
  EXPECT_TRUE(voice::readRadioPhrase(phrase + " on comm one"));
}

// A radio takes only frequencies of its band; a phrase naming no radio sets none.
TEST(RadioPhraseTest, WhichFrequenciesTheNamedRadioTakes) {
  const std::pair<const char*, bool> cases[] = {
      {"set one one eight point seven on comm one", true},
      {"set one three six point nine seven on comm two", true},
      {"set one three six point nine eight on comm two", false},
      {"set one one six point one on standby comm one", false},
      {"set one one six point one on standby nav one", true},
      {"set one zero seven point nine on nav two", false},
      {"set one one seven point nine five on nav one", true},
  };
  for (const auto& [phrase, taken] : cases) {
    std::optional<voice::RadioPhrase> heard = voice::readRadioPhrase(phrase);
    ASSERT_TRUE(heard) << phrase;
    EXPECT_EQ(voice::radioTakes(*heard), taken) << phrase;
  }
  voice::RadioPhrase noRadio;
  noRadio.frequency = 118.7;
  EXPECT_FALSE(voice::radioTakes(noRadio));
}

TEST(RadioPhraseTest, FrequencyAsBcdKeyParameter) {
  EXPECT_EQ(voice::frequencyBcd(118.70), 0x1870u);
  EXPECT_EQ(voice::frequencyBcd(118.7f), 0x1870u);
  EXPECT_EQ(voice::frequencyBcd(136.97), 0x3697u);
  EXPECT_EQ(voice::frequencyBcd(108.05), 0x0805u);
  EXPECT_EQ(voice::frequencyBcd(117.95), 0x1795u);
}

class RadioSetting : public ::testing::Test, public testing_support::WorkerHarness {
 protected:
  Lines set() {
    voice::setRequestedRadios(state);
    return clock.lines();
  }
  voice::RadioRequest& request(Radio radio) { return state.RadioRequests[static_cast<std::size_t>(radio)]; }
};

TEST_F(RadioSetting, ComOneSetInBcdThenTheFirstOfficerSaysSet) {
  ASSERT_TRUE(voice::parseRadioFrequency(state, "set one one eight point seven on comm one"));
  EXPECT_EQ(set(), (Lines{"1000 key 65707 6256", "2000 queue crew us_set"}));
  EXPECT_EQ(request(Radio::Com1).ActiveSet, 0);
}

TEST_F(RadioSetting, ActiveRadiosBeforeStandbyOnes) {
  voice::parseRadioFrequency(state, "set one one zero point three on standby nav two");
  voice::parseRadioFrequency(state, "set one two one point five on comm two");
  voice::parseRadioFrequency(state, "set one one one point one on nav one");
  EXPECT_EQ(set(), (Lines{"1000 key 66442 8528", "2000 queue crew us_set", "3000 key 65708 4368",
                          "4000 queue crew us_set", "5000 key 66451 4144", "6000 queue crew us_set"}));
}

TEST_F(RadioSetting, ARequestSurvivesLaterPhrasesUntilItsRadioGetsANewFrequency) {
  voice::parseRadioFrequency(state, "set one one eight point seven on comm one");
  voice::parseRadioFrequency(state, "set speed one two zero");
  voice::parseRadioFrequency(state, "set one two zero point one on comm two");
  EXPECT_EQ(request(Radio::Com1).ActiveSet, 1);
  voice::parseRadioFrequency(state, "set one one nine point one on standby comm one");
  EXPECT_EQ(request(Radio::Com1).ActiveSet, 0) << "replaced by the new frequency";
  EXPECT_EQ(request(Radio::Com1).StandbySet, 1);
  EXPECT_FLOAT_EQ(request(Radio::Com1).Frequency, 119.1f);
}

TEST_F(RadioSetting, AFrequencyBeyondItsRadioIsDoubtedAndDropped) {
  voice::parseRadioFrequency(state, "set one one seven point nine on comm one");
  voice::parseRadioFrequency(state, "set one one eight point zero on nav two");
  voice::parseRadioFrequency(state, "set one three six point nine eight on comm two");
  EXPECT_EQ(set(), (Lines{"0 queue crew us_fo_are_you_sure_about_that", "0 queue crew us_fo_are_you_sure_about_that",
                          "0 queue crew us_fo_are_you_sure_about_that"}));
  for (Radio radio : {Radio::Com1, Radio::Com2, Radio::Nav2}) EXPECT_EQ(request(radio).ActiveSet, 0);
}

TEST_F(RadioSetting, ACorrectionSaidWhileTheFirstIsBeingSetIsSetNext) {
  voice::parseRadioFrequency(state, "set one one eight point seven on comm one");
  clock.actAt(1500, [&] { voice::parseRadioFrequency(state, "set one one eight point nine on comm one"); });
  ASSERT_TRUE(voice::setRequestedRadios(state));
  EXPECT_EQ(request(Radio::Com1).ActiveSet, 1) << "the correction waits for the next pass";
  EXPECT_EQ(set(),
            (Lines{"1000 key 65707 6256", "2000 queue crew us_set", "3000 key 65707 6288", "4000 queue crew us_set"}));
}

// The voice crew switched off: a frequency dialled minutes later would be stale.
TEST_F(RadioSetting, AStopDropsTheRequestBeingSet) {
  voice::parseRadioFrequency(state, "set one one eight point seven on comm one");
  clock.stopAt(1500);
  EXPECT_FALSE(voice::setRequestedRadios(state));
  EXPECT_EQ(request(Radio::Com1).ActiveSet, 0);
  state.WorkerStop = 0;
  EXPECT_EQ(set(), (Lines{"1000 key 65707 6256"})) << "no second key event, no read-back";
}

}  // namespace
}  // namespace voice_tests
