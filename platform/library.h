// Run-time loading of an external library by a path relative to the host's
// current folder, written with "\" separators as on Windows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Returns the library handle or null; `error` gets the OS error code
// (ERROR_MOD_NOT_FOUND, 0x7e, when the file is missing).
void* loadLibrary(const char* windows_relative_path, uint32_t& error);
void* findSymbol(void* library, const char* name);

}  // namespace platform
