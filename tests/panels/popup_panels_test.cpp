/*
 * Clicks areas of the smaller panels and checks the window flags, sounds and key events that
 * follow. The fixture finds an area by the top left corner of its rectangle and calls its handler
 * directly with the mouse flags. Key events and cues pile up in the host during a test, so whole
 * lists are compared, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/panel_areas.h"
#include "tests/panels/panel_fixture.h"

namespace {

using gauge::kLeftRelease;
using gauge::kLeftSingle;
using gauge::kMiddleSingle;
using gauge::kRightSingle;
using gauge::kWheelDown;
using gauge::kWheelUp;
using panels_test::PanelTest;
using testing_support::KeyEvent;

using PopupPanels = PanelTest;

TEST_F(PopupPanels, FlightDataButtonsClickForEveryEventTheyRegister) {
  struct ClickCase {
    int x, y;
    uint32_t flags;
    int clicks;
  };
  // The same corner can answer several events: (420, 6) clicks for wheel up but not for wheel
  // down, and (420, 28) the other way round.
  const ClickCase cases[] = {
      {307, 6, kLeftSingle, 1},  {307, 6, kLeftRelease, 0}, {420, 6, kLeftSingle, 1}, {420, 6, kLeftRelease, 1},
      {420, 6, kRightSingle, 1}, {420, 6, kWheelUp, 1},     {420, 6, kWheelDown, 0},  {420, 28, kWheelDown, 1},
      {420, 28, kWheelUp, 0},    {566, 28, kLeftSingle, 1},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " flags " << c.flags);
    // The count runs on through all rows, so only the difference belongs to this one.
    int before = buttonClicks();
    click(panels::kFlightDataAreas, c.x, c.y, c.flags);
    EXPECT_EQ(buttonClicks() - before, c.clicks);
  }
}

TEST_F(PopupPanels, AudioSetupCloseButtonClosesItsWindow) {
  state.AudioSetupOpen = 1;
  click(panels::kAudioSetupAreas, 814, 19);
  click(panels::kAudioSetupAreas, 735, 15);
  EXPECT_EQ(state.AudioSetupOpen, 0);
  // Both clicks sound, but together they send a single key event.
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1001}}));
  EXPECT_EQ(buttonClicks(), 2);
}

TEST_F(PopupPanels, PaButtonAnnouncesInTheAccentAndClosesThePanel) {
  state.VoicePrefix = "uk";
  state.PaPanelOpen = 1;
  click(panels::kPaPanelAreas, 17, 83);
  click(panels::kPaPanelAreas, 217, 348);
  click(panels::kPaPanelAreas, 253, 440);
  // Three clicks give three key events but two announcements, and no "button" cue among them.
  EXPECT_EQ(host.cueNames(), (std::vector<std::string>{"uk_pa1", "uk_capt_cabin_crew_doors_may_be_opened"}));
  EXPECT_EQ(state.PaPanelOpen, 0);
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1003}, {66508, 1003}, {66508, 1003}}));
}

TEST_F(PopupPanels, FaRequestQueuesTheRequestAndTheAnswer) {
  state.FaDialogOpen = 1;
  click(panels::kFaDialogAreas, 80, 33);
  EXPECT_EQ(host.cueNames(), (std::vector<std::string>{"us_fa2", "us_bring"}));
  EXPECT_EQ(state.FaDialogOpen, 0);
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1004}}));
}

TEST_F(PopupPanels, IconOpensAndClosesTheCrewWindowsWithoutClick) {
  click(panels::kIconAreas, 0, 0, kRightSingle);  // the audio setup is closed: the event goes out anyway
  click(panels::kIconAreas, 0, 0, kMiddleSingle);
  EXPECT_EQ(state.AuxWindowOpen, 1);
  click(panels::kIconAreas, 0, 0, kMiddleSingle);
  EXPECT_EQ(state.AuxWindowOpen, 0);
  click(panels::kIconAreas, 0, 0, kLeftSingle);
  click(panels::kIconAreas, 0, 0, kLeftRelease);
  // Five mouse events give four key events, because the left press and its release add only one
  // between them.
  EXPECT_EQ(host.keyEvents, (std::vector<KeyEvent>{{66508, 1001}, {66507, 1002}, {66508, 1002}, {66507, 1000}}));
  EXPECT_TRUE(host.cueNames().empty());
}

}  // namespace
