/*
 * Derives what the panels' picture elements show from the crew state: yes/no conditions, image
 * indexes for the option lamps, and volumes as doubles. The functions only read the state, so they
 * can be called in any order.
 */
#include "panels/panel_elements.h"

#include "frame/crew_state.h"

namespace panels {
namespace {

// 0 the "off" image, 1 the "on" image; any other value (100 from a missing
// settings file) shows neither.
int optionPair(int option) { return option == 0 || option == 1 ? option : -1; }

}  // namespace

bool headsetOn(const CrewState& state) { return state.HeadsetMode == 1; }
bool cabinCallPending(const CrewState& state) { return state.CabinCallPending == 1; }
bool windowsPinned(const CrewState& state) { return state.KeepPanelsOpen == 1; }
bool overlayOn(const CrewState& state) { return state.PanelOverlayOn == 1; }
bool crewPowered(const CrewState& state) { return state.CrewPower == 1; }
// Not the exact opposite of overlayOn: a value other than 0 and 1 makes both false.
bool overlayOff(const CrewState& state) { return state.PanelOverlayOn == 0; }
bool overlayOnWithToken364(const CrewState& state) { return state.PanelOverlayOn == 1 && state.Token364 == 1; }
bool countdownRunning(const CrewState& state) { return state.CountdownActive == 1; }

// The four lamp pairs share one rule: option 0 gives image 0, 1 gives image 1, and 100 gives -1.
int aesLamps(const CrewState& state) { return optionPair(state.AesOption); }
int doorsLamps(const CrewState& state) { return optionPair(state.DoorsOption); }
int gateDepLamps(const CrewState& state) { return optionPair(state.GateDep); }
int gateArrLamps(const CrewState& state) { return optionPair(state.GateArr); }

double crewVolume(const CrewState& state) { return state.CrewVolume; }
double cabinVolume(const CrewState& state) { return state.CabinVolume; }

}  // namespace panels
