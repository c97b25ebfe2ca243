// The button edition's checklists, command steps, briefing and main panel,
// flown by crewsim on the scenarios in scenarios/tests/checklists_*.scn and
// checked on the transcript.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/transcript_reader.h"

namespace {

using transcript::Event;
using transcript::Flight;
using transcript::names;
using transcript::timeOf;
using Names = std::vector<std::string>;

const Event kCrewQueue{{"ev", "cue"}, {"op", "queue"}, {"stream", "crew"}};
const Event kCrewList{{"ev", "cue"}, {"op", "list"}, {"stream", "crew"}};
const Event kLineField{{"ev", "text"}, {"panel", "Pelkin_MainPanel"}, {"field", "[10,0,300,25]"}};
const Event kStepField{{"ev", "text"}, {"panel", "Pelkin_MainPanel"}, {"field", "[380,0,297,25]"}};

constexpr const char* kCaptainX = "4.2426";
constexpr const char* kFirstOfficerX = "6.0000";

// The cues queued on the crew stream, by the time they were queued.
std::map<std::string, Names> crewCuesByTime(const Flight& flight) {
  std::map<std::string, Names> byTime;
  for (const Event& cue : flight.all(kCrewQueue)) byTime[cue.at("t")].push_back(cue.at("name"));
  return byTime;
}

// The texts a field showed one after another, each change once.
Names textsShown(const std::vector<Event>& events) {
  Names texts;
  for (const Event& event : events)
    if (texts.empty() || texts.back() != event.at("text")) texts.push_back(event.at("text"));
  return texts;
}

uint32_t argbOf(const Event& text) { return static_cast<uint32_t>(std::stoul(text.at("argb"))); }
uint32_t alphaOf(const Event& text) { return argbOf(text) >> 24; }

// Captain cues come from the captain's side, the FO's from his own seat.
void expectSeats(const std::vector<Event>& cues) {
  for (const Event& cue : cues) {
    const std::string& name = cue.at("name");
    if (name.find("_capt_") != std::string::npos) {
      EXPECT_EQ(cue.at("x"), kCaptainX) << name;
    } else if (name.find("_fo_") != std::string::npos) {
      EXPECT_EQ(cue.at("x"), kFirstOfficerX) << name;
    }
  }
}

class ChecklistScenarios : public testing::Test {
 protected:
  Flight fly(const std::string& scenario) {
    Flight flight = transcript::runCrewsim(CREWSIM_EXE, ORVANTA_MODULE,
                                           std::string(SCENARIO_DIR) + "/" + scenario + ".scn", folder_.path());
    EXPECT_EQ(flight.status, 0) << flight.errors;
    EXPECT_EQ(flight.errors, "");
    return flight;
  }

  transcript::ScratchFolder folder_;
};

TEST_F(ChecklistScenarios, PreflightAndBeforeStartKeysReadOneItemPerKey) {
  Flight flight = fly("checklists_preflight_before_start");

  // Line 10 is keyed twice at 12 s and read once, so the key at 13 s reads
  // line 11, whose fuel figure the crew reads out on its own (below). At 14 s
  // the command-step key comes with the checklist key: the ground call offered
  // by line 9 goes first and line 12 follows on the next frame.
  const std::map<std::string, Names> expected = {
      {"2.000", {"us_capt_preflight_checklist", "us_fo_oxygen"}},
      {"3.000", {"us_capt_tested_100_percent", "us_fo_instrument_transfer_and_display_switches"}},
      {"4.000", {"us_capt_normal,_auto", "us_fo_window_heat"}},
      {"5.000", {"us_capt_on", "us_fo_pressurization_mode_selector"}},
      {"6.000", {"us_capt_auto", "us_fo_flight_instruments"}},
      {"7.000", {"us_capt_set", "us_fo_parking_brake"}},
      {"8.000", {"us_capt_set", "us_fo_engine_start_levers"}},
      {"9.000", {"us_capt_cutoff", "us_fo_are_you_positive", "us_fo_preflight_checklist_complete"}},
      {"11.000", {"us_capt_before_start_checklist", "us_fo_flight_deck_door"}},
      {"12.000", {"us_capt_closed_and_locked", "us_fo_fuel"}},
      {"14.000", {"us_capt_ground_from_cockpit", "eu_startcrew_go_ahead"}},
      {"14.055", {"us_capt_on", "us_fo_windows"}},
      {"15.000", {"us_capt_locked", "us_fo_mcp"}},
      {"16.000", {"us_capt_set", "us_fo_takeoff_speeds"}},
      {"17.000", {"us_capt_set", "us_fo_cdu_preflight"}},
      {"18.000", {"us_capt_completed", "us_fo_you_might_want_to_check_that_again", "us_fo_rudder_and_aileron_trim"}},
      {"19.000", {"us_capt_free_and_zero", "us_fo_taxi_and_takeoff_briefing"}},
      {"20.000", {"us_capt_completed", "us_fo_are_you_positive", "us_fo_anti_collision_light"}},
      {"21.000", {"us_capt_on", "us_fo_before_start_checklist_complete"}},
  };
  EXPECT_EQ(crewCuesByTime(flight), expected);
  expectSeats(flight.all(kCrewQueue));

  std::vector<Event> fuel = flight.during(kCrewList, 13.0, 14.0);
  ASSERT_FALSE(fuel.empty());
  EXPECT_EQ(fuel.back().at("name"), "us_fo_passenger_signs");

  // The line-up button took the line past the before start procedure; after
  // the last item the panel offers the engine start.
  Names lines = textsShown(flight.during(kLineField, 9.5, 30.0));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "BEFORE START CHECKLIST");
  EXPECT_EQ(lines.back(), "START ENGINE 2");
}

