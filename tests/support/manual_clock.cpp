/*
 * Runs worker threads in step with a virtual time that moves only when a non-worker thread sleeps.
 * That sleep waits until every started worker is asleep or done, moves now_ to the next wake time,
 * wakes the workers due and repeats up to its target. One mutex guards the shared state, and
 * changed_ signals each change of a worker's run state.
 */
#include "tests/support/manual_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

ManualClock::~ManualClock() {
  // Let every worker run out: keep advancing until all have ended. A worker
  // still looping after a day of virtual time was never told to stop; fail
  // loudly instead of waiting for it forever.
  bool allDone = false;
  // 86400 rounds of 1000 ms make the day. The lock is dropped before sleepMs, which takes it
  // itself.
  for (int round = 0; round < 86400 && !allDone; ++round) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      allDone = static_cast<int>(workers_.size()) == started_ &&
                std::all_of(workers_.begin(), workers_.end(), [](const auto& w) { return w.second.run == Run::Done; });
    }
    if (!allDone) sleepMs(1000);
  }
  if (!allDone) {
    std::fprintf(stderr, "ManualClock: a worker thread never ended (was WorkerStop set?)\n");
    std::abort();
  }
  for (std::thread& thread : threads_)
    if (thread.joinable()) thread.join();
}

uint64_t ManualClock::nowMs() {
  std::lock_guard<std::mutex> lock(mutex_);
  return now_;
}

// Call with mutex_ held.
bool ManualClock::isWorker(std::thread::id id) { return workers_.count(id) != 0; }

void ManualClock::waitQuiet(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [&] {
    // A started thread that hasn't registered yet is missing from the map, so the counts must
    // match before the run states mean anything.
    if (static_cast<int>(workers_.size()) != started_) return false;
    for (const auto& w : workers_)
      if (w.second.run == Run::Running) return false;
    return true;
  });
}

void ManualClock::sleepMs(uint32_t ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto self = std::this_thread::get_id();
  if (isWorker(self)) {
    // Map references survive later inserts, so this one holds through the wait.
    Worker& worker = workers_[self];
    worker.wake = now_ + ms;
    worker.run = Run::Sleeping;
    changed_.notify_all();
    changed_.wait(lock, [&] { return worker.run == Run::Running; });
    return;
  }
  const uint64_t target = now_ + ms;
  for (;;) {
    waitQuiet(lock);
    uint64_t next = target;
    // From 100 with a target of 1100 and wakes at 350 and 600, time stops at 350, 600 and 1100.
    for (const auto& w : workers_)
      if (w.second.run == Run::Sleeping) next = std::min(next, std::max(w.second.wake, now_));
    now_ = next;
    bool woke = false;
    for (auto& w : workers_)
      if (w.second.run == Run::Sleeping && w.second.wake <= now_) {
        w.second.run = Run::Running;
        woke = true;
      }
    changed_.notify_all();
    // Workers woken at the target itself get another round, so they settle before the caller goes
    // on.
    if (!woke && now_ >= target) return;
  }
}

bool ManualClock::startThread(void (*entry)(void*), void* arg) {
  std::unique_lock<std::mutex> lock(mutex_);
  ++started_;
  threads_.emplace_back([this, entry, arg] {
    {
      std::lock_guard<std::mutex> inner(mutex_);
      // Threads are joined only in the destructor, so no id is reused while the map is in use.
      workers_[std::this_thread::get_id()];
      changed_.notify_all();
    }
    // Runs without the lock, as the worker's own nowMs and sleepMs calls take it.
    entry(arg);
    std::lock_guard<std::mutex> inner(mutex_);
    workers_[std::this_thread::get_id()].run = Run::Done;
    changed_.notify_all();
  });
  return true;
}

int ManualClock::finishedWorkers() {
  std::lock_guard<std::mutex> lock(mutex_);
  int done = 0;
  for (const auto& w : workers_) done += w.second.run == Run::Done;
  return done;
}

int ManualClock::startedWorkers() {
  std::lock_guard<std::mutex> lock(mutex_);
  return started_;
}

}  // namespace testing_support
