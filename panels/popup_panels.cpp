/*
 * Turns clicks on the small pop-up gauges into spoken cues, cabin orders and window changes on the
 * shared CrewState. A button's index picks a row of a cue table, the captain's side of it is
 * spoken, and the panel then closes through its own close handler. The rows must stay in the order
 * of the indexes that the button templates pass in.
 */
#include "panels/popup_panels.h"

#include "aircraft/gauge_api.h"
#include "audio/cue_line.h"
#include "audio/cue_names.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"

namespace panels {
namespace {

// Has to match state 1, requested, of DrinksState and MealState in PanelState.
constexpr int kCabinOrderRequested = 1;

}  // namespace

// clang-format off
const std::string_view kPaSuffixes[kPaAnnouncements] = {
    cues::pa1, cues::pa2,  cues::pa3,  cues::pa4,  cues::pa5,  cues::pa6,
    cues::pa7, cues::pa8,  cues::pa9,  cues::pa10, cues::pa11, cues::pa12,
    cues::pa13, cues::pa14, cues::capt_cabin_crew_arm_slides, cues::capt_cabin_crew_doors_may_be_opened,
};
// clang-format on

// clang-format off
const FaRequest kFaRequestCues[kFaRequests] = {
    {cues::fa1, cues::thanks_info}, {cues::fa2, cues::bring, &PanelState::DrinksState}, {cues::fa3, cues::bring, &PanelState::MealState},
    {cues::fa4, cues::thanks_info}, {cues::fa5, cues::thanks_info}, {cues::fa6, cues::thanks_info},
    {cues::fa7, cues::thanks_info}, {cues::fa8, cues::thanks_info}, {cues::fa9, cues::thanks_info},
};
// clang-format on

void closeAudioSetup(CrewState& state, uint32_t) { frame::closeCrewWindow(state, frame::window::kAudioSetup); }

void announce(CrewState& state, std::size_t announcement) {
  // An index of 16 or more says nothing, but the panel still closes.
  if (announcement < kPaAnnouncements) audio::sayCaptain(state, kPaSuffixes[announcement]);
  closePaPanel(state, gauge::kLeftSingle);
}

void closePaPanel(CrewState& state, uint32_t) { frame::closeCrewWindow(state, frame::window::kPaPanel); }

void askCabinCrew(CrewState& state, std::size_t request) {
  if (request < kFaRequests) {
    const FaRequest& asked = kFaRequestCues[request];
    audio::sayCaptain(state, asked.request);
    audio::sayCaptain(state, asked.answer);
    // Only requests 1 (DrinksState) and 2 (MealState) have an order; the null pointer of the other
    // rows must not be followed. Asking again sets the word back to 1, even from served or
    // finished.
    if (asked.order && state.Rules->cabinServesOrders) state.*asked.order = kCabinOrderRequested;
  }
  closeFaDialog(state, gauge::kLeftSingle);
}

void closeFaDialog(CrewState& state, uint32_t) { frame::closeCrewWindow(state, frame::window::kFaDialog); }

void iconClick(CrewState& state, uint32_t mouse_flags) {
  // The flags are compared whole, so a click combined with another flag does nothing.
  if (mouse_flags == gauge::kLeftSingle) {
    frame::toggleWindow(state, frame::window::kMainPanel, nullptr);
  } else if (mouse_flags == gauge::kRightSingle) {
    frame::closeCrewWindow(state, frame::window::kAudioSetup);
  } else if (mouse_flags == gauge::kMiddleSingle) {
    frame::toggleWindow(state, frame::window::kAuxiliary, &state.AuxWindowOpen);
  }
}

}  // namespace panels
