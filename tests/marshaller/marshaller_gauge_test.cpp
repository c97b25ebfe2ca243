/*
 * Drives the marshaller panel through its service, click and icon entry points and checks the
 * effects. The MarshallerPanel tests attach a RecordingHost to a MarshallerState, send updates or
 * clicks, and read what the host recorded. The MarshallerLinks tests instead run initialization in
 * a scratch working folder with real shared memory objects, then look at which of them the process
 * has mapped.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "marshaller/marshaller_gauge.h"
#include "tests/marshaller/recording_host.h"

namespace {

namespace fs = std::filesystem;
using marshaller::MarshallerState;
using marshaller::Sequence;
using marshaller_tests::RecordingHost;

// Indexes into marshaller::kMarshallerAreas, so they must follow the order of that table.
constexpr std::size_t kLightsArea = 7, kPlayerWindowArea = 8, kCloseArea = 9, kEngineOneArea = 2;

void update(MarshallerState& state) { marshaller::marshallerService(state, gauge::kPreUpdate); }

class MarshallerPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state works through pointers into the host, so attach comes before any update or click.
    host.attach(state);
    state.HostProcess = marshaller::HostProcess::Fsx;
    host.windows = {{0x70, "", "Bayvista"}};
  }
  RecordingHost host;
  MarshallerState state;
};

TEST_F(MarshallerPanel, TheFirstUpdateStartsThePlayerOrWarnsOnce) {
  struct Case {
    bool mediaPlayer;
    std::vector<std::string> launches, messageBoxes;
  };
  // clang-format off
  const Case kCases[] = {
      {true, {"Bayvista\\Bayvista.exe open"}, {}},
      {false,
       {},
       {"|BAYVISTA WARNING:\nWINDOWS MEDIA PLAYER DOES NOT APPEAR TO BE INSTALLED.\nPLEASE EXIT FS AND INSTALL WMP."}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.mediaPlayer ? "media player installed" : "media player missing");
    // A new host per case takes over as the active one from the fixture's host, so the counts
    // start at zero for each case.
    RecordingHost fresh;
    MarshallerState panel;
    fresh.attach(panel);
    fresh.mediaPlayerInstalled = c.mediaPlayer;
    // Three updates against one expected query and one expected launch or warning show that the
    // second and third updates do not repeat the work.
    for (int i = 0; i < 3; ++i) update(panel);
    EXPECT_EQ(fresh.registryQueries,
              std::vector<std::string>{"Software\\Microsoft\\MediaPlayer\\Setup\\Installed Versions"});
    EXPECT_EQ(fresh.launches, c.launches);
    EXPECT_EQ(fresh.messageBoxes, c.messageBoxes);
  }
}

TEST_F(MarshallerPanel, ThePanelClosesItselfOnItsFortyFirstUpdateOnly) {
  std::vector<int> closedAt;
  for (int frame = 1; frame <= 120; ++frame) {
    // Clearing before each update ties a recorded key to the frame that sent it. Running on to 120
    // shows that the close is not sent again after 41.
    host.actions.clear();
    update(state);
    for (const std::string& action : host.actions)
      if (action == "key 66508 2777") closedAt.push_back(frame);
  }
  EXPECT_EQ(closedAt, std::vector<int>{41});
}

// Each click on the player window button flips between opening and closing, so three clicks give
// open, close, open. The close button sends the same key event that the panel sends for itself on
// update 41.
TEST_F(MarshallerPanel, ButtonsForThePlayerWindowLightsAndPanel) {
  marshaller::clickArea(state, kPlayerWindowArea, gauge::kLeftSingle);
  marshaller::clickArea(state, kPlayerWindowArea, gauge::kLeftSingle);
  marshaller::clickArea(state, kPlayerWindowArea, gauge::kLeftSingle);
  marshaller::clickArea(state, kCloseArea, gauge::kLeftSingle);
  EXPECT_EQ(host.actions, (std::vector<std::string>{"open:", "close:", "open:", "key 66508 2777"}));

  // The step is set by hand to avoid running a sequence. The last argument picks one of two
  // images: with the toggle at 0, image 0 shows step 3 and image 1 gets -1, and one click on the
  // lights button swaps them.
  state[Sequence::ChocksIn].LightStep = 3;
  EXPECT_EQ(marshaller::lightFrame(state, Sequence::ChocksIn, 0), 3.0);
  EXPECT_EQ(marshaller::lightFrame(state, Sequence::ChocksIn, 1), -1.0);
  marshaller::clickArea(state, kLightsArea, gauge::kLeftSingle);
  EXPECT_EQ(marshaller::lightFrame(state, Sequence::ChocksIn, 0), -1.0);
  EXPECT_EQ(marshaller::lightFrame(state, Sequence::ChocksIn, 1), 3.0);
  marshaller::clickArea(state, kLightsArea, gauge::kLeftSingle);
  EXPECT_EQ(state.LightsToggle, 0);
}

// Tries five other mouse flags on each area in the table and expects no action, toggle or request.
// The left click at the end is the control: it proves that an area tested above does respond.
TEST_F(MarshallerPanel, OnlyALeftClickPressesAButton) {
  for (uint32_t flags :
       {gauge::kRightSingle, gauge::kMiddleSingle, gauge::kLeftRelease, gauge::kWheelUp, gauge::kWheelDown}) {
    for (std::size_t area = 0; area < marshaller::kMarshallerAreas.size(); ++area)
      marshaller::clickArea(state, area, flags);
  }
  EXPECT_TRUE(host.actions.empty());
  EXPECT_EQ(state.LightsToggle, 0);
  for (const auto& sequence : state.Sequences) EXPECT_EQ(sequence.Request, 0);
  marshaller::clickArea(state, kEngineOneArea, gauge::kLeftSingle);
  EXPECT_EQ(state[Sequence::EngineOne].Request, 1);
}

TEST_F(MarshallerPanel, TheIconClosesThePanelThenTellsThePlayerToQuit) {
  for (int32_t service : {gauge::kPreInitialize, gauge::kPreUpdate, gauge::kPreDraw, gauge::kPreKill})
    marshaller::iconService(state, service);
  EXPECT_TRUE(host.actions.empty());
  marshaller::iconService(state, gauge::kDisconnect);
  // Player texts and key events share the actions list, which is what lets this line check that
  // the panel's key comes before the quit.
  EXPECT_EQ(host.actions, (std::vector<std::string>{"key 66508 2777", "quit:"}));
}

// PRE_INITIALIZE in a simulator folder with an aircraft whose SDK objects
// this test creates under a scope of its own.
class MarshallerLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the object names and the folder of test processes running side by side
    // apart.
    scope_ = "marshaller" + std::to_string(getpid()) + "_";
    setenv("CREWSIM_SHM_SCOPE", scope_.c_str(), 1);
    folder_ = fs::temp_directory_path() / ("marshaller-links-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    // The test writes fsx.exe by relative name, so the working folder has to be the scratch one by
    // then.
    fs::current_path(folder_);
  }
  void TearDown() override {
    // Shared memory objects outlive the process that made them until they are unlinked.
    for (const std::string& name : created_) shm_unlink(name.c_str());
    // Go back first, so that the process is not left standing in a deleted folder.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  void createObject(const char* name, std::size_t size) {
    std::string full = "/" + scope_ + name;
    int fd = shm_open(full.c_str(), O_CREAT | O_RDWR | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // A new object has length zero; this gives it the size under test.
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
    // The object stays after its descriptor is closed, ready to be opened by name.
    close(fd);
    created_.push_back(full);
  }
  // Linux lists the backing name of each mapping in this file, so a substring search tells whether
  // an object is mapped. The names searched for carry the scope prefix.
  static bool mappedInProcess(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream content;
    content << maps.rdbuf();
    return content.str().find(name) != std::string::npos;
  }

  std::string scope_;
  fs::path folder_, previous_;
  std::vector<std::string> created_;
};

TEST_F(MarshallerLinks, MapsFiveBytesOfTheCommandObjectAndNothingOfTheStateObject) {
  createObject("iFly737NG_SDK1_FileMappingObject", 5);
  createObject("iFly737NG_SDK_FileMappingObject", 16);  // far shorter than the aircraft's block
  // An empty file is enough, as the host process is recognised here without any content in it.
  std::ofstream("fsx.exe") << "";
  MarshallerState state;
  marshaller::marshallerService(state, gauge::kPreInitialize);
  ASSERT_NE(state.CommandMapping.address, nullptr);
  EXPECT_EQ(state.CommandMapping.size, 5u);
  EXPECT_EQ(state.HostProcess, marshaller::HostProcess::Fsx);
  EXPECT_TRUE(mappedInProcess(scope_ + "iFly737NG_SDK1_FileMappingObject"));
  // The two names differ at the character after SDK, so the mapped command object cannot satisfy
  // this search by accident.
  EXPECT_FALSE(mappedInProcess(scope_ + "iFly737NG_SDK_FileMappingObject"));
  platform::closeMapping(state.CommandMapping);
}

// Three bytes cannot hold the five-byte slot, so the address stays null. No fsx.exe is created
// either, which is why the host process comes out as Other.
TEST_F(MarshallerLinks, ACommandObjectShorterThanFiveBytesIsLeftUnmapped) {
  createObject("iFly737NG_SDK1_FileMappingObject", 3);
  MarshallerState state;
  marshaller::marshallerService(state, gauge::kPreInitialize);
  EXPECT_EQ(state.CommandMapping.address, nullptr);
  EXPECT_EQ(state.HostProcess, marshaller::HostProcess::Other);
}

}  // namespace
