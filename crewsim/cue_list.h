// `crewsim cues`: the cue catalogue as a Markdown table (docs/cues.md) and as
// JSON (docs/cues.json), each cue with its speaker, stream, full names and words.
#pragma once

#include <string>

namespace crewsim {

std::string cueTable();
std::string cueJson();

}  // namespace crewsim
