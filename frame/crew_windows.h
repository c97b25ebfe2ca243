// The crew's panel windows: their identifiers in the aircraft's panel
// configuration, the open flag each remembers for pinning, and which of them
// pinning reopens and unloading closes. Gauge thread.
#pragma once

#include <cstdint>
#include <span>

#include "core/relaxed.h"
#include "frame/frame_state.h"

struct CrewState;

namespace frame {

namespace window {
constexpr uint32_t kMainPanel = 1000;
constexpr uint32_t kAudioSetup = 1001;
constexpr uint32_t kAuxiliary = 1002;  // preflight, pushback and flight data panels
constexpr uint32_t kPaPanel = 1003;
constexpr uint32_t kFaDialog = 1004;
constexpr uint32_t kBriefPanel = 1005;
constexpr uint32_t kMarshaller = 2777;
}  // namespace window

struct CrewWindow {
  uint32_t id;
  Relaxed<int> FrameState::*openFlag;  // null: none kept
  bool pinned;                         // reopened while `KeepPanelsOpen` is 1
  bool closedAtUnload;
};

// In the order pinning reopens and unloading closes them.
std::span<const CrewWindow> crewWindows();

// Opens the window and sets its flag when it is hidden; closes it and clears
// the flag when it is visible. `open_flag` may be null.
void toggleWindow(CrewState& state, uint32_t window_id, Relaxed<int>* open_flag);
// Closes a crew window and clears its open flag.
void closeCrewWindow(CrewState& state, uint32_t window_id);
// With `KeepPanelsOpen`, reopens every hidden pinned window whose open flag
// is set (or that has none).
void pinWindows(CrewState& state);
// Closes every window unloading closes, in order.
void closeWindowsAtUnload(CrewState& state);

}  // namespace frame
