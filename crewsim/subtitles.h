// The crew's lines as SubRip subtitles: each cue the stand-in engine plays,
// from its start to its end, as "Speaker: words". Lines of one speaker that
// follow one another without a gap (digits read out) share one subtitle.
// Effects have none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crewsim/transcript.h"

namespace crewsim {

class Subtitles {
 public:
  // Takes the engine's `audio` start and end events; ignores every other event.
  void add(const Event& event);
  // The SubRip text of every line ended so far.
  std::string text() const;

 private:
  struct Line {
    uint64_t startMs, endMs;
    std::string speaker, stream, words;
  };
  struct Playing {
    uint64_t startMs;
    std::string stream, name;
  };
  std::vector<Playing> playing_;
  std::vector<Line> lines_;
};

}  // namespace crewsim
