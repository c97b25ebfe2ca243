// Decoding one spoken command against the command grammar, as the
// recogniser's thread does: a two-second phrase fed in the listener's pieces, then
// the utterance ended by silence. Goal: real-time factor under 0.2 (the
// "rtf" counter: this thread's decoding time over the audio's time), so a
// two-second phrase takes under 0.4 s on this machine's two cores.
#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

#include "crewsim/speech_input.h"
#include "platform/grammar_jsgf.h"
#include "platform/posix/pocketsphinx_decoder.h"
#include "platform/posix/pocketsphinx_recogniser.h"
#include "voice/grammar.h"

namespace {

// The processor time of this thread: the machine's other work does not count.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_DecodeSpokenCommand(benchmark::State& state) {
  std::string error;
  platform::DecoderSettings settings = platform::defaultDecoderSettings();
  settings.isWhole = voice::commandGrammar().isWhole;
  settings.isNumberWord = voice::commandGrammar().isNumberWord;
  auto decoder = platform::PocketSphinxDecoder::create(platform::jsgfGrammar(voice::commandGrammar()), settings, error);
  crewsim::Samples audio(crewsim::kSpeechSampleRate * 3 / 10, 0);
  crewsim::Samples speech;
  if (!decoder || !crewsim::synthesise("set altitude one zero thousand", "slt", 1.0, speech, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  audio.insert(audio.end(), speech.begin(), speech.end());
  audio.insert(audio.end(), crewsim::kSpeechSampleRate, 0);
  constexpr std::size_t kPiece = crewsim::kSpeechSampleRate * platform::kListeningPieceMs / 1000;
  platform::Utterance heard;
  double decoding = 0.0;
  for (auto _ : state) {
    double started = threadSeconds();
    for (std::size_t at = 0; at < audio.size(); at += kPiece)
      decoder->feed(audio.data() + at, std::min(kPiece, audio.size() - at), heard);
    decoder->finish(heard);
    decoding += threadSeconds() - started;
    benchmark::DoNotOptimize(heard);
  }
  if (heard.text != "set altitude one zero thousand") state.SkipWithError(("heard " + heard.text).c_str());
  double audioSeconds = static_cast<double>(audio.size()) / crewsim::kSpeechSampleRate;
  state.counters["rtf"] = decoding / (audioSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DecodeSpokenCommand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
