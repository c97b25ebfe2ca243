// crewsim flying the button edition: scenarios written to a scratch folder,
// crewsim run as its own process, the transcript read back event by event.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Event = std::map<std::string, std::string>;

// One flat JSON object: strings unescaped, other values as written.
Event parseEvent(const std::string& line) {
  // Walks the line once with `i` as the shared position, starting after the opening brace. It
  // relies on a compact form: no spaces between tokens and no nested objects. An empty line gives
  // an empty event, and a repeated key keeps the last value.
  Event event;
  std::size_t i = 1;
  // Entered with `i` on the opening quote and left with `i` just past the closing one; the loop
  // below counts on both.
  auto readString = [&] {
    std::string text;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        char c = line[++i];
        if (c == 'n')
          text += '\n';
        else if (c == 'u') {
          // The four hex digits become a single char, so this suits codes up to 0xFF: 001b gives
          // the byte 0x1b. `i` then moves to the last digit, and the loop's own step passes it.
          text += static_cast<char>(std::stoi(line.substr(i + 1, 4), nullptr, 16));
          i += 4;
        } else
          text += c;
      } else {
        text += line[i];
      }
    }
    ++i;
    return text;
  };
  while (i < line.size() && line[i] == '"') {
    std::string key = readString();
    ++i;  // ':'
    if (line[i] == '"') {
      event[key] = readString();
    } else {
      // A bare value runs to the next comma or closing brace, so "t":1.000, gives "1.000". An
      // array has commas inside, so it runs to its bracket, which is kept by moving `end` one
      // further.
      std::size_t end = line.find_first_of(line[i] == '[' ? "]" : ",}", i);
      if (line[i] == '[') ++end;
      event[key] = line.substr(i, end - i);
      i = end;
    }
    if (i < line.size() && line[i] == ',') ++i;
  }
  return event;
}

struct Flight {
  int status = -1;
  std::string stderrText;
  std::string transcript;
  std::vector<Event> events;

  // Keeps transcript order, which tests rely on when they index the result. An event without "ev"
  // makes at() throw, so such a line fails the test.
  std::vector<Event> all(const std::string& ev) const {
    std::vector<Event> found;
    for (const Event& event : events)
      if (event.at("ev") == ev) found.push_back(event);
    return found;
  }
};

// A file that cannot be opened reads as empty text, so a missing transcript shows up as no events.
std::string readAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class ScenarioTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in the string itself, so the pattern must be a writable string
    // ending in them; afterwards it holds the folder's name.
    std::string pattern = (fs::temp_directory_path() / "crewsim-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs crewsim on `scenario` with the built button edition and `extra` options.
  Flight fly(const std::string& scenario, const std::string& extra = "", const std::string& name = "flight") {
    fs::path file = folder_ / (name + ".scn");
    std::ofstream(file) << scenario;
    fs::path transcript = folder_ / (name + ".jsonl");
    fs::path errors = folder_ / (name + ".err");
    // `extra` comes after the default --module and goes to the shell as it stands. A test can thus
    // pass a second --module, and paths in it need their own quotes.
    std::string command = std::string("'") + CREWSIM_EXE + "' run '" + file.string() + "' --module '" + ORVANTA_MODULE +
                          "' --transcript '" + transcript.string() + "' " + extra + " 2>'" + errors.string() +
                          "' >/dev/null";
    Flight run;
    int raw = std::system(command.c_str());
    // -1 stands for a shell that did not exit normally, so it differs from the statuses 0, 1 and 2
    // that the tests expect.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.stderrText = readAll(errors);
    run.transcript = readAll(transcript);
    std::istringstream lines(run.transcript);
    for (std::string line; std::getline(lines, line);) run.events.push_back(parseEvent(line));
    return run;
  }

  fs::path folder_;
};

