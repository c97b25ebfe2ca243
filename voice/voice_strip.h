// The voice edition's control strip on "Pelkin_MainPanel": the voice crew's
// phase, the pause and talk-lockout markers, the countdown and the buttons,
// with the voice crew switch that stands for the crew power; and the voice
// edition's key handler. Gauge thread only.
#pragma once

#include <cstdint>

#include "frame/gauge_table.h"
#include "panels/panel_drawing.h"

struct CrewState;

namespace voice {

constexpr panels::PanelDesign kVoiceStripDesign{320.0f, 25.0f};
constexpr int kHighestPhase = 19;
constexpr int kCtrlKey = 0x11;
constexpr int kTalkLockoutTicks = 8;

// The phase's name on the strip; empty for a number without one.
const char* phaseName(int phase, bool rejected_takeoff);

// The voice crew switch; the crew counts as powered while it is on, and the
// panel text fades in when it goes on.
void setVoiceCrew(CrewState& state, bool on);
// The blink counters of the "M+" and "*" markers, once per voice gauge update.
void advanceMarkerBlinks(CrewState& state);
// After every refresh of the simulator variables: the tick counter, the Ctrl key and the talk key.
void readTalkKeys(CrewState& state);
// The audio gauge's update: the lockout ends 8 ticks after its last raise.
void dropTalkLockoutWhenDue(CrewState& state);
void onVoiceKeyEvent(CrewState& state, uint32_t event_id, uint32_t param);

panels::FieldList voiceStripFields(const CrewState& state);
void drawVoiceStrip(CrewState& state, gauge::GaugeHeader* gauge);

// Strip buttons.
void phaseDown(CrewState& state, uint32_t mouse_flags);
void phaseUp(CrewState& state, uint32_t mouse_flags);
void toggleVoiceCrew(CrewState& state, uint32_t mouse_flags);
void toggleOnScreenText(CrewState& state, uint32_t mouse_flags);
void toggleCrewPause(CrewState& state, uint32_t mouse_flags);
void voiceCabinCall(CrewState& state, uint32_t mouse_flags);
void toggleHeadsetMode(CrewState& state, uint32_t mouse_flags);

}  // namespace voice
