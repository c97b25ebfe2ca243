// The voice edition's hooks into the crew module: the crew driven by the
// captain's spoken phrases, with the SimConnect text client for the status
// line, the spoken value commands and the voice crew switch; its
// "Pelkin_VoiceMain" gauge runs the crew each frame.
#pragma once

#include <cstdint>

#include "frame/crew_state.h"
#include "modules/common/frame_driver.h"
#include "modules/common/module_entry.h"
#include "platform/voice_host.h"
#include "voice/speech_engine.h"
#include "voice/spoken_values.h"
#include "voice/voice_crew_rules.h"
#include "voice/voice_strip.h"

namespace modules {

struct VoiceCrewState : CrewState {
  VoiceCrewState() { voice::composeVoiceCrew(*this); }
};

struct VoiceEdition : EditionDefaults {
  using State = VoiceCrewState;
  static constexpr const char* kModuleName = "Orvelle";
  static constexpr const char* kSimConnectClientName = "Request Data";

  static void onKeyEvent(CrewState& state, uint32_t event_id, uint32_t param) {
    voice::onVoiceKeyEvent(state, event_id, param);
  }

  static void beforeInitialize(CrewState& state) {
    state.SimConnect = platform::makeSimConnectText();
    state.SimConnect->open(kSimConnectClientName);
    voice::installValueCommands(state);
  }

  // The voice crew switch starts on: the crew is powered from load.
  static void afterInitialize(CrewState& state) { voice::setVoiceCrew(state, state.VoiceCrewOn == 1); }

  static void beforeDeinitialize(CrewState& state) {
    if (state.SimConnect) state.SimConnect->close();
    if (state.EngineActive) voice::stopEngine(state);
  }

  // The Ctrl and talk keys are read wherever the simulator variables are.
  static void afterSimVars(CrewState& state) { voice::readTalkKeys(state); }
  static void afterMonitor(CrewState& state) { voice::runVoiceCrew(state); }
  static void audioUpdate(CrewState& state) { voice::dropTalkLockoutWhenDue(state); }
};

}  // namespace modules
