/*
 * Drives the marshaller's panel from the host's service calls and mouse clicks. Pre-initialize
 * opens the command slot and finds the host process that later player messages need. Each
 * pre-update starts the player if that is still to be done, refreshes the simulator readings and
 * then advances the sequences. Clicks go through `kMarshallerAreas`, which pairs a rectangle with
 * a function, and the icon's disconnect closes the window and tells the player to quit.
 */
#include "marshaller/marshaller_gauge.h"

#include "marshaller/gauge_calls.h"
#include "marshaller/player_window.h"
#include "marshaller/sequences.h"
#include "platform/desktop.h"

namespace marshaller {
namespace {

constexpr char kMediaPlayerKey[] = "Software\\Microsoft\\MediaPlayer\\Setup\\Installed Versions";
constexpr char kNoMediaPlayerWarning[] =
    "BAYVISTA WARNING:\nWINDOWS MEDIA PLAYER DOES NOT APPEAR TO BE INSTALLED.\nPLEASE EXIT FS AND INSTALL WMP.";
constexpr char kPlayerProgram[] = "Bayvista\\Bayvista.exe";
// The panel closes itself shortly after it first appears.
constexpr int kAutoCloseFrames = 40;

void openLinks(MarshallerState& state) {
  openCommandSlot(state);
  state.HostProcess = hostProcessOfCurrentFolder();
}

void startPlayer(MarshallerState& state) {
  // Set whatever the outcome below, so the launch or the warning is not repeated on the next
  // update.
  state.Started = true;
  if (platform::registryKeyExists(kMediaPlayerKey))
    platform::launchProcess(kPlayerProgram, "open", nullptr);
  else
    platform::messageBox("", kNoMediaPlayerWarning);
  state.AutoCloseRunning = true;
}

void update(MarshallerState& state) {
  if (!state.Started) startPlayer(state);
  // The update that starts the player already counts as 1, so the 41st sends the close event.
  // Clearing the flag then ends the counting.
  if (state.AutoCloseRunning && ++state.AutoCloseFrames > kAutoCloseFrames) {
    triggerKeyEvent(state, key::kClosePanelWindow, kMarshallerWindow);
    state.AutoCloseRunning = false;
  }
  // Read before `advanceSequences`, so that it runs with this update's values in the state.
  state.TimeOfDay = readInteger(state, "(E:TIME OF DAY,enum)");
  state.MaxGrossWeight = readNumber(state, "(A:MAX GROSS WEIGHT,pounds)");
  state.ExitOpen = readNumber(state, "(A:EXIT OPEN:0,percent)");
  advanceSequences(state);
}

// Fixing the sequence at compile time gives each sequence button a plain function of the state,
// which is how `clickArea` calls `press`.
template <Sequence Which>
void start(MarshallerState& state) {
  requestSequence(state, Which);
}

void toggleLights(MarshallerState& state) { state.LightsToggle = !state.LightsToggle; }

void togglePlayerWindow(MarshallerState& state) {
  // Flipped before sending, so the text names the new state: a press while closed sends "open:".
  state.PlayerWindowOpen = !state.PlayerWindowOpen;
  sendToPlayer(state.HostProcess, state.PlayerWindowOpen ? "open:" : "close:");
}

void closeMarshallerWindow(MarshallerState& state) {
  triggerKeyEvent(state, key::kClosePanelWindow, kMarshallerWindow);
}

}  // namespace

// clang-format off
const std::array<MouseArea, 10> kMarshallerAreas = std::to_array<MouseArea>({
    {{47, 30, 60, 60}, &start<Sequence::ChocksIn>},
    {{121, 30, 60, 60}, &start<Sequence::ChocksOut>},
    {{197, 30, 60, 60}, &start<Sequence::EngineOne>},
    {{271, 30, 60, 60}, &start<Sequence::EngineTwo>},
    {{346, 30, 60, 60}, &start<Sequence::GpuConnect>},
    {{422, 30, 60, 60}, &start<Sequence::GpuDisconnect>},
    {{494, 30, 60, 60}, &start<Sequence::WaveOff>},
    {{570, 30, 60, 60}, &toggleLights},
    {{3, 25, 35, 35}, &togglePlayerWindow},
    {{640, 40, 30, 30}, &closeMarshallerWindow},
});
// clang-format on

void marshallerService(MarshallerState& state, int32_t service) {
  if (service == gauge::kPreInitialize) openLinks(state);
  if (service == gauge::kPreUpdate) update(state);
}

void iconService(MarshallerState& state, int32_t service) {
  if (service != gauge::kDisconnect) return;
  closeMarshallerWindow(state);
  sendToPlayer(state.HostProcess, "quit:");
}

// `area` is an index into `kMarshallerAreas`, so the table's order matters: 6 starts the wave-off.
// An index past the end, or a click without the left-single bit, is ignored.
void clickArea(MarshallerState& state, std::size_t area, uint32_t mouse_flags) {
  if (area < kMarshallerAreas.size() && (mouse_flags & gauge::kLeftSingle)) kMarshallerAreas[area].press(state);
}

// Gives the light step only to the image state that matches the toggle: with the lights toggle
// off, state 0 gets the step and state 1 gets -1.
double lightFrame(const MarshallerState& state, Sequence which, int image_state) {
  if (image_state != state.LightsToggle) return -1.0;
  return state.Sequences[static_cast<std::size_t>(which)].LightStep;
}

}  // namespace marshaller
