// crewsim's side of the voice edition: the recogniser's language, the phrases
// the captain says (handed over on the gauge thread between frames, as the
// speech API's notification would), the keys held down and the simulator's text.
#include <mutex>

#include "crewsim/host.h"

namespace crewsim {
namespace {

constexpr int kKeyHeld = 0x8000;

Host& self(void* ctx) { return *static_cast<Host*>(ctx); }

int hostRecogniserLanguage(void* ctx) { return self(ctx).recogniserLanguage(); }
void hostSetRecognitionNotify(void* ctx, void (*notify)(void*), void* context) {
  self(ctx).setRecognitionNotify(notify, context);
}
int hostKeyState(void* ctx, int virtualKey) { return self(ctx).keyState(virtualKey); }
void hostSimulatorText(void* ctx, const char* text, float seconds) { self(ctx).simulatorText(text, seconds); }

}  // namespace

void Host::attachVoiceHooks(CrewHostApi& api) {
  api.recogniser_language = &hostRecogniserLanguage;
  api.set_recognition_notify = &hostSetRecognitionNotify;
  api.key_state = &hostKeyState;
  api.simulator_text = &hostSimulatorText;
}

// A phrase said while no recogniser listens is lost.
void Host::hearPhrase(const std::string& phrase) {
  void (*notify)(void*) = nullptr;
  void* context = nullptr;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!recognitionNotify_) return;
    phrases_.push_back(phrase);
    notify = recognitionNotify_;
    context = recognitionContext_;
  }
  notify(context);
  readCommandSlot();
}

void Host::setRecogniserLanguage(uint32_t language) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  recogniserLanguage_ = language;
}

void Host::holdKey(int virtualKey, bool held) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (held)
    heldKeys_.insert(virtualKey);
  else
    heldKeys_.erase(virtualKey);
}

int Host::recogniserLanguage() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return static_cast<int>(recogniserLanguage_);
}

void Host::setRecognitionNotify(void (*notify)(void*), void* context) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  recognitionNotify_ = notify;
  recognitionContext_ = context;
  if (!notify) phrases_.clear();
}

int Host::keyState(int virtualKey) const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return heldKeys_.contains(virtualKey) ? kKeyHeld : 0;
}

void Host::simulatorText(const char* text, float seconds) {
  emit(Event(nowMs(), "screen").text("text", text ? text : "").real("seconds", seconds));
}

}  // namespace crewsim
