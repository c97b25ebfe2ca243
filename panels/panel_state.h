// Crew-state words of the panels.
#pragma once

#include "frame/relaxed.h"

namespace panels {

struct PanelState {
  Relaxed<int> PanelOverlayOn{0};
  Relaxed<int> CabinCallPending{0};
  // Flight data panel: 0 while the minimums follow the aircraft's own setting.
  Relaxed<int> ApproachKind{0};
  Relaxed<int> MinimumsAltitude{0};
};

}  // namespace panels
