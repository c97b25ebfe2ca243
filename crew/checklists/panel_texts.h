// The texts the main panel shows for the current checklist line and the
// offered command step, with their colour. The panel applies the brightness
// and leaves the line field black while the crew is off. Any thread.
#pragma once

struct CrewState;

namespace crew {

enum class TextColour { Yellow, White, Orange, Red };

struct PanelText {
  const char* text;  // null: nothing drawn
  TextColour colour;
};

PanelText checklistLineText(const CrewState& state);
PanelText commandStepText(const CrewState& state);

}  // namespace crew
