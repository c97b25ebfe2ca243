// The flight-event monitor: one fixed sequence of once-only rules run every
// frame. It makes the first officer's callouts, the cabin announcements and
// the ground crew's calls, and raises events for the first-officer flows.
// Gauge thread only.
#pragma once

#include "crew/monitor/monitor_state.h"

struct CrewState;

namespace crew {

void flightEventMonitor(CrewState& state);

// The commands and flows that re-arm groups of the monitor's latches.
enum class MonitorReset {
  TakeoffCommand,   // the takeoff clearance: transition calls, reverse and 60-knots calls
  RejectedTakeoff,  // also captures the airspeed for the roll-out calls
  MissedApproach,   // also zeroes `TouchdownSpeed`
  EndOfFlight,      // every latch, counter, timer and event of the monitor
};
void resetMonitor(CrewState& state, MonitorReset reset);

bool monitorLatchSet(const CrewState& state, MonitorLatch latch);

}  // namespace crew
