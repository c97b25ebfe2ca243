/*
 * Builds events as lists of fields, renders them as JSON and passes them to a transcript's
 * observer and outputs. Each field is formatted when added, once as JSON and once plain, so json()
 * only joins parts and field() returns text without quotes or escapes. emit() collects both output
 * forms in memory and writes them out in large pieces; flush() and the destructor write the rest.
 */
#include "crewsim/transcript.h"

#include <cinttypes>

#include "audio/cue_catalogue.h"
#include "audio/cue_prefixes.h"
#include "crewsim/readable.h"

namespace crewsim {
namespace {

std::string seconds(uint64_t ms) {
  char text[32];
  // Integer arithmetic keeps the milliseconds exact: 61005 gives "61.005".
  std::snprintf(text, sizeof text, "%" PRIu64 ".%03" PRIu64, ms / 1000, ms % 1000);
  return text;
}

std::string realText(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}


}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, formatting `c` itself would sign-extend it: 0xe9 would print as
    // ffffffe9 instead of 00e9 and overrun the escape.
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte >= 0x7f) {
          // Bytes outside ASCII are shown as the Latin-1 characters they are.
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          out += escape;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
  return out;
}

Event& Event::text(std::string_view key, std::string_view value) {
  fields_.push_back({std::string(key), jsonString(value), std::string(value)});
  return *this;
}

Event& Event::integer(std::string_view key, long long value) {
  std::string text = std::to_string(value);
  fields_.push_back({std::string(key), text, text});
  return *this;
}

Event& Event::real(std::string_view key, double value) {
  std::string text = realText(value);
  fields_.push_back({std::string(key), text, text});
  return *this;
}

Event& Event::boolean(std::string_view key, bool value) {
  fields_.push_back({std::string(key), value ? "true" : "false", value ? "true" : "false"});
  return *this;
}

Event& Event::box(std::string_view key, int x, int y, int w, int h) {
  std::string plain = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h);
  fields_.push_back({std::string(key), "[" + plain + "]", plain});
  return *this;
}

// The view points into this event, so it must not outlive it. If a key was added twice, the first
// value is returned here, while json() writes both.
std::string_view Event::field(std::string_view key) const {
  for (const Field& f : fields_)
    if (f.key == key) return f.plain;
  return {};
}

std::string Event::json() const {
  std::string line = "{\"t\":" + seconds(atMs_) + ",\"ev\":" + jsonString(ev_);
  for (const Field& f : fields_) {
    line += ",";
    line += jsonString(f.key);
    line += ":";
    line += f.json;
  }
  line += "}\n";
  return line;
}

std::string_view speakerOf(std::string_view cue, std::string_view stream) {
  // Any stream name other than these two, an empty one included, counts as the crew's.
  audio::Stream on = stream == "cabin" ? audio::Stream::Cabin
                     : stream == "effects" ? audio::Stream::Effects
                                           : audio::Stream::Crew;
  const audio::CatalogueCue* entry = audio::findCue(cue, on);
  if (!entry) return on == audio::Stream::Effects ? "Effects" : "Crew";
  switch (entry->speaker) {
    case audio::Speaker::FirstOfficer: return "First officer";
    case audio::Speaker::Captain: return "Captain";
    case audio::Speaker::GroundCrew: return "Ground";
    case audio::Speaker::CabinCrew: return "Cabin";
    case audio::Speaker::Effect: return "Effects";
  }
  return "Crew";
}

bool saysNothing(std::string_view cue) { return audio::isAccentPrefix(cue); }

Transcript::Transcript(std::FILE* jsonLines, std::FILE* readable, ReadableDetail detail)
    : jsonLines_(jsonLines), readable_(readable), readableForm_(std::make_unique<ReadableTranscript>(detail)) {}

// The files must still be open here, as the remaining text is written now; closing them is left to
// their owner.
Transcript::~Transcript() { flush(); }

void Transcript::emit(const Event& event) {
  // The mutex is not recursive, so an observer must not call emit() or flush() on this transcript:
  // it would wait for a lock its own thread holds.
  std::lock_guard<std::mutex> guard(lock_);
  if (observer_) observer_(event);
  if (jsonLines_) jsonBuffer_ += event.json();
  if (readable_)
    if (std::optional<ReadableLine> line = readableForm_->lineFor(event)) readableBuffer_ += formatLine(*line);
  // Either buffer passing the limit writes out both, so the two files advance to the same event.
  // The buffer of a null output stays empty.
  if (jsonBuffer_.size() > kFlushBytes || readableBuffer_.size() > kFlushBytes) {
    if (jsonLines_) std::fwrite(jsonBuffer_.data(), 1, jsonBuffer_.size(), jsonLines_);
    if (readable_) std::fwrite(readableBuffer_.data(), 1, readableBuffer_.size(), readable_);
    jsonBuffer_.clear();
    readableBuffer_.clear();
  }
}

// Unlike the writes in emit(), this also empties the stdio buffers, so the text reaches the system
// before it returns.
void Transcript::flush() {
  std::lock_guard<std::mutex> guard(lock_);
  if (jsonLines_) {
    std::fwrite(jsonBuffer_.data(), 1, jsonBuffer_.size(), jsonLines_);
    std::fflush(jsonLines_);
  }
  if (readable_) {
    std::fwrite(readableBuffer_.data(), 1, readableBuffer_.size(), readable_);
    std::fflush(readable_);
  }
  jsonBuffer_.clear();
  readableBuffer_.clear();
}

}  // namespace crewsim
