// The real Windows modules flown by crewsim.exe under Wine (headless, the null
// graphics driver, a prefix of the win64 build tree's own), compared with the
// Linux build flying the same scenario.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "panels/main_panel.h"
#include "platform/ini.h"
#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::Event;
using transcript::Flight;

// A mingw-w64 build tree with crewsim.exe, and the Wine prefix kept in it.
struct WindowsBuild {
  // Root of the build tree; the program and the prefix are found relative to it, so the 64-bit and
  // 32-bit runs never share a prefix.
  fs::path folder;
  const char* wineArch;  // WINEARCH of its prefix
  fs::path crewsimExe() const { return folder / "crewsim" / "crewsim.exe"; }
  fs::path prefix() const { return folder / "wine-prefix"; }
};

const WindowsBuild kWin64{WIN64_BUILD, "win64"};
const WindowsBuild kWin32{WIN32_BUILD, "win32"};
// Debian's wine32 package: Wine's loader of 32-bit programs.
const fs::path kWine32Loader = "/usr/lib/wine/wine";
// Relative to the application-data folder, which is the --appdata folder on Linux and the user's
// Roaming folder inside the Wine prefix.
constexpr const char* kSettingsTail = "Pelkin2010/Versions/IFLY737/SavedData/PelkinData.ini";
constexpr const char* kSnapshotGauge = "Pelkin_MainPanel";
constexpr double kSnapshotAt = 1950.0;  // the main panel shows the after-takeoff checklist
// Past this the timeout command ends the run with a status other than 0, so a hanging module fails
// its test and does not block the suite.
constexpr int kWineTimeoutSeconds = 300;
const fs::path kReleaseArchive = RELEASE_ARCHIVE;

// Fields whose values must differ between the two runs, and why; every other
// field of every event must be equal.
struct AllowedDifference {
  // The event type and the field an entry applies to; both must match before normalise is used.
  const char* ev;
  const char* field;
  const char* why;
  // Applied to both sides before the comparison, so it must leave the Linux value's meaning alone
  // and remove just the difference described in why.
  std::string (*normalise)(const std::string& value);
};

// CR LF line ends as LF; a CR anywhere else stays.
std::string withLineFeeds(const std::string& value) {
  std::string text;
  // A CR is dropped only when an LF follows it: "a\r\nb\rc\r" becomes "a\nb\rc\r". The length
  // check keeps a CR at the very end from reading past the text.
  for (std::size_t i = 0; i < value.size(); ++i)
    if (value[i] != '\r' || i + 1 >= value.size() || value[i + 1] != '\n') text += value[i];
  return text;
}

// An entry here loosens the comparison for every flight in these tests, so it should be as narrow
// as the difference it explains.
const AllowedDifference kAllowedDifferences[] = {
    {"settings", "content",
     "Windows' private-profile writer ends every line of the file with CR LF; the Linux settings writer keeps "
     "the LF crewsim's Linux build wrote the file with",
     &withLineFeeds},
};

// Single quotes keep spaces and shell signs in a path literal. The path itself must not contain a
// single quote, which would end the quoting.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }
// Wine's drive Z: is the root of the Linux file system.
std::string windowsPath(const fs::path& path) { return "Z:" + path.string(); }

bool wineInstalled() { return std::system("command -v wine >/dev/null 2>&1") == 0; }

// Why the Wine runs cannot be made here; empty when they can.
std::string missingWine(const WindowsBuild& build) {
  // Gives the first obstacle found. The loader is looked for only with a 32-bit build, since a
  // 64-bit Wine can be installed without it. Tests use the text as their skip message, so a
  // machine without Wine skips and does not fail.
  if (!wineInstalled()) return "Wine is not installed";
  if (!fs::exists(build.crewsimExe())) return "no crewsim.exe at " + build.crewsimExe().string();
  if (std::string(build.wineArch) == "win32" && !fs::exists(kWine32Loader)) return "32-bit Wine is not installed";
  return {};
}

