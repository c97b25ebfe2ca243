/*
 * Checks that binding to the audio engine takes the functions a library exports, keeps fallbacks
 * for those it lacks, and turns engine errors into message boxes. The fixture builds a simulator
 * folder around a partial engine library and makes it the current directory, which is how
 * bindAndStartAudio, given no path, finds it. Errors set in PARTIAL_ENGINE_ERRORS must be there
 * before binding; showPendingAudioError then shows or clears what is pending, and FakeHost records
 * the boxes. The last two tests use no library at all.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/audio_engine.h"
#include "audio/cue_line.h"
#include "frame/crew_state.h"
#include "tests/support/fake_host.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeHost;

// An engine library installed under the simulator folder, the folder named in
// another case than the module writes it.
class EngineBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("crew-binding-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left; copy_file would fail on a library
    // already there.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "pelkin2010/versions/ifly737/dlls/X64");
    fs::copy_file(PARTIAL_ENGINE_PATH, folder_ / "pelkin2010/versions/ifly737/dlls/X64/PKNAUDIO64.so");
    previous_ = fs::current_path();
    fs::current_path(folder_);
    unsetenv("PARTIAL_ENGINE_ERRORS");
  }
  void TearDown() override {
    // The current directory belongs to the whole process, so it is put back before the folder it
    // points to is deleted; otherwise the next SetUp would start from a directory that is gone.
    fs::current_path(previous_);
    fs::remove_all(folder_);
    unsetenv("PARTIAL_ENGINE_ERRORS");
  }
  fs::path folder_, previous_;
  FakeHost host;
  CrewState state;
};

TEST_F(EngineBinding, ResolvesWhatIsThereAndFallsBackForTheRest) {
  EXPECT_EQ(audio::bindAndStartAudio(state.Audio), 7);
  const audio::AudioEngine& engine = state.Audio.engine();
  EXPECT_FALSE(engine.isFallback(audio::kInitializeAudioEngine));
  EXPECT_FALSE(engine.isFallback(audio::kCreateStream));
  EXPECT_TRUE(engine.isFallback(audio::kGetDeviceNameA));
  EXPECT_STREQ(engine.deviceName(0), "Could not be determined");
  EXPECT_NE(engine.createStream(0), nullptr);
  engine.addToQueue(nullptr, "_fo_okay", 0, 0, 0, 1);  // missing: silent
  EXPECT_EQ(state.Audio.Errors.AudioErrorPending, 0);
}

TEST_F(EngineBinding, MissingLibraryRecordsTheLoadErrorOnce) {
  // Only the library's subfolder goes; the current directory itself stays.
  fs::remove_all(folder_ / "pelkin2010");
  EXPECT_EQ(audio::bindAndStartAudio(state.Audio), 0);
  EXPECT_TRUE(state.Audio.engine().isFallback(audio::kAddToQue));
  EXPECT_EQ(state.Audio.Errors.AudioErrorType, 0);
  EXPECT_EQ(state.Audio.Errors.AudioErrorCode, 0x7e);
  audio::showPendingAudioError(state.Audio.Errors);
  // The first call clears the pending error, so this one adds no second box.
  audio::showPendingAudioError(state.Audio.Errors);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].caption, "PKNAUDIO.DLL Failed to Load.");
}

TEST_F(EngineBinding, OnlyTheFirstEngineErrorBeforeAnUpdateIsShown) {
  // Two errors as type,code pairs. Type 64 has a caption of its own, so the single box with the
  // text for type 2 shows that the second error was dropped.
  setenv("PARTIAL_ENGINE_ERRORS", "2,0x80004005;64,1", 1);
  audio::bindAndStartAudio(state.Audio);
  audio::showPendingAudioError(state.Audio.Errors);
  audio::showPendingAudioError(state.Audio.Errors);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].caption, "XACT Audio Init Failed.");
  EXPECT_EQ(host.messageBoxes[0].text, "Please contact Pelkin.\n Error code 0x80004005");
}

TEST_F(EngineBinding, AnErrorOfUnknownTypeIsClearedWithoutAMessage) {
  setenv("PARTIAL_ENGINE_ERRORS", "5,1", 1);
  audio::bindAndStartAudio(state.Audio);
  EXPECT_EQ(state.Audio.Errors.AudioErrorPending, 1);
  audio::showPendingAudioError(state.Audio.Errors);
  EXPECT_EQ(state.Audio.Errors.AudioErrorPending, 0);
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST(AudioErrorMessages, EveryTypeHasItsCaption) {
  struct Case {
    int type;
    const char* caption;
  };
  const Case cases[] = {
      {1, "Audio Create XACT Failure."}, {4, "XACT Audio Format Failed."}, {8, "XACT Audio Init X3D Failed."},
      {16, "Audio Wavebank Failed."},    {32, "Audio Soundbank Failed."},  {64, "XACT.DLL Failed to Load."},
      {128, "Audio Com Init Failed."},   {0x10000, "Invalid XGS Path."},   {0x20000, "Invalid XWB Path."},
      {0x40000, "Invalid XBS Path."},    {0x80000, "Audio Que Failure."},  {0x4000000, "Audio Thread Error."}};
  for (const Case& c : cases) {
    const char* caption = nullptr;
    char text[1024];
    ASSERT_TRUE(audio::audioErrorMessage(c.type, 0x1f, caption, text, sizeof text)) << c.type;
    EXPECT_STREQ(caption, c.caption);
  }
  const char* caption = nullptr;
  char text[1024];
  audio::audioErrorMessage(128, 0xabc, caption, text, sizeof text);
  EXPECT_STREQ(text, "Please try re-booting your computer. \n Error code 0xabc");
  // Types 1 and 2 both have messages, but 3 is not read as the two together: a type matches as a
  // whole or not at all.
  EXPECT_FALSE(audio::audioErrorMessage(3, 0, caption, text, sizeof text));
}

TEST(AudioFallbacks, EveryCallWithoutAnEngineIsHarmless) {
  // This state is never bound to a library, so the engine calls made through it go to the
  // fallbacks.
  CrewState state;
  audio::createStreams(state);
  audio::sayFirstOfficer(state, "_fo_okay");
  audio::playButtonClick(state);
  const audio::ListEntry entry{audio::crewCueName(state, "_fo_1"), audio::firstOfficerVoice(state)};
  audio::queueList(state, audio::Stream::Crew, &entry, 1);
  audio::stopAllSounds(state);
  audio::destroyStreams(state);
  EXPECT_EQ(state.CrewStream.get(), nullptr);
  EXPECT_EQ(state.Audio.engine().deviceCount(), 0);
}

}  // namespace
