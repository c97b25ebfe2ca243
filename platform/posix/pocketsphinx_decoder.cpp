#include "platform/posix/pocketsphinx_decoder.h"

#include <pocketsphinx.h>

#include <fstream>
#include <sstream>

#include "platform/grammar_jsgf.h"

namespace platform {
namespace {

constexpr const char* kSearchName = "crew";

class Decoder final : public PocketSphinxDecoder {
 public:
  Decoder(ps_decoder_t* decoder, double minPosterior) : decoder_(decoder), minPosterior_(minPosterior) {}
  ~Decoder() override { ps_free(decoder_); }

  bool start() { return ps_start_utt(decoder_) == 0; }

  bool feed(const int16_t* samples, std::size_t count, Utterance& heard) override {
    if (ps_process_raw(decoder_, samples, count, FALSE, FALSE) < 0) return false;
    bool speaking = ps_get_in_speech(decoder_) != 0;
    if (speaking) inUtterance_ = true;
    if (speaking || !inUtterance_) return false;
    return endUtterance(heard);
  }

  bool finish(Utterance& heard) override {
    if (!inUtterance_) return false;
    return endUtterance(heard);
  }

 private:
  bool endUtterance(Utterance& heard) {
    inUtterance_ = false;
    ps_end_utt(decoder_);
    int32 score = 0;
    const char* hypothesis = ps_get_hyp(decoder_, &score);
    heard = {};
    heard.text = hypothesis ? dispatcherText(hypothesis) : std::string();
    heard.posterior = logmath_exp(ps_get_logmath(decoder_), ps_get_prob(decoder_));
    heard.rejected = !heard.text.empty() && heard.posterior < minPosterior_;
    if (heard.text.empty() || heard.rejected) heard.text = kUnrecognizedPhrase;
    start();
    return true;
  }

  ps_decoder_t* decoder_;
  double minPosterior_;
  bool inUtterance_ = false;
};

// Our dictionary: "word PHONE PHONE ..." a line, "#" comments.
bool addCrewWords(ps_decoder_t* decoder, const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the dictionary " + path;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string word, phone, phones;
    if (!(fields >> word) || word[0] == '#') continue;
    while (fields >> phone) phones += (phones.empty() ? "" : " ") + phone;
    if (ps_add_word(decoder, word.c_str(), phones.c_str(), FALSE) < 0) {
      error = "bad pronunciation of " + word + " in " + path;
      return false;
    }
  }
  return true;
}

}  // namespace

DecoderSettings defaultDecoderSettings() {
  DecoderSettings settings;
  settings.modelFolder = CREW_SPEECH_MODEL;
  settings.crewDictionary = CREW_SPEECH_DICTIONARY;
  return settings;
}

std::unique_ptr<PocketSphinxDecoder> PocketSphinxDecoder::create(const std::string& jsgf,
                                                                 const DecoderSettings& settings, std::string& error) {
  std::string model = settings.modelFolder + "/en-us";
  std::string dictionary = settings.modelFolder + "/cmudict-en-us.dict";
  std::string silence = std::to_string(settings.silenceFrames);
  cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model.c_str(), "-dict", dictionary.c_str(), "-logfn",
                                 "/dev/null", "-vad_postspeech", silence.c_str(), nullptr);
  if (!config) {
    error = "bad decoder settings";
    return nullptr;
  }
  ps_decoder_t* raw = ps_init(config);
  cmd_ln_free_r(config);
  if (!raw) {
    error = "cannot load the speech model from " + settings.modelFolder;
    return nullptr;
  }
  auto decoder = std::make_unique<Decoder>(raw, settings.minPosterior);
  if (!addCrewWords(raw, settings.crewDictionary, error)) return nullptr;
  if (ps_set_jsgf_string(raw, kSearchName, jsgf.c_str()) < 0 || ps_set_search(raw, kSearchName) < 0) {
    error = "the decoder refused the grammar";
    return nullptr;
  }
  if (!decoder->start()) {
    error = "the decoder cannot start an utterance";
    return nullptr;
  }
  return decoder;
}

}  // namespace platform
