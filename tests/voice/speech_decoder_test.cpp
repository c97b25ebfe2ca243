// PocketSphinx with the command grammar on synthesised speech: a small fixed
// sample of the recognition set (the whole set is the recognition benchmark).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "crewsim/speech_input.h"
#include "platform/grammar_jsgf.h"
#include "platform/posix/pocketsphinx_decoder.h"
#include "tests/voice/command_decoder.h"
#include "voice/grammar.h"

namespace voice_tests {
namespace {

using crewsim::Samples;

// A sample above this is speech, not the synthesiser's quiet edges.
constexpr int kSpeechLevel = 300;
bool loud(int16_t sample) { return std::abs(sample) >= kSpeechLevel; }

class SpeechDecoderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    decoder_ = commandDecoder(error).release();
    ASSERT_NE(decoder_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete decoder_;
    decoder_ = nullptr;
  }

  static Samples spoken(const std::string& phrase, const char* voice = "slt") {
    Samples samples;
    std::string error;
    EXPECT_TRUE(crewsim::synthesise(phrase, voice, 1.0, samples, error)) << error;
    return samples;
  }
  static void silence(Samples& samples, double seconds) {
    samples.insert(samples.end(), static_cast<std::size_t>(seconds * crewsim::kSpeechSampleRate), 0);
  }

  // Every utterance heard in `samples`, fed in 20 ms pieces as a microphone gives them.
  static std::vector<std::string> heard(const Samples& samples) {
    std::vector<std::string> texts;
    constexpr std::size_t kPiece = crewsim::kSpeechSampleRate / 50;
    platform::Utterance utterance;
    for (std::size_t at = 0; at < samples.size(); at += kPiece)
      if (decoder_->feed(samples.data() + at, std::min(kPiece, samples.size() - at), utterance))
        texts.push_back(utterance.text);
    if (decoder_->finish(utterance)) texts.push_back(utterance.text);
    return texts;
  }

  // Feeds `samples` in 10 ms pieces until the first utterance ends: the
  // samples fed by then, or 0 when none ended.
  static std::size_t firstUtterance(const Samples& samples, platform::Utterance& utterance) {
    constexpr std::size_t kPiece = crewsim::kSpeechSampleRate / 100;
    for (std::size_t at = 0; at < samples.size(); at += kPiece) {
      std::size_t count = std::min(kPiece, samples.size() - at);
      if (decoder_->feed(samples.data() + at, count, utterance)) return at + count;
    }
    return 0;
  }

  // `first` and `second` spoken with a pause of `pauseMs` between them (the
  // synthesiser's own quiet edges trimmed), in silence.
  static Samples withPause(const std::string& first, int pauseMs, const std::string& second) {
    auto trimmed = [](Samples speech) {
      auto begin = std::find_if(speech.begin(), speech.end(), loud);
      auto end = std::find_if(speech.rbegin(), speech.rend(), loud).base();
      return begin < end ? Samples(begin, end) : Samples{};
    };
    Samples samples;
    silence(samples, 0.3);
    Samples one = trimmed(spoken(first)), two = trimmed(spoken(second));
    samples.insert(samples.end(), one.begin(), one.end());
    silence(samples, pauseMs / 1000.0);
    samples.insert(samples.end(), two.begin(), two.end());
    silence(samples, 1.0);
    return samples;
  }

