#include "aircraft/gauge_api.h"
#include "audio/cues.h"
#include "crew/workers/worker_bodies.h"
#include "frame/crew_state.h"
#include "frame/crew_workers.h"
#include "frame/module_frame.h"
#include "tracker/tracker.h"

namespace frame {

const WorkerKind kFoFlowWorker{&crew::foFlowPass, &FrameState::FoFlowWorkerRunning};
const WorkerKind kDeiceWorker{&crew::deicePass, &FrameState::DeiceWorkerRunning};
const WorkerKind kEngineStartWorker{&crew::engineStartPass, &FrameState::EngineStartWorkerRunning};
const WorkerKind kTrackerWorker{&tracker::trackerPass, &FrameState::TrackerWorkerRunning};

void onKeyEvent(CrewState& state, uint32_t event_id, uint32_t) {
  if (event_id == aircraft::key::kToggleMainPanel) {
    toggleWindow(state, window::kMainPanel, nullptr);
    return;
  }
  if (state.CrewPower != 1) return;
  if (event_id == aircraft::key::kChecklistStep)
    state.ChecklistStepRequest = 1;
  else if (event_id == aircraft::key::kCommandStep)
    state.CommandStepRequest = 1;
}

void pressCrewPower(CrewState& state, uint32_t mouse_flags) {
  if (mouse_flags != gauge::kLeftSingle) return;
  state.PowerPressed = 1;
  state.CrewPower = state.CrewPower ? 0 : 1;
  audio::playButtonClick(state);
  if (!state.FoFlowWorkerRunning) {
    state.WorkerStop = 0;
    startWorker(state, kFoFlowWorker);
  }
  for (const WorkerKind* kind : {&kDeiceWorker, &kEngineStartWorker, &kTrackerWorker})
    if (!(state.*kind->running)) startWorker(state, *kind);
  if (state.CrewPower == 1) {
    state.FadeIn = 1;
  } else {
    state.FadeOut = 1;
  }
  state.Brightness = 0.0f;
}

void toggleWindow(CrewState& state, uint32_t window_id, Relaxed<int>* open_flag) {
  if (aircraft::isPanelWindowVisible(state, window_id)) {
    aircraft::closePanelWindow(state, window_id);
    if (open_flag) *open_flag = 0;
  } else {
    aircraft::openPanelWindow(state, window_id);
    if (open_flag) *open_flag = 1;
  }
}

}  // namespace frame
