// The web flight tracker's worker body: on every pass after the first crew
// power press, one form POST of the aircraft's position to the tracking
// service named by the `TrackerHost` setting (none while it is empty).
#pragma once

#include <string>

#include "platform/http.h"

struct CrewState;

namespace tracker {

constexpr int kTrackerPort = 8080;
inline constexpr const char* kTrackerPath = "/SimpleTracker/track.do";
inline constexpr const char* kAircraftText = "Pelkin iFly 737NG";
// Well inside the worker's unload wait, whatever the service does.
constexpr platform::HttpLimits kTrackerLimits{2000, 5000};

// What one report tells the service.
struct TrackerReport {
  float sessionId = 0.0f;
  std::string flightNumber;
  double distanceNm = 0.0;
  float latitude = 0.0f;
  float longitude = 0.0f;
  int speedKnots = 0;
  int altitudeFeet = 0;
};

TrackerReport readReport(const CrewState& state);
// The form body: id, aircraft, flightNumber, dtd, lat, lon, speed, hdg, alt.
std::string reportBody(const TrackerReport& report);

struct TrackerService {
  std::string name;
  int port = kTrackerPort;
};

// `setting` is "name" or "name:port" (the port for a service elsewhere than
// 8080); a name of letters, digits, dots and hyphens. False when it is empty
// or anything else, so no report goes out.
bool parseTrackerService(const char* setting, TrackerService& service);

void trackerPass(CrewState& state);

}  // namespace tracker
