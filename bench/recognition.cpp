// Recognition of the command grammar on synthesised speech, decoded as the
// recogniser decodes the audio input. Each condition is a row: the main set
// (every command phrase and a fixed sample of value phrases, Flite's four
// voices at two rates) and the espeak-ng set, both clean; the tuned Flite
// voices in steady cockpit noise at 15 and 5 dB SNR, through a headset's
// 300-3400 Hz band and through 8 kHz; held-out espeak-ng voices never used
// for tuning; ordinary talk that is no command; and noise starting after
// silence with no speech. Per row: accuracy, phrases rejected, heard wrongly,
// wrong values obeyed (a value the crew would dial other than the spoken
// one), false accepts (talk or noise obeyed as a phrase), spurious phrases
// obeyed after a command, the real-time factor and the latency from the end
// of speech to the phrase handed over. With --floors the decoder rejects
// nothing and a table gives what each floor on the number words' fit, with
// and without the check search's agreement, would reject and cost. The
// misses go to a file.
//
//   recognition [--values N] [--sample N] [--jobs N] [--misses FILE] [--trials FILE]
//               [--sets main,espeak,clean,noise15,noise5,band,tel8k,heldout,chatter,onset]
//               [--silence FRAMES] [--finished FRAMES] [--unfinished FRAMES]
//               [--noise-floor RMS] [--floors 1] [--confidence FIT]
//               [--word-floor FIT] [--level-floor DB]
//
// clean is the tuned Flite voices on the sample the other conditions speak:
// the conditions beyond main and espeak speak every `condition-sample`-th
// phrase (--condition-sample N, 40 by default); main and espeak, every phrase, run when named.
//
// Goals: accuracy >= 98% (main), >= 85% (espeak-ng), >= 90% (band, held
// out), within 3 points of clean at 15 dB and >= 85% at 5 dB; no wrong value
// obeyed; at most 1 false accept in 20 phrases of talk, none from noise and
// no spurious phrase; real-time factor < 0.2, end of speech to reply < 300 ms.
#include <time.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "crewsim/speech_effects.h"
#include "crewsim/speech_input.h"
#include "platform/grammar_jsgf.h"
#include "platform/posix/pocketsphinx_decoder.h"
#include "platform/posix/pocketsphinx_recogniser.h"
#include "tests/support/spoken_phrases.h"
#include "voice/grammar.h"
#include "voice/radio_frequencies.h"
#include "voice/spoken_values.h"
#include "bench/recognition_sets.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLeadSeconds = 0.3;
constexpr double kTailSeconds = 1.2;
constexpr std::size_t kPiece = crewsim::kSpeechSampleRate * platform::kListeningPieceMs / 1000;
// What comes after the decoder's answer before the crew replies: the
// listener's next look at the audio and the gauge thread's next frame.
constexpr double kHandOverSeconds = platform::kListeningPieceMs / 1000.0 + 1.0 / 18;
constexpr int kSpeechLevel = 300;  // a sample above this is speech, not the synthesiser's fade-out
constexpr double kNoFloor = -std::numeric_limits<double>::infinity();
// Phrases one decoder hears in turn, as one speaker's session, after the
// speaker's phrases before them that it hears unscored.
constexpr std::size_t kRunLength = 30;
constexpr std::size_t kWarmUp = 3;
constexpr double kNoiseSeconds = 120.0;
// Noise onsets: after this much silence, this much noise at the level it has
// under a phrase of this speech RMS (a Flite voice's) at the set's SNR.
constexpr double kOnsetSilenceSeconds = 1.0;
constexpr double kOnsetNoiseSeconds = 3.0;
constexpr double kOnsetSpeechRms = 3000.0;
constexpr std::size_t kOnsetTrials = 10;
const std::vector<std::string> kHeadsetBand = {"sinc", "300-3400"};
const std::vector<std::string> kTelephoneLine = {"rate", "8000", "rate", "16000"};
constexpr double kFloors[] = {kNoFloor, -4.0, -3.0, -2.5, -2.0, -1.5, -1.0};

