/*
 * Opens a view in two steps, handle then address, and skips a step already done, so a call after a
 * failed mapping retries without reopening the object.
 */
#include "platform/shared_memory.h"

#include <windows.h>

namespace platform {

void openMapping(const char* name, bool writable, std::size_t size, MappedView& view) {
  if (!view.handle) {
    HANDLE mapping = OpenFileMappingA(writable ? FILE_MAP_ALL_ACCESS : FILE_MAP_READ, FALSE, name);
    if (!mapping) return;
    view.handle = mapping;
  }
  if (view.address) return;
  void* address =
      MapViewOfFile(static_cast<HANDLE>(view.handle), writable ? FILE_MAP_ALL_ACCESS : FILE_MAP_READ, 0, 0, size);
  if (!address) return;
  view.address = address;
  view.size = size;
}

// Clearing each field makes a second close do nothing and lets `openMapping` start afresh.
void closeMapping(MappedView& view) {
  if (view.address) {
    UnmapViewOfFile(view.address);
    view.address = nullptr;
    view.size = 0;
  }
  if (view.handle) {
    CloseHandle(static_cast<HANDLE>(view.handle));
    view.handle = nullptr;
  }
}

}  // namespace platform
