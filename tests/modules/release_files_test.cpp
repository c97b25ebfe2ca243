// What a release takes from the modules themselves: each module's panel-file
// entries, written by crewsim from the module's gauge table and kept in
// docs/panel/, and the version crewsim names.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "platform/gauge_abi.h"

namespace {

namespace fs = std::filesystem;

struct ModuleFile {
  const char* name;
  const char* file;
};
constexpr ModuleFile kModules[] = {{"Orvanta", ORVANTA_MODULE}, {"Orvelle", ORVELLE_MODULE}, {"Bayvo", BAYVO_MODULE}};

// What `command` writes to standard output.
std::string outputOf(const std::string& command) {
  // A command that cannot be started gives an empty string and its exit status is not looked at,
  // so callers notice a failure by the text being empty or wrong.
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer;
  // Appends by count, not up to a zero byte. A read of 0 means the end of the output or an error,
  // and both end the loop.
  for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) output.append(buffer.data(), read);
  pclose(pipe);
  return output;
}

std::string panelEntries(const ModuleFile& module) {
  // The single quotes keep a path with spaces in it one word for the shell.
  return outputOf("'" + std::string(CREWSIM_EXE) + "' panel '" + module.file + "'");
}

// A missing file reads as an empty string, which is why the caller makes sure first that the
// generated text is not empty: two empty texts would otherwise count as equal.
std::string fileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ReleaseFiles, PanelEntriesInDocsAreTheModulesOwn) {
  for (const ModuleFile& module : kModules) {
    SCOPED_TRACE(module.name);
    const std::string generated = panelEntries(module);
    ASSERT_FALSE(generated.empty());
    EXPECT_EQ(fileText(fs::path(PANEL_DOCS) / (std::string(module.name) + ".cfg")), generated)
        << "docs/panel/" << module.name << ".cfg differs from the module's gauge table: run scripts/panel-docs";
  }
}

// Collects the gauges crewsim places into a map, then crosses each gauge of the module's table off
// it. A gauge missing from the map is in no window, and an entry left over belongs to no gauge.
TEST(ReleaseFiles, PanelEntriesPlaceEveryGaugeOnceAtItsBackgroundSize) {
  // In "gauge00=Orvanta!Pelkin_Icon, 10,20,300,200" the groups are the module, the gauge, two
  // numbers this test does not use, and the width and height, 300 and 200, in groups 5 and 6.
  const std::regex gaugeLine(R"(^gauge\d\d=(\w+)!(\w+), (\d+),(\d+),(\d+),(\d+)$)");
  for (const ModuleFile& module : kModules) {
    SCOPED_TRACE(module.name);
    // Closed again before the process ends: the sanitizers' leak check trips
    // over the thread-local storage of a module still loaded at exit.
    std::unique_ptr<void, int (*)(void*)> library(dlopen(module.file, RTLD_NOW | RTLD_LOCAL), &dlclose);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto* linkage = static_cast<const gauge::Linkage*>(dlsym(library.get(), "Linkage"));
    ASSERT_NE(linkage, nullptr);

    std::map<std::string, std::pair<int, int>> placed;
    std::istringstream lines(panelEntries(module));
    int idents = 0, windows = 0;
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (std::regex_match(line, match, gaugeLine)) {
        EXPECT_EQ(match[1].str(), module.name) << line;
        // emplace leaves an existing entry alone and returns false in second, which is how a gauge
        // placed twice shows.
        EXPECT_TRUE(placed.emplace(match[2].str(), std::make_pair(std::stoi(match[5]), std::stoi(match[6]))).second)
            << match[2].str() << " is placed twice";
      } else if (line.rfind("ident=", 0) == 0) {
        // The lines are only counted, not matched to their windows. The sections [Window Titles]
        // and [Window00] stay out of the window count.
        ++idents;
      } else if (line.rfind("[Window", 0) == 0 && line != "[Window Titles]" && line != "[Window00]") {
        ++windows;
      }
    }
    EXPECT_EQ(idents, windows) << "a window without its ident";
    for (std::size_t i = 0; i < std::size(linkage->gauges) && linkage->gauges[i]; ++i) {
      const gauge::GaugeHeader* header = linkage->gauges[i];
      const std::string name = header->gauge_name;
      const gauge::PixPoint size = gauge::backgroundSize(*header);
      ASSERT_EQ(placed.count(name), 1u) << name << " is in no window";
      // The ASSERT above matters here: operator[] would add an entry of size 0 by 0 for a name
      // that is not in the map.
      EXPECT_EQ(placed[name], std::make_pair(size.x, size.y)) << name;
      placed.erase(name);
    }
    // The message is evaluated only when the expectation fails, so begin() is not read from an
    // empty map.
    EXPECT_TRUE(placed.empty()) << "placed but not in the module: " << placed.begin()->first;
  }
}

TEST(ReleaseFiles, CrewsimNamesTheProjectsVersion) {
  // The literals around CREW_VERSION join at compile time. The match is exact, down to the single
  // newline at the end.
  EXPECT_EQ(outputOf("'" + std::string(CREWSIM_EXE) + "' --version"), "crewsim " CREW_VERSION "\n");
}

}  // namespace
