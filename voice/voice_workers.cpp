#include "voice/voice_workers.h"

#include "frame/crew_state.h"
#include "frame/crew_workers.h"
#include "voice/fo_actions.h"

namespace voice {

const frame::WorkerKind kVoiceCommandWorker{&voiceCommandPass, &frame::FrameState::TrackerWorkerRunning};

void startVoiceWorkers(CrewState& state) {
  state.WorkerStop = 0;
  for (const frame::WorkerKind* kind :
       {&kVoiceCommandWorker, &kFoActionWorker, &frame::kDeiceWorker, &frame::kEngineStartWorker})
    if (!(state.*kind->running)) frame::startWorker(state, *kind);
}

// A thread message loop: one message a turn, the words freed whether run or
// not, and the loop's pause only once the queue is empty.
void voiceCommandPass(CrewState& state) {
  ValueCommandMessage message;
  while (!state.WorkerStop && state.ValueCommandMessages.take(message)) {
    if (state.ValueCommands.execute) state.ValueCommands.execute(state, message);
    freeWords(message.first);
  }
}

}  // namespace voice
