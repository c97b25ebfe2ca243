// The catalogue's tables, one per speaker, made from the rows that also
// declare the cue names.
#include "audio/catalogue/catalogue_rows.h"
#include "audio/cue_names.h"

namespace audio {
namespace {

// Macro arguments are substituted into the qualified names, so a row's speaker picks the helper in
// `rows` and its stream picks the `Stream` value. The row's text is left out here because
// `cues::name` already holds it.
#define CREW_CUE(name, speaker, text, stream) rows::speaker(cues::name, Stream::stream),
// A second entry for a name that a `CREW_CUE` row declares, so the row carries no text of its own.
#define CREW_CUE_AGAIN(name, speaker, stream) rows::speaker(cues::name, Stream::stream),
constexpr CatalogueCue kFirstOfficerCues[] = {
#include "audio/catalogue/first_officer_cues.inc"
};
constexpr CatalogueCue kCaptainCues[] = {
#include "audio/catalogue/captain_cues.inc"
};
constexpr CatalogueCue kGroundCues[] = {
#include "audio/catalogue/ground_cues.inc"
};
constexpr CatalogueCue kCabinCues[] = {
#include "audio/catalogue/cabin_cues.inc"
};
constexpr CatalogueCue kEffectCues[] = {
#include "audio/catalogue/effects_cues.inc"
};
#undef CREW_CUE
#undef CREW_CUE_AGAIN

// The same rows are expanded again, now pairing the spelled identifier with its text: fo_80_knots
// gives {"fo_80_knots", "_fo_80_knots"}.
#define CREW_CUE(name, speaker, text, stream) {#name, cues::name},
// Expands to nothing, so a repeated row adds no second code name.
#define CREW_CUE_AGAIN(name, speaker, stream)
constexpr CodeName kCodeNames[] = {
#include "audio/catalogue/first_officer_cues.inc"
#include "audio/catalogue/captain_cues.inc"
#include "audio/catalogue/ground_cues.inc"
#include "audio/catalogue/cabin_cues.inc"
#include "audio/catalogue/effects_cues.inc"
};
#undef CREW_CUE
#undef CREW_CUE_AGAIN

}  // namespace

// The spans view constant arrays with static storage, so pointers to their entries stay valid for
// the whole run.
std::span<const CatalogueCue> firstOfficerCues() { return kFirstOfficerCues; }
std::span<const CatalogueCue> captainCues() { return kCaptainCues; }
std::span<const CatalogueCue> groundCues() { return kGroundCues; }
std::span<const CatalogueCue> cabinCues() { return kCabinCues; }
std::span<const CatalogueCue> effectCues() { return kEffectCues; }
std::span<const CodeName> codeNames() { return kCodeNames; }

}  // namespace audio
