/*
 * Drives the main panel through its mouse areas and checks the crew state, key events and button
 * sounds that follow, along with the three texts the panel shows: checklist line, command step and
 * departure countdown. The texts are computed from the state on demand, so most tests need no
 * drawing library; only the one that reads the reported fields acquires it. Many limits are
 * checked on the value before a click, so the tables include starting values outside the normal
 * range to pin down what happens there.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <utility>

#include "frame/module_frame.h"
#include "modules/common/module_lifecycle.h"
#include "panels/drawing_library.h"
#include "panels/main_panel.h"
#include "panels/panel_areas.h"
#include "tests/panels/panel_fixture.h"

namespace {

using gauge::kLeftSingle;
using gauge::kRightSingle;
using panels::kMainPanelAreas;
using panels_test::PanelTest;
using testing_support::KeyEvent;

class MainPanel : public PanelTest {
 protected:
  // The text is copied into a string because the field list it is read from is a temporary that
  // ends with the statement.
  std::string lineField() { return std::string(panels::mainPanelFields(state).fields[0].view()); }
  std::string stepField() { return std::string(panels::mainPanelFields(state).fields[1].view()); }
  std::string countdownField() { return std::string(panels::mainPanelFields(state).fields[2].view()); }
  // One update of the main panel as far as its texts go.
  void frame() {
    // The fade moves the brightness first and the brushes are rebuilt last, so a field's colour
    // belongs to this frame. The half-way check depends on it: one frame behind, the white would
    // be darker than 0x7F.
    frame::advanceFade(state);
    panels::updateInitializing(state);
    panels::rebuildBrushesIfStale(state);
  }
};

TEST_F(MainPanel, PowerOnFadeShowsInitializingThenTheCurrentLineAndStep) {
  state.ChecklistLine = 0;
  state.CommandStep = 0;
  frame();
  EXPECT_EQ(lineField(), "");  // crew off: no line text
  EXPECT_EQ(stepField(), "VERSION 2.6");
  EXPECT_EQ(panels::mainPanelFields(state).fields[1].argb, 0u);  // invisible at brightness 0

  // What the power button does when the crew comes on.
  state.CrewPower = 1;
  state.FadeIn = 1;
  state.Brightness = 0.0f;
  // The fade adds about 0.01 a frame, so 50 frames reach 0.5, and half of 255 with the fraction
  // cut off is 0x7F.
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_EQ(lineField(), "INITIALIZING...");
  EXPECT_EQ(stepField(), "VERSION 2.6");
  EXPECT_EQ(panels::mainPanelFields(state).fields[0].argb, 0x7F7F7F7Fu);  // white, half-way

  for (int i = 50; i < 101; ++i) frame();
  EXPECT_EQ(lineField(), "INITIALIZING...");
  EXPECT_EQ(panels::mainPanelFields(state).fields[0].argb, 0xFFFFFFFFu);

  // Full brightness does not end the initializing text: it is still shown after 101 frames, and
  // the fade runs on past 1. By frame 141 the fade has switched itself off and the real line and
  // step appear.
  for (int i = 101; i < 141; ++i) frame();
  EXPECT_EQ(state.FadeIn, 0);
  EXPECT_EQ(lineField(), "PREFLIGHT CHECKLIST");
  EXPECT_EQ(stepField(), "------");
  EXPECT_EQ(panels::mainPanelFields(state).fields[0].argb, 0xFFFFFF00u);  // yellow

  // Crew off again: invisible at once, initializing again.
  state.CrewPower = 0;
  // Unlike the fade in, going dark takes a single frame: the very next one has brushes of 0 and
  // the version text is back.
  state.FadeOut = 1;
  frame();
  EXPECT_EQ(lineField(), "");
  EXPECT_EQ(stepField(), "VERSION 2.6");
  EXPECT_EQ(panels::mainPanelFields(state).fields[1].argb, 0u);
}

TEST_F(MainPanel, DrawReportsTheThreeFields) {
  // Set before the library is acquired, because that is when the brushes are made; the colours
  // expected below are those of full brightness.
  state.Brightness = 1.0f;
  panels::acquireDrawing(state);
  state.CrewPower = 1;
  state.Initializing = 0;
  state.ChecklistLine = 9;
  state.BeforeStartFlowRequest = 1;
  state.CommandStep = 9;
  state.CountdownActive = 1;
  state.DepartureCountdown = 12;
  panels_test::TestSurface surface(panels::kMainPanelName, 593, 25);
  panels::drawMainPanel(state, surface.gauge());
  // Released before the first assertion, because a failed ASSERT leaves the test at once and would
  // skip it.
  panels::releaseDrawing(state);

  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported[0].text, ">--FO BEFORE START FLOW--<");
  EXPECT_EQ(reported[0].argb, 0xFFFFA500u);
  EXPECT_EQ((std::array{reported[0].x, reported[0].y, reported[0].w, reported[0].h}), (std::array{10, 0, 300, 25}));
  EXPECT_EQ(reported[1].text, "ABORT!");
  EXPECT_EQ(reported[1].argb, 0xFFFF0000u);
  EXPECT_EQ(reported[2].text, "T+12");
  EXPECT_EQ(reported[2].argb, 0xFFFFFF00u);
  EXPECT_EQ(reported[2].x, 555);
}

TEST_F(MainPanel, CountdownShowsOnlyWhileRunningAndAboveZero) {
  EXPECT_EQ(countdownField(), " ");
  // The state starts with 30 seconds on the countdown. While it is stopped or at 0 the field holds
  // a single space, not an empty text.
  state.CountdownActive = 1;
  EXPECT_EQ(countdownField(), "T+30");
  state.DepartureCountdown = 0;
  EXPECT_EQ(countdownField(), " ");
}

struct MoveCase {
  int from;
  int to;
  bool requestCleared;
  bool cabinCallCleared;
};

TEST_F(MainPanel, LineButtonsWrapAndStop) {
  // Going up wraps from 71 to 0, and from 72 onwards the button does nothing. Going down takes one
  // off any line above 0, even 777. The step request is cleared whenever the line moves, and the
  // pending cabin call only when the move lands on 71, from either side.
  const MoveCase up[] = {{0, 1, true, false},    {69, 70, true, false},  {70, 71, true, true},    {71, 0, true, false},
                         {72, 72, false, false}, {76, 76, false, false}, {777, 777, false, false}};
  const MoveCase down[] = {
      {0, 0, false, false}, {1, 0, true, false}, {72, 71, true, true}, {73, 72, true, false}, {777, 776, true, false}};
  for (auto [cases, y] : {std::pair{std::span<const MoveCase>(up), 28}, std::pair{std::span<const MoveCase>(down), 7}})
    for (const MoveCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "y " << y << " from " << c.from);
      requestLine(c.from);
      // Set again for each case, since a move onto 71 clears it and the next case would then start
      // without a pending call.
      state.CabinCallPending = 1;
      click(kMainPanelAreas, 409, y);
      EXPECT_EQ(state.ChecklistLine, c.to);
      EXPECT_EQ(state.ChecklistStepRequest, c.requestCleared ? 0 : 1);
      EXPECT_EQ(state.CabinCallPending, c.cabinCallCleared ? 0 : 1);
    }
}

TEST_F(MainPanel, StepButtonsStopAtZeroAndEighteen) {
  // Up stops at 18 and leaves a higher step such as 22 where it is, while down still brings 22 to
  // 21. A click that moves nothing also leaves the step request standing.
  const MoveCase up[] = {{0, 1, true, false}, {17, 18, true, false}, {18, 18, false, false}, {22, 22, false, false}};
  const MoveCase down[] = {{0, 0, false, false}, {1, 0, true, false}, {22, 21, true, false}};
  for (auto [cases, y] : {std::pair{std::span<const MoveCase>(up), 28}, std::pair{std::span<const MoveCase>(down), 7}})
    for (const MoveCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "y " << y << " from " << c.from);
      requestStep(c.from);
      click(kMainPanelAreas, 685, y);
      EXPECT_EQ(state.CommandStep, c.to);
      EXPECT_EQ(state.CommandStepRequest, c.requestCleared ? 0 : 1);
    }
}

TEST_F(MainPanel, NextChecklistFollowsItsOwnCountAndWrapsOnTheFifteenthPress) {
  const int expected[] = {8, 9, 20, 22, 34, 38, 46, 47, 48, 49, 54, 62, 63, 71, 0, 8};
  for (int press = 0; press < 16; ++press) {
    state.ChecklistLine = 30;  // moved elsewhere in between: the count decides
    state.CabinCallPending = 1;
    click(kMainPanelAreas, 44, 17);
    EXPECT_EQ(state.ChecklistLine, expected[press]) << "press " << press + 1;
    EXPECT_EQ(state.CabinCallPending, 0);
  }
  EXPECT_EQ(state.NextChecklistCount, 1);
  EXPECT_EQ(buttonClicks(), 16);
}

struct VolumeCase {
  float from;
  uint32_t flags;
  float to;
};

TEST_F(MainPanel, CrewVolumeKnobStopsOnlyAtExactlyZeroAndTen) {
  // A right click adds 0.25 and a left click takes it off. A step is refused only from exactly 0
  // downwards or exactly 10 upwards, so 0.1 goes to -0.15, 9.9 to 10.15, and 100 moves both ways.
  const VolumeCase cases[] = {{0.0f, kLeftSingle, 0.0f},       {0.0f, kRightSingle, 0.25f},
                              {10.0f, kRightSingle, 10.0f},    {10.0f, kLeftSingle, 9.75f},
                              {100.0f, kRightSingle, 100.25f}, {100.0f, kLeftSingle, 99.75f},
                              {0.1f, kLeftSingle, -0.15f},     {9.9f, kRightSingle, 10.15f}};
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " flags " << c.flags);
    state.CrewVolume = c.from;
    click(kMainPanelAreas, 1004, 23, c.flags);
    EXPECT_FLOAT_EQ(state.CrewVolume, c.to);
  }
  // The volume knobs make no button sound, whether or not they move.
  EXPECT_EQ(buttonClicks(), 0);
}

TEST_F(MainPanel, CabinVolumeKnobStaysWithinZeroAndEleven) {
  // The limits are compared with the value before the step: 10.9 is still under 11 and goes to
  // 11.15, while 11 stays. Below zero a left click does nothing, so -0.1 keeps its value.
  const VolumeCase cases[] = {{0.0f, kLeftSingle, 0.0f},    {0.25f, kLeftSingle, 0.0f},    {-0.1f, kLeftSingle, -0.1f},
                              {11.0f, kRightSingle, 11.0f}, {10.9f, kRightSingle, 11.15f}, {2.0f, kRightSingle, 2.25f}};
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " flags " << c.flags);
    state.CabinVolume = c.from;
    click(kMainPanelAreas, 1046, 23, c.flags);
    EXPECT_FLOAT_EQ(state.CabinVolume, c.to);
  }
  EXPECT_EQ(buttonClicks(), 0);
}

struct CabinCallCase {
  int line;
  int pendingBefore;
  int pending;
  int slidesRequest;
};

TEST_F(MainPanel, CabinCallBeforeLandingCallsTheCabinAndAfterItAsksForTheSlides) {
  const CabinCallCase cases[] = {{0, 0, 0, 0},  {1, 0, 1, 0},  {60, 0, 1, 0},
                                 {60, 1, 0, 0}, {61, 0, 0, 1}, {61, 1, 0, 1}};
  for (const CabinCallCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " pending " << c.pendingBefore);
    state.ChecklistLine = c.line;
    state.CabinCallPending = c.pendingBefore;
    state.SlidesDisarmedReportRequest = 0;
    click(kMainPanelAreas, 834, 20);
    EXPECT_EQ(state.CabinCallPending, c.pending);
    EXPECT_EQ(state.FaDialogOpen, c.pending);
    EXPECT_EQ(state.SlidesDisarmedReportRequest, c.slidesRequest);
  }
}

TEST_F(MainPanel, WindowButtonsToggleTheirWindowsAndFlags) {
  click(kMainPanelAreas, 808, 20);
  click(kMainPanelAreas, 861, 20);
  click(kMainPanelAreas, 916, 20);
  EXPECT_EQ(state.BriefPanelOpen, 1);
  EXPECT_EQ(state.PaPanelOpen, 1);
  EXPECT_EQ(state.AudioSetupOpen, 1);
  click(kMainPanelAreas, 808, 20);
  EXPECT_EQ(state.BriefPanelOpen, 0);
  click(kMainPanelAreas, 1159, 14);
  // Opening a window sends 66507 and closing it sends 66508, both with the window's own number:
  // the brief panel uses 1005 each time. The last click, at 1159, sends only a closing event, with
  // 1000.
  EXPECT_EQ(host.keyEvents,
            (std::vector<KeyEvent>{{66507, 1005}, {66507, 1003}, {66507, 1001}, {66508, 1005}, {66508, 1000}}));
  EXPECT_EQ(buttonClicks(), 5);
}

TEST_F(MainPanel, RightClickOnSetupOnlyResetsTheAudio) {
  state.HeadsetMode = 1;
  click(kMainPanelAreas, 916, 20, kRightSingle);
  EXPECT_EQ(state.HeadsetMode, 0);
  EXPECT_TRUE(host.keyEvents.empty());
  EXPECT_EQ(state.AudioSetupOpen, 0);
  EXPECT_EQ(buttonClicks(), 0);
  // The host records all kinds of audio calls, so only those that create a stream are counted.
  int streamsCreated = 0;
  for (const auto& call : host.audio) streamsCreated += call.op == "create_stream";
  EXPECT_EQ(streamsCreated, 3);  // fresh streams, as at module start
}

struct ClickCase {
  int x, y;
  uint32_t flags;
  int clicks;
};

TEST_F(MainPanel, ButtonsClickOnlyForTheEventsTheyTake) {
  // All cases run on one state, and the flags checked after the loop are what the whole list
  // leaves behind. The countdown button at 640 is silent here because no countdown is running.
  const ClickCase cases[] = {
      {44, 17, kLeftSingle, 1},  {44, 17, kRightSingle, 0},   {44, 17, gauge::kLeftRelease, 0},
      {746, 20, kLeftSingle, 1}, {968, 20, kLeftSingle, 1},   {940, 20, kLeftSingle, 0},
      {640, 15, kLeftSingle, 0}, {1004, 23, kRightSingle, 0}, {916, 20, kLeftSingle, 1},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " flags " << c.flags);
    int before = buttonClicks();
    click(kMainPanelAreas, c.x, c.y, c.flags);
    EXPECT_EQ(buttonClicks() - before, c.clicks);
  }
  EXPECT_EQ(state.HeadsetMode, 1);
  EXPECT_EQ(state.PanelOverlayOn, 1);
  EXPECT_EQ(state.KeepPanelsOpen, 1);
  EXPECT_EQ(state.ChecklistLine, 8);  // the right click and release did not count
}

TEST_F(MainPanel, CountdownButtonAdjustsOnlyWhileTheCountdownRuns) {
  state.SimTimeSeconds = 500;
  click(kMainPanelAreas, 640, 15);
  EXPECT_EQ(state.DepartureCountdown, 30);
  state.CountdownActive = 1;
  click(kMainPanelAreas, 640, 15);
  // With the countdown running, a click takes one second off, 30 to 29, and moves the reference to
  // the current simulator time, 500.
  EXPECT_EQ(state.DepartureCountdown, 29);
  EXPECT_EQ(state.CountdownReference, 500);
}

}  // namespace
