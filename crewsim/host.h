// crewsim's side of the seam: the gauge-API table a module calls, the
// `CrewHostApi` handed to `CrewHostAttach` (clock, desktop, phrases, HTTP,
// panel text) and the stand-in audio engine's report callbacks. It keeps the
// simulator's state (values, windows, key handlers, declared desktop windows)
// and records what the module does as transcript events.
//
// One class, each concern in a file of its own (marked below).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "audio-standin/standin_host.h"
#include "crewsim/aircraft_memory.h"
#include "crewsim/fields.h"
#include "crewsim/flap_lever.h"
#include "crewsim/panels.h"
#include "crewsim/scenario.h"
#include "crewsim/transcript.h"
#include "crewsim/virtual_time.h"
#include "platform/gauge_abi.h"
#include "platform/host_api.h"

namespace crewsim {

class Host final : public TimeObserver {
 public:
  // `speed`: with `realtime`, how many times faster than the wall clock the
  // simulated clock runs (the module's clock and waits follow it).
  Host(Transcript& transcript, bool realtime, std::string appDataFolder, double speed = 1.0);
  ~Host() override;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The one host of the process (the gauge API carries no context).
  static Host& current();

  // host.cpp: the module, its frames, the clock and the scenario's actions.
  bool createAircraft(const std::string& scope, std::string& error) { return memory_.create(scope, error); }
  // Loads the module, fills its import table and attaches crewsim; false with
  // `error` filled when the file is no gauge module.
  bool loadModule(const std::string& path, std::string& error);
  Panels& panels() { return panels_; }
  void initializeModule();
  void runFrame();
  // Gauges' goodbye, de-initialisation, then the workers' last turns.
  void deinitializeModule();
  void apply(const Action& action, const std::string& scenarioPath);
  // Adds the events `crewsim report` draws: `snapshot` for each snapshot
  // taken and `aircraft` from reportAircraft().
  void writeReportEvents() { reportEvents_ = true; }
  // An `aircraft` event with the speed, altitude and flap lever when one of
  // them changed since the last.
  void reportAircraft();

  uint64_t nowUs() const;
  void sleepFasterMs(uint32_t ms) const;
  uint64_t nowMs() const { return nowUs() / 1000; }
  uint64_t clockNowMs() const { return nowMs(); }
  VirtualTime* virtualTime() { return virtualTime_.get(); }
  // Virtual time: runs the workers up to `targetUs`; real time: sleeps until then.
  void advanceTo(uint64_t targetUs);
  void emit(const Event& event) { transcript_.emit(event); }

  // TimeObserver
  void timeAdvanced(uint64_t nowUs) override;
  void sliceEnded() override;

  // reactions.cpp: the aircraft's answers to commands, and the ramps.
  void assign(const std::vector<Assignment>& assignments);
  void startRamp(const Action& action);
  void updateRamps();
  void addRule(const SdkRule& rule) { rules_.push_back(rule); }
  void applyDueReactions();

  // gauge_api.cpp: the functions of the module's import table.
  int32_t isPanelWindowVisible(uint32_t window);
  void triggerKeyEvent(uint32_t id, uint32_t param);
  void lookupVar(gauge::ModuleVar* var);
  int32_t executeCalculatorCode(const char* code, double* number, int32_t* integer, const char** text);
  void registerKeyHandler(gauge::KeyEventHandler handler, void* userData);
  void unregisterKeyHandler(gauge::KeyEventHandler handler, void* userData);

  // desktop.cpp: the desktop hooks of `CrewHostApi`.
  void messageBox(const char* caption, const char* text);
  uintptr_t findWindow(const char* windowClass, const char* title, uintptr_t parent);
  uint32_t registerWindowMessage(const char* name);
  void postMessage(uintptr_t window, uint32_t message, uintptr_t wparam, intptr_t lparam);
  void sendCopyData(uintptr_t window, const void* data, uint32_t length);
  int launchProcess(const char* file, const char* verb, const char* parameters);
  int registryKeyExists(const char* path);
  void screenText(const char* text);
  void appendLog(const char* file, const char* line);
  int nextPhrase(char* buffer, int capacity);
  // Voice edition (crewsim/voice_hooks.cpp).
  void attachVoiceHooks(CrewHostApi& api);
  void hearPhrase(const std::string& phrase);
  void setRecogniserLanguage(uint32_t language);
  void holdKey(int virtualKey, bool held);
  int recogniserLanguage() const;
  void setRecognitionNotify(void (*notify)(void*), void* context);
  int keyState(int virtualKey) const;
  void simulatorText(const char* text, float seconds);
  // Spoken audio for the recogniser (crewsim/speech_hooks.cpp).
  void attachSpeechHooks(CrewHostApi& api);
  // `speak` and `listen`: queues the audio after what is already being spoken.
  bool speak(const Action& action, std::string& problem);
  // Hands the audio input what is due by `nowUs`, as a microphone would.
  void feedAudio(uint64_t nowUs);
  void setAudioInput(void (*sink)(void*, const int16_t*, int), void* context);
  // The microphone hears the crew's speakers `gainDb` below their mix, and
  // so hears all the time, the captain's words mixed in as they are due.
  void hearSpeakers(double gainDb);
  // The engine's stereo mix, as it plays.
  void speakersMixed(const int16_t* frames, uint32_t count);
  void phraseHeard(const char* text);
  int httpPost(const char* host, int port, const char* path, const char* body);
  void panelText(const char* gauge, int x, int y, int w, int h, const char* text, uint32_t argb);

