// crewsim's side of the voice edition's audio input: `speak` and `listen`
// queue spoken audio, and as virtual time passes the due samples go to the
// recogniser's sink, at the pace of a microphone. What the recogniser makes
// of them comes back as a `phrase` event, as for `say`.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "crewsim/host.h"
#include "crewsim/speech_input.h"

namespace crewsim {
namespace {

// Quiet before and after the words, as a microphone hears them.
constexpr double kLeadSeconds = 0.3;
constexpr double kTailSeconds = 1.0;

Host& self(void* ctx) { return *static_cast<Host*>(ctx); }

void hostSetAudioInput(void* ctx, void (*sink)(void*, const int16_t*, int), void* context) {
  self(ctx).setAudioInput(sink, context);
}
void hostPhraseHeard(void* ctx, const char* text) { self(ctx).phraseHeard(text); }

void addSilence(Samples& samples, double seconds) {
  samples.insert(samples.end(), static_cast<std::size_t>(seconds * kSpeechSampleRate), 0);
}

}  // namespace

void Host::attachSpeechHooks(CrewHostApi& api) {
  api.set_audio_input = &hostSetAudioInput;
  api.phrase_heard = &hostPhraseHeard;
}

bool Host::speak(const Action& action, std::string& problem) {
  Samples words;
  bool made = action.kind == Action::Kind::Speak
                  ? synthesise(action.text, action.voice, action.rate, words, problem)
                  : loadRecording(action.text, words, problem);
  if (!made) return false;
  Speech speech;
  addSilence(speech.samples, kLeadSeconds);
  speech.samples.insert(speech.samples.end(), words.begin(), words.end());
  addSilence(speech.samples, kTailSeconds);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  speech.startUs = nowUs();
  if (!speech_.empty()) {
    const Speech& last = speech_.back();
    speech.startUs = std::max(speech.startUs, last.startUs + last.samples.size() * 1'000'000 / kSpeechSampleRate);
  }
  speech_.push_back(std::move(speech));
  return true;
}

void Host::feedAudio(uint64_t nowUs) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (speakersGain_) return feedMicrophone(nowUs);
  while (!speech_.empty()) {
    Speech& speech = speech_.front();
    if (nowUs < speech.startUs) return;
    std::size_t due =
        std::min<std::size_t>(speech.samples.size(), (nowUs - speech.startUs) * kSpeechSampleRate / 1'000'000);
    // Audio spoken while no recogniser listens is lost.
    if (audioSink_ && due > speech.fed)
      audioSink_(audioContext_, speech.samples.data() + speech.fed, static_cast<int>(due - speech.fed));
    speech.fed = due;
    if (speech.fed < speech.samples.size()) return;
    speech_.pop_front();
  }
}

void Host::hearSpeakers(double gainDb) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  speakersGain_ = std::pow(10.0, -gainDb / 20);
}

void Host::speakersMixed(const int16_t* frames, uint32_t count) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!speakersGain_) return;
  for (uint32_t i = 0; i < count; ++i)
    speakers_.push_back(static_cast<int16_t>((frames[2 * i] + frames[2 * i + 1]) / 2.0 * *speakersGain_));
}

// Everything due since the last call, as one stretch: the speakers' mix as
// the engine made it, and the captain's words where they fall.
void Host::feedMicrophone(uint64_t nowUs) {
  uint64_t due = nowUs * kSpeechSampleRate / 1'000'000;
  if (due <= microphoneSamples_) return;
  std::vector<int32_t> heard(due - microphoneSamples_, 0);
  for (std::size_t i = 0; i < heard.size() && !speakers_.empty(); ++i) {
    heard[i] = speakers_.front();
    speakers_.pop_front();
  }
  for (const Speech& speech : speech_) {
    uint64_t first = speech.startUs * kSpeechSampleRate / 1'000'000;
    for (uint64_t at = std::max(first, microphoneSamples_); at < std::min(due, first + speech.samples.size()); ++at)
      heard[at - microphoneSamples_] += speech.samples[at - first];
  }
  while (!speech_.empty() &&
         speech_.front().startUs * kSpeechSampleRate / 1'000'000 + speech_.front().samples.size() <= due)
    speech_.pop_front();
  microphoneSamples_ = due;
  std::vector<int16_t> samples(heard.size());
  for (std::size_t i = 0; i < heard.size(); ++i)
    samples[i] = static_cast<int16_t>(std::clamp<int32_t>(heard[i], INT16_MIN, INT16_MAX));
  // Audio heard while no recogniser listens is lost.
  if (audioSink_) audioSink_(audioContext_, samples.data(), static_cast<int>(samples.size()));
}

void Host::setAudioInput(void (*sink)(void*, const int16_t*, int), void* context) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  audioSink_ = sink;
  audioContext_ = context;
}

void Host::phraseHeard(const char* text) { emit(Event(nowMs(), "phrase").text("text", text ? text : "")); }

}  // namespace crewsim