struct Speaker {
  std::string voice;
  double rate;
};
// What is done to the spoken audio before the decoder hears it.
enum class Condition { Clean, Noise, Band, Telephone, Onset };
struct Set {
  std::string name;
  std::vector<Speaker> speakers;
  Condition condition = Condition::Clean;
  double snrDb = 0.0;      // Noise and Onset
  bool command = true;     // false: nothing spoken is a command
  bool sampled = false;    // speaks the condition sample, not every phrase
};

struct Trial {
  const Set* set = nullptr;
  Speaker speaker;
  std::string spoken;
  std::string heard;
  std::vector<std::string> utterances;
  // Each utterance's hypothesis before any rejection, with its phrase and
  // worst word fits and its loudest level over the level that ended it.
  std::string searchHeard;
  double fit = 0.0;
  double wordsFit = 0.0;
  double audioSeconds = 0.0;
  double decodeSeconds = 0.0;
  double decodeCpuSeconds = 0.0;
  double latencySeconds = -1.0;
  bool synthesised = false;
  std::string checkHeard;  // what the check search heard
  bool disagreed = false;  // the check search heard other number words
};

// The processor time of this thread: the machine's other work does not count.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool sameSpeaker(const Trial& a, const Trial& b) {
  return a.set == b.set && a.speaker.voice == b.speaker.voice && a.speaker.rate == b.speaker.rate;
}

// How the recogniser turns a hypothesis into "<Unrecognized>".
struct Rejection {
  double floor;  // on the number words' fit
  bool check;    // the check search must hear the same number words
};
bool rejected(const Trial& trial, Rejection rule) { return trial.fit < rule.floor || (rule.check && trial.disagreed); }

// A landing V ref, knots: every offset the phrases speak is one the first officer takes from it.
constexpr int64_t kVref = 140;

// What the crew would set for a phrase: a knob's target or a radio's
// frequency; empty when the phrase sets nothing or the value is one the first
// officer would doubt.
std::optional<std::string> dialled(const std::string& phrase) {
  if (std::optional<voice::DialledValue> value = voice::DialledValueOf(phrase, kVref))
    return "knob " + std::to_string(value->message) + " " + std::to_string(value->target);
  std::optional<voice::RadioPhrase> radio = voice::readRadioPhrase(phrase);
  if (!radio || !voice::radioTakes(*radio)) return std::nullopt;
  return "radio " + std::to_string(static_cast<int>(*radio->radio)) + (radio->standby ? " standby " : " ") +
         std::to_string(std::lround(radio->frequency * 100));
}

// A phrase heard (each utterance of it on its own) that would set a value
// other than the spoken one: the crew would dial the wrong value, or one
// nobody asked for.
bool wrongValueObeyed(const Trial& trial, Rejection rule) {
  if (trial.heard == trial.spoken || rejected(trial, rule)) return false;
  std::optional<std::string> meant = dialled(trial.spoken);
  std::string_view heard = trial.heard;
  for (;;) {
    std::size_t end = heard.find(" | ");
    std::optional<std::string> set = dialled(std::string(heard.substr(0, end)));
    if (set && set != meant) return true;
    if (end == std::string_view::npos) return false;
    heard.remove_prefix(end + 3);
  }
}
bool correct(const Trial& trial, Rejection rule) { return trial.heard == trial.spoken && !rejected(trial, rule); }

// Steady cockpit noise, long enough that a run of phrases does not hear it repeat.
const crewsim::Samples& cockpitNoise() {
  static const crewsim::Samples noise = [] {
    crewsim::Samples made;
    std::string error;
    if (!crewsim::cockpitNoise(kNoiseSeconds, made, error)) std::fprintf(stderr, "recognition: %s\n", error.c_str());
    return made;
  }();
  return noise;
}