// Ends at second 10 with a closing newline, so further lines can be appended as long as their
// times are not before 10.
constexpr const char* kPowerOn =
    "module orvanta\n"
    "ini Accent=0 Volume=7\n"
    "at 1.0 key 66297\n"
    "at 1.5 key 66297\n"
    "at 2.0 click Pelkin_MainPanel 1110 30\n"
    "run 10\n";

TEST_F(ScenarioTest, PowerClickPlaysTheButtonAndTheMainPanelKeyTogglesItsWindow) {
  Flight run = fly(kPowerOn);
  ASSERT_EQ(run.status, 0) << run.stderrText;

  std::vector<Event> windows = run.all("window");
  ASSERT_GE(windows.size(), 2u);
  // The panel starts visible: the first key press at 1.0 hides it, the second at 1.5 shows it
  // again.
  EXPECT_EQ(windows[0], (Event{{"t", "1.000"}, {"ev", "window"}, {"id", "1000"}, {"visible", "false"}}));
  EXPECT_EQ(windows[1], (Event{{"t", "1.500"}, {"ev", "window"}, {"id", "1000"}, {"visible", "true"}}));

  std::vector<Event> cues = run.all("cue");
  ASSERT_FALSE(cues.empty());
  // The whole map is compared, so an extra field fails too, and numbers are compared as text with
  // their decimals.
  EXPECT_EQ(cues[0], (Event{{"t", "2.000"},
                            {"ev", "cue"},
                            {"op", "play"},
                            {"stream", "effects"},
                            {"name", "button"},
                            {"x", "4.2426"},
                            {"y", "0.0000"},
                            {"z", "4.2426"},
                            {"vol", "8.0000"}}));
  std::vector<Event> audio = run.all("audio");
  ASSERT_GE(audio.size(), 2u);
  EXPECT_EQ(audio[0],
            (Event{{"t", "2.000"}, {"ev", "audio"}, {"phase", "start"}, {"stream", "effects"}, {"name", "button"}}));
  EXPECT_EQ(audio[1],
            (Event{{"t", "2.500"}, {"ev", "audio"}, {"phase", "end"}, {"stream", "effects"}, {"name", "button"}}));

  // The unload closes the main panel, and the settings come back as loaded.
  EXPECT_EQ(windows.back().at("visible"), "false");
  std::vector<Event> settings = run.all("settings");
  ASSERT_EQ(settings.size(), 1u);
  EXPECT_NE(settings[0].at("content").find("Accent=0\nVolume=7\n"), std::string::npos) << settings[0].at("content");
}

TEST_F(ScenarioTest, SameScenarioTwiceGivesTheSameTranscript) {
  std::string scenario = std::string(kPowerOn) +
                         "at 12 key 66317\n"
                         "at 13 ramp token.61 0 160 30\n"
                         "at 20 hostopen 1003\n"
                         "at 25 click Pelkin_MainPanel 1110 30\n"
                         "at 26 click Pelkin_MainPanel 1110 30\n"
                         "run 120\n";
  Flight first = fly(scenario, "", "first");
  Flight second = fly(scenario, "", "second");
  ASSERT_EQ(first.status, 0) << first.stderrText;
  ASSERT_EQ(second.status, 0) << second.stderrText;
  EXPECT_GE(first.all("cue").size(), 3u);
  // Compared as raw text, so times, order and number format must all agree. The cue count above
  // keeps two nearly silent runs from passing.
  EXPECT_EQ(first.transcript, second.transcript);
}

