#include "platform/posix/pocketsphinx_decoder.h"

#include <cmn.h>
#include <feat.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/grammar_jsgf.h"

namespace platform {
namespace {

constexpr const char* kSearchName = "crew";

// PocketSphinx opens and closes its log file through one process-wide
// handle; decoders made or freed on two threads at once corrupt it and hang.
std::mutex& modelLock() {
  static std::mutex lock;
  return lock;
}
// The decoder keeps acoustic scores shifted down by 10 bits.
constexpr double kScoreScale = 1024.0;
constexpr const char* kPhoneLoopName = "phones";
constexpr unsigned kNoiseSeed = 1;
constexpr std::size_t kSamplesPerFrame = kDecoderSampleRate / 100;
// Audio below this RMS (in sample units, the noise floor's three times over) is a pause.
constexpr double kQuietRms = 150.0;
// Frames of the noise floor the searches hear after a phrase ended at a short pause.
constexpr int kPaddingFrames = 15;
constexpr int kSettlingSeconds = 2;
// PocketSphinx's voice detector turns to speech this long after the speech began.
constexpr std::size_t kVoiceOnsetSamples = kDecoderSampleRate / 5;
// Frames of 10 ms over which the level is measured.
constexpr std::size_t kLevelFrames = 10;
// Tenths of a second over which the quietest level is the noise.
constexpr std::size_t kPastLevels = 30;
// The noise floor's low pass: its corner near 900 Hz at 16 kHz, and the gain
// that keeps the filtered noise at the floor's RMS.
constexpr double kNoisePole = 0.7;
const double kNoiseGain = std::sqrt((1 + kNoisePole) / (1 - kNoisePole));

// Beams wider than PocketSphinx's 1e-48 and 7e-29: espeak-ng's formant voices
// score far below the model's speakers and fell out of the narrow ones.
constexpr const char* kBeam = "1e-60";
constexpr const char* kWordExitBeam = "1e-40";
// Eight Gaussians a senone instead of four: voices unlike the model's speakers score truer.
constexpr const char* kTopGaussians = "8";
// A word costs more than PocketSphinx's 0.65 to insert: short number words
// ("eight", "two", "one") were heard in a voice's release, after a number and
// between the syllables of "seven".
constexpr const char* kWordInsertion = "0.05";
// The search that hears the phrase.
constexpr const char* kWordSearch[] = {"-beam",       kBeam,   "-pbeam",      kBeam,  "-wbeam",
                                       kWordExitBeam, "-topn", kTopGaussians, "-wip", kWordInsertion};
// The check search, between PocketSphinx's own narrow beams (1e-48, 7e-29)
// and the word search's, with four Gaussians a senone, must hear the same
// number words before a value is obeyed: its errors differ from the word
// search's, so a wrong number both hear is rarer than one either hears. The
// narrow beams lost too many right values of voices unlike the model's speakers.
constexpr const char* kCheckBeam = "1e-55";
constexpr const char* kCheckWordExitBeam = "1e-35";
constexpr const char* kCheckSearch[] = {"-beam", kCheckBeam, "-pbeam", kCheckBeam,    "-wbeam", kCheckWordExitBeam,
                                        "-topn", "4",        "-wip",   kWordInsertion};
// The model's phones, each a word of its own in the free phone loop.
constexpr const char* kPhones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D", "DH", "EH", "ER", "EY",
                                   "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M", "N",  "NG", "OW", "OY",
                                   "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V", "W",  "Y",  "Z",  "ZH"};

// Any sequence of phones: what the audio sounds like with no grammar at all.
bool setPhoneLoop(ps_decoder_t* decoder) {
  std::string jsgf = "#JSGF V1.0;\ngrammar phones;\npublic <loop> = <phone>+;\n<phone> =";
  const char* separator = " ";
  for (const char* phone : kPhones) {
    std::string word = std::string("ph_") + phone;
    if (ps_add_word(decoder, word.c_str(), phone, FALSE) < 0) return false;
    jsgf += separator + word;
    separator = " | ";
  }
  jsgf += ";\n";
  return ps_set_jsgf_string(decoder, kPhoneLoopName, jsgf.c_str()) >= 0 && ps_set_search(decoder, kPhoneLoopName) >= 0;
}

struct Segment {
  std::string word;
  int first = 0;
  int last = 0;
  double acoustic = 0.0;  // natural log
};

std::vector<Segment> segments(ps_decoder_t* decoder) {
  std::vector<Segment> found;
  logmath_t* math = ps_get_logmath(decoder);
  for (ps_seg_t* seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
    Segment segment;
    // "eight(2)" is "eight" said the other way.
    std::string word = ps_seg_word(seg);
    segment.word = word.empty() || word[0] == '(' ? word : word.substr(0, word.find('('));
    ps_seg_frames(seg, &segment.first, &segment.last);
    int32 acoustic = 0, language = 0, backoff = 0;
    ps_seg_prob(seg, &acoustic, &language, &backoff);
    segment.acoustic = logmath_log_to_ln(math, acoustic) * kScoreScale;
    found.push_back(segment);
  }
  return found;
}

bool isFiller(const std::string& word) {
  return word.empty() || word[0] == '<' || word[0] == '[' || word[0] == '(' || word[0] == '+';
}

// The number words of `text` in their order: "set heading two seven zero" -> "two seven zero".
std::string numberWords(const std::string& text, bool (*isNumberWord)(std::string_view word)) {
  std::istringstream words(text);
  std::string word, numbers;
  while (words >> word)
    if (isNumberWord && isNumberWord(word)) numbers += (numbers.empty() ? "" : " ") + word;
  return numbers;
}

// Each word's score less the free phone loop's over the word's frames (phones
// that straddle its edges count by their share), per frame.
void rateWords(const std::vector<Segment>& words, const std::vector<Segment>& phones,
               bool (*isNumberWord)(std::string_view word), Utterance& heard) {
  bool any = false, anyNumber = false;
  double scoreGap = 0.0;
  int frames = 0;
  for (const Segment& word : words) {
    if (isFiller(word.word) || word.last < word.first) continue;
    double free = 0.0;
    for (const Segment& phone : phones) {
      int from = std::max(word.first, phone.first), to = std::min(word.last, phone.last);
      if (to < from || phone.last < phone.first) continue;
      free += phone.acoustic * (to - from + 1) / (phone.last - phone.first + 1);
    }
    double fit = (word.acoustic - free) / (word.last - word.first + 1);
    scoreGap += word.acoustic - free;
    frames += word.last - word.first + 1;
    heard.worstFit = any ? std::min(heard.worstFit, fit) : fit;
    any = true;
    if (!isNumberWord || !isNumberWord(word.word)) continue;
    heard.worstNumberFit = anyNumber ? std::min(heard.worstNumberFit, fit) : fit;
    anyNumber = true;
  }
  heard.phraseFit = frames > 0 ? scoreGap / frames : 0.0;
}

// The words of `found`, fillers left out.
std::vector<std::string> wordsOf(const std::vector<Segment>& found) {
  std::vector<std::string> words;
  for (const Segment& segment : found)
    if (!isFiller(segment.word)) words.push_back(segment.word);
  return words;
}

// Frames the search heard after the last word ended, less the quiet it was padded with.
int quietFrames(const std::vector<Segment>& found, int paddedFrames) {
  int lastWordEnd = -1, lastEnd = -1;
  for (const Segment& segment : found) {
    lastEnd = std::max(lastEnd, segment.last);
    if (!isFiller(segment.word)) lastWordEnd = segment.last;
  }
  return lastWordEnd < 0 ? 0 : std::max(0, lastEnd - lastWordEnd - paddedFrames);
}

// Where the grammar stands after `words`: whether they are a whole phrase,
// and whether the grammar lets it go on ("set altitude one zero" may still
// take "thousand"). Unknown words are neither.
struct PhraseState {
  bool whole = false;
  bool canGoOn = false;
};

PhraseState phraseState(fsg_model_t* grammar, const std::vector<std::string>& words) {
  auto closeOverNulls = [grammar](std::set<int32> states) {
    std::vector<int32> open(states.begin(), states.end());
    while (!open.empty()) {
      int32 state = open.back();
      open.pop_back();
      for (fsg_arciter_t* arc = fsg_model_arcs(grammar, state); arc; arc = fsg_arciter_next(arc)) {
        fsg_link_t* link = fsg_arciter_get(arc);
        if (fsg_link_wid(link) < 0 && states.insert(fsg_link_to_state(link)).second)
          open.push_back(fsg_link_to_state(link));
      }
    }
    return states;
  };
  std::set<int32> states = closeOverNulls({fsg_model_start_state(grammar)});
  for (const std::string& word : words) {
    int32 id = fsg_model_word_id(grammar, word.c_str());
    if (id < 0) return {};
    if (fsg_model_is_filler(grammar, id)) continue;
    std::set<int32> next;
    for (int32 state : states)
      for (fsg_arciter_t* arc = fsg_model_arcs(grammar, state); arc; arc = fsg_arciter_next(arc))
        if (fsg_link_wid(fsg_arciter_get(arc)) == id) next.insert(fsg_link_to_state(fsg_arciter_get(arc)));
    states = closeOverNulls(next);
    if (states.empty()) return {};
  }
  PhraseState where;
  where.whole = states.count(fsg_model_final_state(grammar)) > 0;
  for (int32 state : states)
    for (fsg_arciter_t* arc = fsg_model_arcs(grammar, state); arc; arc = fsg_arciter_next(arc)) {
      int32 id = fsg_link_wid(fsg_arciter_get(arc));
      if (id >= 0 && !fsg_model_is_filler(grammar, id)) where.canGoOn = true;
    }
  return where;
}

class Decoder final : public PocketSphinxDecoder {
 public:
  Decoder(ps_decoder_t* words, ps_decoder_t* check, ps_decoder_t* phones, const DecoderSettings& settings)
      : words_(words), check_(check), phones_(phones), settings_(settings) {}
  ~Decoder() override {
    std::lock_guard<std::mutex> hold(modelLock());
    for (ps_decoder_t* search : searches()) ps_free(search);
  }

