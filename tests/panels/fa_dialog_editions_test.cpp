/*
 * Clicks in the cabin dialog are played under both rule sets that the crew state can point to, and
 * the orders, cues and key events they leave are compared. Under the voice rules a drinks or meal
 * click also sets an order state, while under the panel rules the same click only speaks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/panel_areas.h"
#include "tests/panels/panel_fixture.h"
#include "voice/voice_crew_rules.h"

namespace {

using panels_test::PanelTest;
using testing_support::KeyEvent;

using FaDialogEditions = PanelTest;

enum class Crew { Panel, Voice };

// The voice edition's cabin service delivers drinks and meals ordered from the
// dialog; the button edition's cabin crew only answers.
TEST_F(FaDialogEditions, DrinksAndMealOrdersReachTheVoiceEditionsCabinService) {
  struct OrderCase {
    Crew edition;
    int x, y;
    const char* request;
    int drinks, meal;
  };
  const OrderCase cases[] = {
      {Crew::Voice, 80, 33, "us_fa2", 1, 0},  {Crew::Voice, 134, 33, "us_fa3", 0, 1},
      {Crew::Voice, 25, 33, "us_fa1", 0, 0},  {Crew::Voice, 251, 94, "us_fa9", 0, 0},
      {Crew::Panel, 80, 33, "us_fa2", 0, 0}, {Crew::Panel, 134, 33, "us_fa3", 0, 0},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.request << (c.edition == Crew::Voice ? " voice" : " button"));
    state.Rules = c.edition == Crew::Voice ? &voice::kVoiceCrewRules : &crew::kPanelCrewRules;
    state.DrinksState = 0;
    state.MealState = 0;
    state.FaDialogOpen = 1;
    // The host's records add up over the test, so both lists are emptied to make the checks below
    // count one click alone.
    host.audio.clear();
    host.keyEvents.clear();
    click(panels::kFaDialogAreas, c.x, c.y);
    EXPECT_EQ(state.DrinksState, c.drinks);
    EXPECT_EQ(state.MealState, c.meal);
    ASSERT_EQ(spokenCues().size(), 2u);
    EXPECT_EQ(spokenCues()[0], c.request);
    EXPECT_EQ(buttonClicks(), 0);
    EXPECT_EQ(state.FaDialogOpen, 0);
    EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1004}}));
  }
}

TEST_F(FaDialogEditions, CloseButtonsOrderNothing) {
  voice::composeVoiceCrew(state);
  // Two columns by two rows make four clicks, matched below by four key events and no cue.
  for (int x : {2, 284})
    for (int y : {3, 138}) click(panels::kFaDialogAreas, x, y);
  EXPECT_EQ(state.DrinksState, 0);
  EXPECT_EQ(state.MealState, 0);
  EXPECT_TRUE(host.cueNames().empty());
  EXPECT_EQ(host.keyEvents.size(), 4u);
}

}  // namespace
