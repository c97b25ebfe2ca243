// A crew-state word shared between the gauge thread and the workers: each read
// and write is whole and relaxed-ordered, as plain aligned stores are on the
// host's processor. The protocols built on these words rely on single writes.
#pragma once

#include <atomic>

template <class T>
class Relaxed {
 public:
  constexpr Relaxed(T initial = T{}) noexcept : value_(initial) {}
  Relaxed(const Relaxed&) = delete;
  Relaxed& operator=(const Relaxed&) = delete;

  T get() const noexcept { return value_.load(std::memory_order_relaxed); }
  void set(T value) noexcept { value_.store(value, std::memory_order_relaxed); }
  // A write that hands the words written before it to the reader that
  // `acquire`s this word (an error record filled by a worker, for example).
  void publish(T value) noexcept { value_.store(value, std::memory_order_release); }
  T acquire() const noexcept { return value_.load(std::memory_order_acquire); }
  // Writes `value` and returns the word it replaced, in one step: a request
  // taken this way cannot swallow one raised in between.
  T exchange(T value) noexcept { return value_.exchange(value, std::memory_order_relaxed); }
  operator T() const noexcept { return get(); }
  Relaxed& operator=(T value) noexcept {
    set(value);
    return *this;
  }

 private:
  std::atomic<T> value_;
};
