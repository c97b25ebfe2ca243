#include "aircraft/sim_vars.h"
#include "audio/audio_engine.h"
#include "crew/checklists/crew_step_engine.h"
#include "crew/monitor/flight_event_monitor.h"
#include "frame/crew_state.h"
#include "frame/crew_windows.h"
#include "frame/ground_region.h"
#include "frame/module_frame.h"
#include "modules/common/module_lifecycle.h"
#include "voice/voice_strip.h"

namespace modules {
namespace {

void computeTrackerSessionId(CrewState& state) {
  float sum = state.AircraftLatitude;
  sum += state.AircraftLongitude;
  sum += state.CrewVolume;
  sum += static_cast<float>(state.Accent);
  sum += state.CabinVolume;
  sum += static_cast<float>(state.SimTimeSeconds);
  sum += state.Token81;
  state.TrackerSessionId = sum;
}

}  // namespace

void refreshForPanel(CrewState& state) {
  aircraft::refreshSimVars(state, state, state.Aircraft);
  if (state.CrewEdition == frame::Edition::Voice) voice::readTalkKeys(state);
}

void perFrameDriver(CrewState& state) {
  refreshForPanel(state);
  crew::flightEventMonitor(state);
  crew::crewStepEngine(state);
  aircraft::refreshStateCopy(state);
  frame::pinWindows(state);
  aircraft::readAircraftPosition(state, state);
  if (!state.FirstFrameDone) {
    state.FirstFrameDone = true;
    computeTrackerSessionId(state);
  }
  frame::advanceFade(state);
  state.GroundRegion = frame::groundRegionPerFrame(state.AircraftLatitude, state.AircraftLongitude, state.GroundRegion);
}

void audioGaugeUpdate(CrewState& state) {
  if (state.CrewEdition == frame::Edition::Voice)
    voice::dropTalkLockoutWhenDue(state);
  else if (state.ApproachKind == 0)
    state.MinimumsAltitude = state.Aircraft.get(aircraft::sdk::MinimumsValue1);
  state.HeadsetDevice = state.AudioDevice.get();
  audio::showPendingAudioError(state.Audio.Errors);
}

}  // namespace modules
