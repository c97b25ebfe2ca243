/*
 * Checks the pushback panel's four texts and the buttons that change the values behind them. Tests
 * write a starting value into the state, click an area, then read the state or the rebuilt texts.
 * In the areas clicked here, y = 3 and y = 25 are the two buttons of a pair that move a value in
 * opposite directions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "panels/panel_areas.h"
#include "panels/pushback_panel.h"
#include "tests/panels/panel_fixture.h"

namespace {

using panels::kPushbackAreas;
using panels_test::PanelTest;

class PushbackPanel : public PanelTest {
 protected:
  std::vector<std::string> fields() {
    std::vector<std::string> texts;
    for (const panels::PanelField& field : panels::pushbackFields(state)) texts.emplace_back(field.view());
    return texts;
  }
  // Loads a whole aircraft block in which everything but the units is zero, so any aircraft value
  // set before is lost.
  void setWeightUnits(int32_t units) {
    std::vector<unsigned char> block(aircraft::kStateBlockBytes);
    std::memcpy(block.data() + aircraft::sdk::WeightUnits.offset, &units, sizeof units);
    state.Aircraft.copyFrom(block.data());
  }
};

TEST_F(PushbackPanel, ShowsTheLoadValuesInFeetOrMetres) {
  setWeightUnits(1);
  EXPECT_EQ(fields(), (std::vector<std::string>{"YES", "240 ft", "LEFT", "90"}));
  setWeightUnits(0);
  EXPECT_EQ(fields()[1], "60 m");
  state.PushTurnAngle = 5;
  // A single digit is padded to two.
  EXPECT_EQ(fields()[3], "05");
}

TEST_F(PushbackPanel, FirstPairWalksThroughTheChoices) {
  state.StartAirSource = 1;
  struct Step {
    int y;
    const char* shown;
  };
  // The choices lie in a row: YES(-->), YES(<--), NO. y = 25 moves towards NO and y = 3 back, and
  // a click at either end stays there.
  const Step walk[] = {{25, "YES(<--)"}, {25, "NO"},      {25, "NO"},      {3, "YES(<--)"},
                       {3, "YES(-->)"},  {3, "YES(-->)"}, {25, "YES(<--)"}};
  click(kPushbackAreas, 300, 3);
  EXPECT_EQ(fields()[0], "YES(-->)");
  for (const Step& step : walk) {
    click(kPushbackAreas, 300, step.y);
    EXPECT_EQ(fields()[0], step.shown) << "after y " << step.y;
  }
  // With the air source at 0 the text is a plain YES, whatever was chosen before.
  state.StartAirSource = 0;
  EXPECT_EQ(fields()[0], "YES");
}

TEST_F(PushbackPanel, ValuesStayInTheirRanges) {
  // One click takes `from` to `to`. The rows with equal values sit on a limit: 1 and 100 for the
  // length, 0 and 2 for the direction, 0 and 90 for the angle.
  struct RangeCase {
    int x, y;
    float from, to;
  };
  const RangeCase lengths[] = {{437, 25, 100, 100}, {437, 25, 30, 31}, {437, 3, 1, 1}, {437, 3, 30, 29}};
  for (const RangeCase& c : lengths) {
    state.PushbackLength = c.from;
    click(kPushbackAreas, c.x, c.y);
    EXPECT_FLOAT_EQ(state.PushbackLength, c.to) << c.y << " from " << c.from;
  }
  const RangeCase directions[] = {{579, 3, 0, 0}, {579, 25, 0, 1}, {579, 25, 2, 2}, {579, 3, 2, 1}};
  for (const RangeCase& c : directions) {
    state.PushTailDirection = static_cast<int>(c.from);
    click(kPushbackAreas, c.x, c.y);
    EXPECT_EQ(state.PushTailDirection, static_cast<int>(c.to)) << c.y << " from " << c.from;
  }
  const RangeCase angles[] = {{719, 3, 0, 0}, {719, 25, 90, 90}, {719, 3, 90, 89}, {719, 25, 0, 1}};
  for (const RangeCase& c : angles) {
    state.PushTurnAngle = static_cast<int>(c.from);
    click(kPushbackAreas, c.x, c.y);
    EXPECT_EQ(state.PushTurnAngle, static_cast<int>(c.to)) << c.y << " from " << c.from;
  }
  // Three groups of four rows: a click at a limit sounds as well.
  EXPECT_EQ(buttonClicks(), 12);
}

TEST_F(PushbackPanel, TailDirectionTexts) {
  const char* expected[] = {"LEFT", "STR", "RIGHT"};
  for (int direction = 0; direction < 3; ++direction) {
    state.PushTailDirection = direction;
    EXPECT_EQ(fields()[2], expected[direction]);
  }
}

}  // namespace
