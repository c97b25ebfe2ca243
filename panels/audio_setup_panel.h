// "Pelkin_AudioSetup": the output device of the headset mode and the crew's
// accent. The accent buttons are shared with the flight data panel.
#pragma once

#include <cstdint>

#include "panels/panel_drawing.h"

struct CrewState;

namespace panels {

inline constexpr const char* kAudioSetupPanelName = "Pelkin_AudioSetup";
constexpr PanelDesign kAudioSetupDesign{709.0f, 62.0f};

void previousAudioDevice(CrewState& state, uint32_t mouse_flags);
// Asks the engine for its device count on every press.
void nextAudioDevice(CrewState& state, uint32_t mouse_flags);
void previousAccent(CrewState& state, uint32_t mouse_flags);
void nextAccent(CrewState& state, uint32_t mouse_flags);

// "US", "UK", "EU" for `Accent` 0 to 2; empty for any other value.
const char* accentLabel(int accent);

FieldList audioSetupFields(const CrewState& state);
void drawAudioSetupPanel(CrewState& state, gauge::GaugeHeader* gauge);

}  // namespace panels
