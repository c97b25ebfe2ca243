// Crew-state words of the flight-event monitor: the once-only latches of its
// rules, its counters and timers, and the events it raises for the
// first-officer flows. The flows read and clear the events on their worker
// while the monitor runs on the gauge thread, so every word is `Relaxed`.
#pragma once

#include <array>
#include <cstddef>

#include "core/relaxed.h"

namespace crew {

// One latch per once-only rule. Rules that share a latch (T4/T5, D1/D2,
// A3/A4, A5/A6, T3 and the circuit-training rotate) use the same entry.
enum class MonitorLatch : int {
  ClimbFmc,              // M2
  TaxiTimer,             // M3
  EightyKnots,           // T1
  VeeOne,                // T2
  Rotate,                // T3, circuit-training rotate
  PositiveRate,          // T4, T5
  ThousandToGoClimb,     // C1
  ThousandToGoDescent,   // C2
  TenThousandClimb,      // C4
  TransitionAltitude,    // C5
  TenThousandDescent,    // D1, D2
  CabinTimerDescent,     // D3
  FiveHundredFeet,       // A1
  AlertHeight,           // A2
  ApproachingMinimums,   // A3, A4
  Minimums,              // A5, A6
  GlideslopeNeedleLow,   // V1
  GlideslopeNeedleHigh,  // V2
  GlideslopeAlive,       // V3
  LocaliserAlive,        // V4
  LocaliserNeedleLeft,   // V5
  LocaliserNeedleRight,  // V6
  NotStabilised,         // V7
  VerticalSpeed,         // W1
  BankAngle,             // W2
  Pitch,                 // W3
  ReverseGreen,          // R4
  SixtyKnots,            // R5
  Welcome,               // P1
  TaxiAnnouncement,      // P2
  PedOk,                 // P3
  SeatbeltOff,           // P4
  Entertainment,         // P5
  Meals,                 // P6
  Arrival,               // P7
  PreliminaryFlow,       // departure timeline: preliminary procedure
  DeiceOffer,            // departure timeline: "CALL DE-ICE" offered
  Count
};
constexpr std::size_t kMonitorLatchCount = static_cast<std::size_t>(MonitorLatch::Count);

constexpr int kApproachSpeedRefKnots = 139;

struct MonitorState {
  std::array<Relaxed<int>, kMonitorLatchCount> MonitorLatches{};

  // Takeoff and climb.
  Relaxed<int> TakeoffAltitude{0};
  Relaxed<int> LastThousandToGoAltitude{0};
  Relaxed<int> TransitionLevelState{0};  // 0 idle, 1 read-back pending, 2 done
  Relaxed<int> TransitionLevelCount{0};
  Relaxed<int> GearSeenExtended{0};
  Relaxed<int> CabinReadyTimer{0};  // 0 idle, 1 counting, 2 report due
  Relaxed<int> CabinReadyCount{0};

  // Events for the first-officer flows; the flows clear them.
  Relaxed<int> PressureClimbEvent{0};
  Relaxed<int> PressureDescentEvent{0};
  Relaxed<int> ClimbFmcEvent{0};
  Relaxed<int> GearRetractedEvent{0};
  Relaxed<int> TenThousandClimbEvent{0};
  Relaxed<int> TenThousandDescentEvent{0};

  // Approach, landing and roll-out.
  Relaxed<int> TouchdownSpeed{0};
  Relaxed<int> RolloutCallDone{0};
  Relaxed<int> TouchAndGoMarker{0};
  Relaxed<int> ApproachSpeedRef{kApproachSpeedRefKnots};

  // Cabin, passenger and ground events.
  Relaxed<int> ExternalAirCount{0};
  Relaxed<int> ExternalAirStage{0};
  Relaxed<int> CabinState{0};    // departure timeline stage, 0..8
  Relaxed<int> ArrivalStage{0};  // 0 before, 1 parked, 2 shutdown requested
};

}  // namespace crew
