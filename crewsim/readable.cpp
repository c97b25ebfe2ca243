/*
 * Turns crewsim events into lines a person can read. lineFor takes one event at a time and keeps
 * state between them: addListed stores cue lists without giving a line, and when a cue starts to
 * play, heardWords looks it up there and joins on the read-out that follows it. Panel texts are
 * compared with the last ones seen. Events must therefore arrive in the order they happened.
 * formatLine makes the final text.
 */
#include "crewsim/readable.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>

#include "audio/cue_words.h"
#include "crewsim/command_names.h"

namespace crewsim {
namespace {

// Line breaks in the detail become spaces, so one event stays one printed line.
std::optional<ReadableLine> line(uint64_t atMs, std::string_view who, std::string detail) {
  std::replace_if(
      detail.begin(), detail.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return ReadableLine{atMs, std::string(who), std::move(detail)};
}

// A cue that reads out one digit, or the point or decimal of a number, with or
// without its speaker's part ("us_fo_7", "us_7").
bool readsOutDigit(std::string_view name) {
  std::string_view suffix = audio::cueSuffix(name);
  std::size_t last = suffix.rfind('_');
  if (last == std::string_view::npos || std::count(suffix.begin(), suffix.end(), '_') > 2) return false;
  std::string_view word = suffix.substr(last + 1);
  if (word == "point" || word == "decimal") return true;
  // all_of is true of an empty range, so a name that ends in an underscore needs the test for an
  // empty word.
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(uint8_t(c)); });
}

std::string named(std::string_view name, std::string_view kind, std::string_view id) {
  if (name.empty()) return std::string(kind) + " " + std::string(id);
  return std::string(name) + " (" + std::string(kind) + " " + std::string(id) + ")";
}

// A param of "0" is left out. Id 12 with param 3 gives "key event 12 (3)" when the id has no name;
// otherwise the name comes first, followed by "3 (key event 12)".
std::string keyEventText(const Event& event) {
  std::string id(event.field("id")), param(event.field("param"));
  std::string_view name = keyEventName(std::stoll(id));
  if (name.empty()) return "key event " + id + (param != "0" ? " (" + param + ")" : "");
  return std::string(name) + (param != "0" ? " " + param : "") + " (key event " + id + ")";
}

}  // namespace

std::string formatLine(const ReadableLine& line) {
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "%5" PRIu64 ".%03" PRIu64 "  %-14s ", line.atMs / 1000, line.atMs % 1000,
                line.who.c_str());
  return prefix + line.detail + "\n";
}

void ReadableTranscript::addListed(const Event& cue) {
  StreamList& list = lists_[std::string(cue.field("stream"))];
  std::string name(cue.field("name"));
  // Cues listed in the same millisecond count as one list, unless the earlier ones have all been
  // taken off by heardWords.
  bool sameList = list.listedAtMs == cue.atMs() && !list.cues.empty();
  bool continues = false;
  if (sameList) {
    const std::string& before = list.cues.back().name;
    std::string_view stream = cue.field("stream");
    // A cue joins the one before it when the speaker is the same and either of the two reads out a
    // digit. Words, digits and the words after them so chain together, while two plain phrases
    // stay apart.
    continues = speakerOf(before, stream) == speakerOf(name, stream) && (readsOutDigit(before) || readsOutDigit(name));
  }
  list.listedAtMs = cue.atMs();
  list.cues.push_back({std::move(name), continues});
}

std::string ReadableTranscript::heardWords(std::string_view stream, std::string_view name) {
  auto list = lists_.find(stream);
  if (list != lists_.end()) {
    std::deque<ListedCue>& cues = list->second.cues;
    auto heard = std::find_if(cues.begin(), cues.end(), [&](const ListedCue& cue) { return cue.name == name; });
    if (heard != cues.end()) {
      // Read before the erase below, which invalidates `heard`.
      bool shownAlready = heard->continuesLine;
      std::string words = audio::cueWords(name);
      // For a plain cue followed by 2 and 7, its start returns the words of all three; the starts
      // of 2 and 7 then return nothing.
      for (auto next = heard + 1; next != cues.end() && next->continuesLine; ++next) {
        words += ' ';
        words += audio::cueWords(next->name);
      }
      // Drops the started cue and those passed over before it. The followers stay, so their own
      // starts are still found here and known as shown.
      cues.erase(cues.begin(), heard + 1);
      if (shownAlready) return {};
      return words;
    }
  }
  return saysNothing(name) ? std::string() : audio::cueWords(name);
}

