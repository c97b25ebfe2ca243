// crewsim's side of the voice edition's audio input: `speak` and `listen`
// queue spoken audio, and as virtual time passes the due samples go to the
// recogniser's sink, at the pace of a microphone. What the recogniser makes
// of them comes back as a `phrase` event, as for `say`.
#include <algorithm>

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

void Host::setAudioInput(void (*sink)(void*, const int16_t*, int), void* context) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  audioSink_ = sink;
  audioContext_ = context;
}

void Host::phraseHeard(const char* text) { emit(Event(nowMs(), "phrase").text("text", text ? text : "")); }

}  // namespace crewsim