TEST_F(ChecklistScenarios, DepartureDialogueWithPushbackReleasesTheTugAndEndsItWithTheBrakesSet) {
  Flight flight = fly("checklists_departure_pushback");

  // The ground crew's accent comes from the aircraft's position (eu_ here).
  const std::map<std::string, Names> expected = {
      {"4.000", {"us_capt_ground_from_cockpit", "eu_startcrew_go_ahead"}},
      {"6.000", {"us_capt_we_are_ready_for_pushback_and_engine_start", "eu_startcrew_release_brakes"}},
      {"8.000", {"us_capt_brakes_released", "eu_startcrew_pushing_back", "us_capt_roger"}},
      {"50.000", {"us_capt_brakes_set", "eu_pin_left"}},
      {"62.000", {"us_capt_ground_good_see_script", "eu_have_a_nice_flight"}},
  };
  EXPECT_EQ(crewCuesByTime(flight), expected);
  for (const Event& cue : flight.all(kCrewQueue)) {
    if (cue.at("name").rfind("eu_", 0) != 0) continue;
    EXPECT_EQ(cue.at("x"), kCaptainX) << cue.at("name");
    EXPECT_EQ(cue.at("vol"), "8.0000") << cue.at("name");
  }
  EXPECT_EQ(textsShown(flight.during(kStepField, 3.0, 70.0)),
            (Names{"CTC GROUND P/B", "CLRD P/B & ENG ST", "BRAKES RELEASED", "BRAKES SET", "CLEARED DISC", "------"}));

  // Brakes released (PushbackState 1.0): the tug is heard arriving within a
  // pass of the ground-service worker after 5 s, and 2 s later it connects
  // and the host's pushback starts (key event 66483).
  std::vector<Event> tug = flight.all({{"ev", "cue"}, {"stream", "effects"}, {"name", "tug_sound"}});
  ASSERT_EQ(tug.size(), 1u);
  EXPECT_GE(timeOf(tug[0]), 13.0);
  EXPECT_LE(timeOf(tug[0]), 14.5);
  std::vector<Event> pushKeys = flight.all({{"ev", "key"}, {"id", "66483"}});
  ASSERT_FALSE(pushKeys.empty());
  EXPECT_DOUBLE_EQ(timeOf(pushKeys[0]), timeOf(tug[0]) + 2.0);

  // Brakes set (PushbackState 8.0) while the tail is still swinging. No part
  // of the crew acts on 8.0 itself; what shows it is that the push has left
  // its turning stage (4.0): the end of the turn, played only in that stage
  // when the heading reaches the target (the tug stopped with a clank and
  // two 66483, the ground crew's "start2"), does not come when the heading
  // gets there at 56 s. The same push without "BRAKES SET" does end there.
  EXPECT_EQ(flight.during({{"ev", "key"}, {"id", "66483"}}, 50.0, 70.0).size(), 0u);
  EXPECT_EQ(flight.during({{"ev", "cue"}, {"name", "pushback_clank"}}, 50.0, 70.0).size(), 0u);
  EXPECT_TRUE(flight.all({{"ev", "cue"}, {"name", "eu_start2"}}).empty());

  Flight withoutBrakesSet = fly("checklists_pushback_not_set");
  std::vector<Event> turnEnd = withoutBrakesSet.during({{"ev", "key"}, {"id", "66483"}}, 50.0, 70.0);
  EXPECT_EQ(turnEnd.size(), 2u);
  EXPECT_EQ(withoutBrakesSet.all({{"ev", "cue"}, {"name", "eu_start2"}}).size(), 1u);
}

