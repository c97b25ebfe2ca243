// The cue manifest as `crewsim cues` prints it: a table (Markdown) and JSON,
// generated from the crew's source when crewsim is built.
#pragma once

namespace crewsim {

extern const char* const kCueTable;
extern const char* const kCueJson;

}  // namespace crewsim