TEST_F(ScenarioTest, LapsFlyTheTimelineAgainWithTheModuleLoadedAndReportEveryHour) {
  Flight run =
      fly("module orvanta\n"
          "at 1 key 66297\n"
          "at 1.5 key 66297\n"
          "at 2 click Pelkin_MainPanel 1110 30\n"
          "at 5 click Pelkin_MainPanel 1110 30\n"
          "run 2000\n",
          "--laps 2");
  ASSERT_EQ(run.status, 0) << run.stderrText;

  std::vector<double> clicks, windows;
  for (const Event& cue : run.all("cue")) clicks.push_back(std::stod(cue.at("t")));
  for (const Event& window : run.all("window"))
    if (window.at("id") == "1000") windows.push_back(std::stod(window.at("t")));
  // Lap two repeats each time 2000 seconds later: 2 and 5 become 2002 and 2005. Exact comparison
  // works since these values, and the halves below, have exact doubles.
  EXPECT_EQ(clicks, (std::vector<double>{2, 5, 2002, 2005}));
  // The second lap hides and shows the main panel again; the one unload closes it.
  EXPECT_EQ(windows, (std::vector<double>{1, 1.5, 2001, 2001.5, 4000}));
  EXPECT_EQ(run.all("settings").size(), 1u);

  std::vector<Event> soak = run.all("soak");
  // Two laps of 2000 seconds make 4000, which passes the hour at 3600 once and ends before 7200.
  ASSERT_EQ(soak.size(), 1u);
  EXPECT_EQ(soak[0].at("t"), "3600.000");
  EXPECT_EQ(soak[0].at("hour"), "1");
  EXPECT_EQ(soak[0].at("streams"), "3");
  EXPECT_EQ(soak[0].at("lists"), "0");
  EXPECT_GT(std::stol(soak[0].at("resident_kb")), 0);
}

TEST_F(ScenarioTest, BadLapsOrSpeedShowTheUsage) {
  // Zero, a word, a missing value and a number with a trailing letter must each be refused with
  // status 2 and the usage.
  for (const char* options : {"--laps 0", "--laps two", "--laps", "--speed 0", "--realtime --speed 2x"}) {
    Flight run = fly(kPowerOn, options, "options");
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_NE(run.stderrText.find("usage: crewsim run"), std::string::npos) << options << "\n" << run.stderrText;
  }
}

