// The smaller crew windows, the main panel's lamps and knobs, and the web
// tracker's reports, flown by crewsim on scenarios/tests/panels_*.scn.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/scenario/transcript_reader.h"

namespace {

using transcript::Event;
using transcript::Flight;
using transcript::names;
using transcript::timeOf;
using Names = std::vector<std::string>;

// Used as filters for during(): an event has to carry the listed fields, and whatever else it
// carries is left to the test to check.
const Event kCrewQueue{{"ev", "cue"}, {"op", "queue"}, {"stream", "crew"}};
const Event kClick{{"ev", "cue"}, {"name", "button"}};
// 4.2426 is 6 divided by the square root of two, rounded to the transcript's four decimals.
constexpr const char* kCaptainX = "4.2426";

// GoogleTest builds a new fixture object for each test, so every test flies into its own scratch
// folder and finds no files from another flight.
class PanelScenarios : public testing::Test {
 protected:
  Flight fly(const std::string& scenario) {
    Flight flight = transcript::runCrewsim(CREWSIM_EXE, ORVANTA_MODULE,
                                           std::string(SCENARIO_DIR) + "/" + scenario + ".scn", folder_.path());
    EXPECT_EQ(flight.status, 0) << flight.errors;
    // Stricter than the exit status: a flight that ends with status 0 but wrote error text fails
    // too. Both checks are non-fatal, so the caller still receives the flight.
    EXPECT_EQ(flight.errors, "");
    return flight;
  }
  std::string file(const char* name) const { return (folder_.path() / name).string(); }

  transcript::ScratchFolder folder_;
};

// "t id visible" of each window event in [from, to).
Names windowEvents(const Flight& flight, double from, double to) {
  Names shown;
  for (const Event& event : flight.during({{"ev", "window"}}, from, to))
    shown.push_back(event.at("t") + " " + event.at("id") + " " + event.at("visible"));
  return shown;
}

// Built in transcript order, so comparing the whole list checks order and count as well as the
// values.
Names keyEvents(const Flight& flight, double from, double to) {
  Names keys;
  for (const Event& event : flight.during({{"ev", "key"}}, from, to))
    keys.push_back(event.at("t") + " " + event.at("id") + " " + event.at("param"));
  return keys;
}

TEST_F(PanelScenarios, PaPanelFlightAttendantAndIconDriveCuesAndWindows) {
  Flight flight = fly("panels_popups");

  std::vector<Event> spoken = flight.during(kCrewQueue, 2.0, 6.0);
  EXPECT_EQ(names(spoken), (Names{"uk_pa1", "uk_fa2", "uk_bring"}));
  for (const Event& cue : spoken) {
    EXPECT_EQ(cue.at("x"), kCaptainX) << cue.at("name");
    EXPECT_EQ(cue.at("vol"), "7.0000") << cue.at("name");
  }
  // The parameter is a window id. 66508 goes with closing and 66507 with opening: "5.000 66508
  // 1004" pairs with "5.000 1004 false" below, while 66508 for 1001 at 7.000 has no window event
  // to pair with.
  EXPECT_EQ(keyEvents(flight, 2.5, 10.0), (Names{"3.000 66508 1003", "5.000 66508 1004", "6.000 66507 1002",
                                                 "7.000 66508 1001", "8.000 66508 1000", "9.000 66507 1000"}));
  // The audio setup was closed already: its close event changes no window.
  EXPECT_EQ(windowEvents(flight, 2.5, 10.0), (Names{"3.000 1003 false", "4.000 1004 true", "5.000 1004 false",
                                                    "6.000 1002 true", "8.000 1000 false", "9.000 1000 true"}));
  EXPECT_TRUE(flight.during(kClick, 2.5, 10.0).empty());  // these windows play no click
}

TEST_F(PanelScenarios, TrackerReportsEveryPassFromThePowerPress) {
  Flight flight = fly("panels_popups");
  std::vector<Event> reports = flight.all({{"ev", "http"}});
  // The loop below runs over whatever was found, so without this count a flight with no reports
  // would pass.
  ASSERT_EQ(reports.size(), 9u);  // 1.0 to 13.0 s, the last pass before the unload
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_DOUBLE_EQ(timeOf(reports[i]), 1.0 + 1.5 * static_cast<double>(i));
    EXPECT_EQ(reports[i].at("method"), "POST");
    EXPECT_EQ(reports[i].at("path"), "/SimpleTracker/track.do");
    // The body is form-encoded: a plus stands for a space and %26 for an ampersand inside the
    // flight number, which would otherwise end the field early.
    EXPECT_EQ(reports[i].at("body"),
              "id=10.000000&aircraft=Pelkin+iFly+737NG&flightNumber=PK+42%261&dtd=640&lat=0.000000&lon=0.000000"
              "&speed=0&hdg=0&alt=0");
  }
}

// "t value shown" of each change of one element.
Names elementChanges(const Flight& flight, const char* gauge, const char* element) {
  Names changes;
  for (const Event& event : flight.all({{"ev", "element"}, {"gauge", gauge}, {"element", element}}))
    changes.push_back(event.at("t") + " " + event.at("value") + " " + event.at("shown"));
  return changes;
}

