// Any recognised text (up to 1000 bytes) through the voice edition: each line
// is one phrase the recogniser hears, in order, through the recognition
// callback (cut, lower-cased, logged, shown, dispatched); the whole text, lower
// case, then goes to the dispatcher at once; the voice command worker takes
// what was posted.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "audio/cues.h"
#include "frame/crew_state.h"
#include "fuzz/instant_clock.h"
#include "platform/speech_recogniser.h"
#include "tests/support/fake_host.h"
#include "voice/dispatcher.h"
#include "voice/speech_engine.h"
#include "voice/voice_crew_rules.h"
#include "voice/voice_workers.h"

namespace {

// A recogniser that has already heard the phrases it was given.
class HeardPhrases final : public platform::SpeechRecogniser {
 public:
  explicit HeardPhrases(std::deque<std::string> phrases) : phrases_(std::move(phrases)) {}
  int32_t createRecogniser() override { return platform::kSucceeded; }
  std::string description() override { return {}; }
  int32_t createContext() override { return platform::kSucceeded; }
  int32_t setNotify(platform::RecognitionNotify, void*) override { return platform::kSucceeded; }
  int32_t setRecognitionInterest() override { return platform::kSucceeded; }
  int32_t createAudioInput() override { return platform::kSucceeded; }
  int32_t setAudioInput() override { return platform::kSucceeded; }
  int32_t setActive() override { return platform::kSucceeded; }
  int32_t createGrammar() override { return platform::kSucceeded; }
  int32_t loadGrammar(const platform::Grammar&, uint16_t) override { return platform::kSucceeded; }
  int32_t activateRule(uint32_t) override { return platform::kSucceeded; }
  bool nextPhrase(std::string& phrase) override {
    if (phrases_.empty()) return false;
    phrase = std::move(phrases_.front());
    phrases_.pop_front();
    return true;
  }
  void release() override {}

 private:
  std::deque<std::string> phrases_;
};

// Without an application-data folder the voice logs are formatted but not
// written: nothing piles up on disk, and no folder is looked up per phrase.
void keepLogsOffDisk() {
  static const bool done = [] {
    for (const char* name : {"APPDATA", "XDG_DATA_HOME", "HOME"}) unsetenv(name);
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > 1000) return -1;
  keepLogsOffDisk();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::deque<std::string> phrases;
  for (std::size_t begin = 0; begin <= text.size();) {
    std::size_t end = std::min(text.find('\n', begin), text.size());
    phrases.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }

  testing_support::FakeHost host;
  host.recording = false;
  CrewState state;
  fuzzing::InstantClock clock(state);
  unsigned char slot[aircraft::kCommandViewBytes] = {};
  voice::composeVoiceCrew(state);
  state.CrewClock = &clock;
  state.GaugeApi = host.gaugeApi();
  host.installAudio(state.Audio.Tables.front());
  audio::createStreams(state);
  state.CommandSlot = slot;
  state.HostWindow = host.hostWindow;
  state.SdkMessage = host.sdkMessage;
  state.VoicePrefix = "us";
  state.CrewPower = 1;
  state.OnGround = 1;
  state.Recogniser = std::make_unique<HeardPhrases>(std::move(phrases));

  voice::recognitionCallback(state);
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  voice::dispatchPhrase(state, lower);
  clock.beginPass();
  voice::voiceCommandPass(state);
  return 0;
}