// Turns what a run left behind into one value: its exit status, its error output and one event for
// each transcript line that is not empty.
Flight readFlight(int status, const fs::path& transcriptFile, const fs::path& errorFile) {
  Flight flight;
  flight.status = status;
  flight.errors = transcript::readFile(errorFile);
  std::istringstream lines(transcript::readFile(transcriptFile));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) flight.events.push_back(transcript::parseEvent(line));
  return flight;
}

// std::system returns a wait status, not the exit code. A shell ended by a signal, or one that
// could not be started, becomes -1 and so never looks like success.
int exitStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// crewsim on Linux, in `folder`, with its settings folder kept in `folder`/appdata.
Flight flyOnLinux(const fs::path& scenario, const fs::path& folder, const std::string& extra = "") {
  fs::create_directories(folder / "appdata");
  // The change of folder makes relative names in a scenario, such as the snapshot's main.png, land
  // in this run's folder, where the Linux and Wine pictures cannot overwrite each other.
  std::string command = "cd " + quoted(folder) + " && " + quoted(CREWSIM_EXE) + " run " + quoted(scenario) +
                        " --appdata " + quoted(folder / "appdata") + " --transcript " + quoted(folder / "run.jsonl") +
                        " " + extra + " 2>" + quoted(folder / "run.err") + " >/dev/null";
  return readFlight(exitStatus(std::system(command.c_str())), folder / "run.jsonl", folder / "run.err");
}

// crewsim.exe under Wine, in `folder`; `seconds` gets the wall time of the run.
Flight flyUnderWine(const fs::path& scenario, const fs::path& folder, const std::string& extra = "",
                    double* seconds = nullptr, const WindowsBuild& build = kWin64) {
  fs::create_directories(folder);
  // No --appdata is passed, so the settings go to the user's folder inside the prefix, where
  // prefixAppData looks for them. Paths handed to crewsim.exe are in Windows form, while the
  // shell's own redirections keep the Linux form.
  std::string command = "cd " + quoted(folder) + " && WINEARCH=" + build.wineArch + " timeout " +
                        std::to_string(kWineTimeoutSeconds) + " " + quoted(WINE_RUN) + " " + quoted(build.prefix()) +
                        " " + quoted(build.crewsimExe()) + " run '" + windowsPath(scenario) + "' --transcript '" +
                        windowsPath(folder / "run.jsonl") + "' " + extra + " 2>" + quoted(folder / "run.err") +
                        " >/dev/null";
  // The time covers the whole command, Wine's own start included, not just the flight.
  auto started = std::chrono::steady_clock::now();
  int raw = std::system(command.c_str());
  if (seconds) *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return readFlight(exitStatus(raw), folder / "run.jsonl", folder / "run.err");
}

// The user's application-data folder inside the prefix (Wine names the user
// after the Linux one).
std::optional<fs::path> prefixAppData() {
  // With an error code, a missing users folder gives an empty loop instead of an exception, and
  // the function ends at nullopt.
  std::error_code error;
  for (const fs::directory_entry& user : fs::directory_iterator(kWin64.prefix() / "drive_c" / "users", error)) {
    fs::path roaming = user.path() / "AppData" / "Roaming";
    // The prefix can hold several user folders, such as Public; the one wanted is recognised by
    // the folder the module made in it.
    if (fs::exists(roaming / "Pelkin2010")) return roaming;
  }
  return std::nullopt;
}

std::string describe(const Event& event) {
  std::string text;
  for (const auto& [key, value] : event) text += key + "=" + value + " ";
  return text;
}

// Works on its own copy, so a failure message can still show the event as it was recorded.
Event comparable(Event event) {
  for (const AllowedDifference& allowed : kAllowedDifferences) {
    auto ev = event.find("ev");
    auto field = event.find(allowed.field);
    if (ev != event.end() && ev->second == allowed.ev && field != event.end())
      field->second = allowed.normalise(field->second);
  }
  return event;
}

