// The speech engine's `StatusLine`: the one text line shown on screen at the
// next update. The gauge thread and the voice command worker both write it;
// each write replaces the line whole, so a reader sees one writer's text or
// the other's, never a mix, and never more than the line holds.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace voice {

constexpr std::size_t kStatusLineBytes = 260;

// Writers fill a slot of a small ring and publish it by number; the reader
// takes the newest published slot and checks that no writer reused it while
// it copied. Any thread may write; one thread (the gauge thread) takes.
class StatusText {
 public:
  // Replaces the pending line with `text`, cut to 259 bytes on a character boundary.
  void write(std::string_view text) noexcept;
  // Drops the pending line.
  void clear() noexcept { published_.store(0, std::memory_order_release); }
  bool pending() const noexcept { return published_.load(std::memory_order_acquire) != 0; }
  // Copies the pending line into `out` (260 bytes, zero-filled after the text)
  // and drops it; false when no line is pending (or writers kept replacing it
  // while it was copied: it stays pending).
  bool take(char (&out)[kStatusLineBytes]) noexcept;
  // Copies the pending line without dropping it; empty when none.
  bool peek(char (&out)[kStatusLineBytes]) const noexcept;

 private:
  static constexpr std::size_t kSlots = 8;
  static constexpr int kCopyAttempts = 4;
  struct Slot {
    std::atomic<uint32_t> sequence{0};  // odd while a writer fills the slot
    std::array<std::atomic<char>, kStatusLineBytes> text{};
  };
  bool copyPublished(char (&out)[kStatusLineBytes], uint32_t& number) const noexcept;

  std::array<Slot, kSlots> slots_{};
  std::atomic<uint32_t> nextWrite_{0};
  // 0: nothing pending; otherwise the write number + 1 of the pending slot.
  std::atomic<uint32_t> published_{0};
};

// The length of `text` cut to at most `limit` bytes without splitting a UTF-8
// character.
std::size_t cutOnCharacter(std::string_view text, std::size_t limit) noexcept;

}  // namespace voice
