// The module frame: initialisation and de-initialisation, the per-frame
// driver, the audio gauge's update, the crew power button, the key-event
// handler and the panel windows. All on the host's gauge thread.
#pragma once

#include <cstdint>

#include "frame/relaxed.h"
#include "platform/gauge_abi.h"

struct CrewState;

namespace frame {

// Panel windows of the aircraft's panel configuration.
namespace window {
constexpr uint32_t kMainPanel = 1000;
constexpr uint32_t kAudioSetup = 1001;
constexpr uint32_t kAuxiliary = 1002;
constexpr uint32_t kPaPanel = 1003;
constexpr uint32_t kFaDialog = 1004;
constexpr uint32_t kBriefPanel = 1005;
constexpr uint32_t kMarshaller = 2777;
}  // namespace window

// `key_handler` is the module's exported key-event handler, registered with
// the host at initialisation.
void initializeModule(CrewState& state, gauge::KeyEventHandler key_handler);
void deinitializeModule(CrewState& state, gauge::KeyEventHandler key_handler);

// Registers the key-event handler unless it already is, so one unregistration
// always removes it.
void registerKeyHandler(CrewState& state, gauge::KeyEventHandler key_handler);

// PRE_UPDATE of the main panel (button edition).
void perFrameDriver(CrewState& state);
// PRE_UPDATE of the other panels: the simulator variables only.
void refreshForPanel(CrewState& state);
// PRE_UPDATE of the audio gauge.
void audioGaugeUpdate(CrewState& state);

void onKeyEvent(CrewState& state, uint32_t event_id, uint32_t param);
// The main panel's crew power button.
void pressCrewPower(CrewState& state, uint32_t mouse_flags);

// Opens the window and sets its flag when it is hidden; closes it and clears
// the flag when it is visible. `open_flag` may be null.
void toggleWindow(CrewState& state, uint32_t window_id, Relaxed<int>* open_flag);
// With `KeepPanelsOpen`, reopens every hidden window whose open flag is set.
void pinWindows(CrewState& state);
// One frame of the panel text fade.
void advanceFade(CrewState& state);

// `HostProcess`: 10 when "fsx.exe" is in the current folder, 9 for "fs9.exe", else -1.
void determineHostProcess(CrewState& state);
// Closes the marshaller's window and tells its video player to quit.
void sendMarshallerQuit(CrewState& state);

}  // namespace frame
