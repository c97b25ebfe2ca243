// "Pelkin_MainPanel": the crew's control strip. Its buttons select checklist
// lines and command steps, switch the crew, set the volumes and open the
// crew's other windows; its draw shows the line, the step and the countdown.
#pragma once

#include <cstdint>

#include "panels/panel_drawing.h"

struct CrewState;

namespace panels {

inline constexpr const char* kMainPanelName = "Pelkin_MainPanel";
constexpr PanelDesign kMainPanelDesign{593.0f, 25.0f};

void nextChecklist(CrewState& state, uint32_t mouse_flags);
void lineDown(CrewState& state, uint32_t mouse_flags);
void lineUp(CrewState& state, uint32_t mouse_flags);
void stepDown(CrewState& state, uint32_t mouse_flags);
void stepUp(CrewState& state, uint32_t mouse_flags);
void toggleHeadset(CrewState& state, uint32_t mouse_flags);
void toggleBriefPanel(CrewState& state, uint32_t mouse_flags);
void cabinCall(CrewState& state, uint32_t mouse_flags);
void togglePaPanel(CrewState& state, uint32_t mouse_flags);
// Left: the audio setup window; right: the audio reset (without click).
void setupOrAudioReset(CrewState& state, uint32_t mouse_flags);
void togglePinWindows(CrewState& state, uint32_t mouse_flags);
void toggleOverlay(CrewState& state, uint32_t mouse_flags);
// Left lowers, right raises; the new volume goes to the stream.
void crewVolumeKnob(CrewState& state, uint32_t mouse_flags);
void cabinVolumeKnob(CrewState& state, uint32_t mouse_flags);
void closeMainPanel(CrewState& state, uint32_t mouse_flags);

// After the per-frame driver: `Initializing` holds while the crew is off and
// until its power-on fade has ended.
void updateInitializing(CrewState& state);

FieldList mainPanelFields(const CrewState& state);
// PRE_DRAW: the line, step and countdown fields.
void drawMainPanel(CrewState& state, gauge::GaugeHeader* gauge);

}  // namespace panels
