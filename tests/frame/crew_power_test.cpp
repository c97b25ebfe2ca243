/*
 * Drives the crew power switch, key events and window toggles on a harness state, then checks the
 * state's flags, the number of workers started and the key events and cues the host recorded. Time
 * moves only when a test advances the clock, so the tests can look at the state between a press
 * and the first run of a worker. A press both flips the crew flag and starts workers, while a
 * later press leaves those workers alone.
 */
#include <gtest/gtest.h>

#include "frame/module_frame.h"
#include "tests/support/crew_harness.h"
#include "tests/support/manual_clock.h"

namespace {

using testing_support::KeyEvent;
using testing_support::ManualClock;

class CrewPower : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  void SetUp() override { state.CrewClock = &clock; }
  // Started workers loop until told to stop, so they are ended here while the state and clock
  // still exist.
  void TearDown() override { core::stopAndAwaitWorkers(state); }

  ManualClock clock;
};

TEST_F(CrewPower, FirstPressStartsEachWorkerOnceAndTheSecondNone) {
  frame::pressCrewPower(state, gauge::kLeftSingle);
  EXPECT_EQ(state.CrewPower, 1);
  EXPECT_EQ(state.PowerPressed, 1);
  EXPECT_EQ(clock.startedWorkers(), 4);
  EXPECT_EQ(state.FadeIn, 1);

  frame::pressCrewPower(state, gauge::kLeftSingle);  // before any worker thread has run
  EXPECT_EQ(state.CrewPower, 0);
  EXPECT_EQ(clock.startedWorkers(), 4);
  EXPECT_EQ(state.FadeOut, 1);

  clock.advance(5000);
  // Each flag counts 1 while its worker lives, so a sum of 4 means that none has ended.
  EXPECT_EQ(state.FoFlowWorkerRunning + state.DeiceWorkerRunning + state.EngineStartWorkerRunning +
                state.TrackerWorkerRunning,
            4);  // the workers keep looping while the crew is off
  EXPECT_EQ(clock.startedWorkers(), 4);
  EXPECT_EQ(host.cueNames(), (std::vector<std::string>{"button", "button"}));
}

TEST_F(CrewPower, OnlyALeftClickActs) {
  for (uint32_t flags : {gauge::kRightSingle, gauge::kMiddleSingle, gauge::kLeftRelease, gauge::kWheelUp})
    frame::pressCrewPower(state, flags);
  EXPECT_EQ(state.CrewPower, 0);
  EXPECT_EQ(state.PowerPressed, 0);
  EXPECT_EQ(clock.startedWorkers(), 0);
  EXPECT_TRUE(host.audio.empty());
}

TEST_F(CrewPower, KeyEventsActOnlyWhileTheCrewIsOn) {
  frame::onKeyEvent(state, 66287, 0);
  frame::onKeyEvent(state, 66317, 0);
  EXPECT_EQ(state.CommandStepRequest, 0);
  EXPECT_EQ(state.ChecklistStepRequest, 0);

  state.CrewPower = 1;
  frame::onKeyEvent(state, 66287, 0);
  EXPECT_EQ(state.CommandStepRequest, 1);
  EXPECT_EQ(state.ChecklistStepRequest, 0);
  frame::onKeyEvent(state, 66317, 0);
  EXPECT_EQ(state.ChecklistStepRequest, 1);
  frame::onKeyEvent(state, 65000, 0);
  EXPECT_TRUE(host.keyEvents.empty());
}

TEST_F(CrewPower, MainPanelKeyTogglesWhetherOrNotTheCrewIsOn) {
  // Window 1000 starts visible, so the first key event closes it (66508) and the second opens it
  // again (66507).
  host.visibleWindows = {1000};
  frame::onKeyEvent(state, 66297, 0);
  state.CrewPower = 1;
  frame::onKeyEvent(state, 66297, 0);
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1000}, {66507, 1000}}));
}

TEST_F(CrewPower, ToggleFollowsTheWindowAndItsFlag) {
  frame::toggleWindow(state, 1003, &state.PaPanelOpen);
  EXPECT_EQ(state.PaPanelOpen, 1);
  frame::toggleWindow(state, 1003, &state.PaPanelOpen);
  EXPECT_EQ(state.PaPanelOpen, 0);
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66507, 1003}, {66508, 1003}}));
}

}  // namespace
