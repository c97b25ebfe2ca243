// The readable cockpit transcript: each crew line with its speaker and words
// when the stand-in engine starts to play it, a read-out (a list of digit cues
// with the words around them) as one line, aircraft commands and key events by
// the names the crew's code gives them, panel texts when their words change.
// Lamps and needles only in full detail.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "crewsim/transcript.h"

namespace crewsim {

struct ReadableLine {
  uint64_t atMs;
  std::string who;  // the speaker, "Aircraft", "Host", a panel ...
  std::string detail;
};
// "  745.000  Captain        are you ready for the departure brief\n"
std::string formatLine(const ReadableLine& line);

class ReadableTranscript {
 public:
  explicit ReadableTranscript(ReadableDetail detail) : detail_(detail) {}
  // The line `event` adds, if it adds one.
  std::optional<ReadableLine> lineFor(const Event& event);

 private:
  struct ListedCue {
    std::string name;
    bool continuesLine;  // heard as part of the line before it
  };
  struct StreamList {
    uint64_t listedAtMs = 0;
    std::deque<ListedCue> cues;
  };
  void addListed(const Event& cue);
  // The words heard from this start on, empty when they were shown already.
  std::string heardWords(std::string_view stream, std::string_view name);
  bool textChanged(const Event& text);

  ReadableDetail detail_;
  std::map<std::string, StreamList, std::less<>> lists_;  // by stream
  std::map<std::string, std::string> shownTexts_;         // panel field -> text
};

}  // namespace crewsim
