/*
 * Checks the briefing panel: the texts of its thirteen rows, the arrows that step each row's
 * option, the two brief buttons and the close button. Row numbers count from 0 and index the field
 * texts, the arrow positions and the option members alike, so all three must keep the same order.
 * The limits of each row are tried by calling the step functions directly on a new state, while
 * the other tests click through the mouse areas, which also shows whether a press makes the button
 * sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/brief_panel.h"
#include "panels/panel_areas.h"
#include "tests/panels/panel_fixture.h"

namespace {

using panels::kBriefArrowY;
using panels::kBriefPanelAreas;
using panels_test::PanelTest;
using testing_support::KeyEvent;

class BriefPanel : public PanelTest {
 protected:
  std::vector<std::string> fields() {
    std::vector<std::string> texts;
    for (const panels::PanelField& field : panels::briefFields(state)) texts.emplace_back(field.view());
    return texts;
  }
  // Both arrows of a row share its height and differ only in x, 276 for left and 300 for right.
  void left(std::size_t row) { click(kBriefPanelAreas, 276, kBriefArrowY[row]); }
  void right(std::size_t row) { click(kBriefPanelAreas, 300, kBriefArrowY[row]); }
};

TEST_F(BriefPanel, ShowsTheStartValues) {
  // Read from an untouched state, so a changed default in the crew state shows up here, by row.
  EXPECT_EQ(fields(), (std::vector<std::string>{"1", "SID", "1", "DRY", "NOT REQ", "ON", "VECTORS", "ILS", "DRY",
                                                "NOT REQ", "30", "OFF - MAN BRKG", "ON"}));
}

TEST_F(BriefPanel, ArrowsStepWithinEachRow) {
  struct ArrowCase {
    std::size_t row;
    bool rightArrow;
    int from;
    int to;
  };
  // Each row stops at its ends instead of wrapping round: row 5 goes from 0 to -1 on the left
  // arrow and stays at -1 on the next. In a row of two values each arrow sets its own value, so
  // pressing right at 1 leaves 1.
  const ArrowCase cases[] = {
      {0, true, 0, 1},  {0, true, 1, 1},     {0, false, 1, 0},   {0, false, 0, 0},  // two values: set
      {5, false, 1, 0}, {5, false, 0, -1},   {5, false, -1, -1}, {5, true, -1, 0},  // bleeds stop at -1 and 1
      {5, true, 1, 1},  {12, false, -1, -1}, {12, true, 1, 1},   {2, true, 3, 4},
      {2, true, 4, 4},  {2, false, 0, 0},                                           // takeoff flaps 1..25
      {7, true, 5, 6},  {7, true, 6, 6},                                            // approach type up to circuits
      {3, true, 2, 3},  {3, true, 3, 3},     {8, true, 3, 3},    {11, true, 4, 4},  // runway conditions, autobrake
      {10, true, 2, 2}, {4, true, 2, 2},     {9, true, 0, 1},    {6, false, 1, 0},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row + 1 << (c.rightArrow ? " right" : " left") << " from "
                                    << c.from);
    // A new state for each case, so no value carries over from the case before. It needs the
    // host's function table, which the fixture has given only to its own state.
    CrewState fresh;
    fresh.GaugeApi = host.gaugeApi();
    // Maps a row to the member it changes. The order is the panel's row order, and a swapped pair
    // would test the wrong option.
    Relaxed<int>* options[] = {
        &fresh.DepartureProfileOption, &fresh.DepartureRouteOption, &fresh.TakeoffFlapsBriefOption,
        &fresh.RunwayConditionOption,  &fresh.AntiIceOption,        &fresh.TakeoffBleedsOption,
        &fresh.ArrivalRouteOption,     &fresh.ApproachTypeOption,   &fresh.LandingRunwayConditionOption,
        &fresh.LandingAntiIceOption,   &fresh.LandingFlapsOption,   &fresh.AutobrakeOption,
        &fresh.LandingBleedsOption};
    *options[c.row] = c.from;
    if (c.rightArrow)
      panels::optionRight(fresh, c.row);
    else
      panels::optionLeft(fresh, c.row);
    EXPECT_EQ(*options[c.row], c.to);
  }
}

// The same steps through real clicks: two to the left take the takeoff bleeds from ON to OFF -
// UNPRESS, two to the right take the approach from ILS to MONITORED ILS, and each of the four
// presses sounds.
TEST_F(BriefPanel, ArrowsClickAndShowTheNewValue) {
  left(5);
  left(5);
  right(7);
  right(7);
  EXPECT_EQ(fields()[5], "OFF - UNPRESS");
  EXPECT_EQ(fields()[7], "MONITORED ILS");
  EXPECT_EQ(buttonClicks(), 4);
}

TEST_F(BriefPanel, BriefButtonsRaiseTheirRequestsWithoutClick) {
  click(kBriefPanelAreas, 78, 270);
  EXPECT_EQ(state.DepartureBriefRequest, 1);
  EXPECT_EQ(state.DepartureBriefDone, 1);
  // Checked between the two presses, to show that the departure button leaves the approach request
  // alone.
  EXPECT_EQ(state.ApproachBriefRequest, 0);
  click(kBriefPanelAreas, 78, 623);
  EXPECT_EQ(state.ApproachBriefRequest, 1);
  EXPECT_EQ(state.ApproachBriefDone, 1);
  EXPECT_EQ(state.ApproachBriefReported, 1);
  click(kBriefPanelAreas, 78, 270, gauge::kRightSingle);
  EXPECT_EQ(buttonClicks(), 0);
}

TEST_F(BriefPanel, CloseButtonClosesTheWindowAndClearsItsFlag) {
  state.BriefPanelOpen = 1;
  // The window is listed as visible before the press. The one key event expected carries the same
  // number, 1005, as its value.
  host.visibleWindows.insert(1005);
  click(kBriefPanelAreas, 284, 18);
  EXPECT_EQ(state.BriefPanelOpen, 0);
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1005}}));
  EXPECT_EQ(buttonClicks(), 1);
}

// 7 is one above the last approach type and -2 one below the lowest bleeds value. Both must give
// an empty text, not a read outside the row's list of texts.
TEST_F(BriefPanel, ValueOutsideItsRowDrawsNothing) {
  state.ApproachTypeOption = 7;
  state.TakeoffBleedsOption = -2;
  EXPECT_EQ(fields()[7], "");
  EXPECT_EQ(fields()[5], "");
}

}  // namespace
