// Crew-state words of the first-officer flows and the side sequences: the
// requests they serve, the progress words they keep and the events they raise
// for the monitor. The gauge thread raises most requests while the workers
// clear them, so every word is `Relaxed`.
#pragma once

#include <cstdint>

#include "aircraft/sdk_link.h"
#include "core/relaxed.h"

namespace crew {

struct FlowState {
  // First-officer flows on the ground.
  Relaxed<int> ElecPowerUpRequest{0};
  Relaxed<int> PreliminaryFlowRequest{0};
  Relaxed<int> PreliminaryDone{0};
  Relaxed<int> ExternalAirStartDone{0};
  // Engine starts: 1 requested, 2 start switch moved, 0 after the starter cutout.
  Relaxed<int> EngineOneStartRequest{0};
  Relaxed<int> EngineTwoStartRequest{0};
  // 1 from load until the first shutdown flow: the aircraft is taken from cold
  // and dark; afterwards the flows do only the turnaround items.
  Relaxed<int> FirstFlightSinceLoad{1};

  // Doors, cabin and ground service around departure and arrival.
  Relaxed<int> BoardingDoorsRequest{0};
  Relaxed<int> RampDoorsRequest{0};
  Relaxed<int> DoorsCloseRequest{0};
  Relaxed<int> CabinCallBusy{0};
  Relaxed<int> ParkingItemsRequest{0};
  Relaxed<int> ShutdownFlowRequest{0};
  Relaxed<int> SecureFlowRunning{0};
  Relaxed<int> ApuOnlineReportPending{0};
  Relaxed<int> TaxiToGatePending{0};

  // De-ice, bleed and pushback sequence.
  Relaxed<int> DeiceSprayRequest{0};
  Relaxed<int> DeiceCompleteEvent{0};
  Relaxed<int> LandingBleedsOffRequest{0};
  // Whole degrees; the monitor ends the pushback turn at this heading.
  Relaxed<int> PushTargetHeading{0};

  // Clock time of the flows' last command, for spacing the next one.
  Relaxed<std::uint64_t> FlowCommandAtMs{aircraft::kNoSpacedCommandYet};

  // Voice edition: the main panel shows an FO action in progress.
  Relaxed<int> FoActionShown{0};
};

}  // namespace crew
