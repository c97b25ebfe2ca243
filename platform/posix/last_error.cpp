/*
 * Keeps the last error code separately for each thread, starting at 0.
 */
#include "platform/last_error.h"

namespace platform {
namespace {
thread_local uint32_t t_last_error = 0;
}

void setLastError(uint32_t code) { t_last_error = code; }
uint32_t lastError() { return t_last_error; }

}  // namespace platform
