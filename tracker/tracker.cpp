/*
 * Turns the crew state into one form POST per pass. The pass first checks that the worker may
 * report and that the setting names a usable service, then copies the state into a TrackerReport
 * and encodes it field by field in the order of a table. Nothing is kept between passes, so a
 * changed setting or state counts from the next call on.
 */
#include "tracker/tracker.h"

#include <cstdio>
#include <string_view>

#include "frame/crew_state.h"
#include "tracker/form_body.h"

namespace tracker {
namespace {

// Below this distance to the destination the service is sent a blank.
constexpr double kLeastReportedDistanceNm = 10.0;
constexpr int kLargestPort = 65535;
constexpr std::size_t kMaxPortDigits = 5;

using FieldText = std::string (*)(const TrackerReport& report);

struct FormField {
  const char* name;
  FieldText text;
};

std::string fixed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

std::string distanceText(const TrackerReport& report) {
  // Written as a negated "greater than" so that a NaN distance also gives the blank, since
  // comparisons with NaN are false. Exactly 10 is blank too.
  if (!(report.distanceNm > kLeastReportedDistanceNm)) return " ";
  return std::to_string(aircraft::truncToInt(report.distanceNm));
}

// clang-format off
constexpr FormField kReportFields[] = {
    {"id", [](const TrackerReport& r) { return fixed(r.sessionId); }},
    {"aircraft", [](const TrackerReport&) { return std::string(kAircraftText); }},
    {"flightNumber", [](const TrackerReport& r) { return r.flightNumber; }},
    {"dtd", &distanceText},
    {"lat", [](const TrackerReport& r) { return fixed(r.latitude); }},
    {"lon", [](const TrackerReport& r) { return fixed(r.longitude); }},
    {"speed", [](const TrackerReport& r) { return std::to_string(r.speedKnots); }},
    {"hdg", [](const TrackerReport&) { return std::string("0"); }},
    {"alt", [](const TrackerReport& r) { return std::to_string(r.altitudeFeet); }},
};
// clang-format on

bool nameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool parsePort(std::string_view digits, int& port) {
  // Five digits at most keep the value at 99999 or less, so the sum cannot overflow before the
  // range test below. Leading zeros are accepted: "00080" is port 80. port is written only on
  // success.
  if (digits.empty() || digits.size() > kMaxPortDigits) return false;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > kLargestPort) return false;
  port = value;
  return true;
}

}  // namespace

TrackerReport readReport(const CrewState& state) {
  TrackerReport report;
  report.sessionId = state.TrackerSessionId;
  report.flightNumber = state.Aircraft.text(aircraft::sdk::kFlightNumberOffset, aircraft::sdk::kFlightNumberLength);
  report.distanceNm = state.Aircraft.get(aircraft::sdk::DistanceToDestination);
  report.latitude = state.AircraftLatitude;
  report.longitude = state.AircraftLongitude;
  report.speedKnots = state.SpeedKnots;
  report.altitudeFeet = state.AltitudeFeet;
  return report;
}

std::string reportBody(const TrackerReport& report) {
  FormBody body;
  for (const FormField& field : kReportFields) body.add(field.name, field.text(report));
  return body.text();
}

bool parseTrackerService(const char* setting, TrackerService& service) {
  std::string_view text = setting ? setting : "";
  // Without a colon find gives npos and substr takes the whole text as the name.
  std::string_view name = text.substr(0, text.find(':'));
  if (name.empty()) return false;
  for (char c : name)
    if (!nameCharacter(c)) return false;
  int port = kTrackerPort;
  // A name shorter than the text means there was a colon. "name:" leaves no digits and is refused
  // instead of falling back to the default port.
  if (name.size() < text.size() && !parsePort(text.substr(name.size() + 1), port)) return false;
  service.name = name;
  service.port = port;
  return true;
}

void trackerPass(CrewState& state) {
  if (state.WorkerStop == 1 || state.PowerPressed != 1) return;
  TrackerService service;
  if (!parseTrackerService(state.TrackerHost, service)) return;
  std::string body = reportBody(readReport(state));
  // The status is not used: a failed report is simply followed by the next one.
  platform::postForm(service.name.c_str(), service.port, kTrackerPath, body, kTrackerLimits);
}

}  // namespace tracker
