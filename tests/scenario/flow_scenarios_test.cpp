// The first officer's flows, the engine-start, de-ice and ground sequences,
// flown by crewsim in virtual time: scenarios/tests/flows_*.scn and the demo
// flight (scenarios/demo.scn), which runs every flow of a gate-to-gate flight.
//
// A flow's expectation is written in the flows' own notation: a number is an
// SdkCommand, "key:N" a key event the crew triggers, "msg:N" the command sent
// as the window message, any other word a cue name, and "+S" the seconds that
// pass before the next step (the pause as the aircraft sees it: a wait
// written 1.5 s lasts 1 s, one written 3.5 s lasts 3 s).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "transcript_reader.h"

namespace {

using transcript::Event;
using transcript::Flight;
using transcript::timeOf;

// Times are whole milliseconds so that expected and observed steps can be compared exactly,
// without a tolerance. The ordering goes by time first and name second, which gives steps that
// share a time one fixed order on both sides of a comparison.
struct Step {
  long long atMs = 0;
  std::string what;
  bool operator<(const Step& other) const { return std::tie(atMs, what) < std::tie(other.atMs, other.what); }
  bool operator==(const Step& other) const { return atMs == other.atMs && what == other.what; }
};

// Pauses add up on a running clock, and a step takes the clock's value without moving it. "25 +2
// 1178 +0.5 +0.5 40" becomes 25 at 0 ms, 1178 at 2000 and 40 at 3000, so two pauses in a row are
// one longer wait, and words with no pause between them share a time. A notation has to begin with
// a step: observed counts from its first event as 0, so a leading pause would shift the whole
// expectation.
std::vector<Step> parseSteps(const std::string& text) {
  std::vector<Step> steps;
  std::istringstream words(text);
  double clock = 0.0;
  for (std::string word; words >> word;) {
    // Extraction with >> skips blanks and never yields an empty word, so reading word[0] is valid.
    if (word[0] == '+')
      clock += std::stod(word.substr(1));
    else
      steps.push_back({std::llround(clock * 1000.0), word});
  }
  return steps;
}

// What an event is in the notation; empty for events no flow makes.
std::string stepOf(const Event& event) {
  const std::string& ev = event.at("ev");
  if (ev == "sdk") return event.at("id");
  // The prefix keeps a command sent as a message apart from the same number sent as a plain
  // command: "msg:1199" does not match "1199".
  if (ev == "sdkmsg") return "msg:" + event.at("id");
  if (ev == "key") return "key:" + event.at("id");
  if (ev == "cue") return event.at("name");
  return "";
}

// From the first event at or after `from` that is the expectation's first step,
// as many events as the expectation has: every command, message and key event,
// and the cues the expectation names (other people talk meanwhile). With
// `listedCommandsOnly` commands of other workers running at the same time are
// left out too. Times are relative to the first step; steps at the same time
// are compared in name order, since a cue is heard before the command sent
// with it is read.
std::vector<Step> observed(const Flight& flight, const std::vector<Step>& expected, double from,
                           bool listedCommandsOnly) {
  // Names only, with repeats folded together. How often a step must come is checked later, when
  // the two sorted lists are compared.
  std::set<std::string> listed;
  for (const Step& step : expected) listed.insert(step.what);
  std::vector<Step> found;
  double start = -1.0;
  for (const Event& event : flight.events) {
    double at = timeOf(event);
    std::string what = stepOf(event);
    if (at < from || what.empty()) continue;
    // A negative start means the first step has not been met yet, and until then even listed steps
    // are passed over. The first step is the one written first in the notation, so the caller has
    // to hand over the list unsorted, and it must not be empty because front() is read here.
    if (start < 0.0 && what != expected.front().what) continue;
    // Commands, messages and key events all count as commands here. One that the expectation lacks
    // is kept by default, so an unexpected command takes up a place in the result and makes the
    // comparison fail, while an unlisted cue is simply dropped.
    bool command = event.at("ev") != "cue";
    if (!listed.count(what) && (!command || listedCommandsOnly)) continue;
    if (start < 0.0) start = at;
    // Rounding removes the tiny error left by subtracting two decimal times, so a gap of 0.3 s
    // becomes exactly 300 ms, as it does in parseSteps.
    found.push_back({std::llround((at - start) * 1000.0), what});
    // Whatever follows the last expected place is not looked at. An intruding command therefore
    // shows up in the list and pushes the final step out of it; if the transcript ends early the
    // list is shorter, which also fails.
    if (found.size() == expected.size()) break;
  }
  std::sort(found.begin(), found.end());
  return found;
}

// One decimal is for reading only, while the comparison uses milliseconds: steps at 1000 and 1040
// ms both print as 1.0 and still differ.
std::string describe(const std::vector<Step>& steps) {
  std::ostringstream text;
  for (const Step& step : steps)
    text << step.what << "@" << std::fixed << std::setprecision(1) << step.atMs / 1000.0 << " ";
  return text.str();
}

void expectFlow(const Flight& flight, const std::string& flow, double from, const std::string& notation,
                bool listedCommandsOnly = false) {
  // Two copies are needed: observed finds the start of the flow by the notation's first step,
  // which sorting could move when several steps share time 0, while the comparison needs both
  // sides sorted.
  std::vector<Step> expected = parseSteps(notation);
  std::vector<Step> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Step> seen = observed(flight, expected, from, listedCommandsOnly);
  // Comparing inside EXPECT_TRUE leaves the failure text to describe, which prints both lists in
  // the notation's terms.
  EXPECT_TRUE(seen == sorted) << flow << "\n  expected: " << describe(sorted) << "\n  observed: " << describe(seen);
}

std::vector<double> timesOf(const Flight& flight, const Event& fields) {
  std::vector<double> times;
  for (const Event& event : flight.all(fields)) times.push_back(timeOf(event));
  return times;
}

// An event exactly at from counts. The result is -1 when there is none, so a check with a lower
// bound of 0 or more also catches a missing event, whereas an upper bound alone would not.
double firstTime(const Flight& flight, const Event& fields, double from = 0.0) {
  for (double at : timesOf(flight, fields))
    if (at >= from) return at;
  return -1.0;
}

Event cue(const std::string& name) { return {{"ev", "cue"}, {"name", name}}; }
Event sdk(int id) { return {{"ev", "sdk"}, {"id", std::to_string(id)}}; }

Flight fly(const std::string& scenario, const transcript::fs::path& folder) {
  return transcript::runCrewsim(CREWSIM_EXE, ORVANTA_MODULE, scenario, folder);
}

std::string testScenario(const std::string& name) { return std::string(SCENARIO_DIR) + "/" + name; }

// The from field is where the search begins in transcript seconds, not the time the flow is
// expected. It has to lie after earlier uses of the same first step: 609 opens both the before
// taxi flow searched from 1575 and the flaps five case searched from 3660.
struct FlowCase {
  const char* flow;
  double from;
  const char* steps;
  bool listedCommandsOnly = false;
};

// Each case searches the transcript afresh from its own time, so flows may overlap or share a
// start time, and a mismatch in one does not stop the others from being checked.
void expectFlows(const Flight& flight, std::initializer_list<FlowCase> cases) {
  for (const FlowCase& c : cases) expectFlow(flight, c.flow, c.from, c.steps, c.listedCommandsOnly);
}

// ---- the demo flight, flown once for all its checks ------------------------

class DemoFlight : public testing::Test {
 protected:
  // The folder is made first because the flight writes into it. Both stay until the suite ends,
  // and the tests only read the flight, so they can run in any order.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<transcript::ScratchFolder>();
    flight_ = std::make_unique<Flight>(fly(DEMO_SCENARIO, folder_->path()));
  }
  static void TearDownTestSuite() {
    flight_.reset();
    folder_.reset();
  }
  // A fatal failure in SetUp keeps the test body from running, so a flight that failed is reported
  // with its own errors instead of as a row of mismatched flows.
  void SetUp() override { ASSERT_EQ(flight_->status, 0) << flight_->errors; }
  const Flight& flight() const { return *flight_; }

