// crewsim: plays the simulator and the aircraft for a crew module, flying a
// scenario and writing what the crew does as a transcript.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "crewsim/cue_list.h"
#include "crewsim/fields.h"
#include "crewsim/flight.h"
#include "crewsim/os_support.h"
#include "crewsim/panel_config.h"
#include "crewsim/report.h"
#include "crewsim/scenario.h"
#include "crewsim/transcript.h"

namespace {

namespace fs = std::filesystem;
using namespace crewsim;

constexpr const char* kUsage =
    "usage: crewsim run SCENARIO [--transcript FILE.jsonl] [--text[=all]] [--realtime [--speed X]] [--module FILE]\n"
    "                            [--root FOLDER] [--appdata FOLDER] [--laps N]\n"
    "                            [--audio FILE.wav [--sounds FOLDER]] [--subtitles FILE.srt] [--report-events]\n"
    "                            [--hear-crew DB]\n"
    "       crewsim report FLIGHT.jsonl [--audio FLIGHT.wav] -o FLIGHT.html\n"
    "       crewsim fields\n"
    "       crewsim cues [--json]\n"
    "       crewsim panel MODULE\n"
    "       crewsim --version\n";

// The options of `run` as typed. An empty string means the option was not given; main() then fills
// in a default or leaves the matching flight option empty.
struct Arguments {
  std::string scenario, transcript, module, root, appData, audio, sounds, subtitles;
  bool text = false, realtime = false, reportEvents = false;
  ReadableDetail textDetail = ReadableDetail::People;
  double speed = 1.0;
  int laps = 1;
  std::optional<double> hearCrewDb;
};

// A number within [low, high], all of `text`.
template <typename Number>
bool numberIn(const std::string& text, Number low, Number high, Number& result) {
  std::istringstream in(text);
  Number value{};
  // The end of the text is reached only when the number used all of it: for the whole number of
  // --laps, "12" passes, while "12x" and "1.5" stop early and are refused. `result` keeps its old
  // value on failure.
  if (!(in >> value) || !in.eof() || value < low || value > high) return false;
  result = value;
  return true;
}

// Fills `args` from the words after `run SCENARIO`; false for an unknown option, a missing value
// or a number out of range, and main() then prints the usage. A repeated option overwrites the
// earlier value.
bool parseArguments(int argc, char** argv, Arguments& args) {
  if (argc < 3 || std::strcmp(argv[1], "run") != 0) return false;
  args.scenario = argv[2];
  for (int i = 3; i < argc; ++i) {
    std::string option = argv[i];
    // Takes the next word as the option's value and moves `i` past it, so the loop does not read
    // that word as an option; false when the option is the last word.
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (option == "--text" || option == "--text=all") {
      args.text = true;
      // The detail is only ever raised: a plain --text after --text=all keeps All.
      if (option == "--text=all") args.textDetail = ReadableDetail::All;
    } else if (option == "--report-events")
      args.reportEvents = true;
    else if (option == "--realtime")
      args.realtime = true;
    else if (option == "--transcript") {
      if (!value(args.transcript)) return false;
    } else if (option == "--module") {
      if (!value(args.module)) return false;
    } else if (option == "--root") {
      if (!value(args.root)) return false;
    } else if (option == "--appdata") {
      if (!value(args.appData)) return false;
    } else if (option == "--audio") {
      if (!value(args.audio)) return false;
    } else if (option == "--sounds") {
      if (!value(args.sounds)) return false;
    } else if (option == "--subtitles") {
      if (!value(args.subtitles)) return false;
    } else if (option == "--speed") {
      std::string text;
      if (!value(text) || !numberIn(text, 0.01, 1000.0, args.speed)) return false;
    } else if (option == "--hear-crew") {
      std::string text;
      // Read into a local first, because hearCrewDb must stay unset unless the option is given: 0
      // is a valid level, not a sign for "off".
      double db = 0;
      if (!value(text) || !numberIn(text, 0.0, 60.0, db)) return false;
      args.hearCrewDb = db;
    } else if (option == "--laps") {
      std::string text;
      if (!value(text) || !numberIn(text, 1, 10000, args.laps)) return false;
    } else
      return false;
  }
  // --sounds needs --audio. This is checked after the loop so that the two may come in either
  // order.
  return args.sounds.empty() || !args.audio.empty();
}

// `report FLIGHT.jsonl [--audio FLIGHT.wav] -o FLIGHT.html`.
bool parseReportArguments(int argc, char** argv, ReportFiles& files) {
  if (argc < 3) return false;
  files.transcript = argv[2];
  // Options come in pairs of name and value. A last word without a partner ends the loop unread
  // and is caught by the count below.
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--audio")
      files.audio = argv[i + 1];
    else if (option == "-o")
      files.page = argv[i + 1];
    else
      return false;
  }
  // Program, `report` and the flight make three words and each pair adds two, so a complete line
  // has an odd count. `report F -o P --audio` has six and is refused.
  return argc % 2 == 1 && !files.page.empty();
}