void expectSameEvents(const Flight& wine, const Flight& linux) {
  // With equal counts the index below is valid for both flights. The assertions end this helper at
  // the first difference, since one shifted event would make the following ones differ too; the
  // calling test itself goes on.
  ASSERT_EQ(wine.events.size(), linux.events.size());
  for (std::size_t i = 0; i < linux.events.size(); ++i)
    ASSERT_EQ(comparable(wine.events[i]), comparable(linux.events[i]))
        << "event " << i << "\n  Wine:  " << describe(wine.events[i]) << "\n  Linux: " << describe(linux.events[i]);
}

// The demo with a snapshot of the main panel taken on the way.
fs::path demoWithSnapshot(const fs::path& folder) {
  std::ifstream demo(fs::path(SCENARIO_DIR) / "demo.scn");
  std::ostringstream text;
  for (std::string line; std::getline(demo, line);) {
    // The snapshot is scheduled just before the line that starts the flight running, so it is
    // already known when the clock reaches its time. The rfind from position 0 is a test for the
    // line's beginning.
    if (line.rfind("run ", 0) == 0)
      text << "at " << kSnapshotAt << " snapshot --text-only " << kSnapshotGauge << " main.png\n";
    text << line << "\n";
  }
  fs::path scenario = folder / "demo.scn";
  // The unnamed stream is closed at the end of this statement, so the file is complete before
  // crewsim opens it.
  std::ofstream(scenario) << text.str();
  return scenario;
}

// Keys in file order, taken up to the first '='. Lines without one, such as the section's heading,
// are left out. Comparing two such lists therefore checks the order as well as the names.
std::vector<std::string> settingsKeys(const std::string& content) {
  std::vector<std::string> keys;
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);)
    if (auto equals = line.find('='); equals != std::string::npos) keys.push_back(line.substr(0, equals));
  return keys;
}

struct FieldBox {
  int x, y, w, h;
};

// The field's box on the surface: the transcript gives it in the panel's design space.
FieldBox surfaceBox(const std::string& array, double scaleX, double scaleY) {
  // The zeros stay if the text cannot be parsed, giving an empty box with no lit pixel. Otherwise
  // the products are cut to whole pixels: "[10,20,31,40]" at a scale of 0.5 gives 5, 10, 15 and
  // 20.
  double x = 0, y = 0, w = 0, h = 0;
  std::sscanf(array.c_str(), "[%lf,%lf,%lf,%lf]", &x, &y, &w, &h);
  return {static_cast<int>(x * scaleX), static_cast<int>(y * scaleY), static_cast<int>(w * scaleX),
          static_cast<int>(h * scaleY)};
}

std::pair<int, int> pictureSize(const fs::path& png) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
  std::pair<int, int> size{cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture)};
  cairo_surface_destroy(picture);
  return size;
}

// Pixels in `box` of the PNG whose brightest channel is at least half lit;
// -1 when the picture cannot be read.
int litPixels(const fs::path& png, const FieldBox& box) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    return -1;
  }
  // Cairo requires a flush before the pixels are read directly, so that pending drawing has
  // reached memory.
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  int width = cairo_image_surface_get_width(picture);
  int height = cairo_image_surface_get_height(picture);
  int stride = cairo_image_surface_get_stride(picture);
  int lit = 0;
  // The box is clipped to the picture on all sides, so a field reaching past the edge reads no
  // memory outside it.
  for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, height); ++y)
    for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, width); ++x) {
      // A row is stride bytes long, which may be more than width times 4. The first three bytes of
      // a pixel are its colours on a little-endian machine; the fourth is not a colour and is left
      // out.
      const unsigned char* pixel = data + y * stride + x * 4;
      if (std::max({pixel[0], pixel[1], pixel[2]}) >= 128) ++lit;
    }
  cairo_surface_destroy(picture);
  return lit;
}

// The text each field of `panel` shows at time `at`, as the transcript tells it.
std::map<std::string, std::string> fieldTexts(const Flight& flight, const std::string& panel, double at) {
  std::map<std::string, std::string> shown;
  // Later events overwrite earlier ones, so what remains is the last text at or before the given
  // time. The key is the field's box as written in the transcript, which surfaceBox can parse
  // again.
  for (const Event& event : flight.all({{"ev", "text"}, {"panel", panel}}))
    if (transcript::timeOf(event) <= at) shown[event.at("field")] = event.at("text");
  return shown;
}

