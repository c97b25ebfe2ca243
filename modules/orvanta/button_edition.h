// The button edition's hooks into the crew module: the crew driven by panel
// buttons and the two step keys; its main panel runs the crew each frame.
#pragma once

#include <cstdint>

#include "aircraft/sdk_view.h"
#include "crew/checklists/crew_step_engine.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/frame_driver.h"
#include "modules/common/module_entry.h"

namespace modules {

struct ButtonEdition : EditionDefaults {
  static constexpr const char* kModuleName = "Orvanta";

  static void onKeyEvent(CrewState& state, uint32_t event_id, uint32_t param) {
    frame::onKeyEvent(state, event_id, param);
  }

  static void afterSimVars(CrewState&) {}
  static void afterMonitor(CrewState& state) {
    crew::crewStepEngine(state);
    mainPanelFrame(state);
  }
  // The approach minimums follow the aircraft's until the approach kind is chosen.
  static void audioUpdate(CrewState& state) {
    if (state.ApproachKind == 0) state.MinimumsAltitude = state.Aircraft.get(aircraft::sdk::MinimumsValue1);
  }
};

}  // namespace modules
