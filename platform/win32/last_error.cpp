/*
 * Sets and reads the calling thread's Win32 error code.
 */
#include "platform/last_error.h"

#include <windows.h>

namespace platform {

void setLastError(uint32_t code) { SetLastError(code); }
uint32_t lastError() { return GetLastError(); }

}  // namespace platform
