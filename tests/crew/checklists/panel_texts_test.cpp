/*
 * Checks the text and colour the crew panel shows for a checklist line or a command step. Each
 * table row holds an index, a setup function that adjusts the crew state, and the expected result.
 * One test body serves both tables: it stores the index, applies the setup, asks for the matching
 * panel text and compares. Nothing runs the step engine here, so the text follows directly from
 * the state the row has built.
 */
#include "crew/checklists/panel_texts.h"
#include "tests/support/aircraft_state.h"

#include <string>

#include "aircraft/sdk_view.h"
#include "crew_fixture.h"

namespace checklist_tests {
namespace {

using crew::TextColour;

struct TextCase {
  const char* name;
  bool line;  // line field, else step field
  int index;
  // Runs after the index is stored and just before the text is read, so it has the last word on
  // the state.
  void (*setup)(CrewState&);
  // When this is null the test returns before comparing colours, so the colour in such a row has
  // no effect.
  const char* text;  // null: nothing drawn
  TextColour colour;
};

class PanelTextTest : public CrewFixture, public ::testing::WithParamInterface<TextCase> {
 protected:
  // Starts every row past initialisation; the `initializing` setup turns the flag back on for the
  // two rows that need it.
  PanelTextTest() { state.Initializing = 0; }
};

TEST_P(PanelTextTest, TextAndColour) {
  const TextCase& c = GetParam();
  if (c.line)
    state.ChecklistLine = c.index;
  else
    state.CommandStep = c.index;
  c.setup(state);
  crew::PanelText shown = c.line ? crew::checklistLineText(state) : crew::commandStepText(state);
  if (!c.text) {
    EXPECT_EQ(shown.text, nullptr);
    return;
  }
  // Stops the test here if nothing is drawn, so a missing text is reported once and not again as a
  // wrong string and colour.
  ASSERT_NE(shown.text, nullptr);
  EXPECT_STREQ(shown.text, c.text);
  EXPECT_EQ(shown.colour, c.colour);
}

void asIs(CrewState&) {}
void initializing(CrewState& s) { s.Initializing = 1; }
void preliminaryDone(CrewState& s) {
  s.PreliminaryDone = 1;
  s.ElecPowerUpRequest = 1;
}
void elecPowerUp(CrewState& s) { s.ElecPowerUpRequest = 1; }
void beforeStartFlow(CrewState& s) { s.BeforeStartFlowRequest = 1; }
void externalAir(CrewState& s) { s.StartAirSource = 1; }
void beforeTaxiFlow(CrewState& s) { s.BeforeTaxiFlowRequest = 1; }
void contaminated(CrewState& s) { s.RunwayConditionOption = 3; }
void profileB(CrewState& s) { s.DepartureProfileOption = 1; }
void circuit(CrewState& s) { s.ApproachTypeOption = 6; }
void afterLandingFlow(CrewState& s) { s.AfterLandingFlowRequest = 1; }
void landingContaminated(CrewState& s) { s.LandingRunwayConditionOption = 3; }
void parkingItems(CrewState& s) { s.ParkingItemsRequest = 1; }
void parkingAndShutdown(CrewState& s) {
  s.ParkingItemsRequest = 1;
  s.ShutdownFlowRequest = 1;
}
void shutdownFlow(CrewState& s) { s.ShutdownFlowRequest = 1; }
void secureFlow(CrewState& s) { s.SecureFlowRunning = 1; }
void noPushback(CrewState& s) { s.PushbackOption = 0; }
void pushbackExternal(CrewState& s) { s.StartAirSource = 1; }
// Writes the autopilot field in the aircraft data and not a crew variable, because step 12 is
// hidden once command A is already engaged.
void commandAEngaged(CrewState& s) { testing_support::put(s.Aircraft, aircraft::sdk::AutopilotCmdA, 1); }

constexpr TextColour Y = TextColour::Yellow;
constexpr TextColour W = TextColour::White;
constexpr TextColour O = TextColour::Orange;
constexpr TextColour R = TextColour::Red;

INSTANTIATE_TEST_SUITE_P(
    Lines, PanelTextTest,
    ::testing::Values(TextCase{"Initializing", true, 0, initializing, "INITIALIZING...", W},
                      TextCase{"PreflightDone", true, 0, preliminaryDone, "PREFLIGHT CHECKLIST*", Y},
                      TextCase{"ElecPowerUp", true, 0, elecPowerUp, ">--FO ELEC POWER UP--<", O},
                      TextCase{"Preflight", true, 0, asIs, "PREFLIGHT CHECKLIST", Y},
                      TextCase{"BeforeStartFlow", true, 9, beforeStartFlow, ">--FO BEFORE START FLOW--<", O},
                      TextCase{"StartApu", true, 20, asIs, "START ENGINE 2", W},
                      TextCase{"StartExternal", true, 20, externalAir, "START ENGINE 1", W},
                      TextCase{"SecondStartExternal", true, 21, externalAir, "START ENGINE 2", W},
                      TextCase{"TakeoffFlapsDuringFlow", true, 22, beforeTaxiFlow, nullptr, Y},
                      TextCase{"DeferFlaps", true, 22, contaminated, "DEFER TAKEOFF FLAPS", W},
                      TextCase{"SetFlaps", true, 22, asIs, "SET TAKEOFF FLAPS", W},
                      TextCase{"DeferredBeforeTakeoff", true, 34, contaminated, "TO FLAPS - BTO CHECKLIST", Y},
                      TextCase{"LevelChange", true, 42, asIs, "LEVEL CHANGE", W},
                      TextCase{"ProfileBFlapsUpSpeed", true, 42, profileB, "SET FLAPS UP SPEED", W},
                      TextCase{"CircuitFlapsUpSpeed", true, 42, circuit, "SET FLAPS UP SPEED", W},
                      TextCase{"AfterLevelChange", true, 777, asIs, "SET FLAPS UP SPEED", W},
                      TextCase{"NoSecondFlapsUpSpeed", true, 777, profileB, nullptr, Y},
                      TextCase{"CleanUpF15", true, 62, landingContaminated, "OKAY CLN UP(F15)", W},
                      TextCase{"AfterLandingFlow", true, 63, afterLandingFlow, ">--FO AFTER LDG FLOW--<", O},
                      TextCase{"PreShutdown", true, 63, parkingItems, ">--FO PRE-SHUTDOWN FLOW--<", O},
                      TextCase{"ParkingAndShutdown", true, 63, parkingAndShutdown, nullptr, Y},
                      TextCase{"ShutdownFlow", true, 63, shutdownFlow, ">--FO SHUTDOWN FLOW--<", O},
                      TextCase{"SecureFlow", true, 71, secureFlow, ">--FO SECURE FLOW--<", O},
                      TextCase{"Packs", true, 75, asIs, "PACKS", Y}, TextCase{"Beyond", true, 77, asIs, nullptr, Y}),
    [](const auto& info) { return std::string(info.param.name); });

// Step 4 has three wordings: no pushback, pushback, and pushback with external start air. Step 24
// is the reverse of a default text: it stays blank unless external air is selected. Step 0 shows
// the version during initialisation and dashes afterwards.
INSTANTIATE_TEST_SUITE_P(
    Steps, PanelTextTest,
    ::testing::Values(TextCase{"Version", false, 0, initializing, "VERSION 2.6", Y},
                      TextCase{"NoStep", false, 0, asIs, "------", W},
                      TextCase{"GroundNoPushback", false, 4, noPushback, "CTC GROUND", Y},
                      TextCase{"GroundPushbackApu", false, 4, asIs, "CTC GROUND P/B", Y},
                      TextCase{"GroundPushbackExternal", false, 4, pushbackExternal, "CTC GROUND ENG ST", Y},
                      TextCase{"ClearedPushbackExternal", false, 5, pushbackExternal, "CLRD P/B", Y},
                      TextCase{"DisconnectNoPushback", false, 6, noPushback, "CLEARED DISC", Y},
                      TextCase{"BrakesReleased", false, 6, asIs, "BRAKES RELEASED", Y},
                      TextCase{"Abort", false, 9, asIs, "ABORT!", R},
                      TextCase{"CommandA", false, 12, asIs, "COMMAND A", Y},
                      TextCase{"CommandAEngaged", false, 12, commandAEngaged, nullptr, Y},
                      TextCase{"Hidden", false, 13, asIs, nullptr, Y},
                      TextCase{"MissedApproach", false, 15, asIs, "MISSED APPROACH", R},
                      TextCase{"Deicing", false, 22, asIs, ">-DE-ICING IN PROG-<", O},
                      TextCase{"GroundPowerApu", false, 24, asIs, nullptr, Y},
                      TextCase{"GroundPowerExternal", false, 24, externalAir, "CONNECT GPU/AIR", Y}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace checklist_tests