TEST_F(ChecklistScenarios, DepartureBriefingIsQueuedAsOneList) {
  Flight flight = fly("checklists_departure_brief");

  const Names briefing = {
      "us_capt_are_you_ready_for_the_departure_brief",
      "us_fo_i_am_ready_for_the_brief",
      "us_capt_okay,_we_have_no_mel_issues_today",
      "us_capt_i_will_be_the_pilot_flying",
      "us_capt_it_will_be_a_standard_takeoff",
      "us_capt_using_vnap_a_profile",
      "us_capt_the_departure_will_be_an_atc_assigned_sid",
      "us_capt_we_will_use_flaps_10_for_takeoff",
      "us_capt_runway_condition_is_wet",
      "us_capt_as_for_anti_ice,_its_not_required",
      "us_capt_engine_bleeds_will_be_on",
      "us_capt_take_off_safety_brief_see_script",
      "us_capt_any_questions",
      "us_fo_no_questions",
      "us_capt_departure_brief_complete",
  };
  std::vector<Event> listed = flight.all(kCrewList);
  EXPECT_EQ(names(listed), briefing);
  for (const Event& cue : listed) EXPECT_EQ(cue.at("t"), "4.000") << cue.at("name");
  expectSeats(listed);
  EXPECT_TRUE(flight.during(kCrewQueue, 0.0, 5.0).empty());

  // The preflight checklist called at 5 s is heard only after the whole briefing.
  Names heard = names(flight.all({{"ev", "audio"}, {"phase", "start"}, {"stream", "crew"}}));
  Names expectedHeard = briefing;
  expectedHeard.push_back("us_capt_preflight_checklist");
  expectedHeard.push_back("us_fo_oxygen");
  EXPECT_EQ(heard, expectedHeard);

  // The arrows click, the brief button does not.
  const Event click{{"ev", "cue"}, {"stream", "effects"}, {"name", "button"}};
  EXPECT_EQ(flight.during(click, 3.0, 3.5).size(), 3u);
  EXPECT_TRUE(flight.during(click, 3.5, 40.0).empty());

  // The arrows changed the options the briefing read.
  Event brief{{"ev", "text"}, {"panel", "Pelkin_BriefPanel"}};
  brief["field"] = "[100,141,175,22]";
  EXPECT_EQ(textsShown(flight.all(brief)), (Names{"1", "5", "10"}));
  brief["field"] = "[100,176,175,22]";
  EXPECT_EQ(textsShown(flight.all(brief)), (Names{"DRY", "WET"}));
}