TEST(WineDemo, FliesAsOnLinuxEventForEventAndLeavesSettingsLinuxReadsAlike) {
  if (std::string why = missingWine(kWin64); !why.empty()) GTEST_SKIP() << why;
  transcript::ScratchFolder scratch;
  // Both runs fly this one generated file, so a difference cannot come from the scenario.
  fs::path scenario = demoWithSnapshot(scratch.path());
  Flight linux = flyOnLinux(scenario, scratch.path() / "linux");
  ASSERT_EQ(linux.status, 0) << linux.errors;
  double seconds = 0.0;
  Flight wine = flyUnderWine(scenario, scratch.path() / "wine", "", &seconds);
  ASSERT_EQ(wine.status, 0) << wine.errors;
  std::cout << "crewsim.exe flew the demo under Wine in " << seconds << " s\n";
  RecordProperty("wine_demo_seconds", std::to_string(seconds));

  {
    SCOPED_TRACE("the transcripts, event for event");
    expectSameEvents(wine, linux);
  }

  {
    SCOPED_TRACE("the settings file the DLL wrote, read by the Linux reader");
    std::optional<fs::path> appData = prefixAppData();
    ASSERT_TRUE(appData);
    fs::path written = *appData / kSettingsTail;
    std::string content = transcript::readFile(written);
    ASSERT_FALSE(content.empty());
    std::istringstream lines(content);
    // getline removes the LF, so a line written with CR LF must still end in CR. An empty line
    // here would be one that ended in a bare LF.
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(!line.empty() && line.back() == '\r') << "a line without CR LF: " << line;
    fs::path linuxFile = scratch.path() / "linux" / "appdata" / kSettingsTail;
    std::string linuxContent = transcript::readFile(linuxFile);
    // The key lists are compared first. Equal lists mean that the loop over the Wine file's keys
    // also covers the Linux file's.
    std::vector<std::string> keys = settingsKeys(withLineFeeds(content));
    EXPECT_EQ(keys, settingsKeys(linuxContent));
    for (const std::string& key : keys) {
      SCOPED_TRACE(key);
      // The defaults are values no setting is expected to hold, so a key found by the reader in
      // one file alone shows as a difference. Reading as text and as a number covers both ways the
      // settings are read.
      EXPECT_EQ(platform::iniReadString(written.string(), "PelkinData", key.c_str(), "<missing>"),
                platform::iniReadString(linuxFile.string(), "PelkinData", key.c_str(), "<missing>"));
      EXPECT_EQ(platform::iniReadInt(written.string(), "PelkinData", key.c_str(), -12345),
                platform::iniReadInt(linuxFile.string(), "PelkinData", key.c_str(), -12345));
    }
  }

  {
    SCOPED_TRACE("the main panel drawn by Wine's GDI+ against cairo's");
    fs::path linuxPng = scratch.path() / "linux" / "main.png";
    fs::path winePng = scratch.path() / "wine" / "main.png";
    // The Linux picture sets the size. Wine's must equal it, because one pair of scales then
    // places the fields in both pictures.
    auto [width, height] = pictureSize(linuxPng);
    ASSERT_EQ(pictureSize(winePng), std::make_pair(width, height));
    double scaleX = width / static_cast<double>(panels::kMainPanelDesign.width);
    double scaleY = height / static_cast<double>(panels::kMainPanelDesign.height);
    int fields = 0;
    // The fields and texts come from the Linux transcript; the event comparison above is what ties
    // Wine's texts to them.
    for (const auto& [field, text] : fieldTexts(linux, kSnapshotGauge, kSnapshotAt)) {
      SCOPED_TRACE(field + " \"" + text + "\"");
      FieldBox box = surfaceBox(field, scaleX, scaleY);
      int onLinux = litPixels(linuxPng, box);
      int underWine = litPixels(winePng, box);
      ASSERT_GE(onLinux, 0);
      ASSERT_GE(underWine, 0);
      // A field of spaces counts as unwritten. It must still be lit in both pictures or in
      // neither, but its pixels are not weighed against each other.
      bool written = text.find_first_not_of(' ') != std::string::npos;
      EXPECT_EQ(underWine > 0, onLinux > 0);
      // With 300 lit pixels on Linux, Wine must light 101 to 899. The condition also keeps out
      // fields with nothing lit on Linux, for which the upper limit would be 0 and could not be
      // met.
      if (written && onLinux > 0) {
        ++fields;
        // Other fonts, other metrics: the same text lights a like number of pixels.
        EXPECT_GT(underWine, onLinux / 3);
        EXPECT_LT(underWine, onLinux * 3);
      }
    }
    // Without this the test would pass when no field was lit at all, for example if the snapshot
    // came at a moment with a dark panel.
    EXPECT_GT(fields, 0) << "no lit field to compare at " << kSnapshotAt << " s";
  }
}

