// The thread messages that carry spoken value commands to the voice command
// worker: the gauge thread posts, the worker takes, neither waits. A full
// queue drops the new message, as a full thread message queue would.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace voice {

struct ValueCommandMessage {
  uint32_t id = 0;
  uintptr_t first = 0;
  intptr_t second = 0;
};

class ValueCommandQueue {
 public:
  // One poster (the gauge thread).
  bool post(const ValueCommandMessage& message) noexcept {
    uint32_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == kCapacity) return false;
    slots_[tail % kCapacity] = message;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }
  // One taker (the voice command worker).
  bool take(ValueCommandMessage& message) noexcept {
    uint32_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    message = slots_[head % kCapacity];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

 private:
  static constexpr uint32_t kCapacity = 64;
  std::array<ValueCommandMessage, kCapacity> slots_{};
  std::atomic<uint32_t> head_{0};
  std::atomic<uint32_t> tail_{0};
};

}  // namespace voice
