// The flight-event monitor: one fixed sequence of once-only rules run every frame.
#pragma once

struct CrewState;

namespace crew {

void flightEventMonitor(CrewState& state);

}  // namespace crew