TEST(WineOrvelle, WithoutARecogniserTheStartFailsAtItsStepOnceAndTheVoiceCrewStaysOff) {
  if (std::string why = missingWine(kWin64); !why.empty()) GTEST_SKIP() << why;
  transcript::ScratchFolder scratch;
  fs::path scenario = scratch.path() / "voice.scn";
  std::ofstream(scenario) << "module orvelle\nrun 5\n";
  Flight wine = flyUnderWine(scenario, scratch.path() / "wine");
  ASSERT_EQ(wine.status, 0) << wine.errors;

  std::vector<Event> log = wine.all({{"ev", "log"}, {"file", "PelkinSpeechEngine.log"}});
  ASSERT_FALSE(log.empty());
  // Wine registers no in-process recogniser class.
  EXPECT_EQ(log.back().at("line"), "Current Task: Creating the ISpRecognizer object..., Error Code: 0x80040154");
  // A second start would write the first record again, so counting that line counts the attempts.
  EXPECT_EQ(wine.all({{"ev", "log"}, {"line", log.front().at("line")}}).size(), 1u) << "the start was tried again";

  std::vector<Event> screen = wine.all({{"ev", "screen"}});
  ASSERT_EQ(screen.size(), 1u);
  // An rfind result of 0 means that the text begins with these words; what follows "manual at" is
  // not compared.
  EXPECT_EQ(screen[0].at("text").rfind("ERROR - Ensure Speech Recognition set to 'English - US, UK, AU, CA or IN' "
                                       "-Check manual at ",
                                       0),
            0u);

  std::optional<fs::path> appData = prefixAppData();
  ASSERT_TRUE(appData);
  std::string onDisk = transcript::readFile(*appData / "Pelkin2010" / "Speech Engine Log" / "PelkinSpeechEngine.log");
  // The transcript gives the line without its end, while the file on disk must hold it with CR LF.
  EXPECT_NE(onDisk.find("Current Task: Creating the ISpRecognizer object..., Error Code: 0x80040154\r\n"),
            std::string::npos)
      << onDisk;
}

TEST(WineOrvanta, TheMissingAudioEngineBoxGoesToTheHostInsteadOfWaitingForAClick) {
  if (std::string why = missingWine(kWin64); !why.empty()) GTEST_SKIP() << why;
  transcript::ScratchFolder scratch;
  fs::path scenario = scratch.path() / "silent.scn";
  std::ofstream(scenario) << "module orvanta\nrun 2\n";
  // An empty simulator folder, so the module looks for its audio engine where there is none.
  fs::create_directories(scratch.path() / "bare");
  Flight wine =
      flyUnderWine(scenario, scratch.path() / "wine", "--root '" + windowsPath(scratch.path() / "bare") + "'");
  // A real message box would wait for a click that never comes, and the timeout would end the run
  // with another status. Status 0 therefore already shows that the box did not block.
  ASSERT_EQ(wine.status, 0) << wine.errors;
  std::vector<Event> boxes = wine.all({{"ev", "msgbox"}});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].at("caption"), "PKNAUDIO.DLL Failed to Load.");
  // 0x7e is Windows' error 126, the module could not be found.
  EXPECT_NE(boxes[0].at("text").find("Error Code 0x7e."), std::string::npos) << boxes[0].at("text");
}

