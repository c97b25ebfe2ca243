// The blocks of the worker passes, grouped in the order the passes run them.
// Worker threads only.
#pragma once

#include <span>

#include "aircraft/sdk_commands.h"
#include "crew/vocabulary.h"
#include "crew/workers/flow_steps.h"

struct CrewState;

namespace crew::flows {

// First-officer flow pass.
std::span<const Block> cabinReportBlocks();      // cabin-ready report, ramp doors
std::span<const Block> climbEventBlocks();       // pressure, bleeds after takeoff, FMC events
std::span<const Block> doorServiceBlocks();      // doors; the crew's cabin call follows
std::span<const Block> pushbackServiceBlocks();  // end of the pushback, tow pin
std::span<const Block> departureFlowBlocks();    // power-up to the before-takeoff flow
std::span<const Block> gearAndModeBlocks();      // gear up, gear retracted, autopilot modes
std::span<const Block> afterTakeoffBlocks();     // after-takeoff flow to the 10,000 ft climb items
std::span<const Block> approachBlocks();         // descent checklist to landing flaps
std::span<const Block> arrivalBlocks();          // after landing to securing
std::span<const Block> afterLandingBlocks();     // the after-landing flow alone
std::span<const Block> parkingBlocks();          // taxi light off to securing

// Takes the minimums from the aircraft's minimums selector, unless the
// approach flies to the captain's own.
void updateMinimums(CrewState& state);
// The panel crew's takeoff flaps before taxi, from the FMC. False when a stop
// abandoned them.
bool fmcTakeoffFlapsBeforeTaxi(CrewState& state);

// The panel crew's cabin call: the flight attendant dialog opens for the
// captain's order. False when a stop abandoned it.
bool panelCabinCall(CrewState& state);

// Readies the crew for the next sector at the end of the shutdown flow.
void endOfFlightReset(CrewState& state);
// The panel crew's part of it: the phase goes back to none.
void panelCrewEndOfFlight(CrewState& state);

// De-ice, bleed and ground-service pass of the panel crew.
std::span<const Block> buttonDeiceBlocks();

// Engine-start pass: false when a pause was abandoned.
bool startEngineOne(CrewState& state);
bool startEngineTwo(CrewState& state);

}  // namespace crew::flows
