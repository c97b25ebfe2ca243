// The cue manifest: every cue name the crew modules can queue or play, read
// from the crew's own source (the tables and calls that name cues), with the
// speaker, the stream, where the cue is used and the words it stands for.
// Names built at run time are enumerated by the rules that build them: the
// accent and ground-region prefixes, digits read out one by one, and the
// first officer's spoken-value read-backs.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cues {

enum class Speaker { FirstOfficer, Captain, GroundCrew, CabinCrew, Effect };
// How the name's front is formed: the crew's accent ("us", "uk", "eu", "de" or
// none before an accent is chosen), the ground region ("us", "uk", "eu"), or
// nothing (effects).
enum class Front { Accent, Region, Fixed };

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

// Every full name of the entry ("us_fo_okay", "uk_fo_okay", ..., "_fo_okay").
std::vector<std::string> namesOf(const Entry& entry);
std::string_view speakerName(Speaker speaker);

std::string markdown(const Manifest& manifest);
std::string json(const Manifest& manifest);

}  // namespace cues
