/*
 * Picks the crew's clock: the host's own while one is attached, otherwise the real clock.
 */
#include "modules/common/host_attach.h"

#include <memory>

#include "frame/crew_state.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace modules {

void attachCrewHost(CrewState& state, const CrewHostApi* api) {
  platform::attachHost(api);
  // Static because the state keeps only a raw pointer to it; a new attachment frees the old clock,
  // so the pointer is set again at once.
  static std::unique_ptr<platform::HostClock> clock;
  if (const CrewHostApi* host = platform::attachedHost()) {
    clock = std::make_unique<platform::HostClock>(*host);
    state.CrewClock = clock.get();
  } else {
    state.CrewClock = &platform::realClock();
  }
}

}  // namespace modules
