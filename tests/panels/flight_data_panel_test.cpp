/*
 * Clicks and wheel turns on the flight data panel change the approach kind, the minimums and the
 * accent in the crew state, and the field texts are then built from that state and compared. The
 * approach kind decides where the minimums come from: kinds 0 and 1 show the aircraft's value,
 * kinds 2 and 3 the altitude in the crew state. That altitude follows the aircraft through the
 * audio gauge's update until the kind changes, so the order of updates and clicks matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/module_frame.h"
#include "modules/common/frame_driver.h"
#include "modules/orvanta/button_edition.h"
#include "panels/flight_data_panel.h"
#include "panels/panel_areas.h"
#include "tests/panels/panel_fixture.h"

namespace {

using gauge::kLeftRelease;
using gauge::kLeftSingle;
using gauge::kRightSingle;
using gauge::kWheelDown;
using gauge::kWheelUp;
using panels::kFlightDataAreas;
using panels_test::PanelTest;

class FlightDataPanel : public PanelTest {
 protected:
  // Built anew from the state on each call, with the approach kind at index 0, the minimums at 1
  // and the accent at 2.
  std::vector<std::string> fields() {
    std::vector<std::string> texts;
    for (const panels::PanelField& field : panels::flightDataFields(state)) texts.emplace_back(field.view());
    return texts;
  }
  // The aircraft's minimums as it shows them (byte 1448) and as the audio gauge copies them (byte 2084).
  void setAircraftMinimums(int32_t shown, int32_t copied) {
    // Both values go into a zeroed block the size of the aircraft's state, so a test sets the two
    // together. They are placed by byte offset, which memcpy does whatever the alignment.
    std::vector<unsigned char> block(aircraft::kStateBlockBytes);
    std::memcpy(block.data() + aircraft::sdk::StateWord1448.offset, &shown, sizeof shown);
    std::memcpy(block.data() + aircraft::sdk::MinimumsValue1.offset, &copied, sizeof copied);
    state.Aircraft.copyFrom(block.data());
  }
};

TEST_F(FlightDataPanel, ApproachKindWalksThroughItsFourLabels) {
  const char* labels[] = {"PR", "VIS", "NPR", "CIR"};
  struct Step {
    int y;
    int kind;
  };
  // y 28 goes one kind on and y 6 one back, the reverse of the minimums buttons, where y 6 raises.
  // The repeated 3 and 0 are clicks at the ends: nothing moves, yet they count among the 8 button
  // clicks.
  const Step walk[] = {{28, 1}, {28, 2}, {28, 3}, {28, 3}, {6, 2}, {6, 1}, {6, 0}, {6, 0}};
  EXPECT_EQ(fields()[0], "PR");
  for (const Step& step : walk) {
    click(kFlightDataAreas, 307, step.y);
    EXPECT_EQ(state.ApproachKind, step.kind);
    EXPECT_EQ(fields()[0], labels[step.kind]);
  }
  EXPECT_EQ(buttonClicks(), 8);
}

TEST_F(FlightDataPanel, MinimumsButtonsAndWheel) {
  struct MinimumsCase {
    int kind;
    int y;
    uint32_t flags;
    int from, to;
  };
  // A wheel step that would leave the range is dropped, not shortened: 9 stays 9 because 9 - 10 is
  // below 0, while 10 goes down to exactly 0.
  const MinimumsCase cases[] = {
      {0, 6, kLeftSingle, 200, 200},      // the aircraft's own minimums: no change
      {1, 28, kWheelDown, 200, 200},      //
      {2, 6, kLeftSingle, 200, 210},      //
      {3, 28, kLeftSingle, 200, 190},     //
      {2, 6, kLeftSingle, 20000, 20010},  // a click has no limit
      {2, 28, kLeftSingle, 0, -10},       //
      {2, 6, kWheelUp, 19990, 20000},     // the wheel stops at the ends of the range
      {2, 6, kWheelUp, 20000, 20000},     //
      {2, 28, kWheelDown, 10, 0},         //
      {2, 28, kWheelDown, 9, 9},          //
      {2, 6, kRightSingle, 200, 200},     // other events only click
      {2, 6, kLeftRelease, 200, 200},     //
      {2, 28, kRightSingle, 200, 200},    //
      {2, 28, kLeftRelease, 200, 200},    //
  };
  for (const MinimumsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " y " << c.y << " flags " << c.flags << " from " << c.from);
    state.ApproachKind = c.kind;
    state.MinimumsAltitude = c.from;
    int clicks = buttonClicks();
    click(kFlightDataAreas, 420, c.y, c.flags);
    EXPECT_EQ(state.MinimumsAltitude, c.to);
    EXPECT_EQ(buttonClicks() - clicks, 1);
  }
}

TEST_F(FlightDataPanel, TenClicksDownFromFiftyShowMinusFifty) {
  state.ApproachKind = 2;
  state.MinimumsAltitude = 50;
  for (int press = 0; press < 10; ++press) {
    click(kFlightDataAreas, 420, 28, kLeftSingle);
    // The release makes a click but no step. Ten presses of 10 take 50 to -50; if releases counted
    // too, the result would be -150.
    click(kFlightDataAreas, 420, 28, kLeftRelease);
  }
  EXPECT_EQ(state.MinimumsAltitude, -50);
  EXPECT_EQ(fields()[1], "-50");
  EXPECT_EQ(buttonClicks(), 20);  // press and release each click
}

TEST_F(FlightDataPanel, MinimumsFieldFollowsTheApproachKind) {
  setAircraftMinimums(480, 350);
  state.MinimumsAltitude = 700;
  // Kinds 0 and 1 show the aircraft's own 480, not the 350 meant for the audio gauge, and they
  // ignore the 700 in the crew state.
  const char* shown[] = {"480", "480", "700", "700"};
  for (int kind = 0; kind < 4; ++kind) {
    state.ApproachKind = kind;
    EXPECT_EQ(fields()[1], shown[kind]) << "kind " << kind;
    EXPECT_EQ(panels::flightDataFields(state).fields[1].argb, state.Brushes.YellowBrush2);
  }
}

TEST_F(FlightDataPanel, NonPrecisionStartsFromTheMinimumsLastCopiedFromTheAircraft) {
  setAircraftMinimums(480, 350);
  modules::audioGaugeUpdate<modules::ButtonEdition>(state);
  EXPECT_EQ(state.MinimumsAltitude, 350);
  click(kFlightDataAreas, 307, 28);
  click(kFlightDataAreas, 307, 28);
  setAircraftMinimums(480, 900);
  modules::audioGaugeUpdate<modules::ButtonEdition>(state);  // no longer copies
  // The kind is 2 by now, so the second update left the altitude at 350 and did not take 900. One
  // click up makes it 360.
  click(kFlightDataAreas, 420, 6);
  EXPECT_EQ(fields()[1], "360");
}

TEST_F(FlightDataPanel, AccentButtonsRepeatTheAudioSetupOnes) {
  struct AccentCase {
    int y;
    int from, to;
    const char* label;
  };
  // Steps stop at 0 and 2, but a value already past the end still counts down by one: 100 becomes
  // 99, which has no label and shows as empty text.
  const AccentCase cases[] = {
      {6, 0, 1, "UK"}, {6, 1, 2, "EU"}, {6, 2, 2, "EU"}, {28, 2, 1, "UK"}, {28, 0, 0, "US"}, {28, 100, 99, ""},
  };
  for (const AccentCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " from " << c.from);
    state.Accent = c.from;
    click(kFlightDataAreas, 566, c.y);
    EXPECT_EQ(state.Accent, c.to);
    EXPECT_EQ(fields()[2], c.label);
  }
}

}  // namespace
