/*
 * Maps a named shared-memory object that must already exist into a MappedView, which keeps the
 * descriptor and the address between calls so that an unfinished opening can be repeated.
 */
#include "platform/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// POSIX shared-memory names live in one namespace per machine; a host
// emulator sets CREWSIM_SHM_SCOPE so that parallel runs keep their own aircraft.
std::string posixName(const char* name) {
  std::string full = "/";
  if (const char* scope = std::getenv("CREWSIM_SHM_SCOPE")) full += scope;
  full += name;
  return full;
}

}  // namespace

void openMapping(const char* name, bool writable, std::size_t size, MappedView& view) {
  if (!view.handle) {
    int fd = shm_open(posixName(name).c_str(), writable ? O_RDWR : O_RDONLY, 0);
    if (fd < 0) return;
    struct stat info {};
    // A smaller object is refused, because touching mapped pages beyond its end raises SIGBUS.
    if (fstat(fd, &info) != 0 || static_cast<std::size_t>(info.st_size) < size) {
      close(fd);
      return;
    }
    // Stored one higher because descriptor 0 is valid but would read as a null handle; 3 is kept
    // as 4.
    view.handle = reinterpret_cast<void*>(static_cast<intptr_t>(fd) + 1);
  }
  if (view.address) return;
  int fd = static_cast<int>(reinterpret_cast<intptr_t>(view.handle) - 1);
  void* address = mmap(nullptr, size, writable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, fd, 0);
  // The handle stays open, so the next call skips to the mapping.
  if (address == MAP_FAILED) return;
  view.address = address;
  view.size = size;
}

void closeMapping(MappedView& view) {
  if (view.address) {
    munmap(view.address, view.size);
    view.address = nullptr;
    view.size = 0;
  }
  if (view.handle) {
    close(static_cast<int>(reinterpret_cast<intptr_t>(view.handle) - 1));
    view.handle = nullptr;
  }
}

}  // namespace platform