  // audio_reports.cpp: the stand-in audio engine and its reports.
  // Links the stand-in engine at `library` if it is there, reporting the
  // start-up error `startupError` when given.
  void linkAudio(const std::string& library, const std::optional<StartupError>& startupError);
  void audioCall(int op, uintptr_t stream, const char* name, float x, float y, float z, float volume);
  void audioEdge(uint64_t atMs, int edge, uintptr_t stream, const char* name);
  void audioStream(int event, uintptr_t stream);
  // Before `linkAudio`: the engine speaks, handing its mix to `onMix`, with
  // the recordings of `soundFolder` (may be empty) instead of speech.
  void speakAudio(void (*onMix)(void*, const int16_t*, uint32_t), void* ctx, const std::string& soundFolder);
  void reportAudioCounts();
  // A `soak` event for simulated hour `hour`: live audio objects and the process's memory.
  void reportSoak(uint64_t hour);

 private:
  struct DesktopWindow {
    uintptr_t handle;
    std::string windowClass, title, parentClass;
  };
  struct Ramp {
    FieldRef field;
    double from, to;
    uint64_t startUs, durationUs;
  };
  struct Reaction {
    uint64_t dueUs;
    uint64_t order;
    const SdkRule* rule;
  };

  // Each concern fills its own entries of the tables the module and the engine call.
  void connectGaugeApi();
  void connectDesktop();
  void connectAudioReports();

  void setWindow(uint32_t window, bool visible);
  void pressKey(uint32_t id, uint32_t param);

  void prepareFlapLever();
  void readCommandSlot();
  void reactToFlapLever(int32_t command);

  void declareWindow(const std::string& windowClass, const std::string& title, const std::string& parentClass);
  // The OS's windows (crewsim/posix|win32/desktop_windows.cpp): where the OS
  // has windows and messages, the module's lookups, posts and copies go to
  // real windows crewsim makes, and crewsim records what they receive.
  void connectOsDesktop();
  uintptr_t osWindow(const DesktopWindow& window);
  void pumpOsMessages();
  void declareRegistryKey(const std::string& path);
  std::string windowName(uintptr_t handle) const;
  std::string shownPath(const std::string& path) const;

  const char* streamRole(uintptr_t stream) const;

  Transcript& transcript_;
  bool realtime_;
  double speed_;
  std::string appDataFolder_;
  std::chrono::steady_clock::time_point startedAt_;
  std::unique_ptr<VirtualTime> virtualTime_;
  mutable std::recursive_mutex lock_;  // the state below, for the threads of --realtime

  SimState values_;
  bool reportEvents_ = false;
  std::array<long long, 3> reportedAircraft_{-1, -1, -1};  // speed, altitude, flap lever
  AircraftMemory memory_;
  Panels panels_;
  std::vector<std::pair<gauge::KeyEventHandler, void*>> keyHandlers_;

  std::vector<Ramp> ramps_;
  std::vector<SdkRule> rules_;
  FlapLever flapLever_;
  std::vector<SdkRule> flapDetentRules_;  // by detent
  std::vector<Reaction> reactions_;
  uint64_t nextReaction_ = 0;

  std::vector<DesktopWindow> windows_;
  std::map<std::string, uint32_t> messages_;
  std::set<std::string> registryKeys_;
  std::deque<std::string> phrases_;
  uint32_t recogniserLanguage_ = 0x0409;
  void (*recognitionNotify_)(void*) = nullptr;
  void* recognitionContext_ = nullptr;
  std::set<int> heldKeys_;
  struct Speech {
    std::vector<int16_t> samples;
    uint64_t startUs = 0;
    std::size_t fed = 0;
  };
  std::deque<Speech> speech_;
  std::optional<double> speakersGain_;
  std::deque<int16_t> speakers_;    // mixed, not yet heard
  uint64_t microphoneSamples_ = 0;  // heard since the flight began, when it hears the speakers
  void feedMicrophone(uint64_t nowUs);
  void (*audioSink_)(void*, const int16_t*, int) = nullptr;
  void* audioContext_ = nullptr;
  std::map<std::tuple<std::string, int, int, int, int>, std::pair<std::string, uint32_t>> panelTexts_;

  gauge::GaugeApi gaugeApi_{};
  CrewHostApi hostApi_{};
  StandinHost standinHost_{};
  std::string soundFolder_;
  void* module_ = nullptr;
  gauge::Linkage* linkage_ = nullptr;
  StandinAttachFn standinAttach_ = nullptr;
  StandinTickFn standinTick_ = nullptr;
  StandinLiveCountsFn standinCounts_ = nullptr;
  std::unordered_map<uintptr_t, const char*> streamRoles_;
  int streamsSinceEngineStart_ = 0;
};

}  // namespace crewsim
