/*
 * Pairs the start and end events of audio cues into timed lines and renders them as SubRip. A cue
 * waits in playing_ until an end with the same stream and name arrives; an end without a start is
 * ignored. Lines are stored in the order they ended, so text() sorts a copy by start.
 */
#include "crewsim/subtitles.h"

#include <algorithm>
#include <cstdio>

#include "audio/cue_words.h"

namespace crewsim {
namespace {

constexpr std::size_t kLongestLine = 80;

std::string timeText(uint64_t ms) {
  // 3723004 ms gives "01:02:03,004".
  char text[32];
  std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu,%03llu", static_cast<unsigned long long>(ms / 3600000),
                static_cast<unsigned long long>(ms / 60000 % 60), static_cast<unsigned long long>(ms / 1000 % 60),
                static_cast<unsigned long long>(ms % 1000));
  return text;
}

}  // namespace

void Subtitles::add(const Event& event) {
  if (event.ev() != "audio") return;
  std::string_view phase = event.field("phase");
  std::string stream(event.field("stream"));
  std::string name(event.field("name"));
  if (phase == "start") {
    playing_.push_back({event.atMs(), stream, name});
    return;
  }
  if (phase != "end") return;
  // The earliest matching start is taken, so overlapping plays of one cue are paired first in,
  // first out.
  for (auto it = playing_.begin(); it != playing_.end(); ++it) {
    if (it->stream != stream || it->name != name) continue;
    Line line{it->startMs, event.atMs(), std::string(speakerOf(name, stream)), stream, audio::cueWords(name)};
    playing_.erase(it);
    if (line.speaker == "Effects" || saysNothing(name) || line.words.empty()) return;
    if (!lines_.empty()) {
      Line& last = lines_.back();
      // The sum leaves out the joining space, hence the strict comparison: 40 and 39 characters
      // join to exactly 80, 40 and 40 stay apart.
      if (last.speaker == line.speaker && last.stream == line.stream && last.endMs == line.startMs &&
          last.words.size() + line.words.size() < kLongestLine) {
        last.words += " " + line.words;
        last.endMs = line.endMs;
        return;
      }
    }
    lines_.push_back(std::move(line));
    return;
  }
}

std::string Subtitles::text() const {
  std::vector<Line> byStart = lines_;
  std::stable_sort(byStart.begin(), byStart.end(), [](const Line& a, const Line& b) { return a.startMs < b.startMs; });
  std::string text;
  int index = 0;
  for (const Line& line : byStart)
    text += std::to_string(++index) + "\n" + timeText(line.startMs) + " --> " + timeText(line.endMs) + "\n" +
            line.speaker + ": " + line.words + "\n\n";
  return text;
}

}  // namespace crewsim
