// The crew-state words of the module frame: power, workers, step requests,
// panel windows, the panel text fade and the drawing library.
#pragma once

#include <cstdint>

#include "core/relaxed.h"
#include "marshaller/player_window.h"
#include "platform/gauge_abi.h"

namespace frame {

using marshaller::HostProcess;

// `CrewPower`.
constexpr int kCrewOff = 0;
constexpr int kCrewOn = 1;

struct FrameState {
  Relaxed<int> CrewPower{kCrewOff};
  Relaxed<int> PowerPressed{0};
  Relaxed<int> FoFlowWorkerRunning{0};
  Relaxed<int> DeiceWorkerRunning{0};
  Relaxed<int> EngineStartWorkerRunning{0};
  Relaxed<int> TrackerWorkerRunning{0};

  Relaxed<int> CommandStepRequest{0};
  Relaxed<int> ChecklistStepRequest{0};

  Relaxed<int> KeepPanelsOpen{0};
  Relaxed<int> AudioSetupOpen{0};
  Relaxed<int> AuxWindowOpen{0};
  Relaxed<int> PaPanelOpen{0};
  Relaxed<int> FaDialogOpen{0};
  Relaxed<int> BriefPanelOpen{0};

  Relaxed<float> Brightness{0.0f};
  Relaxed<int> FadeIn{0};
  Relaxed<int> FadeOut{0};
  Relaxed<int> BrushesStale{0};
  Relaxed<int> FadeFrames{0};
  Relaxed<int> FadeSteps{0};

  int DrawingRefCount = 0;
  int DrawingStarted = 0;

  Relaxed<frame::HostProcess> HostProcess{frame::HostProcess::Other};
  Relaxed<float> TrackerSessionId{0.0f};
  bool FirstFrameDone = false;
  bool KeyHandlerRegistered = false;
  // The module's exported key-event handler, known from initialisation on.
  gauge::KeyEventHandler KeyHandler = nullptr;
};

}  // namespace frame
