// The button edition's hooks into the crew module: the crew driven by panel
// buttons and the two step keys.
#pragma once

#include <cstdint>

#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/module_entry.h"

namespace modules {

struct ButtonEdition : EditionDefaults {
  static constexpr const char* kModuleName = "Orvanta";

  static void onKeyEvent(CrewState& state, uint32_t event_id, uint32_t param) {
    frame::onKeyEvent(state, event_id, param);
  }
};

}  // namespace modules
