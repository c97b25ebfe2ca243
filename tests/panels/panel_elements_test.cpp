/*
 * Checks which image or needle a panel table picks for a given crew state. Each test walks a list
 * of cases, finds the table entry by name, prepares a new CrewState and calls the entry's own
 * functions on it. No panel is drawn and no host is involved: the state is the only input. An
 * expected image of -1 means that none of the icon's images is shown.
 */
#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "frame/crew_state.h"
#include "panels/panel_elements.h"

namespace {

using panels::IconDef;
using panels::NeedleDef;

// Returns a pointer into the caller's table, to the first entry of that name, or null when there
// is none. Callers assert on it before use, so a renamed icon fails with its name instead of a
// crash.
const IconDef* findIcon(std::span<const IconDef> icons, std::string_view name) {
  for (const IconDef& icon : icons)
    if (name == icon.name) return &icon;
  return nullptr;
}

using Arrange = void (*)(CrewState& state);

TEST(PanelElements, IconsShowTheImageTheirStateAsksFor) {
  struct IconCase {
    std::span<const IconDef> icons;
    const char* name;
    Arrange arrange;
    int image;
  };
  // Each row sets only the fields that matter and leaves the rest at the CrewState defaults. The
  // second "pin lamp" row shows that the overlay alone does not light that lamp.
  const IconCase cases[] = {
      {panels::kMainPanelIcons, "power lamp", [](CrewState&) {}, 0},
      {panels::kMainPanelIcons, "power lamp", [](CrewState& s) { s.CrewPower = 1; }, 1},
      {panels::kMainPanelIcons, "headset lamp", [](CrewState& s) { s.HeadsetMode = 1; }, 1},
      {panels::kMainPanelIcons, "cabin call lamp", [](CrewState& s) { s.CabinCallPending = 1; }, 1},
      {panels::kMainPanelIcons, "pin lamp", [](CrewState& s) { s.KeepPanelsOpen = 1; }, 1},
      {panels::kMainPanelIcons, "pin lamp", [](CrewState& s) { s.PanelOverlayOn = 1; }, 0},
      {panels::kMainPanelIcons, "overlay lamp", [](CrewState& s) { s.PanelOverlayOn = 1; }, 1},
      {panels::kMainPanelIcons, "overlay", [](CrewState&) {}, -1},
      {panels::kMainPanelIcons, "overlay", [](CrewState& s) { s.PanelOverlayOn = 1; }, 0},
      {panels::kAudioSetupIcons, "overlay", [](CrewState& s) { s.PanelOverlayOn = 1; }, 0},
      {panels::kPushbackIcons, "overlay", [](CrewState& s) { s.PanelOverlayOn = 1; }, 0},
      {panels::kPaPanelIcons, "overlay", [](CrewState& s) { s.PanelOverlayOn = 1; }, 0},
      {panels::kPreflightIcons, "overlay", [](CrewState& s) { s.PanelOverlayOn = 1; }, 0},
      // These two also need token 364.
      {panels::kFlightDataIcons, "overlay", [](CrewState& s) { s.PanelOverlayOn = 1; }, -1},
      {panels::kFlightDataIcons, "overlay",
       [](CrewState& s) {
         // Both fields are needed: the rows around this one set one of them each and expect -1.
         s.PanelOverlayOn = 1;
         s.Token364 = 1;
       },
       0},
      {panels::kFlightDataIcons, "overlay", [](CrewState& s) { s.Token364 = 1; }, -1},
      {panels::kFaDialogIcons, "overlay", [](CrewState& s) { s.PanelOverlayOn = 1; }, -1},
      {panels::kFaDialogIcons, "overlay",
       [](CrewState& s) {
         s.PanelOverlayOn = 1;
         s.Token364 = 1;
       },
       0},
      {panels::kPreflightIcons, "start light", [](CrewState&) {}, -1},
      {panels::kPreflightIcons, "start light", [](CrewState& s) { s.CountdownActive = 1; }, 0},
      // A stand option's "off" and "on" images; 100 from a missing file shows neither.
      {panels::kPreflightIcons, "AES lamps", [](CrewState&) {}, -1},
      {panels::kPreflightIcons, "AES lamps", [](CrewState& s) { s.AesOption = 0; }, 0},
      {panels::kPreflightIcons, "AES lamps", [](CrewState& s) { s.AesOption = 1; }, 1},
      {panels::kPreflightIcons, "doors lamps", [](CrewState& s) { s.DoorsOption = 1; }, 1},
      {panels::kPreflightIcons, "gate departure lamps", [](CrewState& s) { s.GateDep = 0; }, 0},
      {panels::kPreflightIcons, "gate arrival lamps", [](CrewState& s) { s.GateArr = 2; }, -1},
  };
  for (const IconCase& c : cases) {
    const IconDef* icon = findIcon(c.icons, c.name);
    ASSERT_NE(icon, nullptr) << c.name;
    // A new state for each row, so nothing an earlier row arranged carries over.
    CrewState state;
    c.arrange(state);
    int image = icon->image(state);
    EXPECT_EQ(image, c.image) << c.name << " at (" << icon->at.x << ", " << icon->at.y << ")";
    // Images count from 0, so an icon with 2 images may answer 1 at most.
    EXPECT_LT(image, icon->images) << c.name;
  }
}

TEST(PanelElements, EachKnobShowsItsVolumeWithTheImageOfTheOverlayState) {
  struct KnobCase {
    const char* name;
    int overlay;
    bool shown;
    double value;
  };
  // A knob has two needles with the same value, and the overlay state decides which one is shown.
  // The value is compared for hidden needles too.
  const KnobCase cases[] = {
      {"crew volume knob", 0, true, 7.25},  {"crew volume knob (overlay)", 0, false, 7.25},
      {"crew volume knob", 1, false, 7.25}, {"crew volume knob (overlay)", 1, true, 7.25},
      {"cabin volume knob", 0, true, 2.0},  {"cabin volume knob (overlay)", 1, true, 2.0},
  };
  for (const KnobCase& c : cases) {
    const NeedleDef* needle = nullptr;
    for (const NeedleDef& each : panels::kMainPanelNeedles)
      if (std::string_view(each.name) == c.name) needle = &each;
    ASSERT_NE(needle, nullptr) << c.name;
    CrewState state;
    // 7.25 is exact in a float, so the comparison as double holds. The cabin volume is left alone:
    // its rows expect the default of 2.0.
    state.CrewVolume = 7.25f;
    state.PanelOverlayOn = c.overlay;
    EXPECT_EQ(needle->shown(state), c.shown) << c.name << " overlay " << c.overlay;
    EXPECT_DOUBLE_EQ(needle->value(state), c.value) << c.name;
  }
}

}  // namespace
