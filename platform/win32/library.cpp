/*
 * Loads DLLs and finds their exports; the error is fetched right after a failed load, before
 * another call can replace it.
 */
#include "platform/library.h"

#include <windows.h>

namespace platform {

void* loadLibrary(const char* windows_relative_path, uint32_t& error) {
  HMODULE library = LoadLibraryA(windows_relative_path);
  error = library ? 0 : GetLastError();
  return reinterpret_cast<void*>(library);
}

void* findSymbol(void* library, const char* name) {
  if (!library) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

}  // namespace platform
