// Buttons and keys by name in scenarios: every named button lands on its own
// mouse area of the built button edition, names resolve to the pixels and
// events the host delivers, and a wrong name stops the scenario at its line
// with the names it was probably meant to be.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "crewsim/panels.h"
#include "crewsim/scenario.h"
#include "crewsim/scenario_names.h"

namespace {

using crewsim::Action;

// The gauge table ends at the first null entry, so nothing after it is looked at. A header without
// a name is passed over, because comparing a string with a null pointer is undefined.
const gauge::GaugeHeader* gaugeNamed(const gauge::Linkage& linkage, const std::string& name) {
  for (const gauge::GaugeHeader* header : linkage.gauges) {
    if (!header) break;
    if (header->gauge_name && name == header->gauge_name) return header;
  }
  return nullptr;
}

TEST(NamedButtons, EachLandsOnItsOwnMouseAreaOfTheButtonEdition) {
  // RTLD_NOW resolves the module's functions at once, so a missing one fails here with dlerror's
  // text and not in the middle of the test.
  void* module = dlopen(ORVANTA_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto* linkage = static_cast<const gauge::Linkage*>(dlsym(module, "Linkage"));
  ASSERT_NE(linkage, nullptr);

  std::set<std::string> seen;
  for (const crewsim::NamedButton& button : crewsim::namedButtons()) {
    SCOPED_TRACE(button.name);
    // A repeated name does not stop the test; insert reports it through `second` and the button's
    // area is still checked.
    EXPECT_TRUE(seen.insert(button.name).second) << "named twice";
    const gauge::GaugeHeader* header = gaugeNamed(*linkage, crewsim::gaugeOfButton(button.name));
    ASSERT_NE(header, nullptr) << "no gauge " << crewsim::gaugeOfButton(button.name);
    // The click goes to the middle of the named area, rounded down: x 100 and width 25 give 112.
    int32_t x = button.area.x + button.area.w / 2;
    int32_t y = button.area.y + button.area.h / 2;
    const gauge::MouseRect* area = crewsim::mouseAreaAt(*header, x, y, gauge::kLeftSingle);
    ASSERT_NE(area, nullptr) << "no mouse area with a handler at " << x << "," << y;
    // The centre may also lie in another mouse area that takes the click first. Comparing the
    // whole box, not just finding some area, shows that.
    EXPECT_EQ(std::tie(area->box.x, area->box.y, area->box.w, area->box.h),
              std::tie(button.area.x, button.area.y, button.area.w, button.area.h))
        << "the click lands on another area";
  }
  // The headers and areas point into the module, so it is closed after their last use.
  dlclose(module);
}

std::optional<crewsim::Scenario> parse(const std::string& line, crewsim::ScenarioError& error) {
  return crewsim::parseScenario("names.scn", "module orvanta\nat 1 " + line + "\nrun 2\n", error);
}

TEST(ScenarioNames, ResolveToGaugePixelsAndKeyEvents) {
  // Fields that an action does not use are expected to be zero or empty. For a held key `param` is
  // 1 for down and 0 for up; for OpenWindow 1002 `id` is the key event 66507 and `param` the
  // window.
  struct Case {
    const char* line;
    Action::Kind kind;
    const char* gauge;
    int32_t x, y;
    uint32_t flags, id, param;
  } cases[] = {
      {"click MainPanel.CrewPower", Action::Kind::Click, "Pelkin_MainPanel", 1120, 32, gauge::kLeftSingle, 0, 0},
      {"click MainPanel.Setup right", Action::Kind::Click, "Pelkin_MainPanel", 927, 31, gauge::kRightSingle, 0, 0},
      {"click BriefPanel.TakeoffFlapsRight", Action::Kind::Click, "Pelkin_BriefPanel", 310, 148, gauge::kLeftSingle, 0,
       0},
      {"click Icon.Button middle", Action::Kind::Click, "Pelkin_Icon", 45, 31, gauge::kMiddleSingle, 0, 0},
      {"click Pelkin_Preflight 459 23", Action::Kind::Click, "Pelkin_Preflight", 459, 23, gauge::kLeftSingle, 0, 0},
      {"key ChecklistStep", Action::Kind::Key, "", 0, 0, 0, 66317, 0},
      {"key CommandStep", Action::Kind::Key, "", 0, 0, 0, 66287, 0},
      {"key MainPanelToggle", Action::Kind::Key, "", 0, 0, 0, 66297, 0},
      {"key OpenWindow 1002", Action::Kind::Key, "", 0, 0, 0, 66507, 1002},
      {"key CloseWindow 1005", Action::Kind::Key, "", 0, 0, 0, 66508, 1005},
      {"key 66317", Action::Kind::Key, "", 0, 0, 0, 66317, 0},
      {"key Talk", Action::Kind::Key, "", 0, 0, 0, 66318, 0},
      {"ctrl down", Action::Kind::HoldKey, "", 0, 0, 0, 0x11, 1},
      {"ptt down", Action::Kind::HoldKey, "", 0, 0, 0, 0xA1, 1},
      {"ptt up", Action::Kind::HoldKey, "", 0, 0, 0, 0xA1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    crewsim::ScenarioError error;
    std::optional<crewsim::Scenario> scenario = parse(c.line, error);
    // Dereferencing an empty optional below would be undefined, so a failed parse ends the test
    // with its message.
    ASSERT_TRUE(scenario) << error.line << ": " << error.message;
    ASSERT_EQ(scenario->actions.size(), 1u);
    const Action& action = scenario->actions[0];
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.gauge, c.gauge);
    EXPECT_EQ(action.x, c.x);
    EXPECT_EQ(action.y, c.y);
    EXPECT_EQ(action.mouseFlags, c.flags);
    EXPECT_EQ(action.id, c.id);
    EXPECT_EQ(action.param, c.param);
  }
}

TEST(ScenarioNames, AWrongNameStopsTheScenarioAtItsLineOfferingNearNames) {
  // The offers depend on how far the name is off: a slip or a missing panel prefix gives near
  // names, an unknown button of a known panel gives that panel's buttons, and an unknown panel
  // gives the list of gauges.
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"click MainPanel.CrewPowr", "unknown button \"MainPanel.CrewPowr\"; near names: MainPanel.CrewPower"},
      {"click CrewPower", "near names: MainPanel.CrewPower"},
      {"click Pelkin_MainPanel.Headset", "near names: MainPanel.Headset"},
      {"click Pushback.Foo", "buttons of Pushback: Pushback.ChoiceUp Pushback.ChoiceDown"},
      {"click Nowhere.Foo", "gauges with named buttons: Icon MainPanel Preflight"},
      {"click MainPanel.CrewPower doubleclick", "unknown mouse event \"doubleclick\""},
      {"key ChecklistStpe", "unknown key \"ChecklistStpe\"; near names: ChecklistStep"},
      {"key Gear", "key names: MainPanelToggle ChecklistStep CommandStep Talk OpenWindow CloseWindow"},
      {"key OpenWindow", "usage: key OpenWindow WINDOW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    crewsim::ScenarioError error;
    EXPECT_FALSE(parse(c.line, error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

}  // namespace
