// What crewsim does with the aircraft's two objects on every platform: the
// state block written each frame, the command slot read and cleared.
#include <cstring>

#include "aircraft/sdk_link.h"
#include "aircraft/sdk_view.h"
#include "crewsim/aircraft_memory.h"

namespace crewsim {

void AircraftMemory::writeState(const uint8_t* block) {
  if (state_.address) std::memcpy(state_.address, block, aircraft::kStateViewBytes);
}

std::optional<int32_t> AircraftMemory::takeCommand() {
  if (!command_.address) return std::nullopt;
  auto* slot = static_cast<uint8_t*>(command_.address);
  int32_t id;
  std::memcpy(&id, slot, sizeof id);
  if (id == 0) return std::nullopt;
  std::memset(slot, 0, aircraft::kCommandRecordBytes);
  return id;
}

void AircraftMemory::release() {
  releaseObject(state_);
  releaseObject(command_);
}

}  // namespace crewsim