// The overlay is up from 10.000 to 10.500. In that time the crew knob is hidden and the overlay's
// cabin knob shown, with neither value changing; the step to 7.2500 comes later, at 11.000.
TEST_F(PanelScenarios, LampsAndKnobsReportWhatTheHostDraws) {
  Flight flight = fly("panels_popups");
  EXPECT_EQ(elementChanges(flight, "Pelkin_MainPanel", "power lamp"), (Names{"0.000 0 true", "1.000 1 true"}));
  EXPECT_EQ(elementChanges(flight, "Pelkin_MainPanel", "overlay lamp"),
            (Names{"0.000 0 true", "10.000 1 true", "10.500 0 true"}));
  EXPECT_EQ(elementChanges(flight, "Pelkin_MainPanel", "overlay"),
            (Names{"0.000 -1 false", "10.000 0 true", "10.500 -1 false"}));
  EXPECT_EQ(elementChanges(flight, "Pelkin_MainPanel", "crew volume knob"),
            (Names{"0.000 7.0000 true", "10.000 7.0000 false", "10.500 7.0000 true", "11.000 7.2500 true"}));
  EXPECT_EQ(elementChanges(flight, "Pelkin_MainPanel", "cabin volume knob (overlay)"),
            (Names{"0.000 2.0000 false", "10.000 2.0000 true", "10.500 2.0000 false"}));
  // A window's elements are asked only while it is open.
  EXPECT_EQ(elementChanges(flight, "Pelkin_PAPanel", "overlay"), (Names{"2.000 -1 false"}));
  // First asked at 6.000, when window 1002 opens, and still asked at 10.000, so it follows the
  // overlay up and down, unlike the PA panel with its single entry.
  EXPECT_EQ(elementChanges(flight, "Pelkin_Pushback", "overlay"),
            (Names{"6.000 -1 false", "10.000 0 true", "10.500 -1 false"}));
}

// Owns the cairo surface until destruction, so use it in place and don't copy it. Cairo returns an
// error surface rather than null for an unreadable file, so check loaded() before reading pixels.
struct Picture {
  cairo_surface_t* surface;
  explicit Picture(const std::string& file) : surface(cairo_image_surface_create_from_png(file.c_str())) {}
  ~Picture() { cairo_surface_destroy(surface); }
  bool loaded() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
  uint32_t at(int x, int y) const {
    // The stride is in bytes and may include padding, so the row is found on the byte pointer
    // before the cast to 32-bit pixels. Coordinates are not range-checked.
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
  // The brightest of the darkest channel around (x, y): near 255 only where something white was drawn.
  int whiteness(double x, double y) const {
    int best = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        uint32_t p = at(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
        // Taking the darkest channel rules out bright colours: an amber of 255, 150, 0 scores 0.
        int darkest = std::min(
            {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
        best = std::max(best, darkest);
      }
    return best;
  }
};

// A point `distance` pixels from a knob's pivot along its needle at `degrees` (clockwise from up).
double alongX(double pivotX, double degrees, double distance) {
  // The half moves from the pixel's corner to its centre. A negative distance gives the point
  // opposite the needle.
  return pivotX + 0.5 + distance * std::sin(degrees * M_PI / 180.0);
}
double alongY(double pivotY, double degrees, double distance) {
  // Subtracted because image rows count downwards: at 0 degrees and distance 6 the point lies
  // above the pivot.
  return pivotY + 0.5 - distance * std::cos(degrees * M_PI / 180.0);
}

TEST_F(PanelScenarios, SnapshotWithTheCrewOnShowsThePowerLampAndBothNeedles) {
  // The returned flight is not needed; the run is made for the main.png it leaves in the scratch
  // folder.
  fly("panels_popups");
  Picture main(file("main.png"));
  ASSERT_TRUE(main.loaded());
  // The pixel positions below hold only for a picture of this width.
  ASSERT_EQ(cairo_image_surface_get_width(main.surface), 1196);

  uint32_t lamp = main.at(1116, 29);
  EXPECT_GT((lamp >> 16) & 0xFF, 200u);  // amber: red, some green, no blue
  EXPECT_GT((lamp >> 8) & 0xFF, 120u);
  EXPECT_LT(lamp & 0xFF, 60u);
  uint32_t dark = main.at(761, 29);  // the headset lamp is not lit
  EXPECT_LT((dark >> 16) & 0xFF, 100u);

  struct Knob {
    double pivotX, pivotY;
    double degrees;  // -135 at silence, +135 at full volume
  };
  // The crew knob's scale ends at 10 and the cabin's at 11. 7.25 gives 60.75 degrees and 2.0 about
  // -85.9. 7.25 is the volume after the change at 11.000, so the snapshot must show the later
  // state.
  const Knob knobs[] = {{1016, 36, -135.0 + 7.25 / 10.0 * 270.0}, {1056, 36, -135.0 + 2.0 / 11.0 * 270.0}};
  for (const Knob& knob : knobs) {
    SCOPED_TRACE(knob.pivotX);
    EXPECT_GT(main.whiteness(alongX(knob.pivotX, knob.degrees, 6), alongY(knob.pivotY, knob.degrees, 6)), 200);
    // The opposite side must be dark in all nine pixels, which proves the needle's direction and
    // not just a white spot on the knob.
    EXPECT_LT(main.whiteness(alongX(knob.pivotX, knob.degrees, -6), alongY(knob.pivotY, knob.degrees, -6)), 60);
  }
}

}  // namespace
