/*
 * Wraps the Windows calls for loading libraries, finding and making folders, and reading or
 * changing the process's own settings. Callers see only standard types and void pointers, so they
 * need no Windows headers. The functions keep no state between calls, and a failed query or load
 * comes back as a null, empty, false or negative result.
 */
#include "crewsim/os_support.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <psapi.h>
#include <shlobj.h>
#include <stdlib.h>

namespace crewsim::os {

namespace fs = std::filesystem;

const char* const kLibrarySuffix = ".dll";

void* openLibrary(const std::string& path, std::string& error) {
  HMODULE library = LoadLibraryA(path.c_str());
  if (!library) error = "cannot load " + path + ": error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(library);
}

void* librarySymbol(void* library, const char* name) {
  if (!library) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

fs::path executableFolder() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A path that does not fit is cut and reported with the full buffer size, so that length counts
  // as a failure too.
  if (length == 0 || length >= MAX_PATH) return fs::current_path();
  return fs::path(path).parent_path();
}

std::string makePrivateFolder(const std::string& prefix) {
  fs::path base = fs::temp_directory_path();
  // CreateDirectoryA fails on a name that exists, so success means this call made the folder.
  // Prefix "run" in process 120 tries run-120-0 up to run-120-99, then gives up with an empty
  // string.
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    fs::path folder = base / (prefix + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt));
    if (CreateDirectoryA(folder.string().c_str(), nullptr)) return folder.string();
  }
  return {};
}

// Links need a privilege on Windows: the entry is copied instead.
bool mirrorEntry(const fs::path& target, const fs::path& link) {
  std::error_code error;
  fs::copy(target, link, fs::copy_options::recursive, error);
  return !error;
}

// An empty value removes the variable.
void setEnvironment(const char* name, const std::string& value) { _putenv_s(name, value.c_str()); }

long processId() { return static_cast<long>(GetCurrentProcessId()); }

long long residentKilobytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return static_cast<long long>(counters.WorkingSetSize / 1024);
}

std::string userAppDataFolder() {
  char folder[MAX_PATH] = {};
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder) != S_OK) return {};
  return folder;
}

void keepOnOneProcessor() {
  // The mask has one bit per processor: running on number 3 gives 8.
  DWORD_PTR one = DWORD_PTR{1} << GetCurrentProcessorNumber();
  SetProcessAffinityMask(GetCurrentProcess(), one);
}

}  // namespace crewsim::os
