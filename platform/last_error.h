// The calling thread's last-error value, as the audio binding's fallbacks set it.
#pragma once

#include <cstdint>

namespace platform {

constexpr uint32_t kErrorModNotFound = 0x7e;
constexpr uint32_t kErrorProcNotFound = 0x7f;
constexpr uint32_t kErrorInvalidParameter = 0x57;

void setLastError(uint32_t code);
uint32_t lastError();

}  // namespace platform
