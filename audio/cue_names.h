// The name of every cue the crew can say, as the crew's tables and engines
// write it: `cues::fo_80_knots` is "_fo_80_knots". Each name is declared once,
// in the catalogue's rows (audio/catalogue/*.inc), which also say who says it
// and on which stream. Effects are `cues::effect_<name>`.
#pragma once

#include <array>
#include <string_view>

namespace cues {

#define CREW_CUE(name, speaker, text, stream) inline constexpr const char* name = text;
#define CREW_CUE_AGAIN(name, speaker, stream)
#include "audio/catalogue/first_officer_cues.inc"
#include "audio/catalogue/captain_cues.inc"
#include "audio/catalogue/ground_cues.inc"
#include "audio/catalogue/cabin_cues.inc"
#include "audio/catalogue/effects_cues.inc"
#undef CREW_CUE
#undef CREW_CUE_AGAIN

// The digits a speaker reads out one by one, by digit.
using Digits = std::array<std::string_view, 10>;
inline constexpr Digits fo_digits{fo_0, fo_1, fo_2, fo_3, fo_4, fo_5, fo_6, fo_7, fo_8, fo_9};
inline constexpr Digits capt_digits{capt_0, capt_1, capt_2, capt_3, capt_4, capt_5, capt_6, capt_7, capt_8, capt_9};
inline constexpr Digits di_digits{di_0, di_1, di_2, di_3, di_4, di_5, di_6, di_7, di_8, di_9};

}  // namespace cues
