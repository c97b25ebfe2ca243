// Crew-state words of the panels, and the drawing resources they share.
#pragma once

#include <cstdint>
#include <memory>

#include "core/relaxed.h"
#include "platform/drawing.h"

namespace panels {

// Flight data panel approach kinds above "VIS" ("NPR", "CIR") fly to the
// minimums the captain sets there, not to the aircraft's.
constexpr int kLastAircraftMinimumsKind = 1;
constexpr bool flownToCaptainsMinimums(int approach_kind) { return approach_kind > kLastAircraftMinimumsKind; }

// Colours (ARGB) of the brushes that fade with the panel brightness; rebuilt
// when `BrushesStale` is set.
struct BrightnessBrushes {
  uint32_t TextBrush = 0;
  uint32_t YellowBrush = 0;
  uint32_t YellowBrush2 = 0;
  uint32_t RedBrush = 0;
  uint32_t OrangeBrush = 0;
};

struct PanelState {
  Relaxed<int> PanelOverlayOn{0};
  Relaxed<int> CabinCallPending{0};
  // Flight data panel: 0 while the minimums follow the aircraft's own setting.
  Relaxed<int> ApproachKind{0};
  Relaxed<int> MinimumsAltitude{0};

  // Main panel: 1 from load and from crew power-off until the power-on fade ends.
  Relaxed<int> Initializing{1};
  // Presses of the next-checklist button since it last wrapped; never reset otherwise.
  int NextChecklistCount = 0;

  // Preflight panel.
  Relaxed<int> DepartureCountdown{30};
  Relaxed<int> CountdownActive{0};
  Relaxed<int> CountdownReference{0};
  Relaxed<int> StartAirSource{0};

  // Cabin service of the voice edition: 0 none, 1 requested, 2 served, 3 finished.
  Relaxed<int> DrinksState{0};
  Relaxed<int> MealState{0};

  // Pushback panel.
  Relaxed<int> PushbackOption{1};
  Relaxed<int> PushbackArrow{0};
  Relaxed<float> PushbackLength{30.0f};
  Relaxed<int> PushTailDirection{0};
  Relaxed<int> PushTurnAngle{90};

  // Drawing library: present between start and stop (gauge thread only).
  std::unique_ptr<platform::DrawingLibrary> Drawing;
  BrightnessBrushes Brushes;
};

}  // namespace panels
