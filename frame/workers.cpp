/*
 * Runs crew bodies on their own threads and brings them to an end together. `startWorker` hands a
 * heap-allocated launch record to `crewWorker`, which registers a completion event, repeats its
 * body until `WorkerStop` and then signals. `stopAndAwaitWorkers` raises that flag and polls the
 * events registered by then. The registry's lock is not held during a body or a sleep, so workers
 * can still register and signal meanwhile.
 */
#include "frame/workers.h"

#include <new>

#include "frame/crew_state.h"

namespace frame {
namespace {

struct WorkerLaunch {
  CrewState* state;
  WorkerKind kind;
};

void crewWorker(void* argument) {
  // Takes over the record from `startWorker`, so it is freed on either way out of the thread.
  std::unique_ptr<WorkerLaunch> launch(static_cast<WorkerLaunch*>(argument));
  CrewState& state = *launch->state;
  Relaxed<int>& running = state.*launch->kind.running;
  WorkerRegistry& registry = state;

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
    launch->kind.body(state);
    if (state.WorkerStop) break;
    state.CrewClock->sleepMs(kWorkerPassPauseMs);
  }

  {
    std::lock_guard<std::mutex> lock(registry.WorkerLock);
    // This worker's own entry made the count non-zero, so zero here means that
    // `stopAndAwaitWorkers` has emptied the registry and its wait is over.
    if (registry.WorkerEventCount != 0) event->Signalled.store(true);
  }
  running = 0;
}

}  // namespace

void startWorker(CrewState& state, const WorkerKind& kind) {
  Relaxed<int>& running = state.*kind.running;
  running = 1;
  auto* launch = new (std::nothrow) WorkerLaunch{&state, kind};
  if (!launch || !state.CrewClock->startThread(&crewWorker, launch)) {
    delete launch;
    running = 0;
  }
}

int interruptibleWait(CrewState& state, uint32_t ms) {
  if (state.WorkerStop) return -1;
  if (ms < 1000) {
    state.CrewClock->sleepMs(ms);
    return state.WorkerStop ? -1 : 0;
  }
  // A wait of 2500 ms makes two one-second sleeps.
  for (uint32_t step = 0; step < ms / 1000; ++step) {
    state.CrewClock->sleepMs(1000);
    if (state.WorkerStop) return -1;
  }
  return 0;
}

bool stopAndAwaitWorkers(CrewState& state) {
  WorkerRegistry& registry = state;
  state.WorkerStop = 1;

  std::vector<std::shared_ptr<CompletionEvent>> events;
  {
    std::lock_guard<std::mutex> lock(registry.WorkerLock);
    if (registry.WorkerEventCount != 0) events = registry.WorkerEvents;
  }
  auto allSignalled = [&] {
    for (const auto& event : events)
      if (!event->Signalled.load()) return false;
    return true;
  };
  uint64_t waited = 0;
  // Time is counted in requested sleeps, not measured: at most 500 polls of 50 ms.
  while (!allSignalled() && waited < kWorkerAwaitMs) {
    state.CrewClock->sleepMs(kWorkerAwaitPollMs);
    waited += kWorkerAwaitPollMs;
  }
  bool finished = allSignalled();

  std::lock_guard<std::mutex> lock(registry.WorkerLock);
  registry.WorkerEvents.clear();
  registry.WorkerEventCount = 0;
  return finished;
}

}  // namespace frame
