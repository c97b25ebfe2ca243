// "Pelkin_BriefPanel": the thirteen briefing options with their arrows, the
// departure and approach brief buttons and the close button.
#pragma once

#include <cstddef>
#include <cstdint>

#include "panels/button_tables.h"
#include "panels/panel_drawing.h"

struct CrewState;

namespace panels {

inline constexpr const char* kBriefPanelName = "Pelkin_BriefPanel";
constexpr PanelDesign kBriefDesign{330.0f, 681.0f};

void departureBrief(CrewState& state, uint32_t mouse_flags);
void approachBrief(CrewState& state, uint32_t mouse_flags);
// Arrows of row `row` (0 to 12, top to bottom): one value down or up, never
// past the row's first or last value.
void optionLeft(CrewState& state, std::size_t row);
void optionRight(CrewState& state, std::size_t row);
template <std::size_t Row>
void optionLeftArrow(CrewState& state, uint32_t) {
  optionLeft(state, Row);
}
template <std::size_t Row>
void optionRightArrow(CrewState& state, uint32_t) {
  optionRight(state, Row);
}
void closeBriefPanel(CrewState& state, uint32_t mouse_flags);

FieldList briefFields(const CrewState& state);
void drawBriefPanel(CrewState& state, gauge::GaugeHeader* gauge);

}  // namespace panels
