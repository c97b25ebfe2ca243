/*
 * Answers crewsim's requests to the operating system with Linux calls: loading libraries, finding
 * and making folders, and reading or setting facts of the running process. The functions share no
 * state, but librarySymbol needs the handle that openLibrary returned.
 */
#include "crewsim/os_support.h"

#include <dlfcn.h>
#include <sched.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>

namespace crewsim::os {

namespace fs = std::filesystem;

const char* const kLibrarySuffix = ".so";

void* openLibrary(const std::string& path, std::string& error) {
  // RTLD_NOW makes an unresolved function fail here, with a reason, not at its first call.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    error = reason ? reason : "cannot load " + path;
  }
  return library;
}

void* librarySymbol(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

fs::path executableFolder() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() : self.parent_path();
}

std::string makePrivateFolder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the six X's in `pattern` itself, so the same string then names the new
  // folder.
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool mirrorEntry(const fs::path& target, const fs::path& link) {
  std::error_code error;
  fs::create_symlink(target, link, error);
  return !error;
}

void setEnvironment(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

long processId() { return static_cast<long>(getpid()); }

long long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long long sizePages = 0, residentPages = 0;
  // The first two numbers are total and resident size in pages: 500 resident pages of 4096 bytes
  // give 2000.
  if (!(statm >> sizePages >> residentPages)) return -1;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

std::string userAppDataFolder() { return {}; }

void keepOnOneProcessor() {
  int processor = sched_getcpu();
  if (processor < 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(processor, &one);
  // Pid 0 means the calling thread; threads it starts later inherit the setting.
  sched_setaffinity(0, sizeof one, &one);
}

}  // namespace crewsim::os
