/*
 * Runs the simulator program with the module and a scenario, then checks the transcript of events
 * it produced. The MarshallerAtDusk tests share one flight, made once for the suite, and filter
 * its events by kind, name and time. The remaining tests fly scenarios of their own for other
 * hosts or a missing media player. Times in the transcript are turned into frame numbers so that
 * delays can be checked exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::Event;
using transcript::Flight;
using transcript::ScratchFolder;

// Frames per second, used to go from transcript seconds to frames and back.
constexpr double kRate = 18.0;

Flight fly(const std::string& scenario) {
  ScratchFolder folder;
  return transcript::runCrewsim(CREWSIM_EXE, BAYVO_MODULE, scenario, folder.path());
}

long frameOf(const Event& event) { return std::lround(transcript::timeOf(event) * kRate); }

// The frame a lit button was clicked: its light shows frame 1 on that frame's update.
long clickFrame(const Flight& flight, const char* light) {
  // Takes the first time the light shows 1, and gives -1 if it never does. Callers assert that the
  // result is above zero before they rely on it.
  std::vector<Event> lit = flight.all({{"ev", "element"}, {"element", light}, {"value", "1"}});
  return lit.empty() ? -1 : frameOf(lit.front());
}

// An event without the key yields an empty string, so the result keeps one entry per event and a
// gap shows up in the comparison.
std::vector<std::string> texts(const std::vector<Event>& events, const char* key) {
  std::vector<std::string> found;
  for (const Event& event : events) found.push_back(event.count(key) ? event.at(key) : "");
  return found;
}

class MarshallerAtDusk : public ::testing::Test {
 protected:
  // One run serves the whole suite, so the tests must treat the flight as read-only. The accessor
  // returns it as const for that reason.
  static void SetUpTestSuite() { flight_ = new Flight(fly(MARSHALLER_SCENARIO)); }
  static void TearDownTestSuite() {
    delete flight_;
    flight_ = nullptr;
  }
  static const Flight& flight() { return *flight_; }
  static Flight* flight_;
};
Flight* MarshallerAtDusk::flight_ = nullptr;

TEST_F(MarshallerAtDusk, TheScenarioRunsAndStartsThePlayerOnce) {
  // Stops here on a failed run and prints the program's errors, since the event checks below would
  // mean little.
  ASSERT_EQ(flight().status, 0) << flight().errors;
  EXPECT_EQ(flight().errors, "");
  std::vector<Event> launches = flight().all({{"ev", "launch"}});
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].at("file"), "Bayvista\\Bayvista.exe");
  EXPECT_EQ(launches[0].at("verb"), "open");
  EXPECT_TRUE(flight().all({{"ev", "msgbox"}}).empty());
}

TEST_F(MarshallerAtDusk, EverySequenceAsksThePlayerForItsDuskClip) {
  std::vector<std::string> plays;
  // Other texts go to the same window, so only those that begin with the play prefix are kept, in
  // the order sent.
  for (const std::string& text : texts(flight().all({{"ev", "copydata"}, {"window", "Bayvista"}}), "text"))
    if (text.rfind("play:", 0) == 0) plays.push_back(text);
  EXPECT_EQ(plays, (std::vector<std::string>{"play:dusk_start_engine_one.wmv", "play:dusk_start_engine_two.wmv",
                                             "play:dusk_chocks_in.wmv", "play:dusk_gpu_connect.wmv",
                                             "play:dusk_gpu_disconnect.wmv", "play:dusk_chocks_out.wmv",
                                             "play:dusk_wave_off.wmv"}));
}

// The light's first step falls on frame 1 after the click, and the commands on frames 141 and 181,
// so the distances from the lit frame are 140 and 180.
TEST_F(MarshallerAtDusk, GroundPowerConnectWrites1215After140FramesAnd1213After40More) {
  long clicked = clickFrame(flight(), "gpu_connect_light");
  ASSERT_GT(clicked, 0);
  // Exactly one event of each id is required before its frame is read, which also rules out a
  // repeated command.
  std::vector<Event> connect = flight().all({{"ev", "sdk"}, {"id", "1215"}});
  std::vector<Event> available = flight().all({{"ev", "sdk"}, {"id", "1213"}});
  ASSERT_EQ(connect.size(), 1u);
  ASSERT_EQ(available.size(), 1u);
  EXPECT_EQ(frameOf(connect[0]), clicked + 140);
  EXPECT_EQ(frameOf(available[0]), clicked + 180);
}

TEST_F(MarshallerAtDusk, ChocksInSetsTheGroundEquipmentInOrder) {
  double from = clickFrame(flight(), "chocks_in_light") / kRate;
  double to = clickFrame(flight(), "gpu_connect_light") / kRate;
  ASSERT_GT(from, 0);
  // The span from this click to the next button's click keeps out the locals written by the other
  // sequences. WheelChocksVis is expected twice, once in the first group and once in its own later
  // step.
  std::vector<Event> set = flight().during({{"ev", "lvar"}}, from, to);
  EXPECT_EQ(transcript::names(set),
            (std::vector<std::string>{"WheelChocksVis", "WHEELSCHOCKED", "TieDowns", "SafetyCones", "bKolodka",
                                      "CargoPodDoor", "CargoMainDoor", "ConesVis", "WheelChocksVis", "StanchionVis",
                                      "CargoVis"}));
  for (const Event& event : set) EXPECT_EQ(event.at("value"), "1.0000") << event.at("name");
}

TEST_F(MarshallerAtDusk, AButtonLightCountsUpThenSwitchesImageStateWithTheLightsButton) {
  // The light holds each step for several frames, yet each value appears once in a row, so the
  // list follows changes. The final -1 is the lights button moving the display to the toggled
  // image, whose own list goes from -1 to 0.
  EXPECT_EQ(texts(flight().all({{"ev", "element"}, {"element", "chocks_in_light"}}), "value"),
            (std::vector<std::string>{"0", "1", "2", "3", "4", "0", "-1"}));
  EXPECT_EQ(texts(flight().all({{"ev", "element"}, {"element", "chocks_in_light_toggled"}}), "value"),
            (std::vector<std::string>{"-1", "0"}));
}

TEST_F(MarshallerAtDusk, TheIconsDisconnectClosesThePanelThenTellsThePlayerToQuit) {
  std::vector<Event> quits = flight().all({{"ev", "copydata"}, {"text", "quit:"}});
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0].at("window"), "Bayvista");
  EXPECT_EQ(transcript::timeOf(quits[0]), 70.0);
  // The panel sends this same key by itself on its forty-first update, so the search is limited to
  // the second that starts with the disconnect.
  std::vector<Event> closes = flight().during({{"ev", "key"}, {"id", "66508"}, {"param", "2777"}}, 70.0, 71.0);
  EXPECT_EQ(closes.size(), 1u);
}

// Flies the scenario again and compares the complete event list. The exact frame checks above
// depend on runs being repeatable.
TEST_F(MarshallerAtDusk, TheSameScenarioGivesTheSameTranscript) {
  EXPECT_EQ(fly(MARSHALLER_SCENARIO).events, flight().events);
}

// The host a scenario names is the one the module sees: the player hears
// "quit:" under FS2004 (from its frame's child window) but never under Prepar3D.
TEST(MarshallerHost, TheQuitReachesThePlayerOnlyUnderFs9OrFsx) {
  struct Case {
    const char* host;
    std::size_t quits;
  };
  // The scenario text is the same for both apart from the host line, so a difference in the count
  // comes from the host.
  for (const Case& c : {Case{"p3d", 0}, Case{"fs9", 1}}) {
    SCOPED_TRACE(c.host);
    ScratchFolder folder;
    fs::path scenario = folder.path() / "host.scn";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the simulator reads it. The second window line names the first window's class as
    // its parent.
    std::ofstream(scenario) << "module bayvo\nhost " << c.host
                            << "\nwindow BayvistaWND$ -\nwindow - Bayvista BayvistaWND$\n"
                               "at 0.5 hostopen 2777\nrun 1\n";
    Flight flight = transcript::runCrewsim(CREWSIM_EXE, BAYVO_MODULE, scenario, folder.path());
    ASSERT_EQ(flight.status, 0) << flight.errors;
    EXPECT_EQ(flight.all({{"ev", "copydata"}, {"text", "quit:"}}).size(), c.quits);
  }
}

// Without the media player there is one warning, no launch and no message to a player, while the
// ground power sequence still reaches its last command.
TEST(MarshallerWithoutMediaPlayer, WarnsAndStartsNoPlayer) {
  Flight flight = fly(std::string(SCENARIO_DIR) + "/marshaller_no_media_player.scn");
  ASSERT_EQ(flight.status, 0) << flight.errors;
  std::vector<Event> boxes = flight.all({{"ev", "msgbox"}});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].at("caption"), "");
  EXPECT_EQ(
      boxes[0].at("text"),
      "BAYVISTA WARNING:\nWINDOWS MEDIA PLAYER DOES NOT APPEAR TO BE INSTALLED.\nPLEASE EXIT FS AND INSTALL WMP.");
  EXPECT_TRUE(flight.all({{"ev", "launch"}}).empty());
  EXPECT_TRUE(flight.all({{"ev", "copydata"}}).empty());
  EXPECT_EQ(flight.all({{"ev", "sdk"}, {"id", "1213"}}).size(), 1u);  // the sequence ran all the same
}

}  // namespace
