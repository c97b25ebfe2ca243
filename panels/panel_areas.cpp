#include "panels/panel_areas.h"

#include "frame/crew_state.h"
#include "frame/module_frame.h"

namespace panels {
namespace {

void closeMainPanel(CrewState& state, uint32_t mouse_flags) {
  if (mouse_flags != gauge::kLeftSingle) return;
  aircraft::closePanelWindow(state, frame::window::kMainPanel);
  audio::playButtonClick(state);
}

void iconClick(CrewState& state, uint32_t mouse_flags) {
  if (mouse_flags == gauge::kLeftSingle) frame::toggleWindow(state, frame::window::kMainPanel, nullptr);
}

}  // namespace

const frame::MouseArea kMainPanelAreas[2] = {
    {{1101, 21, 38, 22}, &frame::pressCrewPower},
    {{1159, 14, 26, 30}, &closeMainPanel},
};

const frame::MouseArea kIconAreas[1] = {
    {{0, 0, 91, 62}, &iconClick},
};

}  // namespace panels