// The audio of a trial as its condition gives it; `noiseAt` is where the
// run's continuous noise has got to.
bool trialAudio(Trial& trial, crewsim::Samples& audio, std::size_t& speechEnd, std::size_t& noiseAt) {
  const Set& set = *trial.set;
  std::size_t lead = static_cast<std::size_t>(kLeadSeconds * crewsim::kSpeechSampleRate);
  crewsim::Samples speech;
  std::string error;
  if (set.condition == Condition::Onset) {
    // Silence, then noise as loud as it is under a phrase at the set's SNR, then silence.
    audio.assign(lead + static_cast<std::size_t>(kOnsetSilenceSeconds * crewsim::kSpeechSampleRate), 0);
    crewsim::Samples noise(static_cast<std::size_t>(kOnsetNoiseSeconds * crewsim::kSpeechSampleRate), 0);
    crewsim::mixNoise(noise, cockpitNoise(), noiseAt, kOnsetSpeechRms, set.snrDb);
    noiseAt += noise.size();
    audio.insert(audio.end(), noise.begin(), noise.end());
    audio.insert(audio.end(), static_cast<std::size_t>(kTailSeconds * crewsim::kSpeechSampleRate), 0);
    speechEnd = 0;
    return true;
  }
  if (!crewsim::synthesise(trial.spoken, trial.speaker.voice, trial.speaker.rate, speech, error)) {
    std::fprintf(stderr, "recognition: %s\n", error.c_str());
    return false;
  }
  speechEnd = speech.size();
  while (speechEnd > 0 && std::abs(speech[speechEnd - 1]) < kSpeechLevel) --speechEnd;
  audio.assign(lead, 0);
  audio.insert(audio.end(), speech.begin(), speech.end());
  audio.insert(audio.end(), static_cast<std::size_t>(kTailSeconds * crewsim::kSpeechSampleRate), 0);
  switch (set.condition) {
    case Condition::Noise:
      crewsim::mixNoise(audio, cockpitNoise(), noiseAt, crewsim::speechRms(speech, kSpeechLevel), set.snrDb);
      noiseAt += audio.size();
      return true;
    case Condition::Band:
    case Condition::Telephone: {
      crewsim::Samples filtered;
      bool done = crewsim::applyEffects(audio, set.condition == Condition::Band ? kHeadsetBand : kTelephoneLine,
                                        filtered, error);
      if (!done) std::fprintf(stderr, "recognition: %s\n", error.c_str());
      audio = std::move(filtered);
      return done;
    }
    default:
      return true;
  }
}

void noteSearch(Trial& trial, const platform::Utterance& utterance) {
  char fit[64];
  std::snprintf(fit, sizeof fit, " (%.2f %.2f %.1f)", utterance.phraseFit, utterance.worstFit,
                utterance.levelAboveEndDb);
  trial.searchHeard += (trial.searchHeard.empty() ? "" : " | ") + utterance.hypothesis + fit;
}

