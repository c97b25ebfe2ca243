/*
 * Supplies time, sleeps and new threads, from the standard library or from a host's callbacks.
 * HostClock checks each callback separately, so a host running virtual time has to supply both
 * now_ms and sleep_ms, or the two would follow different clocks.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

#include "platform/host_api.h"

namespace platform {
namespace {

class RealClock final : public Clock {
 public:
  uint64_t nowMs() override {
    using namespace std::chrono;
    // Counts from an arbitrary start, so only the difference between two readings means anything.
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  void sleepMs(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  bool startThread(void (*entry)(void*), void* arg) override {
    try {
      // Nothing joins a detached thread, so whatever `arg` points to must live for as long as
      // `entry` uses it.
      std::thread(entry, arg).detach();
      return true;
    } catch (...) {
      // The std::thread constructor throws when the system cannot create a thread; the caller gets
      // false instead.
      return false;
    }
  }
};

}  // namespace

Clock& realClock() {
  static RealClock clock;
  return clock;
}

uint64_t HostClock::nowMs() { return api_.now_ms ? api_.now_ms(api_.ctx) : realClock().nowMs(); }

void HostClock::sleepMs(uint32_t ms) {
  if (api_.sleep_ms)
    api_.sleep_ms(api_.ctx, ms);
  else
    realClock().sleepMs(ms);
}

bool HostClock::startThread(void (*entry)(void*), void* arg) {
  if (api_.start_thread) return api_.start_thread(api_.ctx, entry, arg) != 0;
  return realClock().startThread(entry, arg);
}

}  // namespace platform
