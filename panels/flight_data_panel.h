// "Pelkin_FlightData": the approach kind, the minimums the first officer
// calls on non-precision and circling approaches, and the accent again.
#pragma once

#include <cstdint>

#include "panels/panel_drawing.h"

struct CrewState;

namespace panels {

inline constexpr const char* kFlightDataPanelName = "Pelkin_FlightData";
constexpr PanelDesign kFlightDataDesign{709.0f, 62.0f};

void previousApproachKind(CrewState& state, uint32_t mouse_flags);
void nextApproachKind(CrewState& state, uint32_t mouse_flags);
// Only for non-precision and circling approaches: a left click steps 10 ft
// without limit, the wheel only inside the range; other events change nothing.
void raiseMinimums(CrewState& state, uint32_t mouse_flags);
void lowerMinimums(CrewState& state, uint32_t mouse_flags);

FieldList flightDataFields(const CrewState& state);
void drawFlightDataPanel(CrewState& state, gauge::GaugeHeader* gauge);

}  // namespace panels
