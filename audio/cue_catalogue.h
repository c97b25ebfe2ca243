// The cue catalogue: every cue the crew can queue or play, declared once with
// who says it, the stream it plays on and how its full name is formed (the
// rows are audio/catalogue/*.inc; the crew writes the names as
// audio/cue_names.h declares them). The words a cue stands for come from its
// name (audio/cue_words.h). `crewsim
// cues` and docs/cues.md list the catalogue; crewsim's transcript and
// subtitles and the stand-in engine's voices take the speaker from it. Free of
// crew state.
#pragma once

#include <span>
#include <vector>
#include <string>
#include <string_view>

namespace audio {

enum class Stream { Crew, Effects, Cabin };

enum class Speaker { FirstOfficer, Captain, GroundCrew, CabinCrew, Effect };

// How the full name is formed: the crew's accent ("us", "uk", "eu", "de", or
// none before an accent is chosen) before the suffix, the ground region
// ("us", "eu", "uk"), or the suffix alone (effects). audio/cue_prefixes.h
// defines the prefixes.
enum class Front { Accent, Region, Fixed };

struct CatalogueCue {
  std::string_view suffix;  // "_fo_80_knots"; for effects the whole name
  Speaker speaker;
  Front front;
  Stream stream;
};

// Every cue, by speaker (first officer, captain, ground crew, cabin crew,
// effects), each speaker's by suffix then stream.
std::span<const CatalogueCue> firstOfficerCues();
std::span<const CatalogueCue> captainCues();
std::span<const CatalogueCue> groundCues();
std::span<const CatalogueCue> cabinCues();
std::span<const CatalogueCue> effectCues();

// Calls `visit` for each cue of the catalogue, in the order above.
template <typename Visit>
void forEachCue(Visit&& visit) {
  for (auto cues : {firstOfficerCues(), captainCues(), groundCues(), cabinCues(), effectCues()})
    for (const CatalogueCue& cue : cues) visit(cue);
}

// A cue name as the code writes it ("fo_80_knots") and the name itself.
struct CodeName {
  std::string_view code;
  std::string_view name;
};
std::span<const CodeName> codeNames();

// The cue a full name stands for when played on `stream` ("us_fo_okay",
// "eu_start2", "button", or an accent prefix alone): the entry on that stream,
// else the first entry of that name on another; null for a name the catalogue
// does not hold. A name whose prefix the entry does not take is not found.
const CatalogueCue* findCue(std::string_view name, Stream stream);

// "first officer", "captain", "ground crew", "cabin crew", "effect".
std::string_view speakerName(Speaker speaker);
// "crew", "effects", "cabin".
std::string_view streamName(Stream stream);

// The prefixes a name takes before the suffix: "us", "uk", "eu", "de" and none
// for the crew's accent; "us", "eu", "uk" for the ground region; none for effects.
std::span<const std::string_view> prefixesOf(Front front);

// Every full name of the cue ("us_fo_okay", "uk_fo_okay", ..., "_fo_okay").
std::vector<std::string> namesOf(const CatalogueCue& cue);

}  // namespace audio