  bool start() {
    restartDue_ = false;
    return ps_start_utt(words_) == 0 && ps_start_utt(check_) == 0 && ps_start_utt(phones_) == 0;
  }

  bool feed(const int16_t* input, std::size_t count, Utterance& heard) override {
    if (restartDue_ && !start()) return false;
    const int16_t* samples = withNoiseFloor(input, count);
    countQuiet(samples, count);
    measureLevel(samples, count);
    if (ps_process_raw(words_, samples, count, FALSE, FALSE) < 0) return false;
    ps_process_raw(check_, samples, count, FALSE, FALSE);
    ps_process_raw(phones_, samples, count, FALSE, FALSE);
    samplesHeard_ += count;
    bool speaking = ps_get_in_speech(words_) != 0;
    if (speaking && !inUtterance_) {
      inUtterance_ = true;
      // The voice detector says so only after this much of the speech.
      utteranceStart_ = samplesHeard_ - std::min(samplesHeard_, kVoiceOnsetSamples);
    }
    if (!inUtterance_) return false;
    pausedSamples_ = speaking ? 0 : pausedSamples_ + count;
    if (!speaking && !pauseMayGoOn()) return endUtterance(heard);
    if (phraseIsOver()) {
      padWithQuiet();
      return endUtterance(heard, kPaddingFrames);
    }
    return false;
  }