// Bad arguments print the usage and a failed report prints its own message; both give the same
// exit code.
int makeReport(int argc, char** argv) {
  ReportFiles files;
  if (!parseReportArguments(argc, argv, files)) {
    std::fputs(kUsage, stderr);
    return kExitBadScenario;
  }
  std::string error;
  if (!writeReport(files, error)) {
    std::fprintf(stderr, "crewsim: %s\n", error.c_str());
    return kExitBadScenario;
  }
  return kExitRan;
}

// A module name ("orvanta") is the module of that name built beside crewsim;
// anything else is a path.
std::string modulePath(const std::string& given) {
  // Names match exactly, capitals included. With crewsim in build/crewsim, "orvanta" becomes
  // build/modules/orvanta/Orvanta plus the platform's library ending.
  static constexpr struct {
    const char* name;
    const char* file;
  } kModules[] = {{"orvanta", "orvanta/Orvanta"}, {"orvelle", "orvelle/Orvelle"}, {"bayvo", "bayvo/Bayvo"}};
  for (const auto& module : kModules)
    if (given == module.name)
      return (os::executableFolder().parent_path() / "modules" / (module.file + std::string(os::kLibrarySuffix)))
          .string();
  // Resolved against the current folder now, so the path still holds if the flight changes that
  // folder.
  return fs::absolute(given).string();
}

// Prints the panel file's entries for the module `given` (a name or a path).
int printPanelConfiguration(const std::string& given) {
  const std::string path = modulePath(given);
  std::string error;
  void* library = os::openLibrary(path, error);
  // Stays null both when the library did not load and when it has no such symbol; the message
  // below tells the two apart by `library`.
  const auto* linkage = library ? static_cast<const gauge::Linkage*>(os::librarySymbol(library, "Linkage")) : nullptr;
  // The id is checked before the gauge table is read, since another library could export the same
  // symbol name with other data behind it.
  if (!linkage || linkage->module_id != gauge::kLinkageModuleId) {
    std::fprintf(stderr, "crewsim: %s\n", library ? (path + " is no gauge module (no Linkage)").c_str() : error.c_str());
    return kExitNoModule;
  }
  // The file name without folder or ending, so "Orvanta.so" is written as "Orvanta", the name the
  // panel file loads the module by.
  std::fputs(panelConfiguration(*linkage, fs::path(path).stem().string()).c_str(), stdout);
  return kExitRan;
}

}  // namespace

