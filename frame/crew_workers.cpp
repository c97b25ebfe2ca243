/*
 * Pairs each worker body with the running flag that pressCrewPower tests before starting it.
 */
#include "frame/crew_workers.h"

#include "crew/workers/worker_bodies.h"
#include "frame/crew_state.h"
#include "tracker/tracker.h"

namespace frame {

const WorkerKind kFoFlowWorker{&crew::foFlowPass, &FrameState::FoFlowWorkerRunning};
const WorkerKind kDeiceWorker{&crew::deicePass, &FrameState::DeiceWorkerRunning};
const WorkerKind kEngineStartWorker{&crew::engineStartPass, &FrameState::EngineStartWorkerRunning};
const WorkerKind kTrackerWorker{&tracker::trackerPass, &FrameState::TrackerWorkerRunning};

void startWorker(CrewState& state, const WorkerKind& kind) {
  // The flag is a member pointer, so it is resolved against this module's state and the shared
  // constants hold none.
  core::startWorker(state, state, kind.body, state.*kind.running);
}

}  // namespace frame
