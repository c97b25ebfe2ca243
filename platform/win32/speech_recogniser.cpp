// SAPI 5's in-process recogniser with the command grammar built at run time
// through the grammar builder. The recogniser takes only a grammar of its own
// language, which is how the start finds the right one of the five.
// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <sapi.h>

#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "platform/grammar_builder.h"
#include "platform/speech_confidence.h"
#include "platform/speech_recogniser.h"

namespace platform {
namespace {

// The masks are 64 bits wide and some event numbers exceed 31, so the shift must start from a
// 64-bit one.
constexpr ULONGLONG eventBit(SPEVENTENUM event) { return 1ULL << event; }
// The recognition event only, with the flag bits SAPI checks interests by.
constexpr ULONGLONG kRecognitionInterest =
    eventBit(SPEI_RECOGNITION) | eventBit(SPEI_RESERVED1) | eventBit(SPEI_RESERVED2);
constexpr int kTextBytes = 260;
constexpr const char* kUnrecognized = "<Unrecognized>";
// The recogniser property below which a whole phrase's confidence (0-100) is rejected.
constexpr const wchar_t* kRejectionThreshold = L"CFGConfidenceRejectionThreshold";

// Nulling the pointer makes a second release of the same variable do nothing.
template <class T>
void releaseInto(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

// The -1 makes the length include the terminator: "on" gives 3, and the resize trims the result
// back to 2. A failed conversion leaves a single null character, which trims to an empty string.
std::wstring wide(const char* text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring result(length > 0 ? static_cast<std::size_t>(length) : 1, L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, result.data(), length);
  result.resize(std::wcslen(result.c_str()));
  return result;
}

// The buffer starts zeroed and its last byte is kept zero, so the result ends within 259 bytes
// even when the conversion fails.
std::string narrow(const wchar_t* text) {
  char buffer[kTextBytes] = {};
  WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, kTextBytes - 1, nullptr, nullptr);
  buffer[kTextBytes - 1] = '\0';
  return buffer;
}

// The one recogniser whose notification SAPI calls (its callback carries no context).
RecognitionNotify g_notify = nullptr;
void* g_notifyContext = nullptr;

// Says only that something is queued; the phrases themselves are fetched with `nextPhrase`.
void __stdcall notifyCallback(WPARAM, LPARAM) {
  if (g_notify) g_notify(g_notifyContext);
}

// Frees what an event carries, as SAPI's event rules ask.
void clearEvent(SPEVENT& event) {
  // The parameter type decides who frees `lParam`: an object loses a reference, a pointer or
  // string returns to the COM allocator. Zeroing the event afterwards keeps a second call from
  // freeing it again.
  switch (event.elParamType) {
    case SPET_LPARAM_IS_OBJECT:
      if (event.lParam) reinterpret_cast<IUnknown*>(event.lParam)->Release();
      break;
    case SPET_LPARAM_IS_POINTER:
    case SPET_LPARAM_IS_STRING: CoTaskMemFree(reinterpret_cast<void*>(event.lParam)); break;
    default: break;
  }
  event = {};
}

// The grammar builder's calls on SAPI's own.
class SapiGrammarBuilder final : public GrammarBuilder {
 public:
  // Holds only a reference, so the grammar must outlive the builder.
  explicit SapiGrammarBuilder(ISpRecoGrammar& grammar) : grammar_(grammar) {}
  int32_t reset(uint16_t language_id) override { return grammar_.ResetGrammar(language_id); }
  // The TRUE creates the rule if it is not there yet. A top-level rule can be spoken by itself; a
  // sub-rule gets no attributes and is reached only through `addRule`.
  int32_t rule(const char* name, uint32_t id, bool top_level, GrammarState& start) override {
    DWORD attributes = top_level ? (SPRAF_TopLevel | SPRAF_Active) : 0;
    SPSTATEHANDLE handle = nullptr;
    HRESULT result = grammar_.GetRule(wide(name).c_str(), id, attributes, TRUE, &handle);
    start = handle;
    return result;
  }
  int32_t newState(GrammarState from, GrammarState& state) override {
    SPSTATEHANDLE handle = nullptr;
    HRESULT result = grammar_.CreateNewState(static_cast<SPSTATEHANDLE>(from), &handle);
    state = handle;
    return result;
  }
  // Null `words` adds a transition that is passed without speaking. Otherwise the space separator
  // splits the text, so "on nav one" becomes three words in sequence.
  int32_t addWords(GrammarState from, GrammarState to, const char* words) override {
    std::wstring text = words ? wide(words) : std::wstring();
    return grammar_.AddWordTransition(static_cast<SPSTATEHANDLE>(from), static_cast<SPSTATEHANDLE>(to),
                                      words ? text.c_str() : nullptr, words ? L" " : nullptr, SPWT_LEXICAL, 1.0f,
                                      nullptr);
  }
  int32_t addRule(GrammarState from, GrammarState to, GrammarState rule_start) override {
    return grammar_.AddRuleTransition(static_cast<SPSTATEHANDLE>(from), static_cast<SPSTATEHANDLE>(to),
                                      static_cast<SPSTATEHANDLE>(rule_start), 1.0f, nullptr);
  }
  // The rules and transitions added before take effect for recognition only once committed.
  int32_t commit() override { return grammar_.Commit(0); }

