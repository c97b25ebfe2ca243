// `Orvelle`, the voice edition: the exported linkage, import table and gauge
// table, and the host's entry points into the voice crew.
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/export.h"
#include "modules/common/gauge_glue.h"
#include "modules/common/host_attach.h"
#include "modules/common/module_lifecycle.h"
#include "modules/orvelle/orvelle_gauges.h"
#include "platform/fault_log.h"
#include "voice/speech_engine.h"
#include "voice/spoken_values.h"
#include "voice/voice_strip.h"

namespace modules {
namespace {

struct VoiceCrewState : CrewState {
  VoiceCrewState() { CrewEdition = frame::Edition::Voice; }
};

}  // namespace

CrewState& moduleState() {
  static VoiceCrewState state;
  return state;
}

}  // namespace modules

namespace {

constexpr const char* kSimConnectClientName = "Request Data";

void keyEventHandler(uint32_t event_id, uint32_t param, void*) noexcept {
  try {
    voice::onVoiceKeyEvent(modules::moduleState(), event_id, param);
  } catch (...) {
    platform::logCaughtFault("key event");
  }
}

void CREW_FSAPI moduleInit() noexcept;
void CREW_FSAPI moduleDeinit() noexcept;

}  // namespace

extern "C" {

CREW_EXPORT gauge::ImportTable ImportTable = {
    {gauge::kPanelServicesImportId, nullptr},
    {0, nullptr},
};

CREW_EXPORT gauge::Linkage Linkage = modules::orvelleLinkage(&moduleInit, &moduleDeinit);

CREW_EXPORT void CrewHostAttach(const CrewHostApi* api) { modules::attachCrewHost(modules::moduleState(), api); }

}  // extern "C"

namespace {

void CREW_FSAPI moduleInit() noexcept {
  try {
    platform::nameFaultLogModule("Orvelle");
    CrewState& state = modules::moduleState();
    state.SimConnect = platform::makeSimConnectText();
    state.SimConnect->open(kSimConnectClientName);
    state.GaugeApi = static_cast<const gauge::GaugeApi*>(ImportTable.panels.function_table);
    voice::installValueCommands(state);
    modules::initializeModule(state, &keyEventHandler);
    // The voice crew switch starts on: the crew is powered from load.
    voice::setVoiceCrew(state, state.VoiceCrewOn == 1);
  } catch (...) {
    platform::logCaughtFault("module init");
  }
}

void CREW_FSAPI moduleDeinit() noexcept {
  try {
    CrewState& state = modules::moduleState();
    if (state.SimConnect) state.SimConnect->close();
    if (state.EngineActive) voice::stopEngine(state);
    modules::deinitializeModule(state, &keyEventHandler);
  } catch (...) {
    platform::logCaughtFault("module deinit");
  }
}

}  // namespace
