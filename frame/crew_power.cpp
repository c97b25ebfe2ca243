/*
 * Turns key events and clicks on the power button into crew state. Key steps are only left as
 * requests, while a power press also starts the workers that are not running and sets the fade
 * words that advanceFade steps each frame.
 */
#include "aircraft/gauge_api.h"
#include "audio/cue_line.h"
#include "frame/crew_state.h"
#include "frame/crew_workers.h"
#include "frame/module_frame.h"

namespace frame {

void onKeyEvent(CrewState& state, uint32_t event_id, uint32_t) {
  if (event_id == aircraft::key::kToggleMainPanel) {
    toggleWindow(state, window::kMainPanel, nullptr);
    return;
  }
  // The main panel key above works with the crew off; the step keys do not.
  if (state.CrewPower != kCrewOn) return;
  if (event_id == aircraft::key::kChecklistStep)
    state.ChecklistStepRequest = 1;
  else if (event_id == aircraft::key::kCommandStep)
    state.CommandStepRequest = 1;
}

void pressCrewPower(CrewState& state, uint32_t mouse_flags) {
  if (mouse_flags != gauge::kLeftSingle) return;
  state.PowerPressed = 1;
  state.CrewPower = state.CrewPower == kCrewOn ? kCrewOff : kCrewOn;
  audio::playButtonClick(state);
  // Switching off does not stop the workers, so a later press starts only those missing. The stop
  // word is cleared before the start.
  if (!state.FoFlowWorkerRunning) {
    state.WorkerStop = 0;
    startWorker(state, kFoFlowWorker);
  }
  for (const WorkerKind* kind : {&kDeiceWorker, &kEngineStartWorker, &kTrackerWorker})
    if (!(state.*kind->running)) startWorker(state, *kind);
  if (state.CrewPower == kCrewOn) {
    state.FadeIn = 1;
  } else {
    state.FadeOut = 1;
  }
  state.Brightness = 0.0f;
}

}  // namespace frame