// The speaking engine under Wine: a prefix without a text-to-speech voice
// leaves the crew's lines silent, while the flight, its transcript and the
// WAV's length are as on Linux and the panel clicks' tones are heard.
TEST(WineOrvanta, SpeakingEngineWritesTheFlightsWavWithoutAVoice) {
  if (std::string why = missingWine(kWin64); !why.empty()) GTEST_SKIP() << why;
  transcript::ScratchFolder scratch;
  fs::path scenario = fs::path(SCENARIO_DIR) / "tests" / "monitor_takeoff.scn";
  Flight wine =
      flyUnderWine(scenario, scratch.path() / "wine", "--audio '" + windowsPath(scratch.path() / "wine.wav") + "'");
  Flight linux = flyOnLinux(scenario, scratch.path() / "linux", "--audio " + quoted(scratch.path() / "linux.wav"));
  ASSERT_EQ(wine.status, 0) << wine.errors;
  ASSERT_EQ(linux.status, 0) << linux.errors;
  expectSameEvents(wine, linux);
  // 16-bit stereo at 16000 frames a second after the 44-byte header, as long as the flight.
  const std::string wav = transcript::readFile(scratch.path() / "wine.wav");
  ASSERT_GT(wav.size(), 44u);
  // The flight's length is taken as the latest event time, so the last event has to lie at the end
  // of the flight.
  double end = 0.0;
  for (const Event& event : wine.events) end = std::max(end, transcript::timeOf(event));
  // A frame is two channels of two bytes, hence the division by 4. A flight of 10 s has 160000
  // frames, and its file is 640044 bytes long.
  EXPECT_EQ((wav.size() - 44) / 4, static_cast<std::size_t>(std::llround(end * 16000)));
  EXPECT_EQ(wav.size(), fs::file_size(scratch.path() / "linux.wav"));
  std::vector<Event> clicks = wine.all({{"ev", "audio"}, {"phase", "start"}, {"name", "button"}});
  ASSERT_FALSE(clicks.empty());
  // The first click's time in frames. The 400 frames searched from there are 25 ms, enough to meet
  // the tone without depending on its exact start.
  const auto frame = static_cast<std::size_t>(transcript::timeOf(clicks.front()) * 16000);
  int peak = 0;
  for (std::size_t i = frame; i < frame + 400; ++i) {
    const auto at = 44 + i * 4;
    // Reads the first channel's sample, low byte first. Going through uint8_t keeps a negative
    // char from spreading its sign into the other byte, and the cast to int16_t then restores the
    // sample's own sign.
    peak = std::max(
        peak, std::abs(static_cast<int16_t>(static_cast<uint8_t>(wav[at]) | (static_cast<uint8_t>(wav[at + 1]) << 8))));
  }
  EXPECT_GT(peak, 1000);
}

// The scenario tests of the button edition, under Wine as on Linux. The voice
// edition's need the host's phrase feed, which the Windows module does not
// take (it asks SAPI); the marshaller's need the 32-bit module.
std::vector<std::string> buttonEditionScenarios() {
  std::vector<std::string> names;
  // The list is built while the tests are being registered, where an exception would stop the
  // whole program. With an error code, a missing folder gives an empty list.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SCENARIO_DIR) / "tests", error)) {
    std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".scn" && name.rfind("voice_", 0) != 0 && name.rfind("marshaller_", 0) != 0)
      names.push_back(name);
  }
  // A directory is read in no fixed order; sorting keeps the order of the tests the same from run
  // to run.
  std::sort(names.begin(), names.end());
  return names;
}

class WineScenario : public testing::TestWithParam<std::string> {};

