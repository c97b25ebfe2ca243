// Scenario tests' view of crewsim: crewsim run as its own process on a
// scenario file in a scratch folder, and its JSON Lines transcript read back
// as flat events (every value kept as the text it was written with).
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace transcript {

namespace fs = std::filesystem;

// One transcript line: "t", "ev" and the event's own fields. Strings are
// unescaped; numbers, booleans and arrays ("[10,0,300,25]") stay as written.
using Event = std::map<std::string, std::string>;

inline Event parseEvent(const std::string& line) {
  Event event;
  std::size_t i = 1;
  auto readString = [&] {
    std::string text;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        char c = line[++i];
        if (c == 'n')
          text += '\n';
        else if (c == 'r')
          text += '\r';
        else if (c == 't')
          text += '\t';
        else if (c == 'u' && i + 4 < line.size()) {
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
    if (i < line.size() && line[i] == '"') {
      event[key] = readString();
    } else {
      bool array = i < line.size() && line[i] == '[';
      std::size_t end = line.find_first_of(array ? "]" : ",}", i);
      if (end == std::string::npos)
        end = line.size();
      else if (array)
        ++end;
      event[key] = line.substr(i, end - i);
      i = end;
    }
    if (i < line.size() && line[i] == ',') ++i;
  }
  return event;
}

inline double timeOf(const Event& event) {
  auto found = event.find("t");
  return found == event.end() ? -1.0 : std::stod(found->second);
}

// True when `event` has every field of `fields` with that value.
inline bool matches(const Event& event, const Event& fields) {
  for (const auto& [key, value] : fields) {
    auto found = event.find(key);
    if (found == event.end() || found->second != value) return false;
  }
  return true;
}

inline std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Flight {
  int status = -1;
  std::string errors;  // crewsim's stderr
  std::vector<Event> events;

  // The events that have every field of `fields` ("ev" included), in order.
  std::vector<Event> all(const Event& fields) const {
    std::vector<Event> found;
    for (const Event& event : events)
      if (matches(event, fields)) found.push_back(event);
    return found;
  }
  // The same, limited to from <= t < to.
  std::vector<Event> during(const Event& fields, double from, double to) const {
    std::vector<Event> found;
    for (const Event& event : all(fields))
      if (timeOf(event) >= from && timeOf(event) < to) found.push_back(event);
    return found;
  }
};

// The "name" of each event, in order.
inline std::vector<std::string> names(const std::vector<Event>& events) {
  std::vector<std::string> found;
  for (const Event& event : events) found.push_back(event.count("name") ? event.at("name") : "");
  return found;
}

// A folder of its own for one test, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "crewsim-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs `crewsim run SCENARIO --module MODULE [OPTIONS]` with `folder` as its
// working folder (so files the scenario writes land there) and reads the transcript.
inline Flight runCrewsim(const std::string& crewsim, const std::string& module, const fs::path& scenario,
                         const fs::path& folder, const std::string& options = "") {
  std::string stem = scenario.stem().string();
  fs::path transcriptFile = folder / (stem + ".jsonl");
  fs::path errorFile = folder / (stem + ".err");
  std::string command = "cd '" + folder.string() + "' && '" + crewsim + "' run '" + scenario.string() + "' --module '" +
                        module + "' " + options + " --transcript '" + transcriptFile.string() + "' 2>'" +
                        errorFile.string() + "' >/dev/null";
  Flight flight;
  int raw = std::system(command.c_str());
  flight.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  flight.errors = readFile(errorFile);
  std::istringstream lines(readFile(transcriptFile));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) flight.events.push_back(parseEvent(line));
  return flight;
}

}  // namespace transcript
