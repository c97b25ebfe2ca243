// The images the host draws on the voice edition's control strip: a lamp in
// each switch, lit while its flag is 1, the overlay, and the two volume knobs
// with their day and overlay needles, as on the button edition's main panel.
#pragma once

#include "frame/crew_state.h"
#include "panels/panel_elements.h"

namespace voice {

inline bool voiceCrewOn(const CrewState& state) { return state.VoiceCrewOn == 1; }
inline bool onScreenTextOn(const CrewState& state) { return state.OnScreenTextOn == 1; }
inline bool crewPaused(const CrewState& state) { return state.CrewPaused == 1; }

// clang-format off
inline constexpr panels::IconDef kVoiceStripIcons[] = {
    {"overlay", {0, 0}, {972, 56}, 1, &panels::shownWhile<&panels::overlayOn>},
    {"voice crew lamp", {471, 24}, panels::kMainLampSize, 2, &panels::lamp<&voiceCrewOn>},
    {"text lamp", {518, 24}, panels::kMainLampSize, 2, &panels::lamp<&onScreenTextOn>},
    {"pause lamp", {565, 24}, panels::kMainLampSize, 2, &panels::lamp<&crewPaused>},
    {"headset lamp", {613, 24}, panels::kMainLampSize, 2, &panels::lamp<&panels::headsetOn>},
    {"cabin call lamp", {697, 23}, panels::kMainLampSize, 2, &panels::lamp<&panels::cabinCallPending>},
    {"pin lamp", {805, 23}, panels::kMainLampSize, 2, &panels::lamp<&panels::windowsPinned>},
    {"overlay lamp", {831, 23}, panels::kMainLampSize, 2, &panels::lamp<&panels::overlayOn>},
};

inline constexpr panels::NeedleDef kVoiceStripNeedles[] = {
    {"crew volume knob", {872, 32}, panels::kKnobNeedleLength, panels::kCrewKnobScale, 2, &panels::crewVolume,
     &panels::overlayOff},
    {"crew volume knob (overlay)", {872, 32}, panels::kKnobNeedleLength, panels::kCrewKnobScale, 2,
     &panels::crewVolume, &panels::overlayOn},
    {"cabin volume knob", {913, 32}, panels::kKnobNeedleLength, panels::kCabinKnobScale, 2, &panels::cabinVolume,
     &panels::overlayOff},
    {"cabin volume knob (overlay)", {913, 32}, panels::kKnobNeedleLength, panels::kCabinKnobScale, 2,
     &panels::cabinVolume, &panels::overlayOn},
};
// clang-format on

}  // namespace voice
