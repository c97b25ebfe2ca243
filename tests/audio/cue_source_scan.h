// The cue names the crew's source holds, read from the tables and calls that
// name cues, with the speaker and stream the call gives them and where each is
// used; the check that the cue catalogue holds every one of them and nothing
// else. Names built at run time are enumerated by the rules that build them:
// digits read out one by one and the first officer's spoken-value read-backs.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/cue_catalogue.h"

namespace source_scan {

using audio::Front;
using audio::Speaker;

struct Entry {
  std::string suffix;
  Speaker speaker = Speaker::CabinCrew;
  Front front = Front::Accent;
  std::string stream;  // "crew", "effects" or "cabin"
  std::string words;
  std::set<std::string> uses;  // "checklist line 20 (crew/checklists/checklist_lines.cpp)"
};

struct Manifest {
  std::vector<Entry> entries;  // by suffix, then stream
};

// One source file's cue names; `path` is relative to the source tree.
void scanSource(std::string_view path, std::string_view text, Manifest& manifest);
// Every crew source file below `root` (crew, voice, panels, audio, frame, modules).
Manifest scanTree(const std::filesystem::path& root);

}  // namespace source_scan
