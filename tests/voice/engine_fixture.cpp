/*
 * Sets up and takes down the surroundings the speech engine needs in a test. One static script is
 * shared by the tests and the fake recognisers, which read it again at each call, so a test can
 * change an outcome after a recogniser exists. The constructor resets that script, points APPDATA
 * at a fresh temporary folder and plugs the fake parts into the crew state. The destructor removes
 * the folder and restores the variable.
 */
#include "tests/voice/engine_fixture.h"

#include <unistd.h>

namespace voice_tests {
namespace {

namespace fs = std::filesystem;

class FakeRecogniser final : public platform::SpeechRecogniser {
 public:
  int32_t createRecogniser() override { return step("recogniser"); }
  std::string description() override { return "Fake Recognizer"; }
  int32_t createContext() override { return step("context"); }
  int32_t setNotify(platform::RecognitionNotify, void*) override { return step("callback"); }
  int32_t setRecognitionInterest() override { return step("interest"); }
  int32_t createAudioInput() override { return step("audio"); }
  int32_t setAudioInput() override { return step("audio input"); }
  int32_t setActive() override { return step("state"); }
  int32_t createGrammar() override { return step("grammar"); }
  int32_t loadGrammar(const platform::Grammar&, uint16_t language_id) override {
    return language_id == recogniserScript().language ? platform::kSucceeded : platform::kFailed;
  }
  // Rule 4 is refused whatever the script says; other rules follow its "rules" entry.
  int32_t activateRule(uint32_t rule_id) override { return rule_id == 4 ? platform::kInvalidArgument : step("rules"); }
  bool nextPhrase(std::string& phrase) override {
    auto& phrases = recogniserScript().phrases;
    // With no phrases left, the caller's string stays untouched.
    if (phrases.empty()) return false;
    phrase = phrases.front();
    phrases.erase(phrases.begin());
    return true;
  }
  void release() override { ++recogniserScript().released; }

 private:
  int32_t step(const char* name) {
    // A step without an entry succeeds; find, unlike operator[], adds none.
    auto found = recogniserScript().failures.find(name);
    return found == recogniserScript().failures.end() ? platform::kSucceeded : found->second;
  }
};

}  // namespace

RecogniserScript& recogniserScript() {
  static RecogniserScript script;
  return script;
}

std::unique_ptr<platform::SpeechRecogniser> makeFakeRecogniser() { return std::make_unique<FakeRecogniser>(); }

EngineFixture::EngineFixture() {
  // The script outlives each fixture, so the previous test's failures and phrases must go.
  recogniserScript() = {};
  if (const char* previous = std::getenv("APPDATA")) {
    // Copied, because the setenv below may invalidate the pointer from getenv.
    previousAppData_ = previous;
    hadAppData_ = true;
  }
  // mkdtemp overwrites the X's in place, so it needs a writable string.
  std::string pattern = (fs::temp_directory_path() / "voice-test-XXXXXX").string();
  appData = mkdtemp(pattern.data());
  fs::create_directories(appData / "Pelkin2010" / "Speech Engine Log");
  fs::create_directories(appData / "Pelkin2010" / "Versions" / "IFLY737" / "CVR");
  setenv("APPDATA", appData.c_str(), 1);
  state.MakeRecogniser = &makeFakeRecogniser;
  state.CrewClock = &clock;
  auto recorded = std::make_unique<RecordedText>();
  // Taken before the move; the state owns the object afterwards.
  text = recorded.get();
  state.SimConnect = std::move(recorded);
}

EngineFixture::~EngineFixture() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(appData, ignored);
  if (hadAppData_)
    setenv("APPDATA", previousAppData_.c_str(), 1);
  else
    unsetenv("APPDATA");
}

std::string EngineFixture::readLog(const std::string& folder, const char* file) const {
  std::ifstream in(appData / folder / file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string EngineFixture::engineLog() const {
  return readLog("Pelkin2010/Speech Engine Log", "PelkinSpeechEngine.log");
}
std::string EngineFixture::recorderLog() const { return readLog("Pelkin2010/Versions/IFLY737/CVR", "PelkinCVR.log"); }

}  // namespace voice_tests
