// The report page's data, read from the transcript: everything the page draws,
// in the transcript's words, so the page's script only lays it out.
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "audio/cue_words.h"
#include "crewsim/readable.h"
#include "crewsim/report_parts.h"

namespace crewsim {
namespace {

using nlohmann::json;

double secondsOf(uint64_t ms) { return static_cast<double>(ms) / 1000.0; }

// The transcript event a JSON object was written from.
Event eventFrom(const json& object) {
  // Rounds instead of truncating: 1.005 * 1000 comes out just below 1005 in a double and would
  // otherwise lose a millisecond.
  Event event(static_cast<uint64_t>(std::llround(object.value("t", 0.0) * 1000.0)), object.value("ev", ""));
  for (const auto& [key, value] : object.items()) {
    if (key == "t" || key == "ev") continue;
    // The order matters, as is_number() also holds for integers, which must reach integer() first.
    // Four-element arrays become boxes; nulls, objects and other arrays are dropped.
    if (value.is_string())
      event.text(key, value.get<std::string>());
    else if (value.is_boolean())
      event.boolean(key, value.get<bool>());
    else if (value.is_number_integer())
      event.integer(key, value.get<long long>());
    else if (value.is_number())
      event.real(key, value.get<double>());
    else if (value.is_array() && value.size() == 4)
      event.box(key, value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>());
  }
  return event;
}

// The picture a snapshot wrote, empty when it is gone.
std::string pngDataUrl(const std::string& file) {
  // A relative name is looked up from the working folder of the report run.
  std::ifstream png(file, std::ios::binary);
  if (!png) return {};
  std::ostringstream bytes;
  bytes << png.rdbuf();
  return "data:image/png;base64," + base64(bytes.str());
}

// A crew phase starts when the main panel's title shows another checklist.
std::string phaseOf(const Event& text) {
  // Trailing asterisks are stripped before the comparison, so "BEFORE START CHECKLIST*" and
  // "BEFORE START CHECKLIST" give the same phase. Text from another panel, or a title with another
  // ending, gives an empty string, meaning no phase.
  if (text.field("panel") != "Pelkin_MainPanel") return {};
  std::string title(text.field("text"));
  while (!title.empty() && title.back() == '*') title.pop_back();
  return title.ends_with(" CHECKLIST") ? title : std::string();
}

// Collects the page's lists in one JSON object. Events go through add() in transcript order, since
// cue pairing and phase changes depend on what came before; text() then completes and serialises
// the object.
class PageData {
 public:
  void add(const Event& event) {
    end_ = std::max(end_, secondsOf(event.atMs()));
    const std::string& ev = event.ev();
    double t = secondsOf(event.atMs());
    // The readable line serves twice: as a transcript entry, and as the wording of a command
    // below. A command event without one is left out of the commands.
    std::optional<ReadableLine> line = readable_.lineFor(event);
    if (line) data_["transcript"].push_back({{"t", t}, {"who", line->who}, {"text", line->detail}});
    if (ev == "audio") {
      addHeard(event, t);
    } else if (ev == "aircraft") {
      // A bare array by position: time, speed, altitude, flaps. The other lists hold objects with
      // named members.
      data_["aircraft"].push_back({t, std::stol(std::string(event.field("ias"))),
                                   std::stol(std::string(event.field("altitude"))),
                                   std::stol(std::string(event.field("flaps")))});
    } else if ((ev == "sdk" || ev == "sdkmsg" || ev == "key") && line) {
      data_["commands"].push_back({{"t", t}, {"kind", ev}, {"text", line->detail}});
    } else if (ev == "window") {
      data_["windows"].push_back({{"t", t}, {"id", event.field("id")}, {"visible", event.field("visible") == "true"}});
    } else if (ev == "snapshot") {
      std::string file(event.field("file"));
      data_["snapshots"].push_back(
          {{"t", t}, {"gauge", event.field("gauge")}, {"file", file}, {"image", pngDataUrl(file)}});
    } else if (ev == "text") {
      std::string phase = phaseOf(event);
      // Only a change counts, so a title drawn again adds nothing, while a return to an earlier
      // checklist starts a new phase.
      if (!phase.empty() && phase != currentPhase_) {
        data_["phases"].push_back({{"t", t}, {"name", phase}});
        currentPhase_ = phase;
      }
    }
  }

  std::string text() {
    data_["end"] = end_;
    // A list comes into being with its first entry, so those without entries are added here as
    // empty arrays and the page finds every list present.
    for (const char* list : {"transcript", "aircraft", "commands", "windows", "snapshots", "phases", "cues"})
      if (!data_.contains(list)) data_[list] = json::array();
    return data_.dump();
  }

 private:
  // Each cue heard is a marker from its start to its end.
  void addHeard(const Event& event, double t) {
    // The stream is part of the key, so the same cue on two streams is paired separately.
    std::string key = std::string(event.field("stream")) + " " + std::string(event.field("name"));
    if (event.field("phase") == "start") {
      std::string_view name = event.field("name");
      std::string words = saysNothing(name) ? std::string(name) : audio::cueWords(name);
      // Notes the index the new cue is about to get, so this must precede the push_back. An index
      // stays valid while the array grows; a reference would not.
      playing_[key].push_back(data_["cues"].size());
      data_["cues"].push_back({{"t", t},
                               {"end", t},
                               {"name", name},
                               {"stream", event.field("stream")},
                               {"speaker", speakerOf(name, event.field("stream"))},
                               {"words", words}});
    } else if (event.field("phase") == "end") {
      // Ends are matched to starts first in, first out: if a cue starts at 10 and 12 and ends at
      // 13 and 15, the markers run 10 to 13 and 12 to 15. An end without a start is ignored, and a
      // start without an end keeps zero length.
      std::vector<std::size_t>& started = playing_[key];
      if (started.empty()) return;
      data_["cues"][started.front()]["end"] = t;
      started.erase(started.begin());
    }
  }

  json data_ = json::object();
  ReadableTranscript readable_{ReadableDetail::People};
  std::map<std::string, std::vector<std::size_t>> playing_;  // stream and cue -> cues started, not ended
  std::string currentPhase_;
  double end_ = 0.0;
};

}  // namespace

// Stops at the first bad line and sets `data` only on success. Empty lines are skipped but still
// counted, so the number in the error fits the file.
bool reportData(std::istream& jsonLines, std::string& data, std::string& error) {
  PageData page;
  int number = 0;
  for (std::string line; std::getline(jsonLines, line);) {
    ++number;
    if (line.empty()) continue;
    // With exceptions off, a syntax error yields a discarded value, which is no object either, so
    // one test covers both cases.
    json object = json::parse(line, nullptr, false);
    if (!object.is_object()) {
      error = "line " + std::to_string(number) + " is no JSON object";
      return false;
    }
    page.add(eventFrom(object));
  }
  data = page.text();
  return true;
}

}  // namespace crewsim
