// The one clock every sleep, interruptible wait and thread start of the module
// goes through, so a host emulator can run the crew in virtual time.
#pragma once

#include <cstdint>

struct CrewHostApi;

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t nowMs() = 0;
  virtual void sleepMs(uint32_t ms) = 0;
  // Starts `entry(arg)` on a new thread; false when it could not start.
  virtual bool startThread(void (*entry)(void*), void* arg) = 0;
};

// Steady wall-clock time and free std::threads.
Clock& realClock();

// The clock of an attached host; entries the host left null use the real clock.
class HostClock final : public Clock {
 public:
  explicit HostClock(const CrewHostApi& api) : api_(api) {}
  uint64_t nowMs() override;
  void sleepMs(uint32_t ms) override;
  bool startThread(void (*entry)(void*), void* arg) override;

 private:
  const CrewHostApi& api_;
};

}  // namespace platform