TEST_F(ChecklistScenarios, MainPanelFadesInInitializingThenShowsLineAndStep) {
  Flight flight = fly("checklists_main_panel");
  constexpr double kPowerOn = 1.0;
  constexpr uint32_t kYellow = 0xFFFFFF00;
  constexpr uint32_t kWhite = 0xFFFFFFFF;

  // Before the power-on nothing shows: the line is not drawn, the step text is transparent.
  EXPECT_TRUE(flight.during(kLineField, 0.0, kPowerOn).empty());
  for (const Event& step : flight.during(kStepField, 0.0, kPowerOn)) EXPECT_EQ(alphaOf(step), 0u) << step.at("t");

  // The fade: "INITIALIZING..." and "VERSION 2.6" brighten together until
  // the current line and step take their place.
  std::vector<Event> lines = flight.during(kLineField, kPowerOn, 20.0);
  auto firstLine =
      std::find_if(lines.begin(), lines.end(), [](const Event& e) { return e.at("text") != "INITIALIZING..."; });
  ASSERT_NE(firstLine, lines.begin());
  ASSERT_NE(firstLine, lines.end());
  double fadeEnd = timeOf(*firstLine);
  EXPECT_GE(fadeEnd - kPowerOn, 140.0 / 18.0 - 0.01);
  EXPECT_LT(fadeEnd - kPowerOn, 9.0);
  EXPECT_EQ(timeOf(lines.front()), kPowerOn);
  EXPECT_GT(alphaOf(lines.front()), 0u);
  EXPECT_GT(alphaOf(*(firstLine - 1)), alphaOf(lines.front()));

  std::vector<Event> steps = flight.during(kStepField, kPowerOn, 20.0);
  EXPECT_EQ(textsShown(steps), (Names{"VERSION 2.6", "------", "RDY BOARDING - YES"}));
  for (const Event& step : steps) {
    if (step.at("text") == "VERSION 2.6") {
      EXPECT_LT(timeOf(step), fadeEnd);
    } else {
      EXPECT_GE(timeOf(step), fadeEnd);
    }
  }

  EXPECT_EQ(textsShown(lines), (Names{"INITIALIZING...", "PREFLIGHT CHECKLIST", "OXYGEN - TESTED, 100%"}));
  EXPECT_EQ(argbOf(*firstLine), kYellow);
  EXPECT_EQ(lines.back().at("t"), "10.000");
  EXPECT_EQ(argbOf(lines.back()), kYellow);
  EXPECT_EQ(steps.back().at("t"), "11.000");
  auto dashes = std::find_if(steps.begin(), steps.end(), [](const Event& e) { return e.at("text") == "------"; });
  ASSERT_NE(dashes, steps.end());
  EXPECT_EQ(argbOf(*dashes), kWhite);
}

// Pixels in the main panel's line field (10, 0, 300, 25 of the 593 x 25
// design space, scaled to the picture) bright in red and green, dark in blue:
// the yellow of a checklist line.
int yellowPixelsInLineField(const std::string& file) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    return -1;
  }
  int width = cairo_image_surface_get_width(picture);
  int height = cairo_image_surface_get_height(picture);
  int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  int left = 10 * width / 593;
  int right = 310 * width / 593;
  int count = 0;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = left; x < right && x < width; ++x) {
      uint32_t red = (row[x] >> 16) & 0xFF, green = (row[x] >> 8) & 0xFF, blue = row[x] & 0xFF;
      if (red > 128 && green > 128 && blue < 64) ++count;
    }
  }
  cairo_surface_destroy(picture);
  return count;
}

TEST_F(ChecklistScenarios, SnapshotShowsTheCurrentLineInItsField) {
  fly("checklists_main_panel");
  EXPECT_EQ(yellowPixelsInLineField((folder_.path() / "dark.png").string()), 0);
  EXPECT_GT(yellowPixelsInLineField((folder_.path() / "lit.png").string()), 200);
}

TEST_F(ChecklistScenarios, KeysWhileTheCrewIsOffAreDroppedNotKept) {
  Flight flight = fly("checklists_crew_off");
  const std::map<std::string, Names> expected = {
      {"12.000", {"us_capt_preflight_checklist", "us_fo_oxygen"}},
      {"13.000", {"us_capt_ground_from_cockpit", "eu_startcrew_go_ahead"}},
  };
  EXPECT_EQ(crewCuesByTime(flight), expected);
  EXPECT_TRUE(flight.all(kCrewList).empty());
}

TEST_F(ChecklistScenarios, CleanUpFiredInFlightIsUsedUpSilently) {
  Flight flight = fly("checklists_line_62_airborne");
  EXPECT_TRUE(flight.during(kCrewQueue, 0.0, 16.0).empty());
  EXPECT_TRUE(flight.during(kCrewList, 0.0, 16.0).empty());
  EXPECT_EQ(names(flight.during(kCrewQueue, 16.0, 16.5)), (Names{"us_capt_okay_to_clean_up", "us_fo_check"}));

  Names lines = textsShown(flight.during(kLineField, 5.0, 20.0));
  EXPECT_EQ(lines, (Names{"OKAY TO CLEAN UP", ">--FO AFTER LDG FLOW--<"}));
  EXPECT_EQ(flight.during(kLineField, 5.0, 20.0).back().at("t"), "16.000");
}

}  // namespace
