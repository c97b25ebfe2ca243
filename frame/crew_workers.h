// The four workers of the button edition, in the order the power button starts them.
#pragma once

#include "frame/workers.h"

namespace frame {

extern const WorkerKind kFoFlowWorker;
extern const WorkerKind kDeiceWorker;
extern const WorkerKind kEngineStartWorker;
extern const WorkerKind kTrackerWorker;

}  // namespace frame
