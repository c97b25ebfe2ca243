/*
 * Plays one scenario against a loaded module and returns the exit status. flyScenario first builds
 * the surroundings (settings folder, environment, host, simulator folder, sound) and loads the
 * module only then, so that what it looks up at load is in place. Data actions due at time zero go
 * in before the module starts; the rest of the timeline is applied frame by frame, the clock
 * moving before the actions and the actions before the module's turn. After the unload the
 * settings file is read back into the transcript. A step that fails before the first frame ends
 * the run with a message and a non-zero status.
 */
#include "crewsim/flight.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "crewsim/audio_output.h"
#include "crewsim/host.h"
#include "crewsim/os_support.h"
#include "crewsim/subtitles.h"

namespace crewsim {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kHourUs = 3'600'000'000ull;
constexpr uint64_t kSampleUs = 1'000'000;
constexpr const char* kSettingsFolder = "Pelkin2010/Versions/IFLY737/SavedData";
constexpr const char* kSettingsFile = "PelkinData.ini";
constexpr const char* kSettingsSection = "PelkinData";
constexpr const char* kVoiceLogFolders[] = {"Pelkin2010/Speech Engine Log", "Pelkin2010/Versions/IFLY737/CVR"};
constexpr const char* kEngineLibrary = "Pelkin2010/Versions/IFLY737/DLLs/x64/PKNAUDIO64";

// Where the engine's mix goes: the WAV file, when one is written, and the
// microphone, when it hears the speakers.
struct SpeakerTaps {
  // Handed the mix even when no WAV file was opened, as happens when only the microphone listens.
  AudioOutput* file;
  Host* host;
  static void onMix(void* ctx, const int16_t* frames, uint32_t count) {
    auto* taps = static_cast<SpeakerTaps*>(ctx);
    AudioOutput::onMix(taps->file, frames, count);
    taps->host->speakersMixed(frames, count);
  }
};

// The settings folder of the run; a private one is removed at the end. Where
// the module finds the user's folder by itself, the run starts from a fresh
// "Pelkin2010" tree there and leaves it for a look afterwards. A tree crewsim
// did not make (the user's own settings and logs) is moved aside, never removed.
class AppData {
 public:
  // An empty folder_ afterwards means failure, which flyScenario checks. A folder given by the
  // caller is used as it stands, neither emptied before nor removed after; owned_ becomes true
  // only for the private folder.
  explicit AppData(const std::string& given) : folder_(given) {
    if (!folder_.empty()) return;
    folder_ = os::userAppDataFolder();
    if (!folder_.empty()) {
      if (!freshTree(fs::path(folder_) / "Pelkin2010")) folder_.clear();
      return;
    }
    folder_ = os::makePrivateFolder("crewsim");
    owned_ = !folder_.empty();
  }
  ~AppData() {
    std::error_code ignored;
    if (owned_) fs::remove_all(folder_, ignored);
  }
  // A copy would delete the private folder while the other object still names it.
  AppData(const AppData&) = delete;
  AppData& operator=(const AppData&) = delete;
  const std::string& folder() const { return folder_; }

 private:
  // An empty file in the tree's root that tells a later run the tree is crewsim's and may be
  // deleted.
  static constexpr const char* kMark = "made-by-crewsim";

  // Leaves `tree` newly made and marked, or returns false. The three cases are a marked tree
  // (deleted), an unmarked one (renamed) and none at all.
  static bool freshTree(const fs::path& tree) {
    std::error_code error;
    if (fs::exists(tree / kMark, error)) {
      fs::remove_all(tree, error);
    } else if (fs::exists(tree, error)) {
      fs::path aside = tree;
      // Appends to the last path component instead of adding a new one, giving
      // "Pelkin2010.before-crewsim"; if that is taken, the loop tries "-2", "-3" and so on, so
      // earlier trees set aside are kept.
      aside += ".before-crewsim";
      for (int n = 2; fs::exists(aside, error); ++n)
        aside.replace_filename(tree.filename().string() + ".before-crewsim-" + std::to_string(n));
      fs::rename(tree, aside, error);
      if (!error)
        std::fprintf(stderr, "crewsim: %s moved aside to %s\n", tree.string().c_str(), aside.string().c_str());
    }
    // create_directories is false without an error when the folder already exists, so a tree that
    // is still there also counts as failure.
    if (error || !fs::create_directories(tree, error)) return false;
    return static_cast<bool>(std::ofstream(tree / kMark));
  }

