// The main panel's line and step texts as tables: for each line or step the
// first row whose conditions hold gives the text; a row without text shows
// nothing; a line or step without a row shows nothing.
#include "crew/checklists/panel_texts.h"

#include <span>

#include "crew/checklists/step_table.h"
#include "frame/crew_state.h"

namespace crew {
namespace {

namespace cond = steps::cond;

struct TextRow {
  // The number of the checklist line or command step, not a position in the array: 76 stands
  // between 21 and 22. It must agree with the numbers the step tables and branching rules produce,
  // such as 125, which flap retraction gives for detent 6.
  int index;
  Condition when;
  // Must hold together with `when`; rows that need a single condition carry cond::always here.
  Condition also;
  // Null still counts as a match and ends the search, so it blanks the field instead of letting a
  // later row through. The others are string literals, so the pointer can be handed out without
  // ownership.
  const char* text;
  TextColour colour;
};

// Matches whenever the index does, so it belongs last among the rows of its index; a row placed
// after it could not be reached.
constexpr TextRow shows(int index, const char* text, TextColour colour = TextColour::Yellow) {
  return {index, cond::always, cond::always, text, colour};
}
constexpr TextRow showsWhen(int index, Condition when, const char* text, TextColour colour = TextColour::Yellow) {
  return {index, when, cond::always, text, colour};
}
// The third argument tells the two overloads apart: a condition selects this one, a string or
// nullptr the one above. It serves steps 4 and 5, where the start source matters only with a push:
// step 5 then reads "CLRD P/B & ENG ST" for an APU start and "CLRD P/B" for external air.
constexpr TextRow showsWhen(int index, Condition when, Condition also, const char* text,
                            TextColour colour = TextColour::Yellow) {
  return {index, when, also, text, colour};
}
constexpr TextRow flowRunning(int index, Condition when, const char* text) {
  return {index, when, cond::always, text, TextColour::Orange};
}

constexpr TextColour kWhite = TextColour::White;

// clang-format off
constexpr TextRow kLineTexts[] = {
    showsWhen(0, cond::initializing, "INITIALIZING...", kWhite),
    showsWhen(0, cond::preliminaryFinished, "PREFLIGHT CHECKLIST*"),
    flowRunning(0, cond::elecPowerUpRunning, ">--FO ELEC POWER UP--<"),
    flowRunning(0, cond::preliminaryRunning, ">--FO PRELIMINARY PROC--<"),
    shows(0, "PREFLIGHT CHECKLIST"),
    shows(1, "OXYGEN - TESTED, 100%"),
    shows(2, "INST XFER & DSP SWITCHES"),
    shows(3, "WINDOW HEAT"),
    shows(4, "PRESS MODE SEL"),
    shows(5, "FLT INSTRUMENTS"),
    shows(6, "PARKING BRAKE"),
    shows(7, "ENG START LEVERS"),
    shows(8, "BEFORE START PROCEDURE", kWhite),
    flowRunning(9, cond::beforeStartFlowRunning, ">--FO BEFORE START FLOW--<"),
    shows(9, "BEFORE START CHECKLIST"),
    shows(10, "FLT DECK DOOR"),
    shows(11, "FUEL - ___"),
    shows(12, "PAX SIGNS"),
    shows(13, "WINDOWS"),
    shows(14, "MCP"),
    shows(15, "TAKEOFF SPEEDS"),
    shows(16, "CDU PREFLIGHT"),
    shows(17, "RUDDER & AIL TRIM"),
    shows(18, "TAXI & TO BRIEFING"),
    shows(19, "ANTI COLLISION LT"),
    showsWhen(20, cond::apuStart, "START ENGINE 2", kWhite),
    showsWhen(20, cond::externalAirStart, "START ENGINE 1", kWhite),
    showsWhen(21, cond::apuStart, "START ENGINE 1", kWhite),
    showsWhen(21, cond::externalAirStart, "START ENGINE 2", kWhite),
    shows(76, "DISC EXT AIR/GPU"),
    showsWhen(22, cond::beforeTaxiFlowRunning, nullptr),
    showsWhen(22, cond::deferredTakeoffFlaps, "DEFER TAKEOFF FLAPS", kWhite),
    showsWhen(22, cond::takeoffFlapsBelowDeferred, "SET TAKEOFF FLAPS", kWhite),
    flowRunning(23, cond::beforeTaxiFlowRunning, ">--FO BEFORE TAXI FLOW--<"),
    shows(23, "BEFORE TAXI CHECKLIST"),
    shows(24, "GENERATORS"),
    shows(25, "PROBE HEAT"),
    shows(26, "ANTI-ICE"),
    shows(27, "ISOL VALVES"),
    shows(28, "ENG START SWITCHES"),
    shows(29, "RECALL"),
    shows(30, "AUTOBRAKE"),
    shows(31, "ENG START LEVERS"),
    shows(32, "FLT CONTROLS"),
    shows(33, "GRD EQUIPMENT"),
    showsWhen(34, cond::deferredTakeoffFlaps, "TO FLAPS - BTO CHECKLIST"),
    shows(34, "BEFORE TAKEOFF CHECKLIST"),
    shows(35, "FLAPS - ___"),
    shows(36, "STAB TRIM - ___"),
    showsWhen(37, cond::beforeTakeoffFlowRunning, nullptr),
    shows(37, "CLEARED FOR TAKEOFF", kWhite),
    flowRunning(38, cond::beforeTakeoffFlowRunning, ">--FO BEFORE TO FLOW--<"),
    shows(38, "TAKEOFF", kWhite),
    shows(39, "GEAR UP", kWhite),
    shows(40, "HEADING SELECT", kWhite),
    shows(41, "CLIMB THRUST", kWhite),
    showsWhen(42, cond::circuitTraining, "SET FLAPS UP SPEED", kWhite),
    showsWhen(42, cond::departureProfileA, "LEVEL CHANGE", kWhite),
    showsWhen(42, cond::departureProfileB, "SET FLAPS UP SPEED", kWhite),
    showsWhen(777, cond::levelChangeDeparture, "SET FLAPS UP SPEED", kWhite),
    shows(43, "FLAPS 5", kWhite),
    shows(44, "FLAPS 1", kWhite),
    shows(45, "FLAPS UP", kWhite),
    shows(125, "FLAPS 15", kWhite),
    flowRunning(46, cond::afterTakeoffFlowRunning, ">--FO AFTER TO FLOW--<"),
    shows(46, "AFTER TAKEOFF CHECKLIST"),
    shows(47, "DESCENT CHECKLIST"),
    shows(48, "APPROACH CHECKLIST"),
    shows(49, "FLAPS 1", kWhite),
    shows(50, "FLAPS 5", kWhite),
    shows(51, "FLAPS 10", kWhite),
    shows(52, "GEAR DOWN", kWhite),
    shows(53, "FLAPS 15", kWhite),
    shows(54, "LANDING CHECKLIST", kWhite),
    shows(55, "ENG START SWITCHES"),
    shows(56, "SPEED BRAKE"),
    shows(57, "LANDING GEAR"),
    shows(58, "FLAPS 30", kWhite),
    shows(59, "FLAPS 40", kWhite),
    shows(60, "CLEARED", kWhite),
    shows(61, "LANDING", kWhite),
    showsWhen(62, cond::afterLandingFlowRunning, nullptr),
    showsWhen(62, cond::contaminatedLanding, "OKAY CLN UP(F15)", kWhite),
    shows(62, "OKAY TO CLEAN UP", kWhite),
    flowRunning(63, cond::afterLandingFlowRunning, ">--FO AFTER LDG FLOW--<"),
    {63, cond::parkingItemsRunning, cond::shutdownFlowIdle, ">--FO PRE-SHUTDOWN FLOW--<", TextColour::Orange},
    showsWhen(63, cond::parkingItemsRunning, nullptr),
    flowRunning(63, cond::shutdownFlowRunning, ">--FO SHUTDOWN FLOW--<"),
    shows(63, "SHUTDOWN CHECKLIST"),
    shows(64, "FUEL PUMPS"),
    shows(65, "PROBE HEAT"),
    shows(66, "HYDRAULIC PANEL"),
    shows(67, "FLAPS - UP"),
    shows(68, "P. BRAKE - ____"),
    shows(69, "ENGINE START LEVERS"),
    shows(70, "WEATHER RADAR"),
    flowRunning(71, cond::secureFlowRunning, ">--FO SECURE FLOW--<"),
    shows(71, "SECURING AIRCRAFT CHECKLIST"),
    shows(72, "IRS'S"),
    shows(73, "EMERGENCY EXIT LIGHTS"),
    shows(74, "WINDOW HEAT"),
    shows(75, "PACKS"),
};
// clang-format on

// clang-format off
constexpr TextRow kStepTexts[] = {
    showsWhen(0, cond::initializing, "VERSION 2.6"),
    shows(0, "------", kWhite),
    shows(1, "RDY BOARDING - YES"),
    shows(2, "L. SHEET - THANKS"),
    shows(3, "RDY DEP - THANKS"),
    showsWhen(4, cond::noPushback, "CTC GROUND"),
    showsWhen(4, cond::pushback, cond::apuStart, "CTC GROUND P/B"),
    showsWhen(4, cond::pushback, cond::externalAirStart, "CTC GROUND ENG ST"),
    showsWhen(5, cond::noPushback, "RDY ENG START"),
    showsWhen(5, cond::pushback, cond::apuStart, "CLRD P/B & ENG ST"),
    showsWhen(5, cond::pushback, cond::externalAirStart, "CLRD P/B"),
    showsWhen(6, cond::pushback, "BRAKES RELEASED"),
    showsWhen(6, cond::noPushback, "CLEARED DISC"),
    shows(7, "BRAKES SET"),
    shows(8, "CLEARED DISC"),
    shows(9, "ABORT!", TextColour::Red),
    shows(10, "LNAV"),
    shows(11, "VNAV"),
    showsWhen(12, cond::commandANotEngaged, "COMMAND A"),
    shows(15, "MISSED APPROACH", TextColour::Red),
    shows(16, "FLAPS 15 (MAP)", TextColour::Red),
    shows(17, "TX LIGHT OFF"),
    shows(18, "GO AHEAD"),
    shows(19, "CALL DE-ICE"),
    shows(20, "DE-ICE CHECKS"),
    shows(21, "RDY DE-ICE"),
    shows(22, ">-DE-ICING IN PROG-<", TextColour::Orange),
    shows(23, "DISC DE-ICE"),
    showsWhen(24, cond::externalAirStart, "CONNECT GPU/AIR"),
};
// clang-format on

PanelText textFor(const CrewState& state, std::span<const TextRow> rows, int index) {
  // The caller reads the index once, so the whole scan works on one line or step even if another
  // thread moves the word meanwhile. The conditions are read row by row as the scan goes on.
  for (const TextRow& row : rows)
    if (row.index == index && row.when(state) && row.also(state)) return {row.text, row.colour};
  // Reached for an index without a row, such as command steps 13 and 25, and when no condition of
  // its rows holds. The colour has no effect here, since a null text draws nothing.
  return {nullptr, TextColour::Yellow};
}

}  // namespace

// Shows the line the machine stands on, the one the next checklist request would perform. The
// engine moves the index before it starts the cues, so the panel can already show the following
// line while a response is being handled.
PanelText checklistLineText(const CrewState& state) { return textFor(state, kLineTexts, state.ChecklistLine); }
// Many steps lead back to 0, where the field shows dashes, or the version text during
// initialization.
PanelText commandStepText(const CrewState& state) { return textFor(state, kStepTexts, state.CommandStep); }

}  // namespace crew
