/*
 * Loads a shared library by its Windows path, with a .dll ending swapped for .so before the
 * on-disk spelling is looked up, and finds symbols in it.
 */
#include "platform/library.h"

#include <dlfcn.h>

#include <string>

#include "platform/files.h"
#include "platform/last_error.h"

namespace platform {

void* loadLibrary(const char* windows_relative_path, uint32_t& error) {
  std::string path = windows_relative_path;
  if (path.size() >= 4 &&
      (path.compare(path.size() - 4, 4, ".dll") == 0 || path.compare(path.size() - 4, 4, ".DLL") == 0))
    path.replace(path.size() - 4, 4, ".so");
  std::string native = nativePath(path);
  if (!fileExists(native)) {
    error = kErrorModNotFound;
    return nullptr;
  }
  // Given a bare name, dlopen searches the system's library folders instead of the current one.
  if (native.find('/') == std::string::npos) native = "./" + native;
  void* library = dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
  error = library ? 0 : 0xc1;  // ERROR_BAD_EXE_FORMAT
  return library;
}

void* findSymbol(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

}  // namespace platform
