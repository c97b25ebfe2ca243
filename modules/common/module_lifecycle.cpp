/*
 * Starts the crew's subsystems in a fixed order and shuts them down again, with the state carrying
 * what shutdown needs. A flag in it pairs the key handler's registration with its removal, so an
 * unload without a registration skips the removal. Settings are loaded as the last step of
 * start-up and saved as the last step of shutdown.
 */
#include "modules/common/module_lifecycle.h"

#include "aircraft/gauge_api.h"
#include "audio/audio_engine.h"
#include "audio/cues.h"
#include "frame/crew_state.h"
#include "frame/crew_windows.h"
#include "frame/ground_region.h"
#include "frame/module_frame.h"
#include "frame/settings.h"
#include "panels/drawing_library.h"

namespace modules {

void registerKeyHandler(CrewState& state, gauge::KeyEventHandler key_handler) {
  // A null handler leaves the flag unset, so a later call with a real one can still register.
  if (state.KeyHandlerRegistered || !key_handler) return;
  aircraft::registerKeyEventHandler(state, key_handler);
  state.KeyHandlerRegistered = true;
}

void initializeModule(CrewState& state, gauge::KeyEventHandler key_handler) {
  state.KeyHandler = key_handler;
  aircraft::openSdkLink(state);
  audio::bindAndStartAudio(state.Audio);
  panels::acquireDrawing(state);
  frame::determineHostProcess(state);
  registerKeyHandler(state, key_handler);
  audio::createStreams(state);
  // The region lookup takes these coordinates, so they are read first.
  aircraft::readAircraftPosition(state, state);
  state.GroundRegion = frame::groundRegionAtLoad(state.AircraftLatitude, state.AircraftLongitude, state.GroundRegion);
  frame::loadSettings(state);
}

void deinitializeModule(CrewState& state, gauge::KeyEventHandler key_handler) {
  state.HeadsetMode = 0;
  frame::closeWindowsAtUnload(state);
  audio::stopAllSounds(state);
  audio::destroyStreams(state);
  if (state.KeyHandlerRegistered) {
    aircraft::unregisterKeyEventHandler(state, key_handler);
    state.KeyHandlerRegistered = false;
  }
  panels::releaseDrawing(state);
  frame::sendMarshallerQuit(state);
  // A worker that is still running after the wait may yet send a command: its
  // views stay mapped rather than be pulled from under it.
  if (core::stopAndAwaitWorkers(state)) aircraft::closeSdkLink(state);
  // Reached whether or not the workers stopped in time, so the settings are saved either way.
  frame::saveSettings(state);
}

}  // namespace modules