 private:
  ISpRecoGrammar& grammar_;
};

// Owns one reference to each SAPI object it creates, until `release`. The set-up steps build on
// each other, recogniser, then context, then grammar, and several use the earlier object directly,
// so a caller must stop at the first failure.
class SapiRecogniser final : public SpeechRecogniser {
 public:
  ~SapiRecogniser() override { release(); }

  int32_t createRecogniser() override {
    HRESULT com = CoInitialize(nullptr);
    // A thread where COM was already started also counts as success and needs its own
    // CoUninitialize; a refusal because of another threading mode must not be balanced by one.
    comStarted_ = SUCCEEDED(com);
    return CoCreateInstance(CLSID_SpInprocRecognizer, nullptr, CLSCTX_ALL, IID_ISpRecognizer,
                            reinterpret_cast<void**>(&recognizer_));
  }

  std::string description() override {
    ISpObjectToken* token = nullptr;
    if (!recognizer_ || FAILED(recognizer_->GetRecognizer(&token)) || !token) return {};
    wchar_t* text = nullptr;
    std::string result;
    // The null name reads the token's default value, which holds its description.
    if (SUCCEEDED(token->GetStringValue(nullptr, &text)) && text) result = narrow(text);
    CoTaskMemFree(text);
    token->Release();
    return result;
  }

  int32_t createContext() override { return recognizer_->CreateRecoContext(&context_); }

  // The handler is stored before SAPI learns of the callback, so that the first notification finds
  // it. It lives in globals: a later call, even on another instance, replaces it.
  int32_t setNotify(RecognitionNotify notify, void* context) override {
    g_notify = notify;
    g_notifyContext = context;
    return context_->SetNotifyCallbackFunction(&notifyCallback, 0, 0);
  }

  int32_t setRecognitionInterest() override {
    return context_->SetInterest(kRecognitionInterest, kRecognitionInterest);
  }

  // Follows the audio-input category to its default device and opens that device. Each step runs
  // only if the ones before succeeded, so `result` keeps the first failure, while the clean-up at
  // the end runs on every path.
  int32_t createAudioInput() override {
    ISpObjectTokenCategory* category = nullptr;
    HRESULT result = CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                      reinterpret_cast<void**>(&category));
    wchar_t* tokenId = nullptr;
    if (SUCCEEDED(result)) result = category->SetId(SPCAT_AUDIOIN, FALSE);
    if (SUCCEEDED(result)) result = category->GetDefaultTokenId(&tokenId);
    ISpObjectToken* token = nullptr;
    if (SUCCEEDED(result))
      result = CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_ALL, IID_ISpObjectToken,
                                reinterpret_cast<void**>(&token));
    if (SUCCEEDED(result)) result = token->SetId(nullptr, tokenId, FALSE);
    if (SUCCEEDED(result))
      result = token->CreateInstance(nullptr, CLSCTX_ALL, IID_ISpAudio, reinterpret_cast<void**>(&audio_));
    CoTaskMemFree(tokenId);
    releaseInto(token);
    releaseInto(category);
    return result;
  }