  // Static because GoogleTest builds a new fixture object for each test; ordinary members would
  // mean flying the demo again every time.
  static std::unique_ptr<transcript::ScratchFolder> folder_;
  static std::unique_ptr<Flight> flight_;
};

std::unique_ptr<transcript::ScratchFolder> DemoFlight::folder_;
std::unique_ptr<Flight> DemoFlight::flight_;

// The first two cases both search from 10 s, since each finds its own first step. Neither sets
// listedCommandsOnly, so a command from elsewhere that falls between a flow's first and last step
// would fail it. Pauses written side by side, such as "+2 +2 16" in the power-up, put 4 s between
// 1128 and 16.
TEST_F(DemoFlight, DeparturePowerUpPreliminaryAndDoorFlows) {
  expectFlows(
      flight(),
      {
          {"power-up on APU air", 10,
           "25 +2 1178 +2 430 +2 468 +1 459 +1 1151 +1 1154 +1 1157 +1 531 +4 532 +4 542 +5 543 +4 519 +56 436 +2 "
           "470 +1 472 +2 1128 +2 +2 16 +1 532 +3 530 +3 855 +1 861 +1 857 +1 863 +1 +0.3 504 +0.3 504 +1 +0.3 507 "
           "+0.3 507 +2 1178"},
          {"boarding doors at a jetway", 10, "key:66695 bell +1 1220 +1 +5 1223 +2 1226 cargoopen"},
          {"preliminary procedure, first flight", 240,
           "583 +1 442 +1 445 +1 +1 448 +1 29 +1 35 +1 39 +1 156 +1 145 +1 148 +1 151 +1 154 +1 155 +1 144 +0.5 147 "
           "+0.5 150 +0.5 153 +1 145 +0.5 148 +0.5 151 +0.5 154 +0.5 1167 +1 1170 +1 1160 +1 1163 +1 128 +1 72 +1 92 "
           "+1 82 +1 76 +1 96 +1 86 +1 112 +1 115 +1 118 +1 103 +1 108 +1 48 +1 51 +1 54 +1 57 +1 498 +1 22 +1 189 "
           "+1 192 +10 key:65584 +2 1218 +2 368 +0.5 358 +0.5 364 fo_oxygen +21 369 +0.1 237 +2 238 +2 1191 +50 1198 "
           "+2 1174 +1 482 +2 1139 +1 1142 +1 1145 +1 1148 +2 554 +4 564 +5 250 +2 262 +2 273 +2 288 +2 +30 1195 +30 "
           "1196 +10 1065 +1 1046 +10 1060 +10 1061 +10 1066 +10 1060 +0.5 1051 +0.5 1048 +10 1070 +10 1060 +0.5 1051 "
           "+0.5 1049"},
          {"cabin call at the gate", 715, "key:66507 +1 us_yes"},
          {"ramp doors", 900, "1224 +2 1227"},
          {"load sheet thanks", 925, "us_capt_thank_you eu_ramp1"},
          {"doors closing at a jetway", 1200, "1221 +2 1224 +2 1227 cargoclose +1 key:66695 bell"},
          {"before start flow", 1360,
           "1066 +1 +1 1128 +1 1131 +1 1134 +1 1137 +1 40 +1 48 +1 1161 +1 1164 +1 1198 +1 51 +1 54 +1 24 +1 1217 +1 "
           "us_fo_ready_for_engine_start"},
      });
}

