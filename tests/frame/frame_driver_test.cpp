/*
 * Calls the functions that run once per frame on a harness state and checks what each leaves in
 * that state or sends to the host. Inputs are simulator variables, aircraft fields and state flags
 * set by the test; outputs are brightness, window key events, the tracker session number, the
 * ground region, the minimums and the voice prefix. Several tests run a second frame, since the
 * point is whether a value follows its input or stays as first computed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/frame_driver.h"
#include "modules/orvanta/button_edition.h"
#include "tests/support/crew_harness.h"
#include "voice/voice_crew_rules.h"

namespace {

using testing_support::KeyEvent;

class FrameDriver : public ::testing::Test, protected testing_support::CrewHarness {};

TEST_F(FrameDriver, FadeInReachesFullBrightnessAndEndsAfter141Frames) {
  state.FadeIn = 1;
  float previous = 0.0f;
  int frames = 0;
  // The bound of 1000 ends the loop if the flag is never cleared; the frame count below then
  // fails.
  while (state.FadeIn == 1 && frames < 1000) {
    frame::advanceFade(state);
    ++frames;
    float shown = std::min(state.Brightness.get(), 1.0f);  // the brushes take at most 1
    EXPECT_GE(shown, previous);
    previous = shown;
    if (frames == 50) {
      EXPECT_NEAR(state.Brightness, 0.5f, 1e-4);
    }
  }
  EXPECT_EQ(frames, 141);
  EXPECT_FLOAT_EQ(state.Brightness, 1.0f);
  EXPECT_EQ(state.FadeSteps, 0);
  EXPECT_EQ(state.BrushesStale, 1);
}

TEST_F(FrameDriver, FadeOutBlanksAtOnce) {
  state.FadeIn = 1;
  // Thirty frames leave the 141-frame fade-in unfinished, so the fade-out has to cancel it as well
  // as blank the brightness.
  for (int i = 0; i < 30; ++i) frame::advanceFade(state);
  state.FadeOut = 1;
  // Cleared so that the check at the end proves the fade-out itself set it.
  state.BrushesStale = 0;
  frame::advanceFade(state);
  EXPECT_EQ(state.Brightness, 0.0f);
  EXPECT_EQ(state.FadeIn, 0);
  EXPECT_EQ(state.FadeFrames, 0);
  EXPECT_EQ(state.BrushesStale, 1);
}

TEST_F(FrameDriver, PinningReopensFlaggedWindowsInOrder) {
  state.KeepPanelsOpen = 1;
  state.AuxWindowOpen = 1;
  state.PaPanelOpen = 1;
  state.BriefPanelOpen = 1;
  // Window 1005 is already visible and gets no event; the others reopen as 1002, 1000, 1003, which
  // is not numerical order.
  host.visibleWindows = {1005};
  frame::pinWindows(state);
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66507, 1002}, {66507, 1000}, {66507, 1003}}));

  host.keyEvents.clear();
  state.KeepPanelsOpen = 0;
  host.visibleWindows.clear();
  frame::pinWindows(state);
  EXPECT_TRUE(host.keyEvents.empty());
}

TEST_F(FrameDriver, PinnedPaPanelClosedByTheHostComesBackNextFrame) {
  state.KeepPanelsOpen = 1;
  state.PaPanelOpen = 1;
  host.visibleWindows = {1000, 1003};
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_TRUE(host.keyEvents.empty());
  // PaPanelOpen stays 1 while the window is gone, and that mismatch makes the next frame send the
  // open event.
  host.visibleWindows.erase(1003);
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66507, 1003}}));
}

TEST_F(FrameDriver, FirstFrameComputesTheTrackerSessionOnce) {
  setSimVar(71, 50.0 / 360.0 * 40007000.0);  // 50 degrees north
  setSimVar(72, 0.0);
  setSimVar(604, 1000);
  setSimVar(81, 89.6);
  state.CrewVolume = 5.0f;
  state.Accent = 1;
  modules::perFrameDriver<modules::ButtonEdition>(state);
  // The terms add up to 1148, with the 89.6 of variable 81 entering as 90.
  EXPECT_FLOAT_EQ(state.TrackerSessionId, 50.0f + 5.0f + 1.0f + 2.0f + 1000.0f + 90.0f);
  setSimVar(604, 2000);
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_FLOAT_EQ(state.TrackerSessionId, 1148.0f);
}

TEST_F(FrameDriver, GroundRegionFollowsTheAircraftEveryFrame) {
  setSimVar(71, -30.0 / 360.0 * 40007000.0);
  // A full circle of longitude is 2^48 units, so this is 20 degrees east.
  setSimVar(72, 20.0 / 360.0 * 281474976710656.0);
  EXPECT_EQ(state.GroundRegion, 1);
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_EQ(state.GroundRegion, 2);
}

TEST_F(FrameDriver, AudioGaugeCopiesMinimumsOnlyWhileTheApproachFollowsTheAircraft) {
  setField(aircraft::sdk::MinimumsValue1, 650);
  state.AudioDevice = 3;
  modules::audioGaugeUpdate<modules::ButtonEdition>(state);
  EXPECT_EQ(state.MinimumsAltitude, 650);
  EXPECT_EQ(state.HeadsetDevice, 3);
  // With a nonzero kind the update leaves the minimums alone, so 650 stays although the aircraft
  // now gives 200.
  state.ApproachKind = 1;
  setField(aircraft::sdk::MinimumsValue1, 200);
  modules::audioGaugeUpdate<modules::ButtonEdition>(state);
  EXPECT_EQ(state.MinimumsAltitude, 650);
}

TEST_F(FrameDriver, VoicePrefixFollowsTheAccentFromTheNextFrame) {
  state.Accent = 100;
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_STREQ(state.VoicePrefix.load(), "");
  state.Accent = 0;
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_STREQ(state.VoicePrefix.load(), "us");
  state.Accent = 2;
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_STREQ(state.VoicePrefix.load(), "eu");
  state.Accent = 3;  // the German crew only flies the voice edition
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_STREQ(state.VoicePrefix.load(), "eu");
  // The accent is still 3; only the rules composed into the state change, and the next frame gives
  // "de" instead of "eu".
  voice::composeVoiceCrew(state);
  modules::perFrameDriver<modules::ButtonEdition>(state);
  EXPECT_STREQ(state.VoicePrefix.load(), "de");
}

}  // namespace