  // The TRUE lets SAPI change the audio format to one the engine accepts.
  int32_t setAudioInput() override { return audio_ ? recognizer_->SetInput(audio_, TRUE) : E_POINTER; }
  int32_t setActive() override { return recognizer_->SetRecoState(SPRST_ACTIVE); }
  int32_t createGrammar() override { return context_->CreateGrammar(0, &grammar_); }

  // Refuses a language the recogniser does not list before changing anything, then settles the
  // threshold, then builds the rules.
  int32_t loadGrammar(const Grammar& grammar, uint16_t language_id) override {
    if (!speaks(language_id)) return kFailed;
    applyConfidence();
    SapiGrammarBuilder builder(*grammar_);
    return buildGrammar(grammar, language_id, builder);
  }

  int32_t activateRule(uint32_t rule_id) override { return grammar_->SetRuleIdState(rule_id, SPRS_ACTIVE); }

  // Only records the setting; SAPI is told at the next `loadGrammar`.
  void setConfidence(int setting) override {
    confidence_ = setting;
    confidenceApplied_ = false;
  }

  // Takes events off the queue until a recognition turns up, dropping the others, so false means
  // the queue is empty or could not be read.
  bool nextPhrase(std::string& phrase) override {
    if (!context_) return false;
    for (;;) {
      SPEVENT event{};
      ULONG fetched = 0;
      if (context_->GetEvents(1, &event, &fetched) != S_OK || fetched == 0) return false;
      bool recognised = event.eEventId == SPEI_RECOGNITION;
      if (recognised) {
        auto* result = reinterpret_cast<ISpRecoResult*>(event.lParam);
        wchar_t* text = nullptr;
        if (result &&
            SUCCEEDED(result->GetText(static_cast<ULONG>(SPPR_ALL_ELEMENTS), static_cast<ULONG>(SPPR_ALL_ELEMENTS),
                                      TRUE, &text, nullptr)) &&
            text)
          phrase = narrow(text);
        else
          phrase = kUnrecognized;
        CoTaskMemFree(text);
        // A refused phrase is still handed over, as unrecognised, so the caller learns that
        // something was heard.
        if (result && ratedLow(*result)) phrase = kUnrecognized;
        // The tick count at which the utterance began, and its length in 100 ns.
        SPRECORESULTTIMES times{};
        // Cleared first, so that a result without times reads as unknown and not as the previous
        // phrase's timing.
        timing_ = {};
        if (result && SUCCEEDED(result->GetResultTimes(&times))) {
          // With the tick count at 50000 and a start at 48500, `began` is 1500; a length of
          // 12000000 units is 1200 ms, so the phrase ended 300 ms ago. Unsigned subtraction stays
          // right when the tick count wraps, and a length reaching past now gives an end of 0.
          uint32_t began = GetTickCount() - times.dwTickCount;
          uint32_t lasted = static_cast<uint32_t>(times.ullLength / 10000);
          timing_ = {began, began > lasted ? began - lasted : 0};
        }
      }
      // This releases the result, so the text, the rating and the times must all have been read by
      // now.
      clearEvent(event);
      if (recognised) return true;
    }
  }

  PhraseTiming lastPhraseTiming() const override { return timing_; }

  // The threshold goes back while the recogniser still exists, and COM is shut down only after the
  // last reference is gone. Everything is cleared on the way, so the destructor may follow an
  // explicit call.
  void release() override {
    restoreConfidence();
    releaseInto(grammar_);
    releaseInto(audio_);
    releaseInto(context_);
    releaseInto(recognizer_);
    g_notify = nullptr;
    g_notifyContext = nullptr;
    if (comStarted_) CoUninitialize();
    comStarted_ = false;
  }

