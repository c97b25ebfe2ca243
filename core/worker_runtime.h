// The runtime of the `CrewWorker` threads: the clock every wait goes through,
// the stop flag, the completion-event registry, the shared loop (body, 1500 ms
// sleep, until `WorkerStop`), the interruptible wait the bodies pace
// themselves with, and the stop-and-await at shutdown. It knows the crew state
// only as the opaque argument it hands each body.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/relaxed.h"
#include "platform/clock.h"

struct CrewState;

namespace core {

constexpr uint32_t kWorkerPassPauseMs = 1500;
constexpr uint32_t kWorkerAwaitMs = 25000;
constexpr uint32_t kWorkerAwaitPollMs = 50;

// Signalled by a worker as it leaves its loop. Shared, so a late worker can
// still signal after shutdown has given up on it.
struct CompletionEvent {
  std::atomic<bool> Signalled{false};
};

struct WorkerRuntime {
  // Every sleep and wait of the module goes through this clock.
  platform::Clock* CrewClock = &platform::realClock();
  Relaxed<int> WorkerStop{0};
  std::mutex WorkerLock;  // guards the two members below
  std::vector<std::shared_ptr<CompletionEvent>> WorkerEvents;
  int WorkerEventCount = 0;
};

using WorkerBody = void (*)(CrewState& state);

// Starts a worker thread through the clock that runs `body(state)` once per
// pass. `running` is set before the thread is created (so two quick presses
// cannot start it twice), cleared again if the thread cannot start, and
// cleared by the worker as it leaves.
void startWorker(WorkerRuntime& runtime, CrewState& state, WorkerBody body, Relaxed<int>& running);

enum class WaitResult : int { Completed = 0, Stopped = -1 };

// Waits `ms` on a worker: Completed after the full wait, Stopped as soon as
// `WorkerStop` is 1. Waits of a second or more are whole seconds (the
// remainder is dropped), checking the stop flag after each.
WaitResult interruptibleWait(WorkerRuntime& runtime, uint32_t ms);

// Sets `WorkerStop`, waits up to 25 s for every registered worker, then empties
// the registry. False when a worker was still running when the wait gave up.
bool stopAndAwaitWorkers(WorkerRuntime& runtime);

// Never waits: true once every registered worker has left its loop.
bool workersEnded(WorkerRuntime& runtime);
// Empties the registry; the workers in it are no longer waited for.
void forgetWorkers(WorkerRuntime& runtime);

}  // namespace core
