/*
 * Translates between full cue names and catalogue entries. `namesOf` joins each prefix an entry
 * may take to its suffix, and `findCue` splits a name and scans the tables through `forEachCue`.
 * Both rely on `prefixesOf`, so a change to a prefix list alters which names are built and which
 * are accepted. Nothing is cached, so each lookup walks the whole catalogue.
 */
#include "audio/cue_catalogue.h"

#include <algorithm>

#include "audio/cue_prefixes.h"
#include "audio/cue_words.h"

namespace audio {
namespace {

// The accents, then none: a cue queued before an accent is chosen.
constexpr std::string_view kAccentFronts[] = {kAccentPrefixes[0], kAccentPrefixes[1], kAccentPrefixes[2],
                                              kAccentPrefixes[3], ""};
constexpr std::string_view kRegionFronts[] = {kGroundRegionPrefixes[0], kGroundRegionPrefixes[1],
                                              kGroundRegionPrefixes[2]};
constexpr std::string_view kNoPrefix[] = {""};

// Keeps a known suffix from matching under a prefix of the wrong kind, such as an accent on an
// effect.
bool takesPrefix(const CatalogueCue& cue, std::string_view prefix) {
  std::span<const std::string_view> prefixes = prefixesOf(cue.front);
  return std::find(prefixes.begin(), prefixes.end(), prefix) != prefixes.end();
}

}  // namespace

std::span<const std::string_view> prefixesOf(Front front) {
  switch (front) {
    case Front::Accent: return kAccentFronts;
    case Front::Region: return kRegionFronts;
    case Front::Fixed: return kNoPrefix;
  }
  return {};
}

std::vector<std::string> namesOf(const CatalogueCue& cue) {
  std::vector<std::string> names;
  for (std::string_view prefix : prefixesOf(cue.front)) names.push_back(std::string(prefix) + std::string(cue.suffix));
  return names;
}

const CatalogueCue* findCue(std::string_view name, Stream stream) {
  std::string_view prefix = cuePrefix(name);
  std::string_view suffix = name.substr(prefix.size());
  // The voice edition's preflight button queues the accent prefix alone.
  if (isAccentPrefix(name)) {
    // `cuePrefix` needs an underscore after the prefix, so for "us" alone it returns nothing and
    // the split is made here.
    prefix = name;
    suffix = {};
  }
  const CatalogueCue* found = nullptr;
  forEachCue([&](const CatalogueCue& cue) {
    if (cue.suffix != suffix || !takesPrefix(cue, prefix)) return;
    // The first match is kept unless a later one is on the requested stream and the kept one is
    // not.
    if (!found || (found->stream != stream && cue.stream == stream)) found = &cue;
  });
  return found;
}

std::string_view speakerName(Speaker speaker) {
  switch (speaker) {
    case Speaker::FirstOfficer: return "first officer";
    case Speaker::Captain: return "captain";
    case Speaker::GroundCrew: return "ground crew";
    case Speaker::CabinCrew: return "cabin crew";
    case Speaker::Effect: return "effect";
  }
  return {};
}

std::string_view streamName(Stream stream) {
  switch (stream) {
    case Stream::Crew: return "crew";
    case Stream::Effects: return "effects";
    case Stream::Cabin: return "cabin";
  }
  return {};
}

}  // namespace audio