void decode(platform::PocketSphinxDecoder& decoder, Trial& trial, std::size_t& noiseAt) {
  crewsim::Samples audio;
  std::size_t speechEnd = 0;
  if (!trialAudio(trial, audio, speechEnd, noiseAt)) return;
  trial.synthesised = true;
  std::size_t lead = static_cast<std::size_t>(kLeadSeconds * crewsim::kSpeechSampleRate);
  trial.audioSeconds = static_cast<double>(audio.size()) / crewsim::kSpeechSampleRate;

  std::vector<std::string> heard;
  platform::Utterance utterance;
  double cpuStarted = threadSeconds();
  for (std::size_t at = 0; at < audio.size(); at += kPiece) {
    std::size_t count = std::min(kPiece, audio.size() - at);
    auto started = Clock::now();
    bool ended = decoder.feed(audio.data() + at, count, utterance);
    double took = std::chrono::duration<double>(Clock::now() - started).count();
    trial.decodeSeconds += took;
    if (!ended) continue;
    if (heard.empty()) {
      trial.fit = utterance.worstNumberFit;
      trial.wordsFit = utterance.worstFit;
      trial.checkHeard = utterance.checkText;
      trial.disagreed = utterance.disagreed;
      double waited = static_cast<double>(at + count) - static_cast<double>(lead + speechEnd);
      trial.latencySeconds = waited / crewsim::kSpeechSampleRate + took + kHandOverSeconds;
    }
    heard.push_back(utterance.text);
    noteSearch(trial, utterance);
  }
  auto started = Clock::now();
  if (decoder.finish(utterance)) {
    heard.push_back(utterance.text);
    noteSearch(trial, utterance);
  }
  trial.decodeSeconds += std::chrono::duration<double>(Clock::now() - started).count();
  trial.decodeCpuSeconds = threadSeconds() - cpuStarted;
  for (const std::string& text : heard) trial.heard += (trial.heard.empty() ? "" : " | ") + text;
  trial.utterances = std::move(heard);
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

struct Options {
  std::size_t values = 320;
  std::size_t sample = 0;  // 0: every phrase
  std::size_t conditionSample = 40;
  unsigned jobs = 2;
  std::string misses = "recognition-misses.txt";
  std::string trials;  // every trial, when named
  std::string sets = "clean,noise15,noise5,band,tel8k,heldout,chatter,onset";
  int silenceFrames = platform::defaultDecoderSettings().silenceFrames;
  int finishedPhraseFrames = platform::defaultDecoderSettings().finishedPhraseFrames;
  int unfinishedPhraseFrames = platform::defaultDecoderSettings().unfinishedPhraseFrames;
  double noiseFloor = platform::defaultDecoderSettings().noiseFloor;
  bool floors = false;
  double confidence = platform::kDefaultMinPhraseFit;
  double wordFloor = platform::DecoderSettings{}.minWordFit;
  double levelFloor = platform::kDefaultMinLevelAboveEndDb;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i], value = argv[i + 1];
    if (option == "--values")
      options.values = std::strtoul(value.c_str(), nullptr, 10);
    else if (option == "--sample")
      options.sample = std::strtoul(value.c_str(), nullptr, 10);
    else if (option == "--condition-sample")
      options.conditionSample = std::strtoul(value.c_str(), nullptr, 10);
    else if (option == "--jobs")
      options.jobs = std::max(1u, static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10)));
    else if (option == "--misses")
      options.misses = value;
    else if (option == "--trials")
      options.trials = value;
    else if (option == "--sets")
      options.sets = value;
    else if (option == "--silence")
      options.silenceFrames = std::atoi(value.c_str());
    else if (option == "--noise-floor")
      options.noiseFloor = std::atof(value.c_str());
    else if (option == "--finished")
      options.finishedPhraseFrames = std::atoi(value.c_str());
    else if (option == "--unfinished")
      options.unfinishedPhraseFrames = std::atoi(value.c_str());
    else if (option == "--confidence")
      options.confidence = std::atof(value.c_str());
    else if (option == "--word-floor")
      options.wordFloor = std::atof(value.c_str());
    else if (option == "--level-floor")
      options.levelFloor = std::atof(value.c_str());
    else if (option == "--floors")
      options.floors = value != "0";
    else
      return false;
  }
  return argc % 2 == 1;
}

// Every `step`-th phrase, so a sample still spans commands and values.
std::vector<std::string> phrases(const Options& options, std::size_t sample) {
  std::vector<std::string> all = testing_support::commandPhrases();
  for (const std::string& phrase : testing_support::valuePhrases(options.values)) all.push_back(phrase);
  if (sample == 0 || sample >= all.size()) return all;
  std::vector<std::string> some;
  for (std::size_t i = 0; i < sample; ++i) some.push_back(all[i * all.size() / sample]);
  return some;
}

bool accepted(const std::string& text) { return text != platform::kUnrecognizedPhrase; }

