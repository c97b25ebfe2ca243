// The voice crew's workers: the voice command worker, which executes the
// spoken value commands posted to it, the first-officer action worker, and
// the shared de-ice and engine-start workers, started in that order by a
// successful start of the speech engine.
#pragma once

#include "frame/crew_workers.h"

struct CrewState;

namespace voice {

// Takes the voice command worker's slot of the button edition's tracker.
extern const frame::WorkerKind kVoiceCommandWorker;

// Starts each worker that is not already running; `WorkerStop` is cleared first.
void startVoiceWorkers(CrewState& state);

// One pass of the voice command worker: the queued messages one at a time
// until the queue is empty or the workers stop.
void voiceCommandPass(CrewState& state);

}  // namespace voice