// The tug case spans 32 s (2 + 30) and sets listedCommandsOnly, so that the engine start's 492
// does not take a place among the tug's steps. The engine start then gets a case of its own.
TEST_F(DemoFlight, PushbackTaxiAndTakeoffFlows) {
  expectFlows(
      flight(),
      {
          // Engine two starts during the push.
          {"tug, tail left", 1456,
           "tug_sound +2 pushback_clank key:66483 +30 pushback_clank key:66483 key:66483 key:65538", true},
          {"engine two start", 1470, "us_fo_starting_number_two +1 492"},
          {"pushback completion", 1525, "pushback_clank key:66483 +4 eu_push_complete"},
          {"before taxi flow, flaps 5, bleeds off", 1575,
           "609 +8 us_fo_takeoff_flaps_set +2 435 +2 463 +1 465 +1 159 +1 162 +1 103 +1 46 +1 108 +1 50 +1 57 +1 53 "
           "+1 us_fo_engine_bleeds_off +1 118 +1 170 +1 +1 1219 +1 1180 +1 us_fo_ready_checklist_see_script"},
          {"cabin crew seated", 1702, "348 +1 us_fo_cabin_crew_take_your_seats +2 338"},
          {"cabin ready report after the taxi timer", 1702, "chime +1 us_fo_cabin_ready_see_script"},
          {"before takeoff flow, bleeds off", 1770,
           "us_fo_clear_on_the_approach +1 1198 +1 14 +1 1 +1 4 +1 8 +1 +1 705 +1 +1 704 +1 691 +1 693 +0.5 693 +1 958 "
           "+1 959 +1 103 +1 46 +1 108 +1 50 +1 +1 53 +1 us_fo_engine_bleeds_off +1 118 +1 170 +1 us_fo_ready_to_go"},
      });
}

