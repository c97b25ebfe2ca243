// The ground crew (interphone and ramp), the cabin crew, and the effects.
#include "audio/catalogue/catalogue_rows.h"

namespace audio {
namespace {

using namespace rows;

// clang-format off
constexpr CatalogueCue kGroundCues[] = {
    ground("_connectgpuext"),
    ground("_di_0"),
    ground("_di_1"),
    ground("_di_1_see_script"),
    ground("_di_2"),
    ground("_di_2_see_script"),
    ground("_di_3"),
    ground("_di_3_see_script"),
    ground("_di_4"),
    ground("_di_4_see_script"),
    ground("_di_5"),
    ground("_di_5_see_script"),
    ground("_di_6"),
    ground("_di_6_see_script"),
    ground("_di_6_see_script_gate"),
    ground("_di_7"),
    ground("_di_8"),
    ground("_di_9"),
    ground("_di_zulu"),
    ground("_eng_chocks_in"),
    ground("_eng_cockpit_from_ground"),
    ground("_eng_deice1"),
    ground("_eng_deice2"),
    ground("_ext_air_removed2"),
    ground("_ext_air_removed3"),
    ground("_have_a_nice_flight"),
    ground("_nongate"),
    ground("_nongate_ext"),
    ground("_pb_roger"),
    ground("_pin_left"),
    ground("_pin_right"),
    ground("_push_complete"),
    rampAgent("_ramp"),
    ground("_ramp1"),
    ground("_start2"),
    ground("_startcrew_go_ahead"),
    ground("_startcrew_pushing_back"),
    ground("_startcrew_pushing_back_ext"),
    ground("_startcrew_release_brakes"),
};
// clang-format on

// clang-format off
constexpr CatalogueCue kCabinCues[] = {
    cabin("_arrival", Stream::Cabin),
    cabin("_boarding", Stream::Effects),
    cabin("_boarding1", Stream::Cabin),
    cabin("_boarding1", Stream::Effects),
    cabin("_bring"),
    cabin("_cabin_ready_pushback", Stream::Effects),
    cabin("_cabin_ready_pushback1", Stream::Cabin),
    cabin("_door_close"),
    cabin("_door_open", Stream::Effects),
    cabin("_fa1"),
    cabin("_fa2"),
    cabin("_fa3"),
    cabin("_fa4"),
    cabin("_fa5"),
    cabin("_fa6"),
    cabin("_fa7"),
    cabin("_fa8"),
    cabin("_fa9"),
    cabin("_here_drinks", Stream::Effects),
    cabin("_here_food", Stream::Effects),
    cabin("_ife", Stream::Cabin),
    cabin("_leave"),
    cabin("_meals", Stream::Cabin),
    cabin("_pa1"),
    cabin("_pa10"),
    cabin("_pa11"),
    cabin("_pa12"),
    cabin("_pa13"),
    cabin("_pa14"),
    cabin("_pa2"),
    cabin("_pa3"),
    cabin("_pa4"),
    cabin("_pa5"),
    cabin("_pa6"),
    cabin("_pa7"),
    cabin("_pa8"),
    cabin("_pa9"),
    cabin("_ped_ok", Stream::Cabin),
    cabin("_seatbelt_off", Stream::Cabin),
    cabin("_taxi", Stream::Cabin),
    cabin("_taxigate", Stream::Cabin),
    cabin("_thanks_info"),
    cabin("_welcome", Stream::Cabin),
};
// clang-format on

// clang-format off
constexpr CatalogueCue kEffectCues[] = {
    effect("bell"),
    effect("button"),
    effect("cargoclose"),
    effect("cargoopen"),
    effect("chime"),
    effect("fo_oxygen"),
    effect("pushback_clank"),
    effect("tug_sound"),
};
// clang-format on

}  // namespace

// The rows take the region prefixes, except "_ramp", which is made with `rampAgent` and takes the
// accent ones. So "de_ramp" and a bare "_ramp" can be found, while "de_start2" and a bare
// "_start2" cannot, because the region list has neither "de" nor an empty prefix.
std::span<const CatalogueCue> groundCues() { return kGroundCues; }
// "_boarding1" is listed twice, once for each stream it plays on. The order of the two matters to
// `findCue`: a request for either listed stream gets its own row, but a request on the crew stream
// falls back to the first, the cabin one. Rows are sorted as text, which is why "_pa10" stands
// before "_pa2".
std::span<const CatalogueCue> cabinCues() { return kCabinCues; }
// These are whole names without a leading underscore, and they match only with an empty prefix.
// "fo_oxygen" is therefore an effect, not a first officer line: `cuePrefix` finds no accent in it,
// and the full name is compared with the row.
std::span<const CatalogueCue> effectCues() { return kEffectCues; }

}  // namespace audio
