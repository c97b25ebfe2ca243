/*
 * Finishes the main panel's frame once the crew's engines have run, and hands the headset device
 * and any pending error on for the audio gauge. The position is read before the tracker id and the
 * ground region, since both are worked out from it.
 */
#include "modules/common/frame_driver.h"

#include "aircraft/sim_vars.h"
#include "audio/audio_engine.h"
#include "frame/crew_state.h"
#include "frame/crew_windows.h"
#include "frame/ground_region.h"
#include "frame/module_frame.h"

namespace modules {
namespace {

// The running sum is a float that rounds after each addition, so reordering the terms can change
// the id.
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

void mainPanelFrame(CrewState& state) {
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

void showAudioState(CrewState& state) {
  state.HeadsetDevice = state.AudioDevice.get();
  audio::showPendingAudioError(state.Audio.Errors);
}

}  // namespace modules
