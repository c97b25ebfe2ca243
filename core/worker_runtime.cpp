/*
 * Runs each crew worker as a thread that repeats its body until a shared stop flag is set, and
 * lets shutdown wait for those threads. `startWorker` hands a heap-allocated launch record to
 * `crewWorker`, which registers a completion event, loops, and signals the event on leaving.
 * `stopAndAwaitWorkers` raises the flag, polls the events under the registry lock, then empties
 * the registry.
 */
#include "core/worker_runtime.h"

#include <new>

namespace core {
namespace {

struct WorkerLaunch {
  WorkerRuntime* runtime;
  CrewState* state;
  WorkerBody body;
  Relaxed<int>* running;
};

void crewWorker(void* argument) {
  // Takes ownership from `startWorker`, so the record is freed on every way out.
  std::unique_ptr<WorkerLaunch> launch(static_cast<WorkerLaunch*>(argument));
  WorkerRuntime& registry = *launch->runtime;
  Relaxed<int>& running = *launch->running;

  std::shared_ptr<CompletionEvent> event;
  try {
    event = std::make_shared<CompletionEvent>();
    std::lock_guard<std::mutex> lock(registry.WorkerLock);
    registry.WorkerEvents.push_back(event);
    registry.WorkerEventCount = static_cast<int>(registry.WorkerEvents.size());
  } catch (const std::bad_alloc&) {
    running = 0;
    return;
  }

  running = 1;
  for (;;) {
    launch->body(*launch->state);
    if (registry.WorkerStop) break;
    registry.CrewClock->sleepMs(kWorkerPassPauseMs);
  }

  {
    std::lock_guard<std::mutex> lock(registry.WorkerLock);
    // A zero count means the registry was already emptied and nobody polls this event.
    if (registry.WorkerEventCount != 0) event->Signalled.store(true);
  }
  running = 0;
}

}  // namespace

void startWorker(WorkerRuntime& runtime, CrewState& state, WorkerBody body, Relaxed<int>& running) {
  running = 1;
  auto* launch = new (std::nothrow) WorkerLaunch{&runtime, &state, body, &running};
  if (!launch || !runtime.CrewClock->startThread(&crewWorker, launch)) {
    // No thread took the record, so it is still owned here; deleting null does nothing.
    delete launch;
    running = 0;
  }
}

WaitResult interruptibleWait(WorkerRuntime& runtime, uint32_t ms) {
  if (runtime.WorkerStop) return WaitResult::Stopped;
  if (ms < 1000) {
    runtime.CrewClock->sleepMs(ms);
    return runtime.WorkerStop ? WaitResult::Stopped : WaitResult::Completed;
  }
  // 2500 ms gives two steps, 2000 ms in all.
  for (uint32_t step = 0; step < ms / 1000; ++step) {
    runtime.CrewClock->sleepMs(1000);
    if (runtime.WorkerStop) return WaitResult::Stopped;
  }
  return WaitResult::Completed;
}

bool stopAndAwaitWorkers(WorkerRuntime& registry) {
  registry.WorkerStop = 1;
  uint64_t waited = 0;
  while (!workersEnded(registry) && waited < kWorkerAwaitMs) {
    registry.CrewClock->sleepMs(kWorkerAwaitPollMs);
    // Adds up requested sleeps, not measured time: 25000 / 50 allows 500 polls.
    waited += kWorkerAwaitPollMs;
  }
  bool finished = workersEnded(registry);
  forgetWorkers(registry);
  return finished;
}

bool workersEnded(WorkerRuntime& registry) {
  std::lock_guard<std::mutex> lock(registry.WorkerLock);
  for (const auto& event : registry.WorkerEvents)
    if (!event->Signalled.load()) return false;
  return true;
}

void forgetWorkers(WorkerRuntime& registry) {
  std::lock_guard<std::mutex> lock(registry.WorkerLock);
  registry.WorkerEvents.clear();
  registry.WorkerEventCount = 0;
}

}  // namespace core
