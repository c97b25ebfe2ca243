/*
 * Opens, closes and reopens the crew's panel windows from one table, which also holds the flag
 * that remembers whether each should be open. The simulator is asked for real visibility, and the
 * flags record what the crew wants, so a pinned window that was hidden elsewhere can be brought
 * back.
 */
#include "frame/crew_windows.h"

#include "aircraft/gauge_api.h"
#include "frame/crew_state.h"

namespace frame {
namespace {

// clang-format off
constexpr CrewWindow kCrewWindows[] = {
    {window::kAuxiliary, &FrameState::AuxWindowOpen, true, false},
    {window::kMainPanel, nullptr, true, true},
    {window::kAudioSetup, &FrameState::AudioSetupOpen, true, true},
    {window::kMarshaller, nullptr, false, true},
    {window::kPaPanel, &FrameState::PaPanelOpen, true, true},
    {window::kFaDialog, &FrameState::FaDialogOpen, true, true},
    {window::kBriefPanel, &FrameState::BriefPanelOpen, true, true},
};
// clang-format on

}  // namespace

std::span<const CrewWindow> crewWindows() { return kCrewWindows; }

// Goes by what is visible, not by the flag, so a window whose flag is stale still toggles the
// right way and its flag is corrected.
void toggleWindow(CrewState& state, uint32_t window_id, Relaxed<int>* open_flag) {
  if (aircraft::isPanelWindowVisible(state, window_id)) {
    aircraft::closePanelWindow(state, window_id);
    if (open_flag) *open_flag = 0;
  } else {
    aircraft::openPanelWindow(state, window_id);
    if (open_flag) *open_flag = 1;
  }
}

// The close request goes out even for an identifier that is not in the table; only the flag
// depends on the table.
void closeCrewWindow(CrewState& state, uint32_t window_id) {
  aircraft::closePanelWindow(state, window_id);
  for (const CrewWindow& crewWindow : kCrewWindows)
    if (crewWindow.id == window_id && crewWindow.openFlag) state.*crewWindow.openFlag = 0;
}

void pinWindows(CrewState& state) {
  for (const CrewWindow& pinned : kCrewWindows) {
    if (!state.KeepPanelsOpen) return;
    if (!pinned.pinned) continue;
    bool wanted = !pinned.openFlag || (state.*pinned.openFlag) != 0;
    if (wanted && !aircraft::isPanelWindowVisible(state, pinned.id)) aircraft::openPanelWindow(state, pinned.id);
  }
}

// Leaves the open flags as they are.
void closeWindowsAtUnload(CrewState& state) {
  for (const CrewWindow& crewWindow : kCrewWindows)
    if (crewWindow.closedAtUnload) aircraft::closePanelWindow(state, crewWindow.id);
}

}  // namespace frame
