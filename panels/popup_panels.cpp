#include "panels/popup_panels.h"

#include "aircraft/gauge_api.h"
#include "audio/cue_line.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"

namespace panels {
namespace {

constexpr int kCabinOrderRequested = 1;

}  // namespace

// clang-format off
const std::string_view kPaSuffixes[kPaAnnouncements] = {
    "_pa1", "_pa2",  "_pa3",  "_pa4",  "_pa5",  "_pa6",
    "_pa7", "_pa8",  "_pa9",  "_pa10", "_pa11", "_pa12",
    "_pa13", "_pa14", "_capt_cabin_crew_arm_slides", "_capt_cabin_crew_doors_may_be_opened",
};
// clang-format on

// clang-format off
const FaRequest kFaRequestCues[kFaRequests] = {
    {"_fa1", "_thanks_info"}, {"_fa2", "_bring", &PanelState::DrinksState}, {"_fa3", "_bring", &PanelState::MealState},
    {"_fa4", "_thanks_info"}, {"_fa5", "_thanks_info"}, {"_fa6", "_thanks_info"},
    {"_fa7", "_thanks_info"}, {"_fa8", "_thanks_info"}, {"_fa9", "_thanks_info"},
};
// clang-format on

void closeAudioSetup(CrewState& state, uint32_t) { frame::closeCrewWindow(state, frame::window::kAudioSetup); }

void announce(CrewState& state, std::size_t announcement) {
  if (announcement < kPaAnnouncements) audio::sayCaptain(state, kPaSuffixes[announcement]);
  closePaPanel(state, gauge::kLeftSingle);
}

void closePaPanel(CrewState& state, uint32_t) { frame::closeCrewWindow(state, frame::window::kPaPanel); }

void askCabinCrew(CrewState& state, std::size_t request) {
  if (request < kFaRequests) {
    const FaRequest& asked = kFaRequestCues[request];
    audio::sayCaptain(state, asked.request);
    audio::sayCaptain(state, asked.answer);
    if (asked.order && state.CrewEdition == frame::Edition::Voice) state.*asked.order = kCabinOrderRequested;
  }
  closeFaDialog(state, gauge::kLeftSingle);
}

void closeFaDialog(CrewState& state, uint32_t) { frame::closeCrewWindow(state, frame::window::kFaDialog); }

void iconClick(CrewState& state, uint32_t mouse_flags) {
  if (mouse_flags == gauge::kLeftSingle) {
    frame::toggleWindow(state, frame::window::kMainPanel, nullptr);
  } else if (mouse_flags == gauge::kRightSingle) {
    frame::closeCrewWindow(state, frame::window::kAudioSetup);
  } else if (mouse_flags == gauge::kMiddleSingle) {
    frame::toggleWindow(state, frame::window::kAuxiliary, &state.AuxWindowOpen);
  }
}

}  // namespace panels
