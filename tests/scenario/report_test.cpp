// What people read of a flight: the demo's readable transcript, the events
// `--report-events` adds for the report, and the report page crewsim makes
// from a transcript (the page in a browser: report_browser_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::readFile;
using transcript::ScratchFolder;

// Runs `command` in `folder`, stdout to `out`; the exit status.
int run(const fs::path& folder, const std::string& command, const fs::path& out) {
  // Both redirections belong to `command`, after the cd, so a relative `out` would land in
  // `folder`. stderr.txt is overwritten on each run and holds the latest command's messages alone.
  std::string line = "cd '" + folder.string() + "' && " + command + " >'" + out.string() + "' 2>'" +
                     (folder / "stderr.txt").string() + "'";
  int raw = std::system(line.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string crewsim() { return std::string("'") + CREWSIM_EXE + "' "; }

// Empty lines are kept, but the newline at the end of the text adds no empty last line: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The demo flown once with the readable transcript, once in full detail and
// once with the report's events; the JSON Lines of each.
class DemoReadable : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so three flights serve all its tests, which read
  // the files and leave them unchanged. The flights differ in options alone, which is what makes
  // their outputs comparable line by line.
  static void SetUpTestSuite() {
    scratch_ = new ScratchFolder;
    const fs::path& folder = scratch_->path();
    std::string demo = crewsim() + "run '" + DEMO_SCENARIO + "' --module '" + ORVANTA_MODULE + "'";
    ASSERT_EQ(run(folder, demo + " --text --transcript plain.jsonl", folder / "people.txt"), 0);
    ASSERT_EQ(run(folder, demo + " --text=all --transcript /dev/null", folder / "all.txt"), 0);
    ASSERT_EQ(run(folder, demo + " --report-events --transcript report.jsonl", folder / "unused.txt"), 0);
  }
  static void TearDownTestSuite() { delete scratch_; }

  static std::string file(const char* name) { return readFile(scratch_->path() / name); }

  // Static because each test gets a fixture object of its own, while the folder has to outlast
  // them all.
  static ScratchFolder* scratch_;
};

ScratchFolder* DemoReadable::scratch_ = nullptr;

TEST_F(DemoReadable, PeopleReadWordsAsHeardReadOutsJoinedAndCommandsByName) {
  std::string people = file("people.txt");
  // Each entry carries its time and the closing newline, so a line at the wrong second or with
  // words added at the end counts as missing.
  for (const char* expected : {
           // A briefing's lines each when it is heard, not when the list was queued at 745.
           "  747.800  First officer  i am ready for the brief\n",
           "  750.200  Captain        okay, we have no mel issues today\n",
           // A read-out of digits with the words around it: one line.
           " 2709.500  First officer  landing altitude zero zero feet\n",
           " 2714.900  First officer  V ref one four one minimums two three zero feet\n",
           // Commands and key events the crew's code names, with the number beside.
           " 1578.800  Aircraft       flaps 5 (command 609)\n",
           " 1464.000  Crew           pushback tug (key event 66483)\n",
           "  720.800  Crew           open panel window 1004 (key event 66507)\n",
           // What the code leaves bare stays a number.
           "   13.500  Aircraft       command 1220\n",
           // Panel texts stay.
           "    2.000  Pelkin_MainPanel shows \"INITIALIZING...\"\n",
       })
    EXPECT_NE(people.find(expected), std::string::npos) << "missing: " << expected;
  // An empty output would pass this loop; the loop above rules that out by finding its lines in
  // the same text.
  for (const char* absent :
       {"us_fo_", "  745.000  Captain        okay", "power lamp = ", "crew volume knob", "[crew, queue]"})
    EXPECT_EQ(people.find(absent), std::string::npos) << "should not show: " << absent;
}

TEST_F(DemoReadable, FullDetailAddsTheLampsAndNeedlesOnly) {
  std::vector<std::string> people = linesOf(file("people.txt"));
  std::vector<std::string> all = linesOf(file("all.txt"));
  std::vector<std::string> lampsAndNeedles;
  std::vector<std::string> rest;
  // A line needs both marks to count as a lamp or needle; with one of them it goes to the rest.
  // Pushing in turn keeps the order, so comparing the rest with the shorter output checks order as
  // well as content.
  for (const std::string& line : all)
    (line.find(" = ") != std::string::npos && line.find("Pelkin_") != std::string::npos ? lampsAndNeedles : rest)
        .push_back(line);
  EXPECT_EQ(rest, people);
  EXPECT_FALSE(lampsAndNeedles.empty());
  EXPECT_NE(file("all.txt").find("    2.000  Pelkin_MainPanel power lamp = 1\n"), std::string::npos);
}

TEST_F(DemoReadable, ReportEventsAddAircraftSamplesAndChangeNothingElse) {
  std::vector<std::string> withReport = linesOf(file("report.jsonl"));
  std::vector<std::string> others;
  std::vector<transcript::Event> aircraft;
  for (const std::string& line : withReport) {
    transcript::Event event = transcript::parseEvent(line);
    // The other lines are kept as raw text, not as parsed events, so the comparison with the plain
    // flight also catches a change in number format or field order.
    if (event["ev"] == "aircraft")
      aircraft.push_back(event);
    else
      others.push_back(line);
  }
  EXPECT_EQ(others, linesOf(file("plain.jsonl")));
  ASSERT_FALSE(aircraft.empty());
  int highest = 0;
  // Starts at the second sample because each is compared with the one before it. The three values
  // are joined as text: a sample where just the flaps moved differs, one where nothing moved does
  // not.
  for (std::size_t i = 1; i < aircraft.size(); ++i) {
    EXPECT_NE(aircraft[i - 1]["ias"] + aircraft[i - 1]["altitude"] + aircraft[i - 1]["flaps"],
              aircraft[i]["ias"] + aircraft[i]["altitude"] + aircraft[i]["flaps"])
        << "a sample only when a value changed, at " << aircraft[i]["t"];
    highest = std::max(highest, std::stoi(aircraft[i]["altitude"]));
  }
  // A flight level counts hundreds of feet, so 200 is 20000 feet.
  EXPECT_EQ(highest, 20000) << "the demo climbs to FL200";
}

TEST(VoiceDemoReadable, ValueReadBacksAreOneLineAndTheKnobsKeyEventsNamed) {
  ScratchFolder scratch;
  ASSERT_EQ(run(scratch.path(),
                crewsim() + "run '" + VOICE_DEMO_SCENARIO + "' --module '" + ORVELLE_MODULE +
                    "' --text --transcript /dev/null",
                scratch.path() / "people.txt"),
            0);
  std::string people = readFile(scratch.path() / "people.txt");
  // Values are read back digit by digit, level 200 as "two zero zero", and the words of one
  // read-back must share a line. The knob's line shows the plain number, 270, beside its key
  // event.
  for (const char* expected : {
           " 1974.190  First officer  level two zero zero set\n",
           " 2009.945  First officer  heading zero nine zero set\n",
           " 2024.772  First officer  speed two eight zero set\n",
           " 1990.190  Crew           heading 270 (key event 66042)\n",
       })
    EXPECT_NE(people.find(expected), std::string::npos) << "missing: " << expected;
}

class Report : public ::testing::Test {
 protected:
  // Returns crewsim's exit status; the reason for a refusal is then in errors() until the next run
  // overwrites it.
  int report(const std::string& arguments) {
    return run(scratch_.path(), crewsim() + "report " + arguments, scratch_.path() / "stdout.txt");
  }
  std::string errors() const { return readFile(scratch_.path() / "stderr.txt"); }
  void write(const char* name, const std::string& text) { std::ofstream(scratch_.path() / name) << text; }
  ScratchFolder scratch_;
};

TEST_F(Report, BadArgumentsAndFilesAreRefusedWithTheirReason) {
  write("flight.jsonl", "{\"t\":0.000,\"ev\":\"window\",\"id\":1002,\"visible\":true}\n");
  write("broken.jsonl", "{\"t\":0.000,\"ev\":\"window\",\"id\":1002,\"visible\":true}\n{\"t\":1.0,\"ev\":\n");
  // The usage cases lack -o, lack its value, or give an option that report does not take; the
  // others name input that is absent or malformed.
  const struct {
    const char* arguments;
    const char* message;
  } kCases[] = {
      {"flight.jsonl", "usage: crewsim run"},
      {"flight.jsonl -o", "usage: crewsim run"},
      {"flight.jsonl --speed 2 -o page.html", "usage: crewsim run"},
      {"missing.jsonl -o page.html", "cannot read missing.jsonl"},
      {"broken.jsonl -o page.html", "broken.jsonl: line 2 is no JSON object"},
      {"flight.jsonl --audio missing.wav -o page.html", "cannot read missing.wav"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(report(c.arguments), 2) << c.arguments;
    EXPECT_NE(errors().find(c.message), std::string::npos) << c.arguments << ": " << errors();
  }
}

TEST_F(Report, PageHoldsEverythingItShowsAndLoadsNothing) {
  // The snapshot is taken at 5, after the power click at 2, and the flap lever is set at 7, the
  // second by which its sample is looked up in the page below.
  write("snap.scn", std::string("module ") + ORVANTA_MODULE +
                        "\nat 2 click MainPanel.CrewPower\nat 5 snapshot Pelkin_MainPanel main.png\n"
                        "at 6 key OpenWindow 1002\nat 7 set sdk.FlapLeverPosition=3\nrun 12\n");
  ASSERT_EQ(run(scratch_.path(), crewsim() + "run snap.scn --report-events --transcript snap.jsonl --audio snap.wav",
                scratch_.path() / "stdout.txt"),
            0)
      << errors();
  std::vector<transcript::Event> snapshots;
  std::istringstream lines(readFile(scratch_.path() / "snap.jsonl"));
  for (std::string line; std::getline(lines, line);)
    if (transcript::parseEvent(line)["ev"] == "snapshot") snapshots.push_back(transcript::parseEvent(line));
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0]["t"], "5.000");
  EXPECT_EQ(snapshots[0]["gauge"], "Pelkin_MainPanel");
  // The scenario names a relative main.png; the transcript has to hold the full path.
  EXPECT_EQ(snapshots[0]["file"], (scratch_.path() / "main.png").string());

  ASSERT_EQ(report("snap.jsonl --audio snap.wav -o snap.html"), 0) << errors();
  std::string page = readFile(scratch_.path() / "snap.html");
  EXPECT_NE(page.find("\"image\":\"data:image/png;base64,iVBORw0KGgo"), std::string::npos) << "the snapshot inline";
  EXPECT_NE(page.find("src=\"data:audio/ogg;codecs=opus;base64,T2dnUw"), std::string::npos) << "the sound inline";
  EXPECT_NE(page.find("[7.0,0,0,3]"), std::string::npos) << "the flap lever at detent 3 from second 7";
  for (const char* outside : {"src=\"http", "href=\"http", "url(", "fetch(", "XMLHttpRequest", "<script src", "<link"})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

}  // namespace