// A case with a single step, such as "220", proves that the command comes at or after its start
// time, but not exactly when, nor what follows. The after takeoff checklist has no pauses, so all
// its cues must carry one and the same time; their order among themselves is not compared.
TEST_F(DemoFlight, ClimbAndCruiseFlows) {
  expectFlows(
      flight(),
      {
          {"gear up", 1845, "key:66079 us_fo_gear_up"},
          {"gear retracted", 1852, "us_fo_gear_up_lights_out +2 5 +1 8"},
          {"LNAV", 1860, "220"},
          {"VNAV", 1866, "210"},
          {"command A", 1872, "184"},
          {"bleeds on after takeoff", 1878, "54 +1 56 +15 51 +1 us_fo_engine_bleeds_on +1 47 +1 517"},
          {"level change", 1900, "211"},
          {"flaps up speed", 1910, "1204"},
          {"flaps one in the climb", 1920, "607"},
          {"after takeoff flow", 1935, "606 +5 487 +1 493 +1 8 +1 msg:1199 +2 1172"},
          {"after takeoff checklist", 1955,
           "us_fo_engine_bleeds us_fo_on us_fo_packs us_fo_auto us_fo_landing_gear us_fo_up_and_off us_fo_flaps "
           "us_fo_up_no_lights us_fo_after_takeoff_checklist_complete"},
          {"FMC in the climb", 2000, "693 +3 1066 +10 1069 +10 1063 +10 1066"},
          {"centre fuel pumps in the climb", 2100, "1121 +0.7 1124 +1 us_fo_cfp_off"},
          {"10,000 ft in the climb", 2100, "us_fo_ten_thousand +2 2 +1 39"},
          {"approach brief FMC items", 2606, "1060 +10 1066"},
      });
}

