// The module lifecycle and the per-frame driver shared by the crew modules:
// initialisation and de-initialisation, the main panel's and the other
// panels' PRE_UPDATE, the audio gauge's update and the panel text fade. All on
// the host's gauge thread.
#pragma once

#include "platform/gauge_abi.h"

struct CrewState;

namespace modules {

// `key_handler` is the module's exported key-event handler, registered with
// the host at initialisation.
void initializeModule(CrewState& state, gauge::KeyEventHandler key_handler);
void deinitializeModule(CrewState& state, gauge::KeyEventHandler key_handler);

// Registers the key-event handler unless it already is, so one unregistration
// always removes it.
void registerKeyHandler(CrewState& state, gauge::KeyEventHandler key_handler);

// PRE_UPDATE of the main panel (button edition).
void perFrameDriver(CrewState& state);
// PRE_UPDATE of the other panels: the simulator variables only.
void refreshForPanel(CrewState& state);
// PRE_UPDATE of the audio gauge.
void audioGaugeUpdate(CrewState& state);

}  // namespace modules
