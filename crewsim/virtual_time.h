// Virtual time for a module: crewsim's gauge thread and the module's workers
// run one at a time, each until it sleeps again, in a fixed order (wake time,
// then start order), so a scenario gives the same run every time. Workers are
// real threads that wait for their turn; the gauge thread hands out the turns.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace crewsim {

class TimeObserver {
 public:
  virtual ~TimeObserver() = default;
  // Time moved forward to `nowUs`, before anything runs at that time.
  virtual void timeAdvanced(uint64_t nowUs) = 0;
  // A worker slept or finished.
  virtual void sliceEnded() = 0;
};

// The turn handed from one thread to the next: a binary semaphore over a
// mutex and a condition variable. std::binary_semaphore waits through
// libstdc++'s atomic waits, which lose a wake-up now and then where there is
// no futex (mingw-w64), leaving every thread waiting for a turn.
class Turn {
 public:
  void release() {
    {
      std::lock_guard<std::mutex> guard(lock_);
      given_ = true;
    }
    handed_.notify_one();
  }
  void acquire() {
    std::unique_lock<std::mutex> guard(lock_);
    handed_.wait(guard, [this] { return given_; });
    given_ = false;
  }

 private:
  std::mutex lock_;
  std::condition_variable handed_;
  bool given_ = false;
};

class VirtualTime {
 public:
  explicit VirtualTime(TimeObserver& observer);
  ~VirtualTime();
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;

  uint64_t nowUs() const { return nowUs_.load(std::memory_order_relaxed); }

  // Gauge thread: runs every worker due up to `targetUs`, then sets the time to it.
  void advanceTo(uint64_t targetUs);
  // The module's sleep: on the gauge thread it lets the workers run meanwhile;
  // on a worker it ends the worker's slice.
  void sleepMs(uint32_t ms);
  // Registers a worker before returning; it first runs at the next turn.
  bool startThread(void (*entry)(void*), void* arg);
  // Gauge thread, after unload: lets the workers run until they have all
  // finished or the time reaches `limitUs`. True when all have finished.
  bool settle(uint64_t limitUs);

 private:
  struct Task {
    std::thread thread;
    Turn resume;
    uint64_t wakeUs = 0;
    uint64_t order = 0;
    bool finished = false;
    void (*entry)(void*) = nullptr;
    void* arg = nullptr;
  };

  Task* nextDue(uint64_t limitUs) const;
  void setNow(uint64_t nowUs);

  TimeObserver& observer_;
  std::atomic<uint64_t> nowUs_{0};
  std::vector<std::unique_ptr<Task>> tasks_;
  Turn yielded_;
  std::thread::id gaugeThread_;
  uint64_t nextOrder_ = 0;
};

}  // namespace crewsim
