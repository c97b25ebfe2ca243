// Crew-state words of the first-officer flows and the side sequences.
#pragma once

#include "frame/relaxed.h"

namespace crew {

struct FlowState {
  Relaxed<int> ElecPowerUpRequest{0};
  Relaxed<int> PreliminaryFlowRequest{0};
  Relaxed<int> PreliminaryDone{0};
  Relaxed<int> ParkingItemsRequest{0};
  Relaxed<int> ShutdownFlowRequest{0};
  Relaxed<int> SecureFlowRunning{0};
  Relaxed<int> EngineOneStartRequest{0};
  Relaxed<int> EngineTwoStartRequest{0};
  Relaxed<int> DeiceSprayRequest{0};
  Relaxed<int> DeiceCompleteEvent{0};
  Relaxed<int> PushTargetHeading{0};
  Relaxed<int> RampDoorsRequest{0};
  Relaxed<int> DoorsCloseRequest{0};
  Relaxed<int> ApuOnlineReportPending{0};
  Relaxed<int> TaxiToGatePending{0};
  Relaxed<int> FoActionShown{0};
};

}  // namespace crew
