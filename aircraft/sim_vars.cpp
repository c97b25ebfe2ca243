/*
 * Fills SimVars from the host through gauge tokens and calculator code. Plain tokens come from a
 * table that pairs each with a conversion and a target member, while the altimeter and fuel depend
 * on unit settings in the aircraft state copy, so that copy should be current before
 * refreshSimVars runs. Token reads go through readToken, which uses a fixed record slot for each
 * place in the sequence. Position and tick count have their own entry points and slots.
 */
#include "aircraft/sim_vars.h"

#include <cmath>
#include <limits>

namespace aircraft {
namespace {

// Int truncates, Float keeps the fraction, RoundedFloat stores a whole number (12.6 becomes 13),
// and KnotsInt scales before truncating.
enum class Conversion { Int, Float, RoundedFloat, KnotsInt };

// Exactly one target is set, and it must suit the conversion: asInt for Int and KnotsInt, asFloat
// for the other two. The refresh does not test for null before writing through it.
struct TokenRead {
  int32_t token;
  Conversion conversion;
  Relaxed<int> SimVars::*asInt;
  Relaxed<float> SimVars::*asFloat;
};

// The plain token reads, in refresh order (the altimeter follows the first).
// clang-format off
constexpr TokenRead kTokenReads[] = {
    {6, Conversion::Int, &SimVars::Token6, nullptr},
    {7, Conversion::Int, &SimVars::Token7, nullptr},
    {604, Conversion::Int, &SimVars::SimTimeSeconds, nullptr},
    {81, Conversion::RoundedFloat, nullptr, &SimVars::Token81},
    {61, Conversion::Int, &SimVars::Token61, nullptr},
    {60, Conversion::Int, &SimVars::OnGround, nullptr},
    {74, Conversion::Int, &SimVars::AltitudeFeet, nullptr},
    {334, Conversion::Float, nullptr, &SimVars::Token334},
    {325, Conversion::Int, &SimVars::Token325, nullptr},
    {323, Conversion::Int, &SimVars::Token323, nullptr},
    {130, Conversion::Int, &SimVars::Token130, nullptr},
    {165, Conversion::Int, &SimVars::Token165, nullptr},
    {331, Conversion::Int, &SimVars::Token331, nullptr},
    {556, Conversion::Int, &SimVars::Token556, nullptr},
    {305, Conversion::Float, nullptr, &SimVars::Token305},
    {385, Conversion::Float, nullptr, &SimVars::Token385},
    {546, Conversion::Float, nullptr, &SimVars::Token546},
    {868, Conversion::Float, nullptr, &SimVars::Token868},
    {41, Conversion::Int, &SimVars::Token41, nullptr},
    {40, Conversion::Int, &SimVars::Token40, nullptr},
    {78, Conversion::Int, &SimVars::Token78, nullptr},
    {80, Conversion::Int, &SimVars::Token80, nullptr},
    {329, Conversion::Int, &SimVars::Token329, nullptr},
    {832, Conversion::KnotsInt, &SimVars::SpeedKnots, nullptr},
    {128, Conversion::Int, &SimVars::Token128, nullptr},
};
// clang-format on

struct CalculatorRead {
  const char* code;
  Relaxed<double> SimVars::*target;
};

// clang-format off
constexpr CalculatorRead kCalculatorReads[] = {
    {"(A:Nav has localizer:1,bool)", &SimVars::NavHasLocalizer},
    {"(A:Vertical speed, feet per minute)", &SimVars::VerticalSpeedFpm},
    {"(A:SURFACE CONDITION,enum)", &SimVars::SurfaceCondition},
    {"(A:AMBIENT TEMPERATURE,celsius)", &SimVars::AmbientTemperatureC},
    {"(A:TOTAL WEIGHT,kg)", &SimVars::TotalWeightKg},
};
// clang-format on
constexpr const char* kTimeOfDayCode = "(E:TIME OF DAY,Enum)";
constexpr const char* kElevatorTrimCode = "(A:Elevator Trim Position,degrees)";

constexpr double kMetresPerSecondToKnots = 1.94384449;

// Record slots: 0 token 364, 1 altimeter (75 or 76), 2.. the table, then fuel,
// longitude, latitude, tick count.
constexpr std::size_t kTableSlot = 2;
// With 25 table rows this is slot 27, and the last slot is 30. The slots after the table move
// along when a row is added.
constexpr std::size_t kFuelSlot = kTableSlot + std::size(kTokenReads);
constexpr std::size_t kLongitudeSlot = kFuelSlot + 1;
constexpr std::size_t kLatitudeSlot = kFuelSlot + 2;
constexpr std::size_t kTickSlot = kFuelSlot + 3;
// Stops the build if the table outgrows the record array, since readToken does not check its slot.
static_assert(kTickSlot < std::tuple_size_v<decltype(SimVars::TokenRecords)>);

double readToken(SimVars& vars, const GaugeApiLink& link, std::size_t slot, int32_t token) {
  gauge::ModuleVar& record = vars.TokenRecords[slot];
  // Set on each read because slot 1 serves token 75 or 76 depending on the units.
  record.id = token;
  return lookupToken(link, record);
}

}  // namespace

int truncToInt(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void refreshSimVars(SimVars& vars, const GaugeApiLink& link, const AircraftSdkView& aircraft) {
  vars.Token364 = truncToInt(readToken(vars, link, 0, 364));

  int baroUnits = aircraft.get(sdk::BaroUnits);
  // A reading of 29.92 is stored as 2992.5, so truncating it later gives 2992. Any unit other than
  // 0 or 1 keeps the previous setting.
  if (baroUnits == 0)
    vars.AltimeterSetting = static_cast<float>(readToken(vars, link, 1, 76) * 100.0 + 0.5);
  else if (baroUnits == 1)
    vars.AltimeterSetting = static_cast<float>(readToken(vars, link, 1, 75));

  for (std::size_t i = 0; i < std::size(kTokenReads); ++i) {
    const TokenRead& read = kTokenReads[i];
    double value = readToken(vars, link, kTableSlot + i, read.token);
    switch (read.conversion) {
      case Conversion::Int: (vars.*read.asInt) = truncToInt(value); break;
      case Conversion::Float: (vars.*read.asFloat) = static_cast<float>(value); break;
      case Conversion::RoundedFloat: (vars.*read.asFloat) = static_cast<float>(truncToInt(value + 0.5)); break;
      case Conversion::KnotsInt: (vars.*read.asInt) = truncToInt(value * kMetresPerSecondToKnots); break;
    }
  }

  for (const CalculatorRead& read : kCalculatorReads) (vars.*read.target) = calculatorNumber(link, read.code);
  vars.TimeOfDay = calculatorInteger(link, kTimeOfDayCode);
  vars.ElevatorTrimDegrees = calculatorNumber(link, kElevatorTrimCode);

  int weightUnits = aircraft.get(sdk::WeightUnits);
  // For any other unit the token is not read and the last quantity stays.
  if (weightUnits == 0 || weightUnits == 1) {
    int whole = truncToInt(readToken(vars, link, kFuelSlot, 791));
    // Unit 1 keeps the number as it is; for unit 0 a reading of 2200 gives 2200.5 / 2.2 = 1000.2,
    // stored as 1000.
    vars.FuelQuantity = weightUnits == 1 ? whole : truncToInt((whole + 0.5) / 2.2);
  }
}

void readAircraftPosition(SimVars& vars, const GaugeApiLink& link) {
  double longitude = readToken(vars, link, kLongitudeSlot, 72);
  double latitude = readToken(vars, link, kLatitudeSlot, 71);
  // The full 2^48 range is one turn, so 2^46 gives 90 degrees.
  vars.AircraftLongitude = static_cast<float>(longitude * 360.0 / 281474976710656.0);  // 2^48
  // A quarter of the divisor, 10001750, gives 90 degrees.
  vars.AircraftLatitude = static_cast<float>(latitude / 40007000.0 * 360.0);
}

void readTickCount(SimVars& vars, const GaugeApiLink& link) {
  // A count beyond the int range stays at the maximum instead of wrapping.
  vars.TickCount = truncToInt(readToken(vars, link, kTickSlot, 1));
}

}  // namespace aircraft