// The per-condition table, as the recogniser hands the phrases over: a
// phrase is right when it is the only one obeyed.
void conditionTable(const std::vector<Trial>& trials, const std::vector<Set>& sets) {
  std::printf("\n%-8s %6s %8s %8s %6s %11s %6s %8s %7s %7s %8s %8s\n", "set", "trials", "accuracy", "rejected",
              "wrong", "wrong value", "false", "spurious", "RTF", "CPU RTF", "lat p50", "lat p95");
  for (const Set& set : sets) {
    std::size_t count = 0, right = 0, rejections = 0, wrong = 0, wrongValues = 0, falseAccepts = 0, spurious = 0;
    double audio = 0, decoding = 0, processor = 0;
    std::vector<double> latencies;
    for (const Trial& trial : trials) {
      if (trial.set != &set || !trial.synthesised) continue;
      ++count;
      std::vector<std::string> obeyed;
      for (const std::string& text : trial.utterances)
        if (accepted(text)) obeyed.push_back(text);
      audio += trial.audioSeconds;
      decoding += trial.decodeSeconds;
      processor += trial.decodeCpuSeconds;
      if (!set.command) {
        falseAccepts += !obeyed.empty();
        continue;
      }
      right += obeyed.size() == 1 && obeyed[0] == trial.spoken;
      rejections += obeyed.empty();
      wrong += !obeyed.empty() && obeyed[0] != trial.spoken;
      spurious += obeyed.size() > 1 ? obeyed.size() - 1 : 0;
      std::optional<std::string> meant = dialled(trial.spoken);
      bool wrongValue = false;
      for (const std::string& text : obeyed)
        if (std::optional<std::string> set = dialled(text); set && set != meant) wrongValue = true;
      wrongValues += wrongValue;
      if (trial.latencySeconds >= 0) latencies.push_back(trial.latencySeconds);
    }
    auto share = [count](std::size_t n) { return count ? 100.0 * static_cast<double>(n) / static_cast<double>(count) : 0.0; };
    std::printf("%-8s %6zu %7.1f%% %8zu %6zu %11zu %6zu %8zu %7.3f %7.3f %6.0fms %6.0fms\n", set.name.c_str(), count,
                set.command ? share(right) : 0.0, rejections, wrong, wrongValues, falseAccepts, spurious,
                audio > 0 ? decoding / audio : 0.0, audio > 0 ? processor / audio : 0.0,
                1000 * percentile(latencies, 0.5), 1000 * percentile(latencies, 0.95));
  }
}

// What each floor on the number words' fit, with and without the check
// search, would reject and cost (the decoder itself rejected nothing).
void floorTable(const std::vector<Trial>& trials, const std::vector<Set>& sets) {
  const platform::DecoderSettings recogniser = platform::defaultDecoderSettings();
  const Rejection recognisers{recogniser.minNumberFit, recogniser.checkNumbers};
  std::printf(
      "\nnumber-word fit floor, without and with the check search (* the recogniser's; rejected become "
      "<Unrecognized>): accuracy, wrong values obeyed\n%-7s",
      "floor");
  for (const Set& set : sets)
    for (const char* check : {"", "+check"}) std::printf(" %12s %6s", (set.name + check).c_str(), "wrong");
  std::printf("\n");
  for (double floor : kFloors) {
    std::printf("%-7.2f", floor);
    for (const Set& set : sets)
      for (bool check : {false, true}) {
        Rejection rule{floor, check};
        std::size_t count = 0, right = 0, wrong = 0;
        for (const Trial& trial : trials) {
          if (trial.set != &set || !trial.synthesised) continue;
          ++count;
          right += correct(trial, rule);
          wrong += wrongValueObeyed(trial, rule);
        }
        bool chosen = floor == recognisers.floor && check == recognisers.check;
        std::printf(" %10.2f%%%s %6zu", count ? 100.0 * static_cast<double>(right) / static_cast<double>(count) : 0.0,
                    chosen ? "*" : " ", wrong);
      }
    std::printf("\n");
  }

}

