// The simulator variables the crew reads each frame, copied from gauge tokens
// and calculator code into the crew state, and the aircraft position.
#pragma once

#include <array>
#include <cstdint>

#include "aircraft/gauge_api.h"
#include "aircraft/sdk_view.h"
#include "core/relaxed.h"
#include "platform/gauge_abi.h"

namespace aircraft {

struct SimVars {
  Relaxed<int> Token364{0};
  Relaxed<float> AltimeterSetting{0.0f};
  Relaxed<int> Token6{0};
  Relaxed<int> Token7{0};
  Relaxed<int> SimTimeSeconds{0};
  Relaxed<float> Token81{0.0f};
  Relaxed<int> Token61{0};
  Relaxed<int> OnGround{0};
  Relaxed<int> AltitudeFeet{0};
  Relaxed<float> Token334{0.0f};
  Relaxed<int> Token325{0};
  Relaxed<int> Token323{0};
  Relaxed<int> Token130{0};
  Relaxed<int> Token165{0};
  Relaxed<int> Token331{0};
  Relaxed<int> Token556{0};
  Relaxed<float> Token305{0.0f};
  Relaxed<float> Token385{0.0f};
  Relaxed<float> Token546{0.0f};
  Relaxed<float> Token868{0.0f};
  Relaxed<int> Token41{0};
  Relaxed<int> Token40{0};
  Relaxed<int> Token78{0};
  Relaxed<int> Token80{0};
  Relaxed<int> Token329{0};
  Relaxed<int> SpeedKnots{0};
  Relaxed<int> Token128{0};
  Relaxed<int> FuelQuantity{0};
  Relaxed<double> NavHasLocalizer{0.0};
  Relaxed<double> VerticalSpeedFpm{0.0};
  Relaxed<double> SurfaceCondition{0.0};
  Relaxed<double> AmbientTemperatureC{0.0};
  Relaxed<double> TotalWeightKg{0.0};
  Relaxed<int> TimeOfDay{0};
  Relaxed<double> ElevatorTrimDegrees{0.0};
  Relaxed<float> AircraftLongitude{0.0f};
  Relaxed<float> AircraftLatitude{0.0f};
  Relaxed<int> TickCount{0};  // voice edition only

  // One module-variable record per token, kept between frames (gauge thread only).
  std::array<gauge::ModuleVar, 40> TokenRecords{};
};

// Truncation toward zero that stays defined for any double (NaN and values
// beyond the int range give 0 and the range limits).
int truncToInt(double value);

// Every read of the refresh table in order: tokens, calculator code, fuel last.
void refreshSimVars(SimVars& vars, const GaugeApiLink& link, const AircraftSdkView& aircraft);
// Tokens 72 and 71 as degrees east and north.
void readAircraftPosition(SimVars& vars, const GaugeApiLink& link);
// Token 1, the host's tick counter, into `TickCount` (the voice edition's talk lockout).
void readTickCount(SimVars& vars, const GaugeApiLink& link);

}  // namespace aircraft
