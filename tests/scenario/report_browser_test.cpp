// The demo's report page in a real browser: Debian's chromium, headless, opens
// it as page.html#self-check, where the page checks itself into #self-check;
// the test compares that with the transcript the page was made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::readFile;

// The command runs inside the folder, so names like demo.jsonl need no path. Its stderr is
// appended, so messages from earlier steps stay in stderr.txt beside the browser's.
int run(const fs::path& folder, const std::string& command) {
  std::string line = "cd '" + folder.string() + "' && " + command + " 2>>'" + (folder / "stderr.txt").string() + "'";
  int raw = std::system(line.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct Heard {
  std::string stream, name;
  double t;
  // Time comes last because marker times may differ slightly from the transcript's: with time
  // first, two cues close together could sort differently in the two lists and be compared
  // crosswise.
  bool operator<(const Heard& other) const {
    return std::tie(stream, name, t) < std::tie(other.stream, other.name, other.t);
  }
};

// The text of the page's <pre id="self-check"> once the page marked it done.
std::string selfCheckOf(const std::string& dom) {
  // The tag must match the browser's serialised DOM to the letter. Until data-done is set it is
  // not found, and the empty result means the checks did not finish.
  const std::string open = "<pre id=\"self-check\" hidden=\"\" data-done=\"1\">";
  std::size_t start = dom.find(open);
  if (start == std::string::npos) return {};
  start += open.size();
  std::string text = dom.substr(start, dom.find("</pre>", start) - start);
  // The ampersand is decoded last: "&amp;lt;" stands for the text "&lt;", and decoding it first
  // would turn that into "<". Stepping past each replaced character keeps "&amp;amp;" at "&amp;".
  for (auto [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at)
      text.replace(at, std::string(entity).size(), character);
  return text;
}

TEST(ReportInBrowser, EveryCueHeardHasItsMarkerAndClickingOneSeeksTheSoundAndTranscriptToIt) {
  if (std::system("command -v chromium >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "chromium is not installed (scripts/setup installs it)";
  transcript::ScratchFolder scratch;
  const fs::path& folder = scratch.path();
  std::string crewsim = std::string("'") + CREWSIM_EXE + "' ";
  ASSERT_EQ(run(folder, crewsim + "run '" + DEMO_SCENARIO + "' --module '" + ORVANTA_MODULE +
                            "' --report-events --transcript demo.jsonl --audio demo.wav >/dev/null"),
            0)
      << readFile(folder / "stderr.txt");
  ASSERT_EQ(run(folder, crewsim + "report demo.jsonl --audio demo.wav -o demo.html"), 0)
      << readFile(folder / "stderr.txt");

  // The budget is 60000 ms of virtual time, which lets the page's timers run on before the DOM is
  // dumped. Autoplay without a gesture matters because nobody clicks in a headless run, and the
  // profile stays in the scratch folder.
  int browser = run(folder,
                    "chromium --headless --no-sandbox --disable-gpu --user-data-dir=profile "
                    "--autoplay-policy=no-user-gesture-required --virtual-time-budget=60000 "
                    "--dump-dom 'file://" +
                        (folder / "demo.html").string() + "#self-check' >dom.html");
  std::string dom = readFile(folder / "dom.html");
  // A nonzero status alone does not skip the test: if the browser still dumped a DOM, that DOM is
  // checked.
  if (browser != 0 && dom.empty()) GTEST_SKIP() << "chromium cannot run here: " << readFile(folder / "stderr.txt");
  std::string checks = selfCheckOf(dom);
  ASSERT_FALSE(checks.empty()) << "the page did not finish its checks";
  nlohmann::json result = nlohmann::json::parse(checks);

  std::vector<Heard> expected;
  for (const std::string& line : [&] {
         std::vector<std::string> lines;
         std::istringstream in(readFile(folder / "demo.jsonl"));
         for (std::string l; std::getline(in, l);) lines.push_back(l);
         return lines;
       }()) {
    transcript::Event event = transcript::parseEvent(line);
    // A cue can also have an end event; counting it would list that cue twice against its one
    // marker.
    if (event["ev"] == "audio" && event["phase"] == "start")
      expected.push_back({event["stream"], event["name"], std::stod(event["t"])});
  }
  std::vector<Heard> markers;
  for (const auto& marker : result["markers"])
    markers.push_back({marker["stream"], marker["name"], marker["t"].get<double>()});
  std::sort(expected.begin(), expected.end());
  std::sort(markers.begin(), markers.end());
  ASSERT_GT(expected.size(), 300u) << "the demo's crew speaks";
  ASSERT_EQ(markers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(markers[i].stream + " " + markers[i].name, expected[i].stream + " " + expected[i].name);
    EXPECT_NEAR(markers[i].t, expected[i].t, 0.01) << "the marker of " << expected[i].name << " is drawn at its time";
  }

  ASSERT_TRUE(result.contains("seek")) << "the sound did not load: " << checks.substr(checks.rfind('}') - 80);
  double clickedCue = result["seek"]["expected"].get<double>();
  // The clicked time must equal a cue's own time exactly; the tolerance in the next check is for
  // the position of the sound.
  EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const Heard& h) { return h.t == clickedCue; }));
  EXPECT_NEAR(result["seek"]["at"].get<double>(), clickedCue, 0.05) << "the click seeks the sound to its cue";
  EXPECT_GT(clickedCue, 60.0) << "a cue well into the flight, so a seek that did nothing shows";

  // The transcript follows: its current line is the last one at or before the sound's time.
  const nlohmann::json& line = result["transcriptLine"];
  ASSERT_TRUE(line["t"].is_number()) << "no transcript line is current";
  double soundAt = line["at"].get<double>();
  EXPECT_LE(line["t"].get<double>(), soundAt);
  // When no line follows, next is not a number and just the lower bound applies. Otherwise the
  // sound lies in t <= at < next: at 70.2, lines at 69.9 and 71.0 make 69.9 current.
  if (line["next"].is_number()) {
    EXPECT_GT(line["next"].get<double>(), soundAt);
  }
}

}  // namespace
