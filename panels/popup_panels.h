// The buttons of the small pop-up gauges: audio setup, flight data, PA panel,
// flight-attendant dialog and the icon.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "audio/cues.h"
#include "core/relaxed.h"
#include "panels/panel_state.h"

struct CrewState;

namespace panels {

void closeAudioSetup(CrewState& state, uint32_t mouse_flags);

// PA panel: the announcements (cue suffixes, by button), then the panel closes.
constexpr std::size_t kPaAnnouncements = 16;
extern const std::string_view kPaSuffixes[kPaAnnouncements];
void announce(CrewState& state, std::size_t announcement);
template <std::size_t Announcement>
void paButton(CrewState& state, uint32_t) {
  announce(state, Announcement);
}
void closePaPanel(CrewState& state, uint32_t mouse_flags);

// Flight-attendant dialog: each request and the cabin crew's answer, then the dialog closes.
constexpr std::size_t kFaRequests = 9;
struct FaRequest {
  std::string_view request;
  std::string_view answer;
  // The voice edition's cabin service delivers these orders; null for the others.
  Relaxed<int> PanelState::*order = nullptr;
};
extern const FaRequest kFaRequestCues[kFaRequests];
void askCabinCrew(CrewState& state, std::size_t request);
template <std::size_t Request>
void faButton(CrewState& state, uint32_t) {
  askCabinCrew(state, Request);
}
void closeFaDialog(CrewState& state, uint32_t mouse_flags);

// Left: main panel; right: closes the audio setup; middle: the auxiliary window.
void iconClick(CrewState& state, uint32_t mouse_flags);

}  // namespace panels
