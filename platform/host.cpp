/*
 * Keeps one copy of the host's function table and gives out its address while the attached flag is
 * set.
 */
#include "platform/host.h"

#include <atomic>
#include <cstring>

namespace platform {
namespace {
CrewHostApi g_host{};
std::atomic<bool> g_attached{false};
}  // namespace

void attachHost(const CrewHostApi* api) {
  if (!api) {
    g_attached.store(false);
    return;
  }
  CrewHostApi copy{};
  // Copies only what both sides know; entries past the end of a shorter host table stay null.
  std::memcpy(&copy, api, api->size < sizeof copy ? api->size : sizeof copy);
  copy.size = sizeof copy;
  g_host = copy;
  g_attached.store(true);
}

const CrewHostApi* attachedHost() { return g_attached.load() ? &g_host : nullptr; }

}  // namespace platform
