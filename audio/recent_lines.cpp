/*
 * Keeps the latest lines in a ring whose slots each carry a sequence number. `record` claims the
 * next number, marks its slot odd, fills it and marks it even; `copy` walks the last 32 numbers
 * and keeps a line only if its slot shows the finished mark both before and after reading.
 */
#include "audio/recent_lines.h"

namespace audio {

void RecentLines::record(std::string_view name, int stream, bool queued, uint64_t at_ms) noexcept {
  uint64_t number = nextWrite_.fetch_add(1, std::memory_order_relaxed);
  Slot& slot = slots_[number % kRecentLineCount];
  slot.sequence.store(2 * number + 1, std::memory_order_relaxed);
  // Pairs with the fence in `copy`: a reader that saw any of the new bytes also sees the changed
  // mark when it checks again.
  std::atomic_thread_fence(std::memory_order_release);
  std::size_t length = name.size() < kRecentNameBytes - 1 ? name.size() : kRecentNameBytes - 1;
  for (std::size_t i = 0; i < length; ++i) slot.name[i].store(name[i], std::memory_order_relaxed);
  slot.name[length].store('\0', std::memory_order_relaxed);
  slot.atMs.store(at_ms, std::memory_order_relaxed);
  slot.stream.store(stream, std::memory_order_relaxed);
  slot.queued.store(queued, std::memory_order_relaxed);
  slot.sequence.store(2 * number + 2, std::memory_order_release);
}

std::size_t RecentLines::copy(std::array<RecentLine, kRecentLineCount>& out) const noexcept {
  uint64_t end = nextWrite_.load(std::memory_order_acquire);
  uint64_t begin = end > kRecentLineCount ? end - kRecentLineCount : 0;
  std::size_t count = 0;
  for (uint64_t number = begin; number < end; ++number) {
    const Slot& slot = slots_[number % kRecentLineCount];
    if (slot.sequence.load(std::memory_order_acquire) != 2 * number + 2) continue;
    RecentLine& line = out[count];
    for (std::size_t i = 0; i < kRecentNameBytes; ++i) {
      line.name[i] = slot.name[i].load(std::memory_order_relaxed);
      if (line.name[i] == '\0') break;
    }
    line.name[kRecentNameBytes - 1] = '\0';
    line.atMs = slot.atMs.load(std::memory_order_relaxed);
    line.stream = slot.stream.load(std::memory_order_relaxed);
    line.queued = slot.queued.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    // A line overwritten during the read is not counted, so the next one reuses its place in
    // `out`.
    if (slot.sequence.load(std::memory_order_relaxed) == 2 * number + 2) ++count;
  }
  return count;
}

}  // namespace audio
