// Named shared-memory objects created by another program (the aircraft's SDK).
#pragma once

#include <cstddef>

namespace platform {

struct MappedView {
  void* handle = nullptr;   // the open mapping, null when absent
  void* address = nullptr;  // the mapped bytes, null when absent
  std::size_t size = 0;
};

// Opens the named object and maps its first `size` bytes; on failure the
// fields the step could not fill stay null. Objects shorter than `size` are
// refused, so no read can run past their end.
void openMapping(const char* name, bool writable, std::size_t size, MappedView& view);
// Unmaps and closes whatever of `view` is present, forgetting each item.
void closeMapping(MappedView& view);

}  // namespace platform