 private:
  // The setting scales the recogniser's own rejection threshold, once per
  // recogniser; a recogniser without one has its low-rated phrases refused
  // instead when the setting is warier than its own.
  void applyConfidence() {
    if (confidenceApplied_ || !recognizer_) return;
    confidenceApplied_ = true;
    thresholdSet_ = false;
    // Starts outside 0..100, so that a call that succeeds without filling in a value yields no
    // threshold to set.
    LONG own = -1;
    if (FAILED(recognizer_->GetPropertyNum(kRejectionThreshold, &own))) return;
    // An own threshold of 50 with a setting of 130 gives (6500 + 50) / 100 = 65; one of 80 gives
    // 104, capped to 100.
    if (std::optional<int> threshold = rejectionThreshold(own, confidence_))
      thresholdSet_ = SUCCEEDED(recognizer_->SetPropertyNum(kRejectionThreshold, *threshold));
    ownThreshold_ = own;
  }

  // SAPI may keep a recogniser's properties in the user's speech profile:
  // other programs get the recogniser's own threshold back.
  void restoreConfidence() {
    // Writes only if this object changed the property, since otherwise `ownThreshold_` may hold no
    // real value.
    if (thresholdSet_ && recognizer_) recognizer_->SetPropertyNum(kRejectionThreshold, ownThreshold_);
    thresholdSet_ = false;
    confidenceApplied_ = false;
  }

  // Once the recogniser has taken the threshold it does the rejecting itself, so a phrase is not
  // judged a second time here.
  bool ratedLow(ISpRecoResult& result) const {
    if (thresholdSet_ || !refusesLowConfidence(confidence_)) return false;
    SPPHRASE* heard = nullptr;
    bool low = SUCCEEDED(result.GetPhrase(&heard)) && heard && heard->Rule.Confidence == SP_LOW_CONFIDENCE;
    CoTaskMemFree(heard);
    return low;
  }

  // Whether the recogniser's token lists `language_id` among its languages ("409;9").
  bool speaks(uint16_t language_id) {
    ISpObjectToken* token = nullptr;
    if (!recognizer_ || FAILED(recognizer_->GetRecognizer(&token)) || !token) return false;
    bool found = false;
    ISpDataKey* attributes = nullptr;
    wchar_t* languages = nullptr;
    if (SUCCEEDED(token->OpenKey(L"Attributes", &attributes)) &&
        SUCCEEDED(attributes->GetStringValue(L"Language", &languages)) && languages) {
      // Reads "409;9" as hexadecimal 0x409, steps over the semicolon, then reads 9. Text that is
      // no number leaves `end` at `at`, and the break keeps the loop from standing still.
      for (wchar_t* at = languages; *at;) {
        wchar_t* end = nullptr;
        unsigned long id = std::wcstoul(at, &end, 16);
        if (end == at) break;
        if (id == language_id) found = true;
        at = *end == L';' ? end + 1 : end;
      }
    }
    CoTaskMemFree(languages);
    releaseInto(attributes);
    token->Release();
    return found;
  }

  ISpRecognizer* recognizer_ = nullptr;
  ISpRecoContext* context_ = nullptr;
  ISpRecoGrammar* grammar_ = nullptr;
  ISpAudio* audio_ = nullptr;
  bool comStarted_ = false;
  // Belongs to the recognition `nextPhrase` last took from the queue.
  PhraseTiming timing_;
  int confidence_ = kDefaultConfidence;
  // Keeps the threshold from being set again for each grammar loaded.
  bool confidenceApplied_ = false;
  bool thresholdSet_ = false;  // the recogniser took the setting's threshold
  // The value `restoreConfidence` writes back; it counts only while `thresholdSet_` is true.
  LONG ownThreshold_ = -1;
};

}  // namespace

std::unique_ptr<SpeechRecogniser> makeSpeechRecogniser() { return std::make_unique<SapiRecogniser>(); }

}  // namespace platform
