// How a panel button reacts to the host's mouse events: only the events its
// area registers reach its action, and most buttons end with the "button"
// click on the effects stream for every event that reached them.
#pragma once

#include <cstdint>

#include "audio/cue_line.h"
#include "frame/crew_state.h"
#include "platform/gauge_abi.h"

namespace panels {

enum class Click { Always, Never };

using ButtonAction = void (*)(CrewState& state, uint32_t mouse_flags);

// An area handler: `Action` for every event in `Events`, then the click.
template <ButtonAction Action, uint32_t Events = gauge::kLeftSingle, Click ClickSound = Click::Always>
void button(CrewState& state, uint32_t mouse_flags) {
  if ((mouse_flags & Events) == 0) return;
  Action(state, mouse_flags);
  if constexpr (ClickSound == Click::Always) audio::playButtonClick(state);
}

// 0 becomes 1; any other value becomes 0.
inline void toggleWord(Relaxed<int>& word) { word = word == 0 ? 1 : 0; }

// The departure countdown's adjust button (main and preflight panels): one
// minute less, measured afresh from now; only while the countdown runs.
inline void adjustCountdown(CrewState& state, uint32_t) {
  if (state.CountdownActive != 1) return;
  state.DepartureCountdown = state.DepartureCountdown - 1;
  state.CountdownReference = state.SimTimeSeconds.get();
}

}  // namespace panels
