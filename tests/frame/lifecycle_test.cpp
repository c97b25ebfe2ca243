/*
 * Loads and unloads the whole module against a recording host and checks the order and the side
 * effects of both. Loading creates the audio streams, reads the settings, looks for the aircraft's
 * shared memory and determines the host process; unloading stops the workers, closes windows,
 * saves the settings and destroys the streams. The host process depends on files in the current
 * folder, the settings on APPDATA and the aircraft views on a scoped shared memory name, so the
 * fixture redirects all three before a test starts.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frame/crew_workers.h"
#include "frame/module_frame.h"
#include "modules/common/frame_driver.h"
#include "modules/common/module_lifecycle.h"
#include "modules/orvanta/button_edition.h"
#include "tests/support/crew_harness.h"
#include "tests/support/manual_clock.h"

namespace {

namespace fs = std::filesystem;
using testing_support::KeyEvent;
using testing_support::ManualClock;

// Does nothing: the tests need a function to register and hand the same one to load and unload.
void keyHandler(uint32_t, uint32_t, void*) {}

// Runs each case in an empty current folder (no audio engine, no fsx.exe)
// with an empty application-data folder.
class Lifecycle : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  void SetUp() override {
    // Named after the running test, and emptied first so that files left by an aborted run cannot
    // change the result.
    folder_ = fs::temp_directory_path() /
              ("crew-lifecycle-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previous_ = fs::current_path();
    fs::current_path(folder_);
    setenv("APPDATA", folder_.c_str(), 1);
    // The process id in the scope keeps test processes running at the same time from opening each
    // other's mappings.
    setenv("CREWSIM_SHM_SCOPE", ("lifecycle" + std::to_string(getpid()) + "_").c_str(), 1);
    state.CrewClock = &clock;
  }
  void TearDown() override {
    // Goes back to the earlier folder first, so that the process is not standing in the folder
    // being deleted.
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  fs::path folder_, previous_;
  ManualClock clock;
};

TEST_F(Lifecycle, WithoutAircraftOrAudioEngineTheModuleRunsAndShowsOneMessage) {
  modules::initializeModule(state, &keyHandler);
  EXPECT_EQ(state.Audio.Errors.AudioErrorPending, 1);
  EXPECT_EQ(state.Audio.Errors.AudioErrorType, 0);
  EXPECT_EQ(state.Audio.Errors.AudioErrorCode, 0x7e);
  EXPECT_EQ(state.CommandSlot.get(), nullptr);
  EXPECT_EQ(state.HostProcess, frame::HostProcess::Other);

  // Three frames run with the error pending, yet one message box is expected: reporting must
  // happen once, not on each frame.
  for (int frame = 0; frame < 3; ++frame) {
    modules::audioGaugeUpdate<modules::ButtonEdition>(state);
    modules::perFrameDriver<modules::ButtonEdition>(state);
  }
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].caption, "PKNAUDIO.DLL Failed to Load.");
  EXPECT_EQ(host.messageBoxes[0].text,
            "The PKNAUDIO.DLL Failed to load with Error Code 0x7e.\nBe sure the PKNAUDIO.DLL is in the "
            "\\Windows\\System32 folder.\n Then restart Flight Simulator.");

  // The command slot is null here, so this send and the workers started by the press must cope
  // without an aircraft.
  aircraft::sendCommand(state, 611);
  frame::pressCrewPower(state, gauge::kLeftSingle);
  clock.advance(3000);
  modules::deinitializeModule(state, &keyHandler);
  EXPECT_EQ(state.WorkerStop, 1);
  EXPECT_EQ(state.FoFlowWorkerRunning, 0);
}

TEST_F(Lifecycle, InitialisationOrderCreatesStreamsBeforeTheSettingsLoad) {
  modules::initializeModule(state, &keyHandler);
  std::vector<std::string> ops;
  for (const auto& call : host.audio) ops.push_back(call.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"create_stream", "create_stream", "create_stream", "stream_volume",
                                           "stream_volume", "stream_volume"}));
  // Entries 0 to 2 are the stream creations, so 3 is the first volume call. It still carries the
  // state's starting value of 3, because the settings load that turns it into 100 comes later.
  EXPECT_FLOAT_EQ(host.audio[3].volume, 3.0f);  // crew volume before the settings load
  EXPECT_FLOAT_EQ(host.audio[5].volume, 2.0f);  // cabin volume
  EXPECT_FLOAT_EQ(state.CrewVolume, 100.0f);    // then the (missing) settings file
}

TEST_F(Lifecycle, KeyHandlerIsRegisteredOnceAndRemovedByOneUnregistration) {
  modules::initializeModule(state, &keyHandler);
  // If this second registration counted, the single unregistration at unload would leave one
  // handler behind.
  modules::registerKeyHandler(state, &keyHandler);  // the audio gauge connecting to its window
  EXPECT_EQ(host.registeredHandlers, 1);
  modules::deinitializeModule(state, &keyHandler);
  EXPECT_EQ(host.registeredHandlers, 0);
}

TEST_F(Lifecycle, ShutdownClosesTheWindowsAndTearsDownAudio) {
  modules::initializeModule(state, &keyHandler);
  host.visibleWindows = {1000, 2777};
  // Drops the calls made during the load, so the list below holds the unload's calls alone.
  host.audio.clear();
  modules::deinitializeModule(state, &keyHandler);
  // Close events also go to windows that are not visible, such as 1001, and window 2777 gets
  // three.
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1000},
                                                   {66508, 1001},
                                                   {66508, 2777},
                                                   {66508, 1003},
                                                   {66508, 1004},
                                                   {66508, 1005},
                                                   {66508, 2777},
                                                   {66508, 2777}}));
  std::vector<std::string> ops;
  for (const auto& call : host.audio) ops.push_back(call.op);
  // Playback stops and the queue is emptied before the first stream is destroyed.
  EXPECT_EQ(ops, (std::vector<std::string>{"stop_sound", "empty_queue", "destroy_stream", "destroy_stream",
                                           "destroy_stream"}));
  EXPECT_TRUE(host.visibleWindows.empty());
}

TEST_F(Lifecycle, SettingsAreSavedAtShutdown) {
  // Saving does not create missing folders, so without this line no file would be written.
  fs::create_directories(folder_ / "Pelkin2010/Versions/IFLY737/SavedData");
  modules::initializeModule(state, &keyHandler);
  state.Accent = 2;
  modules::deinitializeModule(state, &keyHandler);
  std::ifstream in(folder_ / "Pelkin2010/Versions/IFLY737/SavedData/PelkinData.ini");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, "[PelkinData]");
  EXPECT_EQ(second, "Accent=2");
}

TEST_F(Lifecycle, ALateWorkerKeepsTheAircraftViewsItMayStillWriteTo) {
  std::string scope = std::string(std::getenv("CREWSIM_SHM_SCOPE"));
  std::string name = "/" + scope + aircraft::kCommandMappingName;
  // Plays the aircraft's part: the mapping must exist before the load, which otherwise leaves the
  // command slot null. Closing the descriptor does not remove it; the name lives until shm_unlink.
  int fd = shm_open(name.c_str(), O_CREAT | O_RDWR, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, 17), 0);
  close(fd);

  modules::initializeModule(state, &keyHandler);
  ASSERT_NE(state.CommandSlot.get(), nullptr);
  // This worker sleeps from 0 to 40 s. The unload begins at 0.1 s and gives up waiting at 25.1 s;
  // the last advance then takes the clock to 45.1 s, past the wake-up. The send at 40 s goes
  // through the command slot, so unmapping the views at unload would make it write to memory that
  // is gone.
  const frame::WorkerKind deaf{[](CrewState& s) {
                                 s.CrewClock->sleepMs(40000);  // a step that does not check the stop flag
                                 aircraft::sendCommand(s, 611);
                               },
                               &frame::FrameState::DeiceWorkerRunning};
  frame::startWorker(state, deaf);
  clock.advance(100);
  uint64_t stopAt = clock.nowMs();
  modules::deinitializeModule(state, &keyHandler);
  EXPECT_EQ(clock.nowMs() - stopAt, core::kWorkerAwaitMs);
  EXPECT_NE(state.CommandSlot.get(), nullptr);
  clock.advance(20000);  // the worker wakes, sends and ends
  EXPECT_EQ(state.DeiceWorkerRunning, 0);
  shm_unlink(name.c_str());
}

TEST_F(Lifecycle, UnloadTellsTheMarshallersPlayerToQuitOnlyUnderFsx) {
  host.windowsByTitle = {{"Bayvista", 0x77}, {"FS98Main", 0x55}};
  modules::initializeModule(state, &keyHandler);
  modules::deinitializeModule(state, &keyHandler);  // Prepar3D: neither fsx.exe nor fs9.exe
  EXPECT_TRUE(host.copied.empty());

  // An empty file is enough, as detection goes by the name alone.
  std::ofstream("fsx.exe") << "";
  // A second state gives a fresh load that sees fsx.exe. It needs the clock, the gauge functions
  // and the audio table set by hand before initializeModule uses them.
  CrewState fsx;
  fsx.CrewClock = &clock;
  fsx.GaugeApi = host.gaugeApi();
  host.installAudio(fsx.Audio.Tables.front());
  modules::initializeModule(fsx, &keyHandler);
  modules::deinitializeModule(fsx, &keyHandler);
  ASSERT_EQ(host.copied.size(), 1u);
  // The text goes to the window titled Bayvista (0x77) and carries the handle of FS98Main (0x55)
  // as wparam.
  EXPECT_EQ(host.copied[0].window, 0x77u);
  EXPECT_EQ(host.copied[0].wparam, 0x55u);
  EXPECT_EQ(host.copied[0].type, 1u);
  EXPECT_EQ(host.copied[0].data, "quit:");  // five bytes, no terminator
}

TEST_F(Lifecycle, HostProcessPrefersFsx) {
  frame::determineHostProcess(state);
  EXPECT_EQ(state.HostProcess, frame::HostProcess::Other);
  // The capitals check that the name matches whatever its case. The file stays in place, so the
  // last step has both names present and Fsx must win.
  std::ofstream("FS9.EXE") << "";
  frame::determineHostProcess(state);
  EXPECT_EQ(state.HostProcess, frame::HostProcess::Fs9);
  std::ofstream("fsx.exe") << "";
  frame::determineHostProcess(state);
  EXPECT_EQ(state.HostProcess, frame::HostProcess::Fsx);
}

}  // namespace