// People read a panel field when its words change, not at every step of a fade.
bool ReadableTranscript::textChanged(const Event& event) {
  std::string field = std::string(event.field("panel")) + " " + std::string(event.field("field"));
  std::string text(event.field("text"));
  // A text drawn fully transparent (crew off, fade not begun) is not seen.
  if ((std::stoul(std::string(event.field("argb"))) >> 24) == 0) text.clear();
  std::string& shown = shownTexts_[field];
  if (shown == text) return false;
  shown = text;
  // A blank is remembered but gives no line, so the same words coming back later are shown again.
  return text.find_first_not_of(' ') != std::string::npos;
}

std::optional<ReadableLine> ReadableTranscript::lineFor(const Event& event) {
  const std::string& ev = event.ev();
  uint64_t at = event.atMs();
  auto field = [&](std::string_view key) { return std::string(event.field(key)); };
  // Lists only prepare for the audio events; a cue that starts without having been listed gets
  // just its own words.
  if (ev == "cue") {
    if (event.field("op") == "list") addListed(event);
    return std::nullopt;
  }
  // The aircraft's values each second are for the report's charts.
  if (ev == "aircraft") return std::nullopt;
  if (ev == "audio") {
    if (event.field("phase") != "start") return std::nullopt;
    std::string_view stream = event.field("stream");
    std::string_view name = event.field("name");
    std::string_view who = speakerOf(name, stream);
    // Effects are shown by cue name and bypass heardWords, so they take nothing off the list.
    if (who == "Effects") return line(at, who, std::string(name));
    std::string words = heardWords(stream, name);
    // Empty for a cue already read out with an earlier one, and for one that says nothing.
    if (words.empty()) return std::nullopt;
    return line(at, who, words);
  }
  if (ev == "window")
    return line(at, "Host", "window " + field("id") + (field("visible") == "true" ? " opens" : " closes"));
  if (ev == "key") return line(at, "Crew", keyEventText(event));
  if (ev == "sdk") return line(at, "Aircraft", named(commandName(std::stoll(field("id"))), "command", field("id")));
  if (ev == "sdkmsg") return line(at, "Aircraft", "message " + field("id") + " value " + field("value"));
  if (ev == "text") {
    // The call also stores the text for the next comparison, so it must see every text event.
    if (!textChanged(event)) return std::nullopt;
    return line(at, field("panel"), "shows \"" + field("text") + "\"");
  }
  if (ev == "element") {
    if (detail_ != ReadableDetail::All) return std::nullopt;
    return line(at, field("gauge"), field("element") + " = " + field("value"));
  }
  if (ev == "msgbox") return line(at, "Message box", field("caption") + ": " + field("text"));
  if (ev == "phrase") return line(at, "Captain", "says \"" + field("text") + "\"");
  if (ev == "log") return line(at, field("file"), field("line"));
  if (ev == "screen") return line(at, "Screen", field("text"));
  if (ev == "lvar") return line(at, "crewsim", "L:" + field("name") + " = " + field("value"));
  if (ev == "settings") return line(at, "crewsim", "settings saved to " + field("path"));
  if (ev == "snapshot") return line(at, field("gauge"), "snapshot " + field("file"));
  // Any other kind shows its own name and whichever of these fields it has, in this order.
  std::string detail = ev;
  for (const char* key : {"file", "path", "window", "text", "name"})
    if (!event.field(key).empty()) {
      detail += ' ';
      detail += event.field(key);
    }
  return line(at, "crewsim", detail);
}

}  // namespace crewsim
