#include "crewsim/virtual_time.h"

#include <chrono>

#include "crewsim/os_support.h"

namespace crewsim {
namespace {
thread_local void* t_currentTask = nullptr;
}  // namespace

VirtualTime::VirtualTime(TimeObserver& observer) : observer_(observer), gaugeThread_(std::this_thread::get_id()) {
  // Only one thread runs at a time: keeping them all on one processor makes
  // each hand-over a plain switch there instead of a wake-up across processors.
  // The workers inherit the gauge thread's processor.
  os::keepOnOneProcessor();
}

VirtualTime::~VirtualTime() {
  for (auto& task : tasks_) {
    if (task->finished) {
      if (task->thread.joinable()) task->thread.join();
    } else if (task->thread.joinable()) {
      // The worker waits for a turn that never comes; it ends with the process.
      task->thread.detach();
      (void)task.release();
    }
  }
}

void VirtualTime::setNow(uint64_t nowUs) {
  nowUs_.store(nowUs, std::memory_order_relaxed);
  observer_.timeAdvanced(nowUs);
}

VirtualTime::Task* VirtualTime::nextDue(uint64_t limitUs) const {
  Task* next = nullptr;
  for (const auto& task : tasks_) {
    if (task->finished || task->wakeUs > limitUs) continue;
    if (!next || task->wakeUs < next->wakeUs || (task->wakeUs == next->wakeUs && task->order < next->order))
      next = task.get();
  }
  return next;
}

void VirtualTime::advanceTo(uint64_t targetUs) {
  while (Task* task = nextDue(targetUs)) {
    if (task->wakeUs > nowUs()) setNow(task->wakeUs);
    task->resume.release();
    yielded_.acquire();
    observer_.sliceEnded();
  }
  if (targetUs > nowUs()) setNow(targetUs);
}

void VirtualTime::sleepMs(uint32_t ms) {
  uint64_t wake = nowUs() + uint64_t{ms} * 1000;
  if (auto* task = static_cast<Task*>(t_currentTask)) {
    task->wakeUs = wake;
    yielded_.release();
    task->resume.acquire();
    return;
  }
  if (std::this_thread::get_id() == gaugeThread_) {
    advanceTo(wake);
    return;
  }
  // A thread crewsim did not start: it cannot take part in the turns.
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool VirtualTime::startThread(void (*entry)(void*), void* arg) {
  auto task = std::make_unique<Task>();
  task->wakeUs = nowUs();
  task->order = nextOrder_++;
  task->entry = entry;
  task->arg = arg;
  Task* raw = task.get();
  try {
    raw->thread = std::thread([this, raw] {
      raw->resume.acquire();
      t_currentTask = raw;
      raw->entry(raw->arg);
      raw->finished = true;
      yielded_.release();
    });
  } catch (...) {
    return false;
  }
  tasks_.push_back(std::move(task));
  return true;
}

bool VirtualTime::settle(uint64_t limitUs) {
  while (Task* task = nextDue(limitUs)) advanceTo(task->wakeUs);
  bool allFinished = true;
  for (auto& task : tasks_) {
    if (task->finished && task->thread.joinable()) task->thread.join();
    allFinished = allFinished && task->finished;
  }
  return allFinished;
}

}  // namespace crewsim