void report(const std::vector<Trial>& trials, const std::vector<Set>& sets, const Options& options) {
  conditionTable(trials, sets);
  if (options.floors) floorTable(trials, sets);
  if (!options.trials.empty()) {
    std::ofstream all(options.trials);
    all << "set\tvoice\trate\tspoken\theard\tnumber fit\tworst fit\tlatency\tcheck heard\tdisagreed\tsearch heard (phrase fit, worst word fit, dB above end)\n";
    for (const Trial& trial : trials)
      all << trial.set->name << '\t' << trial.speaker.voice << '\t' << trial.speaker.rate << '\t' << trial.spoken
          << '\t' << trial.heard << '\t' << trial.fit << '\t' << trial.wordsFit << '\t' << trial.latencySeconds << '\t'
          << trial.checkHeard << '\t' << trial.disagreed << '\t' << trial.searchHeard << '\n';
  }

  std::map<std::pair<std::string, std::string>, int> confusions;
  std::ofstream misses(options.misses);
  misses << "set\tvoice\trate\tspoken\theard\tfit\tcheck heard\n";
  for (const Trial& trial : trials) {
    if (!trial.synthesised || trial.heard == trial.spoken) continue;
    ++confusions[{trial.spoken, trial.heard}];
    misses << trial.set->name << '\t' << trial.speaker.voice << '\t' << trial.speaker.rate << '\t' << trial.spoken
           << '\t' << trial.heard << '\t' << trial.fit << '\t' << trial.checkHeard << '\n';
  }
  std::vector<std::pair<int, std::pair<std::string, std::string>>> ranked;
  for (const auto& [pair, count] : confusions) ranked.push_back({count, pair});
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::printf("\nmost often confused by the search, before any rejection (spoken -> heard, times):\n");
  for (std::size_t i = 0; i < ranked.size() && i < 15; ++i)
    std::printf("  %-45s -> %-45s %d\n", ranked[i].second.first.c_str(), ranked[i].second.second.c_str(),
                ranked[i].first);
  std::printf("\nmisses written to %s\n", options.misses.c_str());
}

}  // namespace

bool wanted(const Options& options, const std::string& name) {
  std::string list = "," + options.sets + ",";
  return list.find("," + name + ",") != std::string::npos;
}

