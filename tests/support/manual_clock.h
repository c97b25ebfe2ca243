// A clock for tests that runs in virtual time: threads started through it are
// workers whose sleeps wait for virtual time; a sleep on any other thread (the
// test, standing in for the gauge thread) advances virtual time, letting every
// worker due in between run until it sleeps again or ends.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace testing_support {

class ManualClock final : public platform::Clock {
 public:
  ~ManualClock() override;

  uint64_t nowMs() override;
  void sleepMs(uint32_t ms) override;
  bool startThread(void (*entry)(void*), void* arg) override;

  // Advances virtual time by `ms` from the test thread.
  void advance(uint64_t ms) { sleepMs(static_cast<uint32_t>(ms)); }
  int finishedWorkers();
  int startedWorkers();

 private:
  enum class Run { Running, Sleeping, Done };
  struct Worker {
    Run run = Run::Running;
    uint64_t wake = 0;
  };

  bool isWorker(std::thread::id id);
  void waitQuiet(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable changed_;
  uint64_t now_ = 0;
  std::map<std::thread::id, Worker> workers_;
  std::vector<std::thread> threads_;
  int started_ = 0;
};

}  // namespace testing_support