// Repeated cues count: the descent checklist needs us_fo_0 three times and us_fo_feet twice. In
// "519 +180 170" nothing may be commanded during the three minutes between the two, because any
// other command would take the place of an expected step.
TEST_F(DemoFlight, DescentApproachAndLandingFlows) {
  expectFlows(
      flight(),
      {
          {"descent checklist", 2700,
           "666 +1 1066 +2 691 +1 693 +0.5 693 +1 1180 +1 us_fo_pressurization us_fo_landing_altitude us_fo_0 us_fo_0 "
           "us_fo_feet us_fo_recall us_fo_checked us_fo_autobrake us_fo_level_2 us_fo_landing_data us_fo_vref us_fo_1 "
           "us_fo_4 us_fo_1 us_fo_minimums us_fo_2 us_fo_3 us_fo_0 us_fo_feet us_fo_approach_briefing us_fo_completed "
           "us_fo_descent_checklist_complete"},
          {"centre fuel pumps in the descent", 2709, "1121 +0.7 1124 +1 us_fo_cfp_off"},
          {"approach checklist", 2725,
           "us_fo_altimeters us_fo_2 us_fo_9 us_fo_9 us_fo_2 us_capt_2 us_capt_9 us_capt_9 us_capt_2 "
           "us_fo_approach_checklist_complete"},
          {"10,000 ft in the descent", 3259,
           "1 +2 +4 40 +1 1069 +0.5 1057 +0.5 1057 +3 1066 +3 348 +1 us_fo_cabin_crew_prepare_for_landing +2 338"},
          {"landing bleeds off", 3280, "519 +180 170 +1 108 +1 46 +1 103 +1 50 +1 57 +1 53 +1 us_fo_engine_bleeds_off"},
          {"flaps one on the approach", 3640, "607 +3 +1 348 us_fo_cabin_crew_take_your_seats +2 338"},
          {"flaps five", 3660, "609"},
          {"flaps ten", 3680, "610"},
          {"gear down", 3690, "key:66080 +1 4"},
          {"flaps fifteen", 3700, "611"},
          {"flaps thirty and the landing checklist", 3740, "613 +8 us_fo_landing_checklist_complete"},
      });
}

TEST_F(DemoFlight, ArrivalShutdownAndSecuringFlows) {
  expectFlows(
      flight(),
      {
          {"after landing flow", 3990,
           "158 +1 161 +1 7 +1 2 +1 +1 16 +1 5 +1 487 +1 493 +1 51 +1 47 +1 54 +1 190 +1 193 +1 195 +1 693 +1 +1 704 "
           "msg:1199 +1 +1 606 +2 955 +1 1115"},
          {"taxi light off", 4060, "8"},
          {"parking items", 4080,
           "348 +1 us_fo_cabin_crew_disarm_slides +2 338 +0.1 436 +3 470 +1 472 +1 8 +1 1217 +1 "
           "us_fo_ready_for_shutdown"},
          {"ground power and air", 4100, "1215 +1 1213 +1 eu_connectgpuext +3 us_capt_thanks +1 461"},
          {"slides disarmed", 4120, "us_capt_yes us_slides_disarmed us_capt_thanks"},
          {"shutdown flow", 4145,
           "key:66695 bell +1 38 +1 25 +0.7 1121 +0.7 1124 +1 +0.7 1130 +0.7 1136 +0.7 1133 +1 170 +2 164 +1 +1 +0.7 "
           "1160 +0.7 1163 +1 chime +1 48 +1 51 +1 54 +1 +5 1220 +1 +1 57 +1 59 +1 1223 +2 1226 cargoopen +1 190 +1 "
           "193 "
           "+1 +1 +7 eu_eng_cockpit_from_ground"},
          {"chocks in", 4200, "us_capt_yes eu_eng_chocks_in us_capt_thank_you"},
          {"securing flow and checklist", 4255,
           "855 +1 861 +1 28 +1 144 +0.5 147 +0.5 150 +0.5 153 +1 102 +1 107 +9 us_fo_irs_s us_fo_off "
           "us_fo_emergency_exit_lights us_fo_off us_fo_window_heat us_fo_off us_fo_packs us_fo_off "
           "us_fo_securing_aircraft_checklist_complete"},
      });
  // The ground crew connects 29 s after the captain's call.
  double connected = firstTime(flight(), sdk(1215), 4100);
  // The window is in absolute seconds: 4100 + 29 = 4129, with 2 s of room above. The lower bound
  // also fails if 1215 never comes, as firstTime then gives -1.
  EXPECT_GE(connected, 4129.0);
  EXPECT_LE(connected, 4131.0);
}

