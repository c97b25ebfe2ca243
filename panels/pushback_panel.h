// "Pelkin_Pushback": whether to push back, how far, which way the tail goes
// and the turn angle.
#pragma once

#include <cstdint>

#include "panels/panel_drawing.h"

struct CrewState;

namespace panels {

inline constexpr const char* kPushbackPanelName = "Pelkin_Pushback";
constexpr PanelDesign kPushbackDesign{866.0f, 84.0f};

// The first pair walks NO, YES(<--), YES(-->) (NO and YES with APU air).
void pushbackChoiceUp(CrewState& state, uint32_t mouse_flags);
void pushbackChoiceDown(CrewState& state, uint32_t mouse_flags);
void pushbackShorter(CrewState& state, uint32_t mouse_flags);
void pushbackLonger(CrewState& state, uint32_t mouse_flags);
void tailDirectionLeft(CrewState& state, uint32_t mouse_flags);
void tailDirectionRight(CrewState& state, uint32_t mouse_flags);
void turnAngleDown(CrewState& state, uint32_t mouse_flags);
void turnAngleUp(CrewState& state, uint32_t mouse_flags);

FieldList pushbackFields(const CrewState& state);
void drawPushbackPanel(CrewState& state, gauge::GaugeHeader* gauge);

}  // namespace panels