  std::string folder_;
  bool owned_ = false;
};

std::string settingsPath(const std::string& folder) { return folder + "/" + kSettingsFolder + "/" + kSettingsFile; }

// Fails only for the settings folder or file; errors from the log folders are dropped.
bool writeSettings(const Scenario& scenario, const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder + "/" + kSettingsFolder, error);
  if (error) return false;
  // The voice edition's log folders, as the aircraft's installation leaves them.
  for (const char* logFolder : kVoiceLogFolders) fs::create_directories(folder + "/" + logFolder, error);
  // With no entries no file is written, so the module meets a missing file, or the one already in
  // a folder given by the caller.
  if (scenario.ini.empty()) return true;
  std::ofstream file(settingsPath(folder), std::ios::trunc);
  file << "[" << kSettingsSection << "]\n";
  for (const IniEntry& entry : scenario.ini) file << entry.key << "=" << entry.value << "\n";
  return static_cast<bool>(file);
}

// `exists` tells an empty file from one that could not be opened; the returned text is empty for
// both.
std::string readFile(const std::string& path, bool& exists) {
  std::ifstream file(path, std::ios::binary);
  exists = static_cast<bool>(file);
  std::ostringstream content;
  content << file.rdbuf();
  return exists ? content.str() : std::string();
}

// These kinds only change what the host holds and need no running module, so they can go in before
// it starts. A ramp, click or key due at time zero waits for the first frame.
bool dataOnly(const Action& action) {
  return action.kind == Action::Kind::Set || action.kind == Action::Kind::Window ||
         action.kind == Action::Kind::Registry;
}

