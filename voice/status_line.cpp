#include "voice/status_line.h"

namespace voice {

std::size_t cutOnCharacter(std::string_view text, std::size_t limit) noexcept {
  if (text.size() <= limit) return text.size();
  std::size_t length = limit;
  // Back off continuation bytes (10xxxxxx) so the cut falls before a lead byte.
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return length;
}

void StatusText::write(std::string_view text) noexcept {
  uint32_t number = nextWrite_.fetch_add(1, std::memory_order_relaxed);
  Slot& slot = slots_[number % kSlots];
  std::size_t length = cutOnCharacter(text, kStatusLineBytes - 1);
  slot.sequence.fetch_add(1, std::memory_order_acq_rel);
  for (std::size_t i = 0; i < kStatusLineBytes; ++i)
    slot.text[i].store(i < length ? text[i] : '\0', std::memory_order_relaxed);
  slot.sequence.fetch_add(1, std::memory_order_release);
  published_.store(number + 1, std::memory_order_release);
}

bool StatusText::copyPublished(char (&out)[kStatusLineBytes], uint32_t& number) const noexcept {
  // A slot reused during the copy means a newer line was published: read that
  // one. Writers that never pause leave the line for the next update rather
  // than hold the gauge thread here.
  for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
    number = published_.load(std::memory_order_acquire);
    if (number == 0) return false;
    const Slot& slot = slots_[(number - 1) % kSlots];
    uint32_t before = slot.sequence.load(std::memory_order_acquire);
    // Acquire loads keep the second look at the sequence after the copy.
    for (std::size_t i = 0; i < kStatusLineBytes; ++i) out[i] = slot.text[i].load(std::memory_order_acquire);
    uint32_t after = slot.sequence.load(std::memory_order_relaxed);
    if (before % 2 == 0 && before == after) return true;
  }
  return false;
}

bool StatusText::take(char (&out)[kStatusLineBytes]) noexcept {
  uint32_t number = 0;
  if (!copyPublished(out, number)) return false;
  // A line written meanwhile stays pending for the next update.
  published_.compare_exchange_strong(number, 0, std::memory_order_acq_rel);
  return true;
}

bool StatusText::peek(char (&out)[kStatusLineBytes]) const noexcept {
  uint32_t number = 0;
  if (copyPublished(out, number)) return true;
  out[0] = '\0';
  return false;
}

}  // namespace voice
