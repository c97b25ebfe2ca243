// The texts of the main panel's line and step fields: what the current
// `ChecklistLine` and `CommandStep` show, and in which colour.
#pragma once

#include <string_view>

struct CrewState;

namespace panels {

enum class TextColour { Yellow, White, Orange, Red };

struct PanelText {
  std::string_view text;  // empty: the field stays black
  TextColour colour;
};

PanelText checklistLineText(const CrewState& state);
PanelText commandStepText(const CrewState& state);

}  // namespace panels
