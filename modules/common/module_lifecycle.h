// The module lifecycle shared by the crew modules: initialisation and
// de-initialisation and the key handler's registration. All on the host's
// gauge thread.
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

}  // namespace modules
