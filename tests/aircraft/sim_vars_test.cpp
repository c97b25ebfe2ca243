/*
 * Tests how a refresh turns raw simulator values into crew state: numeric conversions, fields
 * whose source or scale follows a unit setting, calculator expressions, and the exact order of
 * lookups. The harness supplies the fake host and the state; a test sets values, refreshes, and
 * compares the fields. Position is read by a separate call, and the last test runs without the
 * harness to show that reads then give zeros.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "aircraft/sim_vars.h"
#include "tests/support/crew_harness.h"

namespace {

class SimVarsRefresh : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  // The state is passed for both of the first two parameters; its aircraft copy comes third.
  void refresh() { aircraft::refreshSimVars(state, state, state.Aircraft); }
};

struct TokenCase {
  int32_t token;
  double value;
  // Returns a double whatever the field's type, so whole and fractional fields share one table and
  // one comparison.
  std::function<double(const CrewState&)> read;
  double expected;
};

TEST_F(SimVarsRefresh, TokenConversions) {
  // Most whole-number fields drop the fraction towards zero: 23.99 gives 23 and -3.7 gives -3.
  // Token 81 rounds instead, so 359.5 gives 360 and is not wrapped to 0. Tokens 334 and 868 keep
  // their fraction. For 832, 100 gives 194, as metres per second to knots (194.38) cut to a whole
  // number. NaN becomes 0, and 1e12 stops at the largest int.
  const TokenCase cases[] = {
      {364, 3.9, [](const CrewState& s) { return s.Token364.get(); }, 3},
      {6, 23.99, [](const CrewState& s) { return s.Token6.get(); }, 23},
      {604, 36000.7, [](const CrewState& s) { return s.SimTimeSeconds.get(); }, 36000},
      {81, 359.5, [](const CrewState& s) { return s.Token81.get(); }, 360},
      {81, 12.49, [](const CrewState& s) { return s.Token81.get(); }, 12},
      {61, -3.7, [](const CrewState& s) { return s.Token61.get(); }, -3},
      {74, 10999.99, [](const CrewState& s) { return s.AltitudeFeet.get(); }, 10999},
      {334, 0.25, [](const CrewState& s) { return s.Token334.get(); }, 0.25},
      {868, 0.5, [](const CrewState& s) { return s.Token868.get(); }, 0.5},
      {832, 100.0, [](const CrewState& s) { return s.SpeedKnots.get(); }, 194},
      {41, -127.0, [](const CrewState& s) { return s.Token41.get(); }, -127},
      {128, -0.1, [](const CrewState& s) { return s.Token128.get(); }, 0},
      {60, std::numeric_limits<double>::quiet_NaN(), [](const CrewState& s) { return s.OnGround.get(); }, 0},
      {74, 1e12, [](const CrewState& s) { return s.AltitudeFeet.get(); }, std::numeric_limits<int>::max()},
  };
  // The cases share one state, so a token listed twice also shows that a later refresh replaces
  // the earlier value.
  for (const TokenCase& c : cases) {
    setSimVar(c.token, c.value);
    refresh();
    EXPECT_DOUBLE_EQ(c.read(state), c.expected) << "token " << c.token << " = " << c.value;
  }
}

TEST_F(SimVarsRefresh, AltimeterFollowsTheBaroUnits) {
  // Both sources are set at once, so the result shows which one the units select. With the units
  // unset, 29.92 gives 29.92 * 100 + 0.5 = 2992.5, the half surviving because the field is a
  // float; with units 1 the 1013.25 is taken unscaled.
  setSimVar(76, 29.92);
  setSimVar(75, 1013.25);
  refresh();
  EXPECT_FLOAT_EQ(state.AltimeterSetting, 2992.5f);
  setField(aircraft::sdk::BaroUnits, 1);
  refresh();
  EXPECT_FLOAT_EQ(state.AltimeterSetting, 1013.25f);
  setField(aircraft::sdk::BaroUnits, 2);  // neither: the value stays
  setSimVar(75, 900);
  refresh();
  EXPECT_FLOAT_EQ(state.AltimeterSetting, 1013.25f);
}

TEST_F(SimVarsRefresh, FuelFollowsTheWeightUnits) {
  setSimVar(791, 11000.9);
  refresh();
  EXPECT_EQ(state.FuelQuantity, 5000);  // kilograms: (11000 + 0.5) / 2.2
  // With units 1 the raw 11000.9 only loses its fraction.
  setField(aircraft::sdk::WeightUnits, 1);
  refresh();
  EXPECT_EQ(state.FuelQuantity, 11000);
  // 7 is neither unit, so the new raw value of 1.0 must leave the earlier 11000 in place.
  setField(aircraft::sdk::WeightUnits, 7);
  setSimVar(791, 1.0);
  refresh();
  EXPECT_EQ(state.FuelQuantity, 11000);
}

TEST_F(SimVarsRefresh, CalculatorReadsAndOrder) {
  setSimVar("(A:AMBIENT TEMPERATURE,celsius)", -4.5);
  setSimVar("(E:TIME OF DAY,Enum)", 2.0);
  setSimVar("(A:Elevator Trim Position,degrees)", 0.11);
  refresh();
  EXPECT_DOUBLE_EQ(state.AmbientTemperatureC, -4.5);
  EXPECT_EQ(state.TimeOfDay, 2);
  EXPECT_DOUBLE_EQ(state.ElevatorTrimDegrees, 0.11);
  // The complete list for one refresh, so an added, dropped or repeated lookup fails as surely as
  // a swapped one. Token 75 is absent because the unset baro units select 76, and 71 and 72 are
  // absent because readAircraftPosition reads them.
  const std::vector<std::string> expected = {"token:364",
                                             "token:76",
                                             "token:6",
                                             "token:7",
                                             "token:604",
                                             "token:81",
                                             "token:61",
                                             "token:60",
                                             "token:74",
                                             "token:334",
                                             "token:325",
                                             "token:323",
                                             "token:130",
                                             "token:165",
                                             "token:331",
                                             "token:556",
                                             "token:305",
                                             "token:385",
                                             "token:546",
                                             "token:868",
                                             "token:41",
                                             "token:40",
                                             "token:78",
                                             "token:80",
                                             "token:329",
                                             "token:832",
                                             "token:128",
                                             "(A:Nav has localizer:1,bool)",
                                             "(A:Vertical speed, feet per minute)",
                                             "(A:SURFACE CONDITION,enum)",
                                             "(A:AMBIENT TEMPERATURE,celsius)",
                                             "(A:TOTAL WEIGHT,kg)",
                                             "(E:TIME OF DAY,Enum)",
                                             "(A:Elevator Trim Position,degrees)",
                                             "token:791"};
  EXPECT_EQ(host.lookupOrder, expected);
}

TEST_F(SimVarsRefresh, AircraftPosition) {
  setSimVar(71, 40007000.0 / 8);          // an eighth of the circumference: 45 degrees north
  // The full turn is 2 to the 48th, so a quarter of it is exact in a double.
  setSimVar(72, -281474976710656.0 / 4);  // a quarter turn west
  aircraft::readAircraftPosition(state, state);
  EXPECT_FLOAT_EQ(state.AircraftLatitude, 45.0f);
  EXPECT_FLOAT_EQ(state.AircraftLongitude, -90.0f);
}

TEST(SimVarsWithoutHost, ReadZerosAndDoNotCrash) {
  // No harness here, so no fake host is set up and the fields must come out as zero.
  CrewState state;
  aircraft::refreshSimVars(state, state, state.Aircraft);
  aircraft::readAircraftPosition(state, state);
  EXPECT_EQ(state.Token61, 0);
  EXPECT_FALSE(aircraft::isPanelWindowVisible(state, 1000));
}

}  // namespace
