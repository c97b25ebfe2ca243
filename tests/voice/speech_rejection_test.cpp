// What the decoder must not obey: talk that is no command, cockpit noise
// starting after silence, and the noise after a command heard as one more
// short word. A small fixed sample of the recognition benchmark's talk and
// noise conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crewsim/speech_effects.h"
#include "crewsim/speech_input.h"
#include "platform/posix/pocketsphinx_decoder.h"
#include "tests/voice/command_decoder.h"

namespace voice_tests {
namespace {

using crewsim::Samples;

constexpr int kSpeechLevel = 300;

class SpeechRejectionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    decoder_ = commandDecoder(error).release();
    ASSERT_NE(decoder_, nullptr) << error;
    noise_ = new Samples;
    ASSERT_TRUE(crewsim::cockpitNoise(10.0, *noise_, error)) << error;
  }
  static void TearDownTestSuite() {
    delete decoder_;
    delete noise_;
    decoder_ = nullptr;
    noise_ = nullptr;
  }

  // `phrase` between a lead of silence and a tail long enough for any word the tail could hold.
  static Samples spoken(const std::string& phrase, const char* voice) {
    Samples speech, samples(crewsim::kSpeechSampleRate * 3 / 10, 0);
    std::string error;
    EXPECT_TRUE(crewsim::synthesise(phrase, voice, 1.0, speech, error)) << error;
    samples.insert(samples.end(), speech.begin(), speech.end());
    samples.insert(samples.end(), crewsim::kSpeechSampleRate * 3 / 2, 0);
    return samples;
  }

  // The phrases the decoder obeys in `samples`: every utterance but the unrecognised ones.
  static std::vector<std::string> obeyed(const Samples& samples) {
    std::vector<std::string> texts;
    constexpr std::size_t kPiece = crewsim::kSpeechSampleRate / 100;
    platform::Utterance utterance;
    auto keep = [&] {
      if (utterance.text != platform::kUnrecognizedPhrase) texts.push_back(utterance.text);
    };
    for (std::size_t at = 0; at < samples.size(); at += kPiece)
      if (decoder_->feed(samples.data() + at, std::min(kPiece, samples.size() - at), utterance)) keep();
    if (decoder_->finish(utterance)) keep();
    return texts;
  }

  static platform::PocketSphinxDecoder* decoder_;
  static Samples* noise_;
};
platform::PocketSphinxDecoder* SpeechRejectionTest::decoder_ = nullptr;
Samples* SpeechRejectionTest::noise_ = nullptr;

// Talk on the flight deck, some of it with a command's words, is heard but not obeyed.
TEST_F(SpeechRejectionTest, TalkThatIsNoCommandIsNotObeyed) {
  struct Case {
    const char* sentence;
    const char* voice;
  };
  for (Case talk : {Case{"the weather looks fine over the mountains today", "slt"},
                    Case{"preflight was fine", "awb"},
                    Case{"we talked about the flaps in the simulator", "slt"},
                    Case{"look at that sunset over the coast", "en-us"}})
    EXPECT_EQ(obeyed(spoken(talk.sentence, talk.voice)), std::vector<std::string>{})
        << talk.voice << ": " << talk.sentence;
}

// Commands in steady cockpit noise are obeyed once each: the noise after them is no further phrase.
TEST_F(SpeechRejectionTest, CommandsInNoiseAreObeyedOnceAndTheNoiseAfterThemNever) {
  Samples samples = spoken("five point five units", "slt"), second = spoken("one tea please", "slt");
  samples.insert(samples.end(), second.begin(), second.end());
  crewsim::mixNoise(samples, *noise_, 0, crewsim::speechRms(samples, kSpeechLevel), 15.0);
  EXPECT_EQ(obeyed(samples), (std::vector<std::string>{"five point five units", "one tea please"}));
}

// In loud steady noise a pause the noise fills is no end of the phrase: the
// search took the pause after "set" for silence and heard "checked", then the
// rest of the command on its own.
TEST_F(SpeechRejectionTest, APauseLoudNoiseFillsDoesNotSplitACommand) {
  Samples samples(crewsim::kSpeechSampleRate * 3, 0);
  Samples command = spoken("set course on your side two four zero", "rms");
  samples.insert(samples.end(), command.begin(), command.end());
  crewsim::mixNoise(samples, *noise_, 0, crewsim::speechRms(command, kSpeechLevel), 5.0);
  EXPECT_EQ(obeyed(samples), std::vector<std::string>{"set course on your side two four zero"});
}

// Noise starting after silence, with nobody speaking, is no phrase.
TEST_F(SpeechRejectionTest, NoiseStartingAfterSilenceIsNoPhrase) {
  Samples samples(crewsim::kSpeechSampleRate, 0);
  Samples noise(crewsim::kSpeechSampleRate * 3, 0);
  crewsim::mixNoise(noise, *noise_, crewsim::kSpeechSampleRate, 3000.0, 5.0);
  samples.insert(samples.end(), noise.begin(), noise.end());
  samples.insert(samples.end(), crewsim::kSpeechSampleRate, 0);
  EXPECT_EQ(obeyed(samples), std::vector<std::string>{});
}

}  // namespace
}  // namespace voice_tests
