// The host's entry points of a crew module, one definition that each edition
// instantiates with its hooks: the module's state, its key-event handler and
// its initialisation and de-initialisation. Each catches what the crew code
// throws and logs it, so the simulator keeps running. Gauge thread only.
//
// An edition supplies:
//   State               the module's state (`CrewState` or one made from it)
//   kModuleName         the module's name in the fault log ("Orvanta")
//   onKeyEvent          the key events the module registered for
//   beforeInitialize    after the host's gauge API is known, before the crew's initialisation
//   afterInitialize     after the crew's initialisation
//   beforeDeinitialize  before the crew's de-initialisation
#pragma once

#include <cstdint>

#include "frame/crew_state.h"
#include "modules/common/host_attach.h"
#include "modules/common/module_lifecycle.h"
#include "platform/fault_log.h"
#include "platform/gauge_abi.h"
#include "platform/host_api.h"

namespace modules {

// `Imports` is the module's exported import table, where the host stores its
// gauge API before it calls `initialize`.
template <class Edition, const gauge::ImportTable& Imports>
struct CrewModule {
  static CrewState& state() {
    static typename Edition::State crew;
    return crew;
  }

  static void keyEventHandler(uint32_t event_id, uint32_t param, void*) noexcept {
    try {
      Edition::onKeyEvent(state(), event_id, param);
    } catch (...) {
      platform::logCaughtFault("key event");
    }
  }

  static void CREW_FSAPI initialize() noexcept {
    try {
      platform::nameFaultLogModule(Edition::kModuleName);
      CrewState& crew = state();
      crew.GaugeApi = static_cast<const gauge::GaugeApi*>(Imports.panels.function_table);
      Edition::beforeInitialize(crew);
      initializeModule(crew, &keyEventHandler);
      Edition::afterInitialize(crew);
    } catch (...) {
      platform::logCaughtFault("module init");
    }
  }

  static void CREW_FSAPI deinitialize() noexcept {
    try {
      CrewState& crew = state();
      Edition::beforeDeinitialize(crew);
      deinitializeModule(crew, &keyEventHandler);
    } catch (...) {
      platform::logCaughtFault("module deinit");
    }
  }

  static void attachHost(const CrewHostApi* api) { attachCrewHost(state(), api); }
};

// The import table every crew module exports: the panel services, filled in by the host.
constexpr gauge::ImportTable kCrewImports = {
    {gauge::kPanelServicesImportId, nullptr},
    {0, nullptr},
};

// The hooks an edition leaves empty.
struct EditionDefaults {
  using State = CrewState;
  static void beforeInitialize(CrewState&) {}
  static void afterInitialize(CrewState&) {}
  static void beforeDeinitialize(CrewState&) {}
};

}  // namespace modules