TEST_F(ScenarioTest, WithoutTheEngineOneMessageBoxTellsTheLoadFailure) {
  // An empty root folder has no audio engine in it. The failure is told in one message box and the
  // run still ends with status 0, without cues.
  fs::create_directories(folder_ / "bare");
  Flight run = fly(kPowerOn, "--root '" + (folder_ / "bare").string() + "'");
  ASSERT_EQ(run.status, 0) << run.stderrText;
  std::vector<Event> boxes = run.all("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].at("caption"), "PKNAUDIO.DLL Failed to Load.");
  EXPECT_NE(boxes[0].at("text").find("Error Code 0x7e."), std::string::npos) << boxes[0].at("text");
  EXPECT_TRUE(run.all("cue").empty());
}

TEST_F(ScenarioTest, EngineStartupErrorsShowTheirBoxOnlyForKnownTypes) {
  // The first type is unknown, so no box is expected. The code is shown in hex however the
  // scenario wrote it: 7 becomes 0x7.
  struct Case {
    const char* line;
    const char* caption;  // null: no box
    const char* code;
  } cases[] = {
      {"audioerror 5 0x21\n", nullptr, nullptr},
      {"audioerror 2 0x33\n", "XACT Audio Init Failed.", "Error code 0x33"},
      {"audioerror 0x40000 7\n", "Invalid XBS Path.", "Error code 0x7"},
  };
  int index = 0;
  for (const Case& c : cases) {
    Flight run = fly(std::string("module orvanta\n") + c.line + "run 3\n", "", "error" + std::to_string(index++));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    std::vector<Event> boxes = run.all("msgbox");
    if (!c.caption) {
      EXPECT_TRUE(boxes.empty()) << c.line;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.line;
    EXPECT_EQ(boxes[0].at("caption"), c.caption);
    EXPECT_NE(boxes[0].at("text").find(c.code), std::string::npos) << boxes[0].at("text");
  }
}

TEST_F(ScenarioTest, BadLinesStopTheRunNamingFileAndLine) {
  struct Case {
    const char* scenario;
    int line;
    const char* message;
  } cases[] = {
      {"module orvanta\nfly 10\n", 2, "unknown command \"fly\""},
      {"module orvanta\nset sdk.NoSuchField=1\n", 2, "unknown field"},
      {"module orvanta\nset token.60=abc\n", 2, "bad number"},
      {"module orvanta\n\n# comment\nset sdk.FlapLeverPosition=1.5\n", 4, "whole number"},
      {"module orvanta\nset sdk.FlightNumber=12\n", 2, "quoted text"},
      {"module orvanta\nrun 10\nat 5 key 66317\n", 3, "before the current time"},
      {"module orvanta\nat 20 key 66317\nrun 10\n", 2, "never happen"},
      {"module orvanta\nrun 5\nrate 30\n", 3, "before the first `run`"},
      {"module orvanta\nini Colour=3\n", 2, "unknown settings key"},
      {"module orvanta\nat 1 click Pelkin_MainPanel 10 10 doubleclick\nrun 2\n", 2, "unknown mouse event"},
      {"module orvanta\nsay \"gear up\n", 2, "unterminated quote"},
      {"module orvanta\nunload\nrun 5\n", 3, "nothing may follow"},
      {"module orvanta\nclick Pelkin_Nowhere 1 1\nrun 1\n", 2, "no gauge named \"Pelkin_Nowhere\""},
      {"module orvanta\nhost fs2002\n", 2, "unknown host \"fs2002\""},
      {"module orvelle\nat 1 ctrl sideways\nrun 2\n", 2, "usage: ctrl down|up"},
      {"module orvelle\nrecogniser FR\nrun 1\n", 2, "bad number \"FR\" for recogniser language"},
  };
  int index = 0;
  for (const Case& c : cases) {
    std::string name = "bad" + std::to_string(index++);
    Flight run = fly(c.scenario, "", name);
    EXPECT_EQ(run.status, 2) << c.scenario;
    std::string where = name + ".scn:" + std::to_string(c.line) + ": ";
    EXPECT_NE(run.stderrText.find(where), std::string::npos) << c.scenario << "\n" << run.stderrText;
    EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << c.scenario << "\n" << run.stderrText;
  }
}

TEST_F(ScenarioTest, AModuleThatCannotLoadEndsWithStatusOne) {
  std::ofstream(folder_ / "not_a_module.so") << "text";
  // This scenario has no module line and the second --module has to win over the default, so that
  // the text file is what gets loaded. Status 1 sets this apart from status 2 for errors in the
  // scenario or options.
  Flight run = fly("run 1\n", "--module '" + (folder_ / "not_a_module.so").string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.stderrText.find("cannot load the module"), std::string::npos) << run.stderrText;
}

TEST_F(ScenarioTest, SnapshotWritesThePanelSurfaceAsPng) {
  fs::path picture = folder_ / "main.png";
  Flight run = fly("module orvanta\nat 1 click Pelkin_MainPanel 1110 30\nat 2 snapshot Pelkin_MainPanel \"" +
                   picture.string() + "\"\nrun 3\n");
  EXPECT_EQ(run.status, 0) << run.stderrText;
  std::string png = readAll(picture);
  ASSERT_GE(png.size(), 8u);
  // A PNG file starts with one non-text byte, then the letters, hence offset 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST(CrewsimFields, ListsEverySdkFieldWithItsType) {
  std::string command = std::string("'") + CREWSIM_EXE + "' fields";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  // The newline pins the type as the end of the line; the token entry has none, so text may follow
  // it.
  for (const char* line : {"sdk.FlapLeverPosition int32\n", "sdk.V1Speed double\n", "sdk.StateByte3456 byte\n",
                           "sdk.FlightNumber text\n", "token.N double"})
    EXPECT_NE(out.find(line), std::string::npos) << line;
}

}  // namespace