  static platform::PocketSphinxDecoder* decoder_;
};
platform::PocketSphinxDecoder* SpeechDecoderTest::decoder_ = nullptr;

TEST_F(SpeechDecoderTest, HearsCommandsAndValuesAsTheDispatchersText) {
  for (const char* phrase : {"gear up", "preflight checklist", "start the a p u", "set heading two seven zero",
                             "set v ref plus five", "set altitude one zero thousand", "r t o"}) {
    Samples samples;
    silence(samples, 0.3);
    Samples speech = spoken(phrase);
    samples.insert(samples.end(), speech.begin(), speech.end());
    silence(samples, 0.8);
    EXPECT_EQ(heard(samples), std::vector<std::string>{phrase});
  }
}

TEST_F(SpeechDecoderTest, SilenceEndsEachUtteranceAndTheEndOfAudioTheLast) {
  Samples samples = spoken("gear down");
  silence(samples, 0.8);
  Samples second = spoken("flaps five");
  samples.insert(samples.end(), second.begin(), second.end());
  EXPECT_EQ(heard(samples), (std::vector<std::string>{"gear down", "flaps five"}));
}

// A phrase the grammar cannot take further is over after a short pause, so
// the next phrase is heard whole from its first sound.
TEST_F(SpeechDecoderTest, AFinishedPhraseEndsAtAShortPause) {
  EXPECT_EQ(heard(withPause("set heading two seven zero", 100, "gear up")),
            (std::vector<std::string>{"set heading two seven zero", "gear up"}));
}

// A finished phrase, or a value its knob takes whole though the grammar
// would take more digits, is handed over soon after its last sound; one that
// can go on waits for the long silence.
TEST_F(SpeechDecoderTest, WholePhrasesEndSoonAfterTheirLastSound) {
  constexpr int kSoonMs = 120;
  const std::pair<const char*, bool> cases[] = {
      {"gear up", true},
      {"set heading two seven zero", true},
      {"set course on my side one two three", true},
      {"set vertical speed up eight hundred", true},
      {"set flight level three one zero", true},
      {"set v ref plus one", false},
      {"set altitude one zero thousand", false},
  };
  for (const auto& [phrase, soon] : cases) {
    Samples samples;
    silence(samples, 0.3);
    Samples speech = spoken(phrase);
    auto lastSound = std::find_if(speech.rbegin(), speech.rend(), loud);
    std::size_t speechEnd = samples.size() + static_cast<std::size_t>(speech.rend() - lastSound);
    samples.insert(samples.end(), speech.begin(), speech.end());
    silence(samples, 1.0);
    platform::Utterance utterance;
    std::size_t heardBy = firstUtterance(samples, utterance);
    ASSERT_NE(heardBy, 0u) << phrase << " did not end in a second of silence";
    EXPECT_EQ(utterance.text, phrase);
    long waitedMs = (static_cast<long>(heardBy) - static_cast<long>(speechEnd)) * 1000 / crewsim::kSpeechSampleRate;
    EXPECT_EQ(waitedMs < kSoonMs, soon) << phrase << " ended " << waitedMs << " ms after its last sound";
  }
}

// A phrase the grammar can take further waits for the long silence: a pilot
// pauses while reading a number.
TEST_F(SpeechDecoderTest, APhraseThatCanGoOnOutlastsAShortPause) {
  struct Case {
    const char* first;
    const char* second;
  };
  for (Case spoken : {Case{"set altitude one zero", "thousand"}, Case{"set v ref plus one", "five"},
                      Case{"set course on my side one two", "three"}})
    EXPECT_EQ(heard(withPause(spoken.first, 100, spoken.second)),
              std::vector<std::string>{std::string(spoken.first) + " " + spoken.second});
}

// Words that are no phrase yet but can become one outlast a longer pause
// than the voice detector's: a headset's band drops a soft first sound (the
// "s" of "speed") and the pause before the word grows.
TEST_F(SpeechDecoderTest, WordsThatAreNoPhraseYetOutlastALongerPause) {
  EXPECT_EQ(heard(withPause("select taxi light", 350, "on")), std::vector<std::string>{"select taxi light on"});
  EXPECT_EQ(heard(withPause("start the", 350, "a p u")), std::vector<std::string>{"start the a p u"});
}

// The utterance says when it began and ended, so the crew can tell a phrase
// heard over its own voice: within a voice detector's onset of the first and
// the last sound.
TEST_F(SpeechDecoderTest, AnUtteranceSaysWhenItBeganAndEnded) {
  constexpr long kOnsetToleranceMs = 250;
  Samples samples;
  silence(samples, 0.5);
  Samples speech = spoken("set heading two seven zero");
  std::size_t firstSound =
      samples.size() + static_cast<std::size_t>(std::find_if(speech.begin(), speech.end(), loud) - speech.begin());
  std::size_t lastSound =
      samples.size() + static_cast<std::size_t>(speech.rend() - std::find_if(speech.rbegin(), speech.rend(), loud));
  samples.insert(samples.end(), speech.begin(), speech.end());
  silence(samples, 1.0);
  platform::Utterance utterance;
  std::size_t heardBy = firstUtterance(samples, utterance);
  ASSERT_NE(heardBy, 0u);
  EXPECT_EQ(utterance.text, "set heading two seven zero");
  long beganMs = static_cast<long>(heardBy * 1000 / crewsim::kSpeechSampleRate) - static_cast<long>(utterance.spokenMs);
  long endedMs = static_cast<long>(heardBy * 1000 / crewsim::kSpeechSampleRate) - static_cast<long>(utterance.quietMs);
  long firstSoundMs = static_cast<long>(firstSound * 1000 / crewsim::kSpeechSampleRate);
  long lastSoundMs = static_cast<long>(lastSound * 1000 / crewsim::kSpeechSampleRate);
  EXPECT_NEAR(beganMs, firstSoundMs, kOnsetToleranceMs);
  EXPECT_NEAR(endedMs, lastSoundMs, kOnsetToleranceMs);
}

// The rule the check search applies: a value is obeyed only when the check
// heard the same number words in the same order.
TEST(NumberWordsCheck, AValueIsObeyedOnlyWhenTheCheckHeardTheSameNumbers) {
  struct Case {
    const char* heard;
    const char* check;
    bool disagree;
  };
  const Case cases[] = {
      {"set heading zero eight seven", "set heading zero eight seven", false},
      {"set heading zero eight seven", "set heading zero six one", true},
      {"set heading zero eight seven", "set speed zero eight seven", false},  // the numbers are what is checked
      {"set heading zero eight seven", "set heading zero eight", true},
      {"set heading zero eight seven", "", true},
      {"set heading zero eight seven", "gear up", true},
      {"set v ref plus seven", "set v ref plus ten one", true},
      {"set altitude one one point zero", "set altitude one one zero", true},
      {"gear up", "flaps five", false},  // a command without numbers is never refused
      {"gear up", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::numberWordsDisagree(c.heard, c.check, voice::commandGrammar().isNumberWord), c.disagree)
        << c.heard << " / " << c.check;
}

TEST_F(SpeechDecoderTest, SilenceAloneIsNoUtterance) {
  Samples samples;
  silence(samples, 2.0);
  EXPECT_TRUE(heard(samples).empty());
}

// crewsim's flights are the same every run, spoken ones too: the same phrase
// in the same voice, resampled for the recogniser, gives the same samples.
TEST(SpokenAudio, TheSamePhraseGivesTheSameSamplesEveryTime) {
  for (const char* voice : {"slt", "en-gb"}) {
    Samples first, second;
    std::string error;
    ASSERT_TRUE(crewsim::synthesise("set heading two seven zero", voice, 1.0, first, error)) << error;
    ASSERT_TRUE(crewsim::synthesise("set heading two seven zero", voice, 1.0, second, error)) << error;
    EXPECT_FALSE(first.empty()) << voice;
    EXPECT_TRUE(first == second) << voice;
  }
}

// Several recognisers (two modules, or the benchmark's jobs) load their
// decoders at the same moment; each must load, none may hang.
TEST(SpeechDecoders, LoadOnSeveralThreadsAtOnce) {
  const std::string jsgf = platform::jsgfGrammar(voice::commandGrammar());
  constexpr int kThreads = 6;
  std::vector<std::string> errors(kThreads);
  std::vector<int> loaded(kThreads, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      auto decoder = platform::PocketSphinxDecoder::create(jsgf, platform::defaultDecoderSettings(), errors[i]);
      loaded[i] = decoder != nullptr;
    });
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(loaded[i], 1) << errors[i];
}

}  // namespace
}  // namespace voice_tests
