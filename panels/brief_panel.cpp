/*
 * Turns presses on the brief panel into briefing requests and option steps, and draws the current
 * choice of each row. The two brief buttons only set flags in the crew state. The arrows hand
 * their row to the briefing code, which numbers options from 1 while rows here start at 0, so the
 * arrows and the drawn text must add the same 1.
 */
#include "panels/brief_panel.h"

#include "aircraft/gauge_api.h"
#include "crew/checklists/briefings.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "panels/drawing_library.h"

namespace panels {
namespace {

// The y of each row's text box, in design coordinates.
constexpr float kRowTextY[kBriefRows] = {72, 108, 141, 176, 210, 246, 377, 411, 447, 480, 515, 548, 583};

constexpr float kTextX = 100;
constexpr float kTextW = 175;
constexpr float kTextH = 22;

}  // namespace

void departureBrief(CrewState& state, uint32_t) {
  state.DepartureBriefRequest = 1;
  state.DepartureBriefDone = 1;
}

void approachBrief(CrewState& state, uint32_t) {
  state.ApproachBriefRequest = 1;
  state.ApproachBriefDone = 1;
  state.ApproachBriefReported = 1;
}

void optionLeft(CrewState& state, std::size_t row) { crew::stepBriefOption(state, static_cast<int>(row) + 1, -1); }

void optionRight(CrewState& state, std::size_t row) { crew::stepBriefOption(state, static_cast<int>(row) + 1, 1); }

void closeBriefPanel(CrewState& state, uint32_t) {
  aircraft::closePanelWindow(state, frame::window::kBriefPanel);
  // The flag is cleared together with the window close, so the two stay in step.
  state.BriefPanelOpen = 0;
}

FieldList briefFields(const CrewState& state) {
  FieldList fields;
  for (std::size_t row = 0; row < kBriefRows; ++row) {
    // Row 0 is option 1, drawn at y 72; row 12 is option 13, drawn at y 583.
    const char* text = crew::briefOptionText(state, static_cast<int>(row) + 1);
    fields.add(textField({kTextX, kRowTextY[row], kTextW, kTextH}, text ? text : "", state.Brushes.TextBrush,
                         platform::FontSize::Text, platform::TextAlign::Near));
  }
  return fields;
}

void drawBriefPanel(CrewState& state, gauge::GaugeHeader* gauge) {
  rebuildBrushesIfStale(state);
  drawPanel(state, gauge, kBriefDesign, briefFields(state));
}

}  // namespace panels
