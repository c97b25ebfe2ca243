/*
 * Runs the crew's work for each frame: fresh simulator values feed the monitor and the step
 * engine, then windows, position, fade and ground region follow. All steps share the one
 * CrewState, so their order decides which values each of them sees. The audio gauge has its own,
 * smaller update.
 */
#include "aircraft/sim_vars.h"
#include "audio/audio_engine.h"
#include "crew/checklists/crew_step_engine.h"
#include "crew/monitor/flight_event_monitor.h"
#include "frame/crew_state.h"
#include "frame/ground_region.h"
#include "frame/module_frame.h"
#include "voice/voice_strip.h"

namespace frame {
namespace {

constexpr float kFadeStep = 0.01f;
// A fade that starts from zero steps is at full brightness after about 100 frames but ends on the
// 141st, when the sum of about 1.41 is set back to 1.
constexpr int kFadeEndSteps = 140;

struct PinnedWindow {
  uint32_t id;
  Relaxed<int> CrewState::*openFlag;  // null: always reopened
};

// Adds position, volumes, accent, time and token into one float.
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
  if (state.CrewEdition == Edition::Voice) voice::readTalkKeys(state);
}

void perFrameDriver(CrewState& state) {
  // Comes first so that the monitor and the step engine work on this frame's values.
  refreshForPanel(state);
  crew::flightEventMonitor(state);
  crew::crewStepEngine(state);
  aircraft::refreshStateCopy(state);
  pinWindows(state);
  // Must come before the session id and the ground region, which both use the position.
  aircraft::readAircraftPosition(state, state);
  if (!state.FirstFrameDone) {
    state.FirstFrameDone = true;
    computeTrackerSessionId(state);
  }
  advanceFade(state);
  state.GroundRegion = groundRegionPerFrame(state.AircraftLatitude, state.AircraftLongitude, state.GroundRegion);
}

// Outside the voice edition, the minimums follow the aircraft's value only while ApproachKind is
// 0; for other kinds the altitude is left alone.
void audioGaugeUpdate(CrewState& state) {
  if (state.CrewEdition == Edition::Voice)
    voice::dropTalkLockoutWhenDue(state);
  else if (state.ApproachKind == 0)
    state.MinimumsAltitude = state.Aircraft.get(aircraft::sdk::MinimumsValue1);
  state.HeadsetDevice = state.AudioDevice.get();
  audio::showPendingAudioError(state.Audio.Errors);
}

void pinWindows(CrewState& state) {
  static constexpr PinnedWindow kPinOrder[] = {
      {window::kAuxiliary, &CrewState::AuxWindowOpen}, {window::kMainPanel, nullptr},
      {window::kAudioSetup, &CrewState::AudioSetupOpen}, {window::kPaPanel, &CrewState::PaPanelOpen},
      {window::kFaDialog, &CrewState::FaDialogOpen},   {window::kBriefPanel, &CrewState::BriefPanelOpen},
  };
  for (const PinnedWindow& pinned : kPinOrder) {
    if (!state.KeepPanelsOpen) return;
    bool wanted = !pinned.openFlag || (state.*pinned.openFlag) != 0;
    if (wanted && !aircraft::isPanelWindowVisible(state, pinned.id))
      aircraft::openPanelWindow(state, pinned.id);
  }
}

// Fading in is gradual, one step per call, but fading out takes a single call.
void advanceFade(CrewState& state) {
  if (state.FadeIn == 1) state.FadeFrames = state.FadeFrames + 1;
  if (state.FadeFrames > 0) {
    state.BrushesStale = 1;
    state.FadeSteps = state.FadeSteps + 1;
    state.Brightness = state.Brightness + kFadeStep;
    if (state.Brightness >= 1.0f && state.FadeSteps > kFadeEndSteps) {
      state.FadeIn = 0;
      state.FadeFrames = 0;
      state.Brightness = 1.0f;
      state.BrushesStale = 1;
      state.FadeSteps = 0;
    }
  }
  // Comes last so that switching off wins over a fade-in step made in the same call.
  if (state.FadeOut == 1) {
    state.FadeOut = 0;
    state.FadeIn = 0;
    state.FadeFrames = 0;
    state.Brightness = 0.0f;
    state.BrushesStale = 1;
  }
}

}  // namespace frame
