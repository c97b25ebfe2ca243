// The host a module was attached to (crewsim), if any. Set once by the module's
// `CrewHostAttach` export before initialisation; read by the platform services.
#pragma once

#include "platform/host_api.h"

namespace platform {

// Copies the host's table; a null `api` detaches.
void attachHost(const CrewHostApi* api);
// The attached host's table, or null on a real simulator.
const CrewHostApi* attachedHost();

}  // namespace platform
