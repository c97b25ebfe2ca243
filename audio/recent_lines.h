// The crew's recent lines: every cue the crew queued or played, and when, kept
// in a small ring so the speech engine can tell the crew's own voice from the
// captain's. Any thread records a line without a lock or an allocation; a
// reader copies the lines no writer is changing and skips the others.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace audio {

constexpr std::size_t kRecentLineCount = 32;
// Longer cue names are kept cut; no cue name comes near.
constexpr std::size_t kRecentNameBytes = 96;

struct RecentLine {
  char name[kRecentNameBytes] = {};
  uint64_t atMs = 0;  // when the crew queued or played it
  int stream = 0;     // the `Stream` it went to
  bool queued = false;  // after what the stream was saying, rather than at once
};

class RecentLines {
 public:
  void record(std::string_view name, int stream, bool queued, uint64_t at_ms) noexcept;
  // The lines held, oldest first, into `out`; returns how many.
  std::size_t copy(std::array<RecentLine, kRecentLineCount>& out) const noexcept;

 private:
  struct Slot {
    std::atomic<uint64_t> sequence{0};  // odd while a writer fills the slot
    std::array<std::atomic<char>, kRecentNameBytes> name{};
    std::atomic<uint64_t> atMs{0};
    std::atomic<int> stream{0};
    std::atomic<bool> queued{false};
  };
  std::array<Slot, kRecentLineCount> slots_{};
  std::atomic<uint64_t> nextWrite_{0};
};

}  // namespace audio
