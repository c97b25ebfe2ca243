// "Pelkin_Preflight": the departure countdown, the engine-start air source,
// the stand options and the start button of the crew's preflight.
#pragma once

#include <cstdint>

#include "panels/panel_drawing.h"

struct CrewState;

namespace panels {

inline constexpr const char* kPreflightPanelName = "Pelkin_Preflight";
constexpr PanelDesign kPreflightDesign{709.0f, 62.0f};

// Starts the preflight once: the first flight's power-up, or the next sector's reset.
void startPreflight(CrewState& state, uint32_t mouse_flags);
void toggleAesOption(CrewState& state, uint32_t mouse_flags);
void toggleDoorsOption(CrewState& state, uint32_t mouse_flags);
void toggleGateDep(CrewState& state, uint32_t mouse_flags);
void toggleGateArr(CrewState& state, uint32_t mouse_flags);
void selectApuAir(CrewState& state, uint32_t mouse_flags);
void selectExternalAir(CrewState& state, uint32_t mouse_flags);

FieldList preflightFields(const CrewState& state);
void drawPreflightPanel(CrewState& state, gauge::GaugeHeader* gauge);

}  // namespace panels