TEST_F(DemoFlight, FliesGateToGateAndReadiesTheNextSector) {
  const Flight& demo = flight();
  for (const char* milestone :
       {"us_fo_starter_cutout", "us_fo_rotate", "us_fo_positive_rate", "us_fo_transition_level,_altimeters",
        "us_fo_500_feet", "us_fo_minimums", "us_fo_sixty_knots", "us_capt_lets_start_setting_up_for_the_next_sector"})
    EXPECT_GE(firstTime(demo, cue(milestone)), 0.0) << milestone;
  // The end-of-flight reset: the next sector starts as a turnaround with a fresh countdown.
  double nextSector = firstTime(demo, cue("us_capt_lets_start_setting_up_for_the_next_sector"));
  // Searching from nextSector gives either a time at or after it or -1, so this fails exactly when
  // the answer is missing. That the next-sector call itself came is already checked by the loop
  // above.
  EXPECT_GE(firstTime(demo, cue("us_fo_okay"), nextSector), nextSector);
  // The 5 s lead lets the countdown text appear slightly before the call, and 1e9 stands for the
  // end of the flight.
  EXPECT_EQ(demo.during({{"ev", "text"}, {"panel", "Pelkin_Preflight"}, {"text", "30"}}, nextSector - 5, 1e9).size(),
            1u);
  // This relies on the whole name being matched, since the next-sector cue begins with the same
  // words.
  EXPECT_TRUE(demo.during(cue("us_capt_lets_start_setting_up"), 20, 1e9).empty());
}

TEST_F(DemoFlight, LiveStreamsAndListsStayBoundedAndAreFreedAtUnload) {
  std::vector<Event> live = flight().all({{"ev", "audio"}, {"phase", "live"}});
  ASSERT_GE(live.size(), 5u);
  // The last entry is left out because it is the count after unloading, checked separately below
  // for zero. The ASSERT above guarantees that there are entries, so the loop does not pass on an
  // empty list and back() is valid.
  for (std::size_t i = 0; i + 1 < live.size(); ++i) {
    EXPECT_EQ(live[i].at("streams"), "3") << "at " << live[i].at("t");
    EXPECT_LE(std::stoi(live[i].at("lists")), 3) << "at " << live[i].at("t");
  }
  EXPECT_EQ(live.back().at("streams"), "0");
  EXPECT_EQ(live.back().at("lists"), "0");
}

// Flown apart from the fixture, each run into its own folder so that the second cannot overwrite
// the first one's transcript.
TEST(DemoFlightTwice, GivesTheSameTranscriptByteForByte) {
  transcript::ScratchFolder first, second;
  Flight one = fly(DEMO_SCENARIO, first.path());
  Flight two = fly(DEMO_SCENARIO, second.path());
  ASSERT_EQ(one.status, 0) << one.errors;
  ASSERT_EQ(two.status, 0) << two.errors;
  std::string a = transcript::readFile(first.path() / "demo.jsonl");
  std::string b = transcript::readFile(second.path() / "demo.jsonl");
  // Without these floors two equally empty or cut-short transcripts would count as a match.
  EXPECT_GT(one.all({{"ev", "cue"}}).size(), 300u);
  EXPECT_GT(one.all({{"ev", "sdk"}}).size(), 250u);
  EXPECT_TRUE(a == b) << "the second run's transcript differs";
}

// ---- the flows' variants, one scenario each --------------------------------

class FlowScenario : public testing::Test {
 protected:
  // The ASSERT macros return without a value and so cannot be used in a function that returns a
  // Flight. The status is therefore checked with EXPECT, and the test goes on with the flight
  // after a failure.
  Flight run(const std::string& name) {
    Flight flight = fly(testScenario(name), folder_.path());
    EXPECT_EQ(flight.status, 0) << name << ": " << flight.errors;
    return flight;
  }
  transcript::ScratchFolder folder_;
};