// Gauge names that clicks and snapshots use must be gauges of the module.
bool checkGaugeNames(const Scenario& scenario, Host& host) {
  // Needs the panels that loadModule fills from the module. Checking before the first frame makes
  // a misspelt name fail at once instead of deep into a long flight.
  for (const Action& action : scenario.actions) {
    bool usesGauge = action.kind == Action::Kind::Click || action.kind == Action::Kind::Snapshot;
    if (usesGauge && !host.panels().find(action.gauge)) {
      std::fprintf(stderr, "crewsim: %s:%d: the module has no gauge named \"%s\"\n", scenario.path.c_str(), action.line,
                   action.gauge.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int flyScenario(const Scenario& scenario, const FlightOptions& options, Transcript& transcript) {
  // Declared before the host, so it is destroyed after it and a private folder outlasts the host's
  // own teardown.
  AppData appData(options.appDataFolder);
  if (appData.folder().empty() || !writeSettings(scenario, appData.folder())) {
    std::fprintf(stderr, "crewsim: cannot prepare the settings folder\n");
    return kExitNoModule;
  }
  os::setEnvironment("APPDATA", appData.folder());
  // The process id keeps the names of runs going on side by side apart. The environment and
  // createAircraft must get the same scope.
  std::string scope = "crewsim" + std::to_string(os::processId()) + "_";
  os::setEnvironment("CREWSIM_SHM_SCOPE", scope);

  Host host(transcript, options.realtime, appData.folder(), options.speed);
  std::string error;
  if (!host.createAircraft(scope, error)) {
    std::fprintf(stderr, "crewsim: %s\n", error.c_str());
    return kExitNoModule;
  }
  SimulatorFolder simulator(options.rootFolder, scenario.host);
  std::error_code folderError;
  // Changes the directory of the whole process: relative paths used from here on resolve against
  // the simulator folder.
  if (!simulator.path().empty()) fs::current_path(simulator.path(), folderError);
  if (simulator.path().empty() || folderError) {
    std::fprintf(stderr, "crewsim: no simulator folder %s\n", options.rootFolder.c_str());
    return kExitNoModule;
  }
  AudioOutput audio;
  if (!options.audioFile.empty() && !audio.open(options.audioFile, error)) {
    std::fprintf(stderr, "crewsim: cannot write %s: %s\n", options.audioFile.c_str(), error.c_str());
    return kExitBadScenario;
  }
  SpeakerTaps taps{&audio, &host};
  if (options.hearCrewDb) host.hearSpeakers(*options.hearCrewDb);
  // The speech mix is needed if either taker wants it, the WAV file or the microphone.
  if (!options.audioFile.empty() || options.hearCrewDb)
    host.speakAudio(&SpeakerTaps::onMix, &taps, options.soundFolder);
  Subtitles subtitles;
  if (!options.subtitlesFile.empty()) transcript.observe([&subtitles](const Event& event) { subtitles.add(event); });
  host.linkAudio(options.rootFolder + "/" + kEngineLibrary + os::kLibrarySuffix, scenario.audioError);
  for (const SdkRule& rule : scenario.rules) host.addRule(rule);
  if (!host.loadModule(options.modulePath, error)) {
    std::fprintf(stderr, "crewsim: cannot load the module: %s\n", error.c_str());
    return kExitNoModule;
  }
  if (!checkGaugeNames(scenario, host)) return kExitBadScenario;

  std::vector<const Action*> timeline;
  for (const Action& action : scenario.actions) timeline.push_back(&action);
  // Stable, so actions due at the same instant keep the scenario's order.
  std::stable_sort(timeline.begin(), timeline.end(),
                   [](const Action* a, const Action* b) { return a->dueUs < b->dueUs; });
  // What the aircraft and desktop are at load is in place before the module
  // starts, and again at the start of every further lap.
  std::vector<const Action*> atLoad;
  std::size_t first = 0;
  std::vector<const Action*> later;
  // Splits the actions due at zero in two. With a Set, a Click and a Window all at zero, the Set
  // and the Window go to atLoad, and the Click returns to the front of the timeline.
  for (; first < timeline.size() && timeline[first]->dueUs == 0; ++first)
    (dataOnly(*timeline[first]) ? atLoad : later).push_back(timeline[first]);
  timeline.erase(timeline.begin(), timeline.begin() + static_cast<std::ptrdiff_t>(first));
  timeline.insert(timeline.begin(), later.begin(), later.end());
  for (const Action* action : atLoad) host.apply(*action, scenario.path);

  host.initializeModule();
  std::vector<const Action*> snapshots;
  uint64_t nextHourUs = kHourUs;
  uint64_t nextSampleUs = 0;
  if (options.reportEvents) host.writeReportEvents();
  for (int lap = 0; lap < options.laps; ++lap) {
    const uint64_t lapStartUs = static_cast<uint64_t>(lap) * scenario.endUs;
    if (lap > 0)
      for (const Action* action : atLoad) host.apply(*action, scenario.path);
    std::size_t next = 0;
    // A later lap starts one frame in: its first instant is the last one of the lap before.
    for (uint64_t frame = lap > 0 ? 1 : 0;; ++frame) {
      // Computed from the frame number rather than summed, so rounding does not build up: at rate
      // 18, frame 1 is at 55,555 us and frame 18 at exactly 1,000,000. The rate must not be zero.
      uint64_t at = frame * 1'000'000 / static_cast<uint64_t>(scenario.rate);
      if (at > scenario.endUs) break;
      host.advanceTo(lapStartUs + at);
      host.applyDueReactions();
      // An action between two frames waits for the later one: at rate 18, one due at 100,000 us is
      // applied in frame 2, at 111,111 us.
      for (; next < timeline.size() && timeline[next]->dueUs <= at; ++next) {
        // Held back until runFrame is done, so the picture shows what this frame drew.
        if (timeline[next]->kind == Action::Kind::Snapshot)
          snapshots.push_back(timeline[next]);
        else
          host.apply(*timeline[next], scenario.path);
      }
      host.updateRamps();
      host.runFrame();
      for (const Action* snapshot : snapshots) host.apply(*snapshot, scenario.path);
      snapshots.clear();
      if (options.reportEvents && lapStartUs + at >= nextSampleUs) {
        host.reportAircraft();
        nextSampleUs += kSampleUs;
      }
      // Hours are counted over the laps together, not from the start of each lap.
      if (options.laps > 1 && lapStartUs + at >= nextHourUs) {
        host.reportSoak(nextHourUs / kHourUs);
        nextHourUs += kHourUs;
      }
    }
    // The last frame can fall short of the end. At rate 18 with an end at 100,000 us it is at
    // 55,555, so an action due at 80,000 is applied here, without another frame. So is one due
    // after the end.
    host.advanceTo(lapStartUs + scenario.endUs);
    for (; next < timeline.size(); ++next) host.apply(*timeline[next], scenario.path);
  }

  host.deinitializeModule();
  bool exists = false;
  // Read after the unload, so that anything the module saves while stopping is included.
  std::string content = readFile(settingsPath(appData.folder()), exists);
  // The path is given relative to $APPDATA because the real folder can differ from run to run.
  host.emit(Event(host.nowMs(), "settings")
                .text("path", std::string("$APPDATA/") + kSettingsFolder + "/" + kSettingsFile)
                .boolean("exists", exists)
                .text("content", content));
  host.reportAudioCounts();
  transcript.flush();
  transcript.observe(nullptr);
  audio.close();
  if (!options.subtitlesFile.empty()) {
    std::ofstream srt(options.subtitlesFile, std::ios::binary);
    srt << subtitles.text();
    if (!srt) {
      std::fprintf(stderr, "crewsim: cannot write %s\n", options.subtitlesFile.c_str());
      return kExitBadScenario;
    }
  }
  return kExitRan;
}

}  // namespace crewsim
