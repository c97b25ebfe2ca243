#include "voice/voice_workers.h"

#include "frame/crew_state.h"
#include "frame/crew_workers.h"

namespace voice {

const frame::WorkerKind kVoiceCommandWorker{&voiceCommandPass, &frame::FrameState::TrackerWorkerRunning};

void startVoiceWorkers(CrewState& state) {
  state.WorkerStop = 0;
  for (const frame::WorkerKind* kind : {&kVoiceCommandWorker, &frame::kDeiceWorker, &frame::kEngineStartWorker})
    if (!(state.*kind->running)) frame::startWorker(state, *kind);
}

void voiceCommandPass(CrewState& state) {
  ValueCommandMessage message;
  while (!state.WorkerStop && state.ValueCommandMessages.take(message))
    if (state.ValueCommands.execute) state.ValueCommands.execute(state, message);
}

}  // namespace voice