// Compared with the demo's before start flow, 1140 to 1149, 1122 and 1125 are added, and 51 and 54
// are gone between 1198 and 24. Their absence is checked too, because an unlisted command would
// fail the case.
TEST_F(FlowScenario, PowerUpOnExternalAirAtNightAndBeforeStartWithEveryTankFuelled) {
  Flight flight = run("flows_gate.scn");
  expectFlows(
      flight,
      {
          {"power-up on external air at night", 14,
           "25 +2 1178 +2 430 +2 468 +1 459 +1 1151 +1 1154 +1 1157 +1 +1 56 +1 48 +1 1215 +1 1213 +2 434 +2 461 +1 "
           "1178 +1 +2 16 +1 21 +1 855 +1 861 +1 857 +1 863 +1 +1 +0.3 507 +0.3 507 +2 1178"},
          {"before start flow, every tank fuelled", 121,
           "1066 +1 1140 +1 1143 +1 1146 +1 1149 +1 +1 1128 +1 1131 +1 1122 +1 1125 +1 1134 +1 1137 +1 40 +1 48 +1 "
           "1161 +1 1164 +1 1198 +1 24 +1 1217 +1 us_fo_ready_for_engine_start"},
      });
}

// The before taxi flow follows the before start flow in the same pass, so its
// first waits (1 s, then 3.5 s that lasts 3 s) show from the last cue of the
// before start flow; the 1.5 s wait after the anti-ice call lasts 1 s.
TEST_F(FlowScenario, ColdWeatherTaxiDeferredFlapsCabinSeatedAndBeforeTakeoff) {
  Flight flight = run("flows_taxi.scn");
  expectFlows(
      flight,
      {
          {"before taxi flow, cold-weather flaps and engine anti-ice", 21,
           "us_fo_ready_for_engine_start +1 +3 us_fo_flaps_movement_check +2 614 +30 606 +1 +2 435 +2 463 +1 465 +1 "
           "159 "
           "+1 162 +1 us_fo_engine_anti_ice_coming_on +1 165 +1 168 +1 103 +1 47 +1 108 +1 56 +1 517 +1 59 +1 +1 1219 "
           "+1 "
           "1180 +1 us_fo_ready_checklist_see_script"},
          {"deferred takeoff flaps 10", 121, "609 +0.1 610"},
          {"cabin crew seated, then the before takeoff flow", 140,
           "348 +1 us_fo_cabin_crew_take_your_seats +2 338 us_fo_clear_on_the_approach +1 1198 +1 14 +1 1 +1 4 +1 8 +1 "
           "1121 +0.7 1124 +1 us_fo_cfp_off 127 +1 +1 705 +1 +1 704 +1 691 +1 693 +1 958 +1 959 +1 us_fo_ready_to_go"},
      });
  // In the demo this call comes 8 s after 609 in the before taxi flow. Here the flaps are set
  // later, and since observed skips cues the notation does not name, the missing call needs a
  // check of its own.
  EXPECT_TRUE(flight.all(cue("us_fo_takeoff_flaps_set")).empty());
  // crewsim's flap lever: 609 then 610 at once; the detent reads flaps 10 once the flaps are there.
  EXPECT_EQ(firstTime(flight, cue("us_capt_flaps_ten,_green_light")), 130.0);
}

// At least five refusals, all before 30 s, show that the start keeps being asked for and turned
// down, and the call that goes through must come at 30 s or later.
TEST_F(FlowScenario, EngineStartIsRefusedUntilTheAircraftIsConfigured) {
  Flight flight = run("flows_engine_start.scn");
  std::vector<double> refusals = timesOf(flight, cue("us_fo_were_not_configured_properly_for_engine_start"));
  ASSERT_GE(refusals.size(), 5u);
  for (double at : refusals) EXPECT_LT(at, 30.0);
  double starting = firstTime(flight, cue("us_fo_starting_number_two"));
  EXPECT_GE(starting, 30.0);
  // The start switch moves 1 s after the call, never before the aircraft is ready.
  EXPECT_NEAR(firstTime(flight, sdk(492)), starting + 1.0, 0.001);
  expectFlows(flight,
              {
                  {"engine one with the APU-side items", 81, "102 +0.5 107 +0.5 us_fo_starting_number_one +1 486"},
              });
  // The starter cuts out 30 s after each start switch: one call each.
  std::vector<double> cutouts = timesOf(flight, cue("us_fo_starter_cutout"));
  // Fatal, because both entries are indexed below. Engine two (492) is started first, so the first
  // cutout belongs to it and the second to engine one (486).
  ASSERT_EQ(cutouts.size(), 2u);
  EXPECT_NEAR(cutouts[0], firstTime(flight, sdk(492)) + 30.0, 0.1);
  EXPECT_NEAR(cutouts[1], firstTime(flight, sdk(486)) + 30.0, 0.1);
}