int main(int argc, char** argv) {
  // The other commands are matched first, because parseArguments() accepts only `run`. One with a
  // wrong count of words, such as `panel` alone, falls through to it and ends in the usage text.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("crewsim " CREW_VERSION);
    return kExitRan;
  }
  // Taken with any count of words, as makeReport() checks them and prints the usage itself.
  if (argc >= 2 && std::strcmp(argv[1], "report") == 0) return makeReport(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "panel") == 0) return printPanelConfiguration(argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "fields") == 0) {
    std::fputs(fieldList().c_str(), stdout);
    return kExitRan;
  }
  if (argc >= 2 && argc <= 3 && std::strcmp(argv[1], "cues") == 0) {
    bool json = argc == 3 && std::strcmp(argv[2], "--json") == 0;
    if (argc == 3 && !json) {
      std::fputs(kUsage, stderr);
      return kExitBadScenario;
    }
    std::fputs((json ? cueJson() : cueTable()).c_str(), stdout);
    return kExitRan;
  }
  Arguments args;
  if (!parseArguments(argc, argv, args)) {
    std::fputs(kUsage, stderr);
    return kExitBadScenario;
  }

  // Binary, so the parser gets the file's bytes unchanged on Windows too, carriage returns
  // included.
  std::ifstream file(args.scenario, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "crewsim: cannot read %s\n", args.scenario.c_str());
    return kExitBadScenario;
  }
  std::ostringstream text;
  text << file.rdbuf();
  ScenarioError error;
  std::optional<Scenario> scenario = parseScenario(args.scenario, text.str(), error);
  if (!scenario) {
    std::fprintf(stderr, "crewsim: %s:%d: %s\n", args.scenario.c_str(), error.line, error.message.c_str());
    return kExitBadScenario;
  }
  // The command line wins over the scenario's own `module` line.
  std::string module = args.module.empty() ? scenario->module : args.module;
  if (module.empty()) {
    std::fprintf(stderr, "crewsim: %s: no `module` line and no --module\n", args.scenario.c_str());
    return kExitBadScenario;
  }
  // Files the scenario names are taken from where crewsim was started.
  for (Action& action : scenario->actions)
    if (action.kind == Action::Kind::Snapshot) action.text = fs::absolute(action.text).string();

  FlightOptions options;
  options.modulePath = modulePath(module);
  // Without --root the simulator's folder is "root" beside the crewsim executable, wherever
  // crewsim was started.
  options.rootFolder = fs::absolute(args.root.empty() ? os::executableFolder() / "root" : fs::path(args.root)).string();
  if (!args.appData.empty()) options.appDataFolder = fs::absolute(args.appData).string();
  options.realtime = args.realtime;
  options.speed = args.speed;
  options.laps = args.laps;
  options.reportEvents = args.reportEvents;
  options.hearCrewDb = args.hearCrewDb;
  // Optional files are made absolute only when given, so that an empty string still says the
  // option was absent.
  if (!args.audio.empty()) options.audioFile = fs::absolute(args.audio).string();
  if (!args.sounds.empty()) options.soundFolder = fs::absolute(args.sounds).string();
  if (!args.subtitles.empty()) options.subtitlesFile = fs::absolute(args.subtitles).string();

  // Declared before the transcript, so it is destroyed after it: the file stays open for as long
  // as the transcript may write. A null pointer is never passed to fclose.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> jsonFile(nullptr, &std::fclose);
  if (!args.transcript.empty()) {
    jsonFile.reset(std::fopen(args.transcript.c_str(), "wb"));
    if (!jsonFile) {
      std::fprintf(stderr, "crewsim: cannot write %s\n", args.transcript.c_str());
      return kExitBadScenario;
    }
  }
  // JSON goes to the --transcript file if there is one. Otherwise it goes to standard output,
  // unless --text already writes there; with --text alone no JSON is written, so the two forms
  // never mix.
  std::FILE* jsonSink = jsonFile ? jsonFile.get() : (args.text ? nullptr : stdout);
  Transcript transcript(jsonSink, args.text ? stdout : nullptr, args.textDetail);
  // The flight's result is the exit code of the process.
  return flyScenario(*scenario, options, transcript);
}
