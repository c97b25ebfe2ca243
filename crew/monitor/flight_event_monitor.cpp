#include "crew/monitor/flight_event_monitor.h"

#include "frame/crew_state.h"

namespace crew {

void flightEventMonitor(CrewState& state) { audio::refreshVoicePrefix(state); }

}  // namespace crew
