// `Orvanta`, the button edition: the exported linkage, import table and gauge
// table, and the host's entry points into the crew.
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/export.h"
#include "modules/common/gauge_glue.h"
#include "modules/common/host_attach.h"
#include "modules/common/module_lifecycle.h"
#include "modules/orvanta/orvanta_gauges.h"
#include "platform/fault_log.h"

namespace modules {

CrewState& moduleState() {
  static CrewState state;
  return state;
}

}  // namespace modules

namespace {

void keyEventHandler(uint32_t event_id, uint32_t param, void*) noexcept {
  try {
    frame::onKeyEvent(modules::moduleState(), event_id, param);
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

CREW_EXPORT gauge::Linkage Linkage = modules::orvantaLinkage(&moduleInit, &moduleDeinit);

CREW_EXPORT void CrewHostAttach(const CrewHostApi* api) { modules::attachCrewHost(modules::moduleState(), api); }

}  // extern "C"

namespace {

void CREW_FSAPI moduleInit() noexcept {
  try {
    platform::nameFaultLogModule("Orvanta");
    CrewState& state = modules::moduleState();
    state.GaugeApi = static_cast<const gauge::GaugeApi*>(ImportTable.panels.function_table);
    modules::initializeModule(state, &keyEventHandler);
  } catch (...) {
    platform::logCaughtFault("module init");
  }
}

void CREW_FSAPI moduleDeinit() noexcept {
  try {
    modules::deinitializeModule(modules::moduleState(), &keyEventHandler);
  } catch (...) {
    platform::logCaughtFault("module deinit");
  }
}

}  // namespace
