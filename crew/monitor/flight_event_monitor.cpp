#include "crew/monitor/flight_event_monitor.h"

#include "crew/monitor/monitor_engine.h"
#include "crew/monitor/monitor_rules.h"
#include "frame/crew_state.h"

namespace crew {
namespace {

using monitor::latchWord;

constexpr int kCabinReadyFrames = 1200;

// The monitor pass after the power gate, in its fixed order.
constexpr void (*kMonitorPass[])(CrewState&) = {
    monitor::rolloutEndRule,        // the crew's own, if any
    monitor::pressurisationEvents,  // M1
    monitor::airCartRemoval,        // G1
    monitor::climbAnnouncements,    // P1 to P6
    monitor::climbFmcRule,          // M2
    monitor::arrivalAnnouncements,  // P7, P8
    monitor::starterCutout,         // G2
    monitor::pushbackComplete,      // G3
    monitor::taxiTimerRule,         // M3
    monitor::fuelReadOut,           // G4
    monitor::takeoffCallouts,       // T1 to T6
    monitor::climbCalls,            // C1 to C4
    monitor::deiceTalk,             // G5 to G7
    monitor::transitionCalls,       // C5 to C7
    monitor::approachCallouts,      // D, A, V, W, R
    monitor::arrivalEvents,         // G8, G9
    monitor::departureCountdown,    // G10
    monitor::departureTimeline,     // G11
};

// The FO's cabin-ready report falls due 1200 frames after the timer starts;
// the timer runs even while the crew is off.
void advanceCabinReadyTimer(CrewState& state) {
  if (state.CabinReadyTimer != 1) return;
  state.CabinReadyCount = state.CabinReadyCount + 1;
  if (state.CabinReadyCount > kCabinReadyFrames) {
    state.CabinReadyTimer = 2;
    state.CabinReadyCount = 0;
  }
}

constexpr unsigned resetBit(MonitorReset reset) { return 1u << static_cast<unsigned>(reset); }
constexpr unsigned kOnTakeoff = resetBit(MonitorReset::TakeoffCommand);
constexpr unsigned kOnReject = resetBit(MonitorReset::RejectedTakeoff);
constexpr unsigned kOnMissed = resetBit(MonitorReset::MissedApproach);

struct LatchReset {
  MonitorLatch latch;
  unsigned clearedBy;
};

// Which commands re-arm which latches; the end-of-flight reset clears them all.
// clang-format off
constexpr LatchReset kLatchResets[] = {
    {MonitorLatch::EightyKnots, kOnReject | kOnMissed},
    {MonitorLatch::VeeOne, kOnMissed},
    {MonitorLatch::Rotate, kOnMissed},
    {MonitorLatch::PositiveRate, kOnMissed},
    {MonitorLatch::TaxiTimer, kOnReject | kOnMissed},
    {MonitorLatch::TransitionAltitude, kOnTakeoff | kOnMissed},
    {MonitorLatch::CabinTimerDescent, kOnMissed},
    {MonitorLatch::FiveHundredFeet, kOnMissed},
    {MonitorLatch::AlertHeight, kOnReject | kOnMissed},
    {MonitorLatch::ApproachingMinimums, kOnMissed},
    {MonitorLatch::Minimums, kOnMissed},
    {MonitorLatch::GlideslopeNeedleLow, kOnMissed},
    {MonitorLatch::GlideslopeNeedleHigh, kOnMissed},
    {MonitorLatch::GlideslopeAlive, kOnMissed},
    {MonitorLatch::LocaliserAlive, kOnMissed},
    {MonitorLatch::LocaliserNeedleLeft, kOnMissed},
    {MonitorLatch::LocaliserNeedleRight, kOnMissed},
    {MonitorLatch::NotStabilised, kOnMissed},
    {MonitorLatch::ReverseGreen, kOnTakeoff | kOnReject},
    {MonitorLatch::SixtyKnots, kOnTakeoff | kOnMissed},
    {MonitorLatch::DeiceOffer, kOnReject | kOnMissed},
};
// clang-format on

// Every counter, timer and event of the monitor, zeroed at the end of a flight.
constexpr Relaxed<int> CrewState::*kEndOfFlightWords[] = {
    &CrewState::TakeoffAltitude,
    &CrewState::LastThousandToGoAltitude,
    &CrewState::TransitionLevelState,
    &CrewState::TransitionLevelCount,
    &CrewState::GearSeenExtended,
    &CrewState::CabinReadyTimer,
    &CrewState::CabinReadyCount,
    &CrewState::PressureClimbEvent,
    &CrewState::PressureDescentEvent,
    &CrewState::ClimbFmcEvent,
    &CrewState::GearRetractedEvent,
    &CrewState::TenThousandClimbEvent,
    &CrewState::TenThousandDescentEvent,
    &CrewState::TouchdownSpeed,
    &CrewState::RolloutCallDone,
    &CrewState::TouchAndGoMarker,
    &CrewState::ExternalAirCount,
    &CrewState::ExternalAirStage,
    &CrewState::CabinState,
    &CrewState::ArrivalStage,
};

void clearTransitionLevel(CrewState& state) {
  state.TransitionLevelState = 0;
  state.TransitionLevelCount = 0;
}

}  // namespace

void flightEventMonitor(CrewState& state) {
  audio::refreshVoicePrefix(state);
  advanceCabinReadyTimer(state);
  if (state.CrewPower != 1) return;
  for (auto step : kMonitorPass) step(state);
}

void resetMonitor(CrewState& state, MonitorReset reset) {
  if (reset == MonitorReset::EndOfFlight) {
    for (Relaxed<int>& latch : state.MonitorLatches) latch = 0;
    for (Relaxed<int> CrewState::*word : kEndOfFlightWords) (state.*word) = 0;
    state.ApproachSpeedRef = kApproachSpeedRefKnots;
    return;
  }
  for (const LatchReset& entry : kLatchResets)
    if (entry.clearedBy & resetBit(reset)) latchWord(state, entry.latch) = 0;
  switch (reset) {
    case MonitorReset::TakeoffCommand: clearTransitionLevel(state); break;
    case MonitorReset::RejectedTakeoff: state.TouchdownSpeed = state.Token61.get(); break;
    case MonitorReset::MissedApproach:
      clearTransitionLevel(state);
      state.RolloutCallDone = 0;
      state.TouchdownSpeed = 0;
      break;
    case MonitorReset::EndOfFlight: break;
  }
}

bool monitorLatchSet(const CrewState& state, MonitorLatch latch) { return monitor::latched(state, latch); }

}  // namespace crew
