/*
 * Checks the text of a tracker report as it is sent. One test encodes hand-made reports, one goes
 * from the aircraft block and crew state through the report to the body, and one fills the form
 * body to its limit. Expected bodies are written out whole, so a changed field order or number
 * format shows up as well as a wrong value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/crew_state.h"
#include "tracker/form_body.h"
#include "tracker/tracker.h"

namespace {

using tracker::TrackerReport;

TrackerReport sampleReport() {
  TrackerReport report;
  report.sessionId = 1234.5f;
  report.flightNumber = "ABC123";
  report.distanceNm = 512.7;
  report.latitude = 47.45f;
  report.longitude = -122.31f;
  report.speedKnots = 250;
  report.altitudeFeet = 12000;
  return report;
}

TEST(ReportBody, FieldsInOrderWithEveryValueFormEncoded) {
  using Change = void (*)(TrackerReport & report);
  struct BodyCase {
    const char* what;
    Change change;
    const char* body;
  };
  // The distance loses its fraction, 512.7 giving 512, but 10.0, 0.0 and an unknown distance are
  // sent as a blank, which is encoded as "+". An empty flight number keeps its key.
  const BodyCase cases[] = {
      {"sample", [](TrackerReport&) {},
       "id=1234.500000&aircraft=Pelkin+iFly+737NG&flightNumber=ABC123&dtd=512&lat=47.450001&lon=-122.309998"
       "&speed=250&hdg=0&alt=12000"},
      {"10.0 nm is sent as a blank", [](TrackerReport& r) { r.distanceNm = 10.0; },
       "id=1234.500000&aircraft=Pelkin+iFly+737NG&flightNumber=ABC123&dtd=+&lat=47.450001&lon=-122.309998"
       "&speed=250&hdg=0&alt=12000"},
      {"10.4 nm", [](TrackerReport& r) { r.distanceNm = 10.4; },
       "id=1234.500000&aircraft=Pelkin+iFly+737NG&flightNumber=ABC123&dtd=10&lat=47.450001&lon=-122.309998"
       "&speed=250&hdg=0&alt=12000"},
      {"no aircraft loaded",
       [](TrackerReport& r) {
         r.flightNumber.clear();
         r.distanceNm = 0.0;
       },
       "id=1234.500000&aircraft=Pelkin+iFly+737NG&flightNumber=&dtd=+&lat=47.450001&lon=-122.309998"
       "&speed=250&hdg=0&alt=12000"},
      {"reserved characters", [](TrackerReport& r) { r.flightNumber = "A&B=C+D%E F/G?#~\xE9"; },
       "id=1234.500000&aircraft=Pelkin+iFly+737NG&flightNumber=A%26B%3DC%2BD%25E+F%2FG%3F%23%7E%E9&dtd=512"
       "&lat=47.450001&lon=-122.309998&speed=250&hdg=0&alt=12000"},
      {"south and west, descending",
       [](TrackerReport& r) {
         r.latitude = -33.9f;
         r.longitude = -151.2f;
         r.sessionId = -0.5f;
         r.altitudeFeet = -20;
       },
       "id=-0.500000&aircraft=Pelkin+iFly+737NG&flightNumber=ABC123&dtd=512&lat=-33.900002&lon=-151.199997"
       "&speed=250&hdg=0&alt=-20"},
      {"distance unknown", [](TrackerReport& r) { r.distanceNm = std::nan(""); },
       "id=1234.500000&aircraft=Pelkin+iFly+737NG&flightNumber=ABC123&dtd=+&lat=47.450001&lon=-122.309998"
       "&speed=250&hdg=0&alt=12000"},
  };
  for (const BodyCase& c : cases) {
    // Each case starts from a new sample, so no change carries over to the next.
    TrackerReport report = sampleReport();
    c.change(report);
    EXPECT_EQ(tracker::reportBody(report), c.body) << c.what;
  }
}

TEST(ReportBody, ReadFromTheCrewStateWhateverTheAircraftVariant) {
  CrewState state;
  std::vector<unsigned char> block(aircraft::kStateBlockBytes);
  // Six bytes are the five characters and the terminating zero.
  std::memcpy(block.data() + aircraft::sdk::kFlightNumberOffset, "PKN42", 6);
  double distance = 1280.9;
  std::memcpy(block.data() + aircraft::sdk::DistanceToDestination.offset, &distance, sizeof distance);
  // The expected aircraft name is the same as in the sample reports, although the variant is set
  // here.
  int32_t variant = 3;
  std::memcpy(block.data() + aircraft::sdk::AircraftVariant.offset, &variant, sizeof variant);
  // The block is handed over after its last field is written.
  state.Aircraft.copyFrom(block.data());
  state.TrackerSessionId = 99.25f;
  state.AircraftLatitude = 51.5f;
  state.AircraftLongitude = -0.25f;
  state.SpeedKnots = 194;
  state.AltitudeFeet = 3500;
  EXPECT_EQ(tracker::reportBody(tracker::readReport(state)),
            "id=99.250000&aircraft=Pelkin+iFly+737NG&flightNumber=PKN42&dtd=1280&lat=51.500000&lon=-0.250000"
            "&speed=194&hdg=0&alt=3500");
}

TEST(FormBody, ALongBodyIsCutAtTheLimitNeverInsideAnEscape) {
  struct CutCase {
    std::string value;
    std::size_t length;
    std::string tail;
  };
  // "v=" takes 2 of the 2047 characters, which leaves 2045. Each "%" becomes three characters, so
  // 681 of them end at 2045 and one more would pass the limit.
  const CutCase cases[] = {
      {std::string(3000, 'a'), 2047, "aaa"},
      {std::string(1000, '%'), 2 + 681 * 3, "%25"},  // 682 escapes would make 2048
      {std::string(2045, 'a'), 2047, "aaa"},         // fits exactly
  };
  for (const CutCase& c : cases) {
    tracker::FormBody body;
    body.add("v", c.value);
    // After a cut, a later field is dropped whole, even in the "%" case where two characters are
    // still free.
    body.add("next", "dropped");
    EXPECT_EQ(body.text().size(), c.length);
    EXPECT_EQ(body.text().substr(body.text().size() - 3), c.tail);
    EXPECT_EQ(body.text().find("next"), std::string::npos);
  }
}

}  // namespace
