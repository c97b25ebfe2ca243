// The one per-frame driver of both editions, on the host's gauge thread: the
// simulator variables, the flight-event monitor, then the edition's own frame
// work. An edition supplies:
//   afterSimVars(state)  right after each read of the simulator variables
//   afterMonitor(state)  the rest of its frame, after the monitor
//   audioUpdate(state)   its part of the audio gauge's update
#pragma once

#include "aircraft/sim_vars.h"
#include "crew/monitor/flight_event_monitor.h"
#include "frame/crew_state.h"

namespace modules {

// PRE_UPDATE of the panels that only show the simulator's values.
template <class Edition>
void refreshForPanel(CrewState& state) {
  aircraft::refreshSimVars(state, state, state.Aircraft);
  Edition::afterSimVars(state);
}

// PRE_UPDATE of the gauge that runs the crew: the button edition's main panel,
// the voice edition's "Pelkin_VoiceMain".
template <class Edition>
void perFrameDriver(CrewState& state) {
  refreshForPanel<Edition>(state);
  crew::flightEventMonitor(state);
  Edition::afterMonitor(state);
}

// The audio gauge's update that both editions share: the headset device and
// the audio engine's start-up error.
void showAudioState(CrewState& state);

// PRE_UPDATE of the audio gauge.
template <class Edition>
void audioGaugeUpdate(CrewState& state) {
  Edition::audioUpdate(state);
  showAudioState(state);
}

// The main panel's frame after the crew's engines: the aircraft's state
// block, pinned windows, the aircraft's position and ground region, the
// tracker's session on the first frame, the text fade.
void mainPanelFrame(CrewState& state);

}  // namespace modules