  // A phrase ended at a short pause has little silence after it: its last
  // word could stretch over the pause and a short word ("eight") fit in
  // after it. The searches hear a little more of the noise floor first.
  void padWithQuiet() {
    static constexpr std::array<int16_t, kSamplesPerFrame> kQuiet{};
    for (int frame = 0; frame < kPaddingFrames; ++frame) {
      const int16_t* samples = withNoiseFloor(kQuiet.data(), kQuiet.size());
      for (ps_decoder_t* search : searches()) ps_process_raw(search, samples, kQuiet.size(), FALSE, FALSE);
    }
  }

  bool finish(Utterance& heard) override {
    if (!inUtterance_) return false;
    return endUtterance(heard);
  }

  // The voice detectors learn the noise floor before anything is heard: a
  // fresh one takes its first half second of the floor for speech. What they
  // take for speech then must not move the searches' cepstral means.
  void settle() {
    std::array<std::vector<mfcc_t>, 3> means;
    for (std::size_t i = 0; i < means.size(); ++i) {
      feat_t* features = ps_get_feat(searches()[i]);
      means[i].resize(static_cast<std::size_t>(feat_cepsize(features)));
      cmn_live_get(features->cmn_struct, means[i].data());
    }
    std::vector<int16_t> quiet(kDecoderSampleRate / 50, 0);
    Utterance ignored;
    for (int piece = 0; piece < kSettlingSeconds * 50; ++piece) feed(quiet.data(), quiet.size(), ignored);
    finish(ignored);
    for (std::size_t i = 0; i < means.size(); ++i)
      cmn_live_set(ps_get_feat(searches()[i])->cmn_struct, means[i].data());
  }