std::vector<Set> conditions(const Options& options) {
  std::vector<Speaker> tuned, heldOut, chatter;
  for (const char* voice : recognition_sets::kTunedVoices) tuned.push_back({voice, 1.0});
  for (const char* voice : recognition_sets::kHeldOutVoices) heldOut.push_back({voice, 1.0});
  for (const char* voice : recognition_sets::kChatterVoices) chatter.push_back({voice, 1.0});
  std::vector<Set> all = {
      {"main",
       {{"slt", 1.0}, {"slt", 1.2}, {"rms", 1.0}, {"rms", 1.2}, {"awb", 1.0}, {"awb", 1.2}, {"kal16", 1.0}, {"kal16", 1.2}}},
      {"espeak", {{"en-us", 1.0}, {"en-gb", 1.0}, {"en-us+f3", 1.0}}},
      {"clean", tuned, Condition::Clean, 0.0, true, true},
      {"noise15", tuned, Condition::Noise, 15.0, true, true},
      {"noise5", tuned, Condition::Noise, 5.0, true, true},
      {"band", tuned, Condition::Band, 0.0, true, true},
      {"tel8k", tuned, Condition::Telephone, 0.0, true, true},
      {"heldout", heldOut, Condition::Clean, 0.0, true, true},
      {"chatter", chatter, Condition::Clean, 0.0, false, false},
      {"onset15", {{"", 1.0}}, Condition::Onset, 15.0, false, false},
      {"onset5", {{"", 1.0}}, Condition::Onset, 5.0, false, false},
  };
  std::vector<Set> chosen;
  for (const Set& set : all)
    if (wanted(options, set.name) || (set.condition == Condition::Onset && wanted(options, "onset")))
      chosen.push_back(set);
  return chosen;
}

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: recognition [--values N] [--sample N] [--condition-sample N] [--jobs N] [--misses FILE] "
                 "[--trials FILE] [--sets main,espeak,clean,noise15,noise5,band,tel8k,heldout,chatter,onset] "
                 "[--silence FRAMES] [--finished FRAMES] [--unfinished FRAMES] [--noise-floor RMS] [--floors 1] [--confidence FIT] [--word-floor FIT] [--level-floor DB]\n");
    return 2;
  }
  const std::vector<Set> sets = conditions(options);
  std::vector<Trial> trials;
  std::vector<std::string> every = phrases(options, options.sample);
  std::vector<std::string> sampled = phrases(options, options.conditionSample);
  std::vector<std::string> chatter(recognition_sets::kChatter.begin(), recognition_sets::kChatter.end());
  std::vector<std::string> onsets(kOnsetTrials, "");
  for (const Set& set : sets) {
    const std::vector<std::string>& spoken =
        set.condition == Condition::Onset ? onsets : !set.command ? chatter : set.sampled ? sampled : every;
    for (const Speaker& speaker : set.speakers)
      for (const std::string& phrase : spoken) {
        Trial trial;
        trial.set = &set;
        trial.speaker = speaker;
        trial.spoken = phrase;
        trials.push_back(std::move(trial));
      }
  }
  std::printf("%zu phrases (%zu in the condition sample), %zu trials, %u jobs\n", every.size(), sampled.size(),
              trials.size(), options.jobs);
  cockpitNoise();

  // Each speaker's phrases in runs of kRunLength, each run on a decoder of its
  // own that adapts to the voice as a session's does: the figures do not
  // depend on how the runs fall to the jobs.
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t first = 0; first < trials.size();) {
    std::size_t end = first;
    while (end < trials.size() && end - first < kRunLength && sameSpeaker(trials[end], trials[first])) ++end;
    runs.push_back({first, end});
    first = end;
  }
  std::string jsgf = platform::jsgfGrammar(voice::commandGrammar());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> jobs;
  for (unsigned j = 0; j < options.jobs; ++j)
    jobs.emplace_back([&] {
      platform::DecoderSettings settings = platform::defaultDecoderSettings();
      settings.silenceFrames = options.silenceFrames;
      settings.finishedPhraseFrames = options.finishedPhraseFrames;
      settings.unfinishedPhraseFrames = options.unfinishedPhraseFrames;
      settings.noiseFloor = options.noiseFloor;
      settings.isWhole = voice::commandGrammar().isWhole;
      settings.isNumberWord = voice::commandGrammar().isNumberWord;
      settings.minPhraseFit = options.confidence;
      settings.minWordFit = options.wordFloor;
      settings.minLevelAboveEndDb = options.levelFloor;
      // With the floor table every hypothesis comes back with its fit and
      // the check search's verdict; the rejections are applied in the report.
      if (options.floors) {
        settings.minNumberFit = kNoFloor;
        settings.checkNumbers = false;
      }
      for (std::size_t r = next++; r < runs.size() && !failed; r = next++) {
        std::string error;
        auto decoder = platform::PocketSphinxDecoder::create(jsgf, settings, error);
        if (!decoder) {
          std::fprintf(stderr, "recognition: %s\n", error.c_str());
          failed = true;
          return;
        }
        // The phrases before the run, unscored, adapt the decoder to the voice
        // as the session so far would have.
        auto [first, end] = runs[r];
        std::size_t noiseAt = 0;
        for (std::size_t i = first - std::min(first, kWarmUp); i < first; ++i)
          if (sameSpeaker(trials[i], trials[first])) {
            Trial warmUp = trials[i];
            decode(*decoder, warmUp, noiseAt);
          }
        for (std::size_t i = first; i < end; ++i) decode(*decoder, trials[i], noiseAt);
      }
    });
  for (std::thread& job : jobs) job.join();
  if (failed) return 1;
  report(trials, sets, options);
  return 0;
}