TEST_F(FlowScenario, UnloadAbandonsAFlowMidWait) {
  Flight flight = run("flows_unload.scn");
  constexpr double kUnloadAt = 22.5;
  std::vector<Event> commands = flight.all({{"ev", "sdk"}});
  ASSERT_FALSE(commands.empty());
  // 1066 is the before start flow's first command. Seeing it shows that the flow was under way, so
  // the missing closing cue below means that it was cut off and not that it never ran.
  EXPECT_EQ(commands.front().at("id"), "1066");
  for (const Event& command : commands) EXPECT_LT(timeOf(command), kUnloadAt) << command.at("id");
  EXPECT_TRUE(flight.all(cue("us_fo_ready_for_engine_start")).empty());
}

// The tug steps match the demo's except for the last key event, 65539 for tail right against 65538
// for tail left. No engine start overlaps here, so listedCommandsOnly stays off and a stray
// command would fail the case.
TEST_F(FlowScenario, PushbackFromBrakesReleasedToBrakesSet) {
  Flight flight = run("flows_pushback.scn");
  expectFlows(flight, {
                          {"tug, tail right", 30,
                           "tug_sound +2 pushback_clank key:66483 +30 pushback_clank key:66483 key:66483 key:65539"},
                          {"turn ends at 315", 90, "pushback_clank key:66483 key:66483 eu_start2"},
                          {"pushback completion", 100, "pushback_clank key:66483 +4 eu_push_complete"},
                          {"brakes set", 121, "us_capt_brakes_set eu_pin_right"},
                      });
  double turnEnds = firstTime(flight, cue("eu_start2"));
  EXPECT_NEAR(turnEnds, 95.0, 0.1);  // when the heading reaches 315
  double pin = firstTime(flight, cue("us_fo_clear_with_the_pin"));
  EXPECT_GE(pin, 131.0);
  EXPECT_LE(pin, 135.0);
}

TEST_F(FlowScenario, DeicingFromTheCallToTheDisconnect) {
  Flight flight = run("flows_deice.scn");
  double called = firstTime(flight, cue("us_capt_deice2_see_script"));
  EXPECT_GE(called, 445.0);
  expectFlows(
      flight,
      {
          {"de-ice checks", 460,
           "170 +1 +1 us_fo_engine_bleeds_coming_off +1 53 +1 50 +1 56 +1 us_fo_apu_bleed_off +1 us_fo_deice_checks "
           "us_fo_completed"},
          {"bleeds on after the disconnect", 670,
           "us_fo_engine_bleeds_coming_on +1 54 +1 51 +1 57 +1 us_fo_apu_bleed_on"},
      });
  double ready = firstTime(flight, cue("us_capt_deice3_see_script"));
  double sprayed = firstTime(flight, cue("eu_di_4_see_script"));
  // Fatal so that the difference below is not worked out from a missing call's -1. If the spraying
  // cue is the missing one, the difference turns negative and the 180 s floor catches it.
  ASSERT_GE(ready, 470.0);
  EXPECT_GE(sprayed - ready, 180.0);
  EXPECT_LE(sprayed - ready, 181.6);
  double thanked = firstTime(flight, cue("us_capt_thanks_for_your_help"));
  double bleedsOn = firstTime(flight, cue("us_fo_engine_bleeds_coming_on"));
  // The bleeds must come on a minute after the thanks, with up to 1.6 s of lag allowed. The bleeds
  // case above times its steps from the first cue only, so this wait has to be measured here.
  EXPECT_GE(bleedsOn - thanked, 60.0);
  EXPECT_LE(bleedsOn - thanked, 61.6);
}

}  // namespace
