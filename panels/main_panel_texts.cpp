/*
 * Chooses the words and colour of the main panel's line and step fields from two constant tables.
 * Both public functions pass a table, the current number and the crew state to one search, which
 * takes the first row with that number whose condition holds. The conditions are small predicates
 * that only read the state, so row order ranks them: a running flow or a special case stands above
 * the plain text of the same number. Nothing is cached, so a changed flag shows at the next call.
 */
#include "panels/main_panel_texts.h"

#include "frame/crew_state.h"

namespace panels {
namespace {

using Condition = bool (*)(const CrewState&);

// One text of a line or step: the first entry of the number whose condition
// holds (none: always) gives the text.
struct TextEntry {
  int number;
  // A row without a condition ends the search for its number, so it has to be the last one of that
  // number; a row placed after it would never be reached.
  Condition when;
  // Views a string literal, which lives as long as the program, so the returned text stays valid
  // without a copy.
  std::string_view text;
  TextColour colour;
};

constexpr TextColour Y = TextColour::Yellow;
constexpr TextColour W = TextColour::White;
constexpr TextColour O = TextColour::Orange;
constexpr TextColour R = TextColour::Red;
constexpr std::string_view kNothing{};

constexpr int kCircuitTraining = 6;
constexpr int kDeferredFlapsCondition = 3;

bool initializing(const CrewState& s) { return s.Initializing == 1; }
bool preliminaryDone(const CrewState& s) { return s.PreliminaryDone == 1; }
bool elecPowerUp(const CrewState& s) { return s.ElecPowerUpRequest == 1; }
bool preliminaryFlow(const CrewState& s) { return s.PreliminaryFlowRequest == 1; }
bool beforeStartFlow(const CrewState& s) { return s.BeforeStartFlowRequest == 1; }
bool apuAir(const CrewState& s) { return s.StartAirSource == 0; }
bool externalAir(const CrewState& s) { return s.StartAirSource == 1; }
bool beforeTaxiFlow(const CrewState& s) { return s.BeforeTaxiFlowRequest == 1; }
bool flapsSetForTakeoff(const CrewState& s) { return s.RunwayConditionOption < kDeferredFlapsCondition; }
bool flapsDeferred(const CrewState& s) { return s.RunwayConditionOption == kDeferredFlapsCondition; }
bool beforeTakeoffFlow(const CrewState& s) { return s.BeforeTakeoffFlowRequest == 1; }
bool levelChangeDeparture(const CrewState& s) {
  return s.DepartureProfileOption == 0 && s.ApproachTypeOption != kCircuitTraining;
}
bool afterTakeoffFlow(const CrewState& s) { return s.AfterTakeoffFlowRequest == 1; }
bool afterLandingFlow(const CrewState& s) { return s.AfterLandingFlowRequest == 1; }
bool flapsFifteenCleanUp(const CrewState& s) {
  return s.LandingRunwayConditionOption == kDeferredFlapsCondition;
}
bool preShutdownFlow(const CrewState& s) { return s.ParkingItemsRequest == 1 && s.ShutdownFlowRequest == 0; }
bool parkingItems(const CrewState& s) { return s.ParkingItemsRequest == 1; }
bool shutdownFlow(const CrewState& s) { return s.ShutdownFlowRequest == 1; }
bool secureFlow(const CrewState& s) { return s.SecureFlowRunning == 1; }

// Steps 4 and 5 test this first, then pushbackApu, so their last row is left for a pushback with
// another air source than 0. Step 5 then shows "CLRD P/B" without the engine start.
bool noPushback(const CrewState& s) { return s.PushbackOption != 1; }
bool pushbackApu(const CrewState& s) { return s.PushbackOption == 1 && s.StartAirSource == 0; }
// Reads the aircraft's own variable rather than a crew flag, so step 12 is blank while that
// variable is not 0.
bool commandAOff(const CrewState& s) { return s.Aircraft.get(aircraft::sdk::AutopilotCmdA) == 0; }

constexpr TextEntry kLineTexts[] = {
    {0, initializing, "INITIALIZING...", W},
    {0, preliminaryDone, "PREFLIGHT CHECKLIST*", Y},
    {0, elecPowerUp, ">--FO ELEC POWER UP--<", O},
    {0, preliminaryFlow, ">--FO PRELIMINARY PROC--<", O},
    {0, nullptr, "PREFLIGHT CHECKLIST", Y},
    {1, nullptr, "OXYGEN - TESTED, 100%", Y},
    {2, nullptr, "INST XFER & DSP SWITCHES", Y},
    {3, nullptr, "WINDOW HEAT", Y},
    {4, nullptr, "PRESS MODE SEL", Y},
    {5, nullptr, "FLT INSTRUMENTS", Y},
    {6, nullptr, "PARKING BRAKE", Y},
    {7, nullptr, "ENG START LEVERS", Y},
    {8, nullptr, "BEFORE START PROCEDURE", W},
    {9, beforeStartFlow, ">--FO BEFORE START FLOW--<", O},
    {9, nullptr, "BEFORE START CHECKLIST", Y},
    {10, nullptr, "FLT DECK DOOR", Y},
    {11, nullptr, "FUEL - ___", Y},
    {12, nullptr, "PAX SIGNS", Y},
    {13, nullptr, "WINDOWS", Y},
    {14, nullptr, "MCP", Y},
    {15, nullptr, "TAKEOFF SPEEDS", Y},
    {16, nullptr, "CDU PREFLIGHT", Y},
    {17, nullptr, "RUDDER & AIL TRIM", Y},
    {18, nullptr, "TAXI & TO BRIEFING", Y},
    {19, nullptr, "ANTI COLLISION LT", Y},
    {20, apuAir, "START ENGINE 2", W},
    {20, externalAir, "START ENGINE 1", W},
    {21, apuAir, "START ENGINE 1", W},
    {21, externalAir, "START ENGINE 2", W},
    {76, nullptr, "DISC EXT AIR/GPU", Y},
    {22, beforeTaxiFlow, kNothing, W},
    {22, flapsSetForTakeoff, "SET TAKEOFF FLAPS", W},
    {22, flapsDeferred, "DEFER TAKEOFF FLAPS", W},
    {23, beforeTaxiFlow, ">--FO BEFORE TAXI FLOW--<", O},
    {23, nullptr, "BEFORE TAXI CHECKLIST", Y},
    {24, nullptr, "GENERATORS", Y},
    {25, nullptr, "PROBE HEAT", Y},
    {26, nullptr, "ANTI-ICE", Y},
    {27, nullptr, "ISOL VALVES", Y},
    {28, nullptr, "ENG START SWITCHES", Y},
    {29, nullptr, "RECALL", Y},
    {30, nullptr, "AUTOBRAKE", Y},
    {31, nullptr, "ENG START LEVERS", Y},
    {32, nullptr, "FLT CONTROLS", Y},
    {33, nullptr, "GRD EQUIPMENT", Y},
    {34, flapsDeferred, "TO FLAPS - BTO CHECKLIST", Y},
    {34, nullptr, "BEFORE TAKEOFF CHECKLIST", Y},
    {35, nullptr, "FLAPS - ___", Y},
    {36, nullptr, "STAB TRIM - ___", Y},
    {37, beforeTakeoffFlow, kNothing, W},
    {37, nullptr, "CLEARED FOR TAKEOFF", W},
    {38, beforeTakeoffFlow, ">--FO BEFORE TO FLOW--<", O},
    {38, nullptr, "TAKEOFF", W},
    {39, nullptr, "GEAR UP", W},
    {40, nullptr, "HEADING SELECT", W},
    {41, nullptr, "CLIMB THRUST", W},
    {42, levelChangeDeparture, "LEVEL CHANGE", W},
    {42, nullptr, "SET FLAPS UP SPEED", W},
    {777, levelChangeDeparture, "SET FLAPS UP SPEED", W},
    {43, nullptr, "FLAPS 5", W},
    {44, nullptr, "FLAPS 1", W},
    {45, nullptr, "FLAPS UP", W},
    {125, nullptr, "FLAPS 15", W},
    {46, afterTakeoffFlow, ">--FO AFTER TO FLOW--<", O},
    {46, nullptr, "AFTER TAKEOFF CHECKLIST", Y},
    {47, nullptr, "DESCENT CHECKLIST", Y},
    {48, nullptr, "APPROACH CHECKLIST", Y},
    {49, nullptr, "FLAPS 1", W},
    {50, nullptr, "FLAPS 5", W},
    {51, nullptr, "FLAPS 10", W},
    {52, nullptr, "GEAR DOWN", W},
    {53, nullptr, "FLAPS 15", W},
    {54, nullptr, "LANDING CHECKLIST", W},
    {55, nullptr, "ENG START SWITCHES", Y},
    {56, nullptr, "SPEED BRAKE", Y},
    {57, nullptr, "LANDING GEAR", Y},
    {58, nullptr, "FLAPS 30", W},
    {59, nullptr, "FLAPS 40", W},
    {60, nullptr, "CLEARED", W},
    {61, nullptr, "LANDING", W},
    {62, afterLandingFlow, kNothing, W},
    {62, flapsFifteenCleanUp, "OKAY CLN UP(F15)", W},
    {62, nullptr, "OKAY TO CLEAN UP", W},
    {63, afterLandingFlow, ">--FO AFTER LDG FLOW--<", O},
    {63, preShutdownFlow, ">--FO PRE-SHUTDOWN FLOW--<", O},
    {63, parkingItems, kNothing, O},
    {63, shutdownFlow, ">--FO SHUTDOWN FLOW--<", O},
    {63, nullptr, "SHUTDOWN CHECKLIST", Y},
    {64, nullptr, "FUEL PUMPS", Y},
    {65, nullptr, "PROBE HEAT", Y},
    {66, nullptr, "HYDRAULIC PANEL", Y},
    {67, nullptr, "FLAPS - UP", Y},
    {68, nullptr, "P. BRAKE - ____", Y},
    {69, nullptr, "ENGINE START LEVERS", Y},
    {70, nullptr, "WEATHER RADAR", Y},
    {71, secureFlow, ">--FO SECURE FLOW--<", O},
    {71, nullptr, "SECURING AIRCRAFT CHECKLIST", Y},
    {72, nullptr, "IRS'S", Y},
    {73, nullptr, "EMERGENCY EXIT LIGHTS", Y},
    {74, nullptr, "WINDOW HEAT", Y},
    {75, nullptr, "PACKS", Y},
};

// Step numbers are separate from line numbers, so the same number means different things in the
// two tables. Steps 12 and 24 have no unconditional row and stay blank when their condition fails.
constexpr TextEntry kStepTexts[] = {
    {0, initializing, "VERSION 2.6", Y},
    {0, nullptr, "------", W},
    {1, nullptr, "RDY BOARDING - YES", Y},
    {2, nullptr, "L. SHEET - THANKS", Y},
    {3, nullptr, "RDY DEP - THANKS", Y},
    {4, noPushback, "CTC GROUND", Y},
    {4, pushbackApu, "CTC GROUND P/B", Y},
    {4, nullptr, "CTC GROUND ENG ST", Y},
    {5, noPushback, "RDY ENG START", Y},
    {5, pushbackApu, "CLRD P/B & ENG ST", Y},
    {5, nullptr, "CLRD P/B", Y},
    {6, noPushback, "CLEARED DISC", Y},
    {6, nullptr, "BRAKES RELEASED", Y},
    {7, nullptr, "BRAKES SET", Y},
    {8, nullptr, "CLEARED DISC", Y},
    {9, nullptr, "ABORT!", R},
    {10, nullptr, "LNAV", Y},
    {11, nullptr, "VNAV", Y},
    {12, commandAOff, "COMMAND A", Y},
    {15, nullptr, "MISSED APPROACH", R},
    {16, nullptr, "FLAPS 15 (MAP)", R},
    {17, nullptr, "TX LIGHT OFF", Y},
    {18, nullptr, "GO AHEAD", Y},
    {19, nullptr, "CALL DE-ICE", Y},
    {20, nullptr, "DE-ICE CHECKS", Y},
    {21, nullptr, "RDY DE-ICE", Y},
    {22, nullptr, ">-DE-ICING IN PROG-<", O},
    {23, nullptr, "DISC DE-ICE", Y},
    {24, externalAir, "CONNECT GPU/AIR", Y},
};

// Scans from the top on each call; the table's size is deduced, so rows can be added without
// changing a count.
template <std::size_t N>
PanelText lookUp(const TextEntry (&table)[N], int number, const CrewState& state) {
  for (const TextEntry& entry : table)
    if (entry.number == number && (!entry.when || entry.when(state))) return {entry.text, entry.colour};
  // An unlisted number, or one whose conditions all fail, ends here with empty text. The field
  // then stays black, so the yellow has no visible effect.
  return {kNothing, Y};
}

}  // namespace

PanelText checklistLineText(const CrewState& state) { return lookUp(kLineTexts, state.ChecklistLine, state); }

PanelText commandStepText(const CrewState& state) { return lookUp(kStepTexts, state.CommandStep, state); }

}  // namespace panels
