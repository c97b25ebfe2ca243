// The crew's kinds of worker: a body and its running flag. The button edition
// starts the four below, in this order, at the first press of the power button.
#pragma once

#include "core/worker_runtime.h"
#include "frame/frame_state.h"

namespace frame {

struct WorkerKind {
  core::WorkerBody body;
  Relaxed<int> FrameState::*running;
};

// Starts a worker of `kind` with the crew state as its argument.
void startWorker(CrewState& state, const WorkerKind& kind);

extern const WorkerKind kFoFlowWorker;
extern const WorkerKind kDeiceWorker;
extern const WorkerKind kEngineStartWorker;
extern const WorkerKind kTrackerWorker;

}  // namespace frame
