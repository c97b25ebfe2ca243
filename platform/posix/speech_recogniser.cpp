// The host's phrase feed in place of a speech recogniser: each set-up step
// reports what the feed did, and the host hands over what the captain said,
// as text or as audio for the listener to decode.
#include <algorithm>

#include "platform/host.h"
#include "platform/posix/pocketsphinx_recogniser.h"
#include "platform/speech_recogniser.h"

namespace platform {
namespace {

// Assumed when the host has no hook to tell its language.
constexpr uint16_t kDefaultLanguage = 0x0409;
constexpr int kPhraseBytes = 260;

// `host_` doubles as the ready flag: createRecogniser() sets it only for a host with the needed
// hooks, and the later steps fail while it is null.
class PhraseFeed final : public SpeechRecogniser {
 public:
  int32_t createRecogniser() override {
    host_ = attachedHost();
    // Both hooks are needed, one to fetch phrases and one to register the notification; the audio
    // input is optional.
    bool fed = host_ && host_->next_phrase && host_->set_recognition_notify;
    if (!fed) host_ = nullptr;
    return fed ? kSucceeded : kClassNotRegistered;
  }
  std::string description() override { return host_ ? "Host phrase feed" : ""; }
  int32_t createContext() override { return host_ ? kSucceeded : kFailed; }
  int32_t setNotify(RecognitionNotify notify, void* context) override {
    if (!host_) return kFailed;
    host_->set_recognition_notify(host_->ctx, notify, context);
    // Lets release() clear the host's notification only if this object registered one.
    notifying_ = true;
    notify_ = notify;
    notifyContext_ = context;
    return kSucceeded;
  }
  int32_t setRecognitionInterest() override { return host_ ? kSucceeded : kFailed; }
  int32_t createAudioInput() override { return host_ ? kSucceeded : kFailed; }
  int32_t setAudioInput() override { return host_ ? kSucceeded : kFailed; }
  int32_t setActive() override { return host_ ? kSucceeded : kFailed; }
  int32_t createGrammar() override { return host_ ? kSucceeded : kFailed; }

  int32_t loadGrammar(const Grammar& grammar, uint16_t language_id) override {
    if (!host_) return kFailed;
    uint16_t language =
        host_->recogniser_language ? static_cast<uint16_t>(host_->recogniser_language(host_->ctx)) : kDefaultLanguage;
    if (language != language_id) return kFailed;
    // Only the address is kept, so the grammar must stay alive until release().
    loaded_ = &grammar;
    // The listener may be null, when the host takes no audio or the thread cannot start; loading
    // still succeeds and text phrases work. The confidence is read here, so a later
    // setConfidence() counts from the next load.
    listener_ = AudioListener::listen(*host_, grammar, confidence_);
    return kSucceeded;
  }

  int32_t activateRule(uint32_t rule_id) override {
    if (!loaded_) return kFailed;
    // A rule that exists but is not top-level is refused like an unknown one.
    bool known = std::any_of(loaded_->rules.begin(), loaded_->rules.end(),
                             [&](const GrammarRule& rule) { return rule.topLevel && rule.id == rule_id; });
    return known ? kSucceeded : kInvalidArgument;
  }

  void setConfidence(int setting) override { confidence_ = setting; }

  // The host's text goes first; a phrase from the audio is taken only when no text waits.
  bool nextPhrase(std::string& phrase) override {
    if (!host_) return false;
    char buffer[kPhraseBytes];
    int length = host_->next_phrase(host_->ctx, buffer, kPhraseBytes);
    // Cleared so that a text phrase does not report the timing of an earlier spoken one.
    timing_ = {};
    if (length <= 0) return nextHeard(phrase);
    // A reported length beyond the buffer is cut to what fits: 300 becomes 259.
    phrase.assign(buffer, static_cast<std::size_t>(std::min(length, kPhraseBytes - 1)));
    return true;
  }

  PhraseTiming lastPhraseTiming() const override { return timing_; }

  void poll() override {
    // Notifies again on every poll until nextPhrase() has emptied the listener's queue, so a
    // missed notification loses no phrase.
    if (listener_ && notify_ && listener_->pending()) notify_(notifyContext_);
  }

  void release() override {
    // Stops the decoding thread first, while the host is still attached. The fields are nulled
    // afterwards, so a second release(), as from the destructor, does nothing.
    listener_.reset();
    if (host_ && notifying_) host_->set_recognition_notify(host_->ctx, nullptr, nullptr);
    notifying_ = false;
    notify_ = nullptr;
    loaded_ = nullptr;
    host_ = nullptr;
  }

  ~PhraseFeed() override { release(); }

 private:
  // A phrase the listener heard in the audio input; the host learns of it too.
  bool nextHeard(std::string& phrase) {
    // Reached only from nextPhrase(), which has already checked `host_`.
    if (!listener_ || !listener_->next(phrase, timing_)) return false;
    if (host_->phrase_heard) host_->phrase_heard(host_->ctx, phrase.c_str());
    return true;
  }

  const CrewHostApi* host_ = nullptr;
  const Grammar* loaded_ = nullptr;
  bool notifying_ = false;
  RecognitionNotify notify_ = nullptr;
  void* notifyContext_ = nullptr;
  std::unique_ptr<AudioListener> listener_;
  int confidence_ = kDefaultConfidence;
  PhraseTiming timing_;
};

}  // namespace

std::unique_ptr<SpeechRecogniser> makeSpeechRecogniser() { return std::make_unique<PhraseFeed>(); }

}  // namespace platform