 private:
  std::array<ps_decoder_t*, 3> searches() const { return {words_, check_, phones_}; }

  // The samples with the noise floor mixed in: white noise through a one-pole
  // low pass, as a room's noise falls off with frequency (white noise itself
  // sounds like a faint "f": "on" was heard as "off").
  const int16_t* withNoiseFloor(const int16_t* samples, std::size_t count) {
    if (settings_.noiseFloor <= 0) return samples;
    heardWithNoise_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      lowPassed_ = kNoisePole * lowPassed_ + (1 - kNoisePole) * noise_(noiseSource_);
      double heard = samples[i] + settings_.noiseFloor * kNoiseGain * lowPassed_;
      heardWithNoise_[i] = static_cast<int16_t>(
          std::clamp(heard, double{std::numeric_limits<int16_t>::min()}, double{std::numeric_limits<int16_t>::max()}));
    }
    return heardWithNoise_.data();
  }

  // The audio's level a tenth of a second at a time: the loudest since the
  // last utterance ended, the latest, and those of the last few seconds.
  void measureLevel(const int16_t* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      frameEnergy_ += static_cast<double>(samples[i]) * samples[i];
      if (++frameSamples_ < kSamplesPerFrame) continue;
      recentEnergy_[recentAt_++ % recentEnergy_.size()] = frameEnergy_ / kSamplesPerFrame;
      frameEnergy_ = 0;
      frameSamples_ = 0;
      double latest = 0;
      for (double energy : recentEnergy_) latest += energy;
      latestLevel_ = latest / recentEnergy_.size();
      if (recentAt_ % kLevelFrames == 0) pastLevels_[recentAt_ / kLevelFrames % pastLevels_.size()] = latestLevel_;
      if (recentAt_ >= recentEnergy_.size()) loudestLevel_ = std::max(loudestLevel_, latestLevel_);
    }
  }

  // How long the audio has been quiet: the search stretches a phrase's last
  // word over the silence after it, so its segments do not show the pause.
  void countQuiet(const int16_t* samples, std::size_t count) {
    double energy = 0;
    for (std::size_t i = 0; i < count; ++i) energy += static_cast<double>(samples[i]) * samples[i];
    bool quiet = count > 0 && energy < kQuietRms * kQuietRms * static_cast<double>(count);
    quietSamples_ = quiet ? quietSamples_ + count : 0;
  }

  // Words that are no phrase yet but can become one wait out a longer pause
  // than the voice detector's before the utterance ends.
  bool pauseMayGoOn() {
    if (pausedSamples_ >= static_cast<std::size_t>(settings_.unfinishedPhraseFrames) * kSamplesPerFrame) return false;
    std::vector<std::string> words = wordsOf(segments(words_));
    if (words.empty()) return false;
    PhraseState where = whereWordsStand(words);
    return !where.whole && where.canGoOn;
  }

  PhraseState whereWordsStand(const std::vector<std::string>& words) {
    fsg_model_t* grammar = ps_get_fsg(words_, kSearchName);
    return grammar ? phraseState(grammar, words) : PhraseState{};
  }

  // A whole phrase the grammar cannot take further, or one whose value its
  // knob takes whole, is over after a short silence; any other waits for the
  // long one, as a pilot pauses while reading a number ("set one one eight
  // point ... three").
  bool phraseIsOver() {
    std::vector<Segment> found = segments(words_);
    std::vector<std::string> words = wordsOf(found);
    int silent = std::max(quietFrames(found, 0), static_cast<int>(quietSamples_ / kSamplesPerFrame));
    if (words.empty() || silent < settings_.finishedPhraseFrames) return false;
    // In steady noise the search takes a pause for silence while the audio
    // is as loud as in the words: the captain may still be speaking.
    bool noisy = *std::min_element(pastLevels_.begin(), pastLevels_.end()) >= kQuietRms * kQuietRms;
    if (noisy && levelAboveLatestDb() < settings_.minLevelAboveEndDb) return false;
    PhraseState where = whereWordsStand(words);
    if (!where.whole) return false;
    if (!where.canGoOn) return true;
    if (!settings_.isWhole) return false;
    std::string said;
    for (const std::string& word : words) said += (said.empty() ? "" : " ") + word;
    return settings_.isWhole(dispatcherText(said));
  }

  // The loudest tenth of a second since the last utterance over the latest.
  double levelAboveLatestDb() const {
    return 10 * std::log10(std::max(loudestLevel_, 1.0) / std::max(latestLevel_, 1.0));
  }

  bool endUtterance(Utterance& heard, int paddedFrames = 0) {
    inUtterance_ = false;
    std::size_t pausedSamples = std::exchange(pausedSamples_, 0);
    ps_end_utt(words_);
    ps_end_utt(check_);
    ps_end_utt(phones_);
    heard = {};
    heard.text = hypothesisText(words_);
    heard.checkText = hypothesisText(check_);
    std::vector<Segment> words = segments(words_);
    rateWords(words, segments(phones_), settings_.isNumberWord, heard);
    heard.quietMs =
        static_cast<uint32_t>(quietFrames(words, paddedFrames) * 10 + pausedSamples * 1000 / kDecoderSampleRate);
    heard.hypothesis = heard.text;
    heard.spokenMs = static_cast<uint32_t>((samplesHeard_ - utteranceStart_) * 1000 / kDecoderSampleRate);
    heard.levelAboveEndDb = levelAboveLatestDb();
    loudestLevel_ = latestLevel_;
    heard.rejected = !heard.text.empty() &&
                     (heard.worstNumberFit < settings_.minNumberFit || heard.phraseFit < settings_.minPhraseFit ||
                      heard.worstFit < settings_.minWordFit || heard.levelAboveEndDb < settings_.minLevelAboveEndDb);
    heard.disagreed = numberWordsDisagree(heard.text, heard.checkText, settings_.isNumberWord);
    if (heard.text.empty() || heard.rejected || (settings_.checkNumbers && heard.disagreed))
      heard.text = kUnrecognizedPhrase;
    // The next utterance starts with the next audio, so the phrase is handed over first.
    restartDue_ = true;
    return true;
  }

  static std::string hypothesisText(ps_decoder_t* decoder) {
    int32 score = 0;
    const char* hypothesis = ps_get_hyp(decoder, &score);
    return hypothesis ? dispatcherText(hypothesis) : std::string();
  }

  ps_decoder_t* words_;
  ps_decoder_t* check_;
  ps_decoder_t* phones_;
  DecoderSettings settings_;
  bool inUtterance_ = false;
  bool restartDue_ = false;
  std::size_t quietSamples_ = 0;
  // Seeded alike in every decoder, so the same audio is always heard alike.
  std::mt19937 noiseSource_{kNoiseSeed};
  std::normal_distribution<double> noise_{0.0, 1.0};
  double lowPassed_ = 0.0;
  std::vector<int16_t> heardWithNoise_;
  std::size_t pausedSamples_ = 0;  // since the voice detector last heard speech
  std::size_t samplesHeard_ = 0;
  std::size_t utteranceStart_ = 0;
  std::array<double, kLevelFrames> recentEnergy_{};
  std::size_t recentAt_ = 0;
  double frameEnergy_ = 0.0;
  std::size_t frameSamples_ = 0;
  double latestLevel_ = 0.0;   // mean square of the last kLevelFrames
  double loudestLevel_ = 0.0;  // since the last utterance ended
  // The level of each tenth of a second of the last few seconds: the quietest
  // is the noise under the words.
  std::array<double, kPastLevels> pastLevels_{};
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

