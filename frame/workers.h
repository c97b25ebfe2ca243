// The `CrewWorker` threads: their completion-event registry, the shared loop
// (body, 1500 ms sleep, until `WorkerStop`), the interruptible wait their
// bodies pace themselves with, and the stop-and-await at shutdown.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "frame/frame_state.h"
#include "frame/relaxed.h"

struct CrewState;

namespace frame {

constexpr uint32_t kWorkerPassPauseMs = 1500;
constexpr uint32_t kWorkerAwaitMs = 25000;
constexpr uint32_t kWorkerAwaitPollMs = 50;

// Signalled by a worker as it leaves its loop. Shared, so a late worker can
// still signal after shutdown has given up on it.
struct CompletionEvent {
  std::atomic<bool> Signalled{false};
};

struct WorkerRegistry {
  std::mutex WorkerLock;  // guards the two members below
  std::vector<std::shared_ptr<CompletionEvent>> WorkerEvents;
  int WorkerEventCount = 0;
};

using WorkerBody = void (*)(CrewState& state);

// A worker: its body and its running flag.
struct WorkerKind {
  WorkerBody body;
  Relaxed<int> FrameState::*running;
};

// Starts a worker thread through the clock. The running flag is set before the
// thread is created (so two quick presses cannot start it twice) and cleared
// again if the thread cannot start.
void startWorker(CrewState& state, const WorkerKind& kind);

// Waits `ms` on a worker: 0 after the full wait, -1 as soon as `WorkerStop` is
// 1. Waits of a second or more are whole seconds (the remainder is dropped),
// checking the stop flag after each.
int interruptibleWait(CrewState& state, uint32_t ms);

// Sets `WorkerStop`, waits up to 25 s for every registered worker, then empties
// the registry. False when a worker was still running when the wait gave up.
bool stopAndAwaitWorkers(CrewState& state);

}  // namespace frame
