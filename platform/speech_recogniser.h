// The speech recogniser behind the voice edition: SAPI 5 in process on
// Windows, the host's phrase feed on Linux. Each set-up step returns the
// result code (an HRESULT: negative is a failure) the speech engine logs.
// Gauge thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// HRESULTs the recognisers report.
constexpr int32_t kSucceeded = 0;
constexpr int32_t kFailed = static_cast<int32_t>(0x80004005);           // E_FAIL
constexpr int32_t kInvalidArgument = static_cast<int32_t>(0x80070057);  // E_INVALIDARG
constexpr int32_t kClassNotRegistered = static_cast<int32_t>(0x80040154);
constexpr int32_t kOutOfMemory = static_cast<int32_t>(0x8007000E);

// A command grammar as the code's phrase tables give it: rules of
// alternatives, each alternative a sequence of slots; a slot is one of its
// words (a word may be several, "on nav one"), empty when optional, or a
// reference to another rule.
struct GrammarSlot {
  std::span<const char* const> words;
  bool optional = false;
  int rule = -1;  // index of the referenced rule, or -1
};

struct GrammarAlternative {
  std::vector<GrammarSlot> slots;
};

struct GrammarRule {
  const char* name;
  uint32_t id;  // 0 for the sub-rules
  bool topLevel;
  std::vector<GrammarAlternative> alternatives;
};

struct Grammar {
  std::vector<GrammarRule> rules;
  // True for a phrase that needs no more words though the rules would take
  // more (a value its knob takes whole); null when only the rules decide.
  bool (*isWhole)(std::string_view phrase) = nullptr;
  // True for a word the spoken values are made of: a recogniser that weighs
  // its words doubts a value by these. Null: no word is.
  bool (*isNumberWord)(std::string_view word) = nullptr;
};

// How long before its hand-over a phrase began and ended to be heard; both 0 when unknown.
struct PhraseTiming {
  uint32_t beganMs = 0;
  uint32_t endedMs = 0;
  bool known() const { return beganMs > 0; }
};

// The recogniser's notification: called on the thread that registered it,
// between frames, with no arguments of its own.
using RecognitionNotify = void (*)(void* context);

class SpeechRecogniser {
 public:
  virtual ~SpeechRecogniser() = default;
  virtual int32_t createRecogniser() = 0;
  // The recogniser's description, empty when it has none.
  virtual std::string description() = 0;
  virtual int32_t createContext() = 0;
  virtual int32_t setNotify(RecognitionNotify notify, void* context) = 0;
  virtual int32_t setRecognitionInterest() = 0;
  virtual int32_t createAudioInput() = 0;
  virtual int32_t setAudioInput() = 0;
  virtual int32_t setActive() = 0;
  virtual int32_t createGrammar() = 0;
  // Loads `grammar` for the language `language_id` (0x0409 US, ...).
  virtual int32_t loadGrammar(const Grammar& grammar, uint16_t language_id) = 0;
  virtual int32_t activateRule(uint32_t rule_id) = 0;
  // How sure the recogniser must be of a phrase before it hands it over, as
  // the settings' VoiceConfidence (100 its own floor, higher warier), for
  // grammars loaded afterwards; a recogniser that weighs nothing ignores it.
  virtual void setConfidence(int /*setting*/) {}
  // The next recognised phrase: true with `phrase` set (with its text
  // replacements applied, or "<Unrecognized>" when no text could be had);
  // false when no event is queued.
  virtual bool nextPhrase(std::string& phrase) = 0;
  // When the phrase `nextPhrase` last gave was heard; unknown for a phrase
  // given as text or by a recogniser that does not say.
  virtual PhraseTiming lastPhraseTiming() const { return {}; }
  // Gauge thread, once a frame: calls the notification when phrases heard on
  // the recogniser's own thread wait.
  virtual void poll() {}
  // Releases the grammar, the audio input, the context and the recogniser, in that order.
  virtual void release() = 0;
};

// The platform's recogniser: SAPI on Windows, the host's phrase feed elsewhere.
std::unique_ptr<SpeechRecogniser> makeSpeechRecogniser();

}  // namespace platform
