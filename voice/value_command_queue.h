// The thread messages that carry spoken value commands to the voice command
// worker: the gauge thread posts, the worker takes, neither waits. A full
// queue drops the new message, as a full thread message queue would.
// `first` is the heap copy of the command's words (`copyWords`): the queue
// owns the copies it holds, frees those left when it is discarded or goes,
// and hands each taken one to the taker, who frees it with `freeWords`. The
// poster can drop what waits (`dropPosted`) without the taker's help.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

namespace voice {

struct ValueCommandMessage {
  uint32_t id = 0;
  uintptr_t first = 0;
  intptr_t second = 0;
};

// A zero-terminated heap copy of `words` with two spare bytes; 0 when it
// cannot be allocated.
inline uintptr_t copyWords(std::string_view words) noexcept {
  char* copy = new (std::nothrow) char[words.size() + 2]();
  if (!copy) return 0;
  std::memcpy(copy, words.data(), words.size());
  return reinterpret_cast<uintptr_t>(copy);
}
inline void freeWords(uintptr_t words) noexcept { delete[] reinterpret_cast<char*>(words); }
inline std::string_view wordsOf(const ValueCommandMessage& message) noexcept {
  return message.first ? std::string_view(reinterpret_cast<const char*>(message.first)) : std::string_view();
}

class ValueCommandQueue {
 public:
  ValueCommandQueue() = default;
  ValueCommandQueue(const ValueCommandQueue&) = delete;
  ValueCommandQueue& operator=(const ValueCommandQueue&) = delete;
  ~ValueCommandQueue() { discard(); }

  // One poster (the gauge thread). The queue owns `message.first` only when
  // the post succeeds.
  bool post(const ValueCommandMessage& message) noexcept {
    uint32_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == kCapacity) return false;
    slots_[tail % kCapacity] = message;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }
  // The poster: every message posted so far is dropped, whether or not a
  // taker is running; the taker frees each as it passes it.
  void dropPosted() noexcept { cut_.store(tail_.load(std::memory_order_relaxed), std::memory_order_release); }
  // One taker (the voice command worker), who then owns `message.first`.
  bool take(ValueCommandMessage& message) noexcept {
    uint32_t head = head_.load(std::memory_order_relaxed);
    for (;;) {
      if (head == tail_.load(std::memory_order_acquire)) return false;
      message = slots_[head % kCapacity];
      head_.store(++head, std::memory_order_release);
      // Kept unless it was posted before the last drop.
      if (static_cast<int32_t>(cut_.load(std::memory_order_acquire) - head) < 0) return true;
      freeWords(message.first);
    }
  }
  // Frees every message still queued; only while no worker takes.
  void discard() noexcept {
    ValueCommandMessage message;
    while (take(message)) freeWords(message.first);
  }

 private:
  static constexpr uint32_t kCapacity = 64;
  std::array<ValueCommandMessage, kCapacity> slots_{};
  std::atomic<uint32_t> head_{0};
  std::atomic<uint32_t> tail_{0};
  std::atomic<uint32_t> cut_{0};  // messages before this count are dropped
};

}  // namespace voice