TEST_P(WineScenario, FliesAsOnLinuxEventForEvent) {
  if (std::string why = missingWine(kWin64); !why.empty()) GTEST_SKIP() << why;
  transcript::ScratchFolder scratch;
  fs::path scenario = fs::path(SCENARIO_DIR) / "tests" / (GetParam() + ".scn");
  // Linux flies first: a scenario that fails there ends the test before the Wine run is made.
  Flight linux = flyOnLinux(scenario, scratch.path() / "linux");
  ASSERT_EQ(linux.status, 0) << linux.errors;
  Flight wine = flyUnderWine(scenario, scratch.path() / "wine");
  ASSERT_EQ(wine.status, 0) << wine.errors;
  expectSameEvents(wine, linux);
}

// The scenario's name becomes the test's name, and GoogleTest takes only letters, digits and
// underscores there, so a scenario file has to be named accordingly.
INSTANTIATE_TEST_SUITE_P(ButtonEdition, WineScenario, testing::ValuesIn(buttonEditionScenarios()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The 32-bit marshaller under 32-bit Wine, in a 32-bit prefix of its own.
class WineBayvo : public testing::TestWithParam<std::string> {};

TEST_P(WineBayvo, FliesAsOnLinuxEventForEvent) {
  if (std::string why = missingWine(kWin32); !why.empty()) GTEST_SKIP() << why;
  transcript::ScratchFolder scratch;
  fs::path scenario = fs::path(SCENARIO_DIR) / GetParam();
  Flight linux = flyOnLinux(scenario, scratch.path() / "linux");
  ASSERT_EQ(linux.status, 0) << linux.errors;
  Flight wine = flyUnderWine(scenario, scratch.path() / "wine", "", nullptr, kWin32);
  ASSERT_EQ(wine.status, 0) << wine.errors;
  expectSameEvents(wine, linux);
}

INSTANTIATE_TEST_SUITE_P(Marshaller, WineBayvo,
                         testing::Values("marshaller.scn", "tests/marshaller_no_media_player.scn"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The stem drops folder and extension:
                           // "tests/marshaller_no_media_player.scn" becomes
                           // "marshaller_no_media_player", without the slash and dot a test name
                           // may not contain.
                           return fs::path(info.param).stem().string();
                         });

// The release archive installed as a pilot would: unpacked into a fresh
// simulator folder inside the prefix, beside the audio engine (crewsim's
// stand-in for the one the pilot has), each DLL loaded from its Gauges folder.
class InstalledRelease {
 public:
  // The folder lies on the prefix's drive C:, so the module is loaded through an ordinary Windows
  // path. Its name is repeated in options() and the two must agree.
  explicit InstalledRelease(const WindowsBuild& build) : simulator_(build.prefix() / "drive_c" / "CrewInstallCheck") {
    // Clears what an interrupted run may have left; unzip would otherwise ask whether to replace
    // the files it finds.
    fs::remove_all(simulator_);
    fs::create_directories(simulator_);
    const std::string unzip = "unzip -q " + quoted(kReleaseArchive) + " -d " + quoted(simulator_);
    // A constructor cannot return a result to the test, so the outcome is kept for it to assert
    // through unpacked().
    unpacked_ = std::system(unzip.c_str()) == 0;
    std::error_code error;
    // Merged into the folder after the archive, without an option to overwrite, so files from the
    // archive are not replaced. An error is not reported here; the tests that expect no message
    // box would show a missing audio engine.
    fs::copy(build.folder / "crewsim" / "root", simulator_, fs::copy_options::recursive, error);
  }
  ~InstalledRelease() { fs::remove_all(simulator_); }
  // A copy's destructor would delete the folder while the original still uses it. For the same
  // reason only one object for a prefix may exist at a time.
  InstalledRelease(const InstalledRelease&) = delete;
  InstalledRelease& operator=(const InstalledRelease&) = delete;

  bool unpacked() const { return unpacked_; }
  // The Linux path of the file, for checks made by the test; options() names the same file as
  // Windows sees it.
  fs::path gauge(const std::string& file) const { return simulator_ / "Gauges" / file; }
  // crewsim.exe's options that fly `file` from the Gauges folder in this simulator folder.
  std::string options(const std::string& file) const {
    return "--module 'C:/CrewInstallCheck/Gauges/" + file + "' --root 'C:/CrewInstallCheck'";
  }

 private:
  fs::path simulator_;
  bool unpacked_ = false;
};

std::string missingRelease(const WindowsBuild& build) {
  if (std::string why = missingWine(build); !why.empty()) return why;
  if (!fs::exists(kReleaseArchive)) return "no release archive at " + kReleaseArchive.string() + " (scripts/release)";
  return {};
}

TEST(WineInstall, TheButtonEditionFliesFromTheUnpackedArchiveAsOnLinux) {
  if (std::string why = missingRelease(kWin64); !why.empty()) GTEST_SKIP() << why;
  InstalledRelease release(kWin64);
  ASSERT_TRUE(release.unpacked());
  ASSERT_TRUE(fs::exists(release.gauge("Orvanta.dll")));
  transcript::ScratchFolder scratch;
  fs::path scenario = fs::path(SCENARIO_DIR) / "tests" / "checklists_preflight_before_start.scn";
  Flight linux = flyOnLinux(scenario, scratch.path() / "linux");
  ASSERT_EQ(linux.status, 0) << linux.errors;
  Flight wine = flyUnderWine(scenario, scratch.path() / "wine", release.options("Orvanta.dll"));
  ASSERT_EQ(wine.status, 0) << wine.errors;
  // Checked before the events are compared, so that a missing audio engine is named as such and
  // not as a difference between transcripts.
  EXPECT_TRUE(wine.all({{"ev", "msgbox"}}).empty()) << "the installed module found no audio engine";
  expectSameEvents(wine, linux);
}

TEST(WineInstall, TheVoiceEditionStartsFromTheUnpackedArchiveAndAsksForTheRecogniser) {
  if (std::string why = missingRelease(kWin64); !why.empty()) GTEST_SKIP() << why;
  InstalledRelease release(kWin64);
  ASSERT_TRUE(release.unpacked());
  transcript::ScratchFolder scratch;
  fs::path scenario = scratch.path() / "voice.scn";
  std::ofstream(scenario) << "module orvelle\nrun 5\n";
  Flight wine = flyUnderWine(scenario, scratch.path() / "wine", release.options("Orvelle.dll"));
  ASSERT_EQ(wine.status, 0) << wine.errors;
  EXPECT_TRUE(wine.all({{"ev", "msgbox"}}).empty()) << "the installed module found no audio engine";
  // Wine has no speech recogniser: the module started and tried it.
  std::vector<Event> log = wine.all({{"ev", "log"}, {"file", "PelkinSpeechEngine.log"}});
  // The assertion guards back(), which must not be called on an empty list.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().at("line"), "Current Task: Creating the ISpRecognizer object..., Error Code: 0x80040154");
  EXPECT_EQ(wine.all({{"ev", "screen"}}).size(), 1u) << "the recogniser's failure is not on screen once";
}

TEST(WineInstall, TheMarshallerFliesFromTheUnpackedArchiveAsOnLinux) {
  if (std::string why = missingRelease(kWin32); !why.empty()) GTEST_SKIP() << why;
  // The 32-bit build gives both the prefix to unpack into and the audio engine copied beside the
  // module, so the same build must be passed to flyUnderWine below.
  InstalledRelease release(kWin32);
  ASSERT_TRUE(release.unpacked());
  transcript::ScratchFolder scratch;
  fs::path scenario = fs::path(SCENARIO_DIR) / "marshaller.scn";
  Flight linux = flyOnLinux(scenario, scratch.path() / "linux");
  ASSERT_EQ(linux.status, 0) << linux.errors;
  Flight wine = flyUnderWine(scenario, scratch.path() / "wine", release.options("Bayvo.dll"), nullptr, kWin32);
  ASSERT_EQ(wine.status, 0) << wine.errors;
  expectSameEvents(wine, linux);
}

}  // namespace