// The model's feat.params sets the front end, cepstral mean normalisation
// included (from the model's typical means, updated as speech comes), and
// overrides those options if they are given here.
ps_decoder_t* makeDecoder(const DecoderSettings& settings, std::span<const char* const> search) {
  std::vector<std::string> arguments{"crew"};
  arguments.insert(arguments.end(), search.begin(), search.end());
  std::string silence = std::to_string(settings.silenceFrames);
  for (const char* argument : {"-hmm", "", "-dict", "", "-logfn", "/dev/null", "-vad_postspeech", ""})
    arguments.push_back(argument);
  std::size_t at = arguments.size() - 8;
  arguments[at + 1] = settings.modelFolder + "/en-us";
  arguments[at + 3] = settings.modelFolder + "/cmudict-en-us.dict";
  arguments[at + 7] = silence;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  cmd_ln_t* config = cmd_ln_parse_r(nullptr, ps_args(), static_cast<int>(argv.size()), argv.data(), TRUE);
  if (!config) return nullptr;
  ps_decoder_t* decoder = ps_init(config);
  cmd_ln_free_r(config);
  return decoder;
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
  std::unique_lock<std::mutex> hold(modelLock());
  ps_decoder_t* words = makeDecoder(settings, kWordSearch);
  ps_decoder_t* check = makeDecoder(settings, kCheckSearch);
  ps_decoder_t* phones = makeDecoder(settings, {});
  if (!words || !check || !phones) {
    for (ps_decoder_t* made : {words, check, phones})
      if (made) ps_free(made);
    error = "cannot load the speech model from " + settings.modelFolder;
    return nullptr;
  }
  hold.unlock();
  auto decoder = std::make_unique<Decoder>(words, check, phones, settings);
  for (ps_decoder_t* grammarSearch : {words, check}) {
    if (!addCrewWords(grammarSearch, settings.crewDictionary, error)) return nullptr;
    if (ps_set_jsgf_string(grammarSearch, kSearchName, jsgf.c_str()) < 0 ||
        ps_set_search(grammarSearch, kSearchName) < 0) {
      error = "the decoder refused the grammar";
      return nullptr;
    }
  }
  if (!setPhoneLoop(phones)) {
    error = "the decoder refused the phone loop";
    return nullptr;
  }
  if (!decoder->start()) {
    error = "the decoder cannot start an utterance";
    return nullptr;
  }
  if (settings.noiseFloor > 0) decoder->settle();
  return decoder;
}

bool numberWordsDisagree(const std::string& heard, const std::string& check,
                         bool (*isNumberWord)(std::string_view word)) {
  std::string numbers = numberWords(heard, isNumberWord);
  return !numbers.empty() && numbers != numberWords(check, isNumberWord);
}

}  // namespace platform
