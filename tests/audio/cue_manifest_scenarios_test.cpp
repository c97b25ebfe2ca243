// The cue manifest against the code: every cue the scenarios make the modules
// queue or play is in it, every entry has words, and the checked-in copies in
// docs/ are what crewsim generates now.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::Event;

// Runs crewsim through the shell and returns all it prints on standard output. The arguments are
// passed as written, so the shell splits them. If the pipe cannot be opened the result is empty;
// an open one is closed on return by the unique_ptr.
std::string crewsimOutput(const std::string& arguments) {
  std::string command = std::string("'") + CREWSIM_EXE + "' " + arguments;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  std::string output;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
  return output;
}

// Every full name of the manifest, and whether an entry lacks words.
struct ManifestNames {
  std::set<std::string> names;
  std::vector<std::string> withoutWords;
};

// Reads the JSON line by line as text, so an entry's names and words must stand on one line, as
// the generator prints them.
ManifestNames readManifest() {
  ManifestNames manifest;
  std::istringstream lines(crewsimOutput("cues --json"));
  for (std::string line; std::getline(lines, line);) {
    std::size_t open = line.find("\"names\": [");
    if (open == std::string::npos) continue;
    std::size_t close = line.find(']', open);
    std::string list = line.substr(open + 10, close - open - 10);
    // The position goes from opening quote to opening quote: the inner find gives the closing
    // quote, the outer one looks on behind it. In "a", "b" it steps from 0 over the closing quote
    // at 2 to 5.
    for (std::size_t at = list.find('"'); at != std::string::npos; at = list.find('"', list.find('"', at + 1) + 1))
      manifest.names.insert(list.substr(at + 1, list.find('"', at + 1) - at - 1));
    if (line.find("\"words\": \"\"") != std::string::npos) manifest.withoutWords.push_back(line);
  }
  return manifest;
}

std::vector<fs::path> scenarios() {
  std::vector<fs::path> files;
  for (const fs::path& folder : {fs::path(SCENARIO_DIR).parent_path(), fs::path(SCENARIO_DIR)})
    for (const auto& item : fs::directory_iterator(folder))
      if (item.path().extension() == ".scn") files.push_back(item.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The module a scenario names on its `module` line.
std::string moduleOf(const fs::path& scenario) {
  std::istringstream lines(transcript::readFile(scenario));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("module ", 0) == 0) {
      // The name starts after the 7 characters of "module " and ends at a space or a #: "module
      // orvelle # night" gives "orvelle". With neither, the count is huge and substr takes the
      // rest.
      std::string name = line.substr(7, line.find_first_of(" #", 7) - 7);
      if (name == "orvanta") return ORVANTA_MODULE;
      if (name == "orvelle") return ORVELLE_MODULE;
      if (name == "bayvo") return BAYVO_MODULE;
    }
  // A scenario without a module line, or with an unknown name on it, flies the Orvanta module.
  return ORVANTA_MODULE;
}

TEST(CueManifestScenarios, EveryCueFlownIsInTheManifest) {
  ManifestNames manifest = readManifest();
  // If crewsim did not run, the manifest would be empty; the test stops here rather than fail for
  // each cue flown.
  ASSERT_GT(manifest.names.size(), 1000u);
  EXPECT_TRUE(manifest.withoutWords.empty()) << manifest.withoutWords.front();
  std::size_t cuesSeen = 0;
  for (const fs::path& scenario : scenarios()) {
    transcript::ScratchFolder folder;
    transcript::Flight flight = transcript::runCrewsim(CREWSIM_EXE, moduleOf(scenario), scenario, folder.path());
    ASSERT_EQ(flight.status, 0) << scenario << ": " << flight.errors;
    for (const Event& cue : flight.all({{"ev", "cue"}})) {
      ++cuesSeen;
      EXPECT_TRUE(manifest.names.count(cue.at("name")))
          << scenario.filename() << " at " << cue.at("t") << ": " << cue.at("name") << " is not in the manifest";
    }
  }
  // Guards against a run in which no cue events were read, when the loop would check nothing.
  EXPECT_GT(cuesSeen, 1000u);
}

TEST(CueManifestScenarios, DocsAreTheGeneratedManifest) {
  EXPECT_EQ(transcript::readFile(fs::path(CUE_DOCS) / "cues.md"), crewsimOutput("cues"))
      << "docs/cues.md is out of date: run scripts/cue-docs";
  EXPECT_EQ(transcript::readFile(fs::path(CUE_DOCS) / "cues.json"), crewsimOutput("cues --json"))
      << "docs/cues.json is out of date: run scripts/cue-docs";
}

}  // namespace
