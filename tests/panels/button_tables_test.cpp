// The button tables every view of a button comes from: each area labelled,
// each distinct press clickable by a name of its gauge, no two areas of a
// gauge overlapping (the host would hand the click to the first), and the
// mouse areas the modules hand the host are the rows, in order, each bound to
// its own press's handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "panels/button_tables.h"
#include "panels/panel_areas.h"
#include "voice/voice_strip_buttons.h"

namespace {

using panels::CrewButton;

// Boxes that only touch do not overlap: with x 0 and width 10 beside x 10, the test 10 < 10 fails.
// Both axes have to overlap for a point to lie in both boxes.
bool overlap(const gauge::PixBox& a, const gauge::PixBox& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Makes boxes comparable with == through a tuple of references, so the box has to outlive the
// result.
auto boxOf(const gauge::PixBox& box) { return std::tie(box.x, box.y, box.w, box.h); }

// What every gauge's rows owe, whatever their handler column holds.
template <typename Handler>
void expectLabelledAndApart(std::span<const panels::ButtonRow<Handler>> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("area " + std::to_string(i + 1));
    const panels::ButtonLabel& label = rows[i].label;
    // The pointer is checked before its first character, so a null label fails the test instead of
    // crashing it.
    EXPECT_TRUE(label.text && *label.text) << "no label";
    EXPECT_TRUE(label.does && *label.does) << "no sentence for the docs";
    EXPECT_GT(rows[i].area.w, 0);
    EXPECT_GT(rows[i].area.h, 0);
    // Starts after i, so each pair is compared once and no area is compared with itself.
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      EXPECT_FALSE(overlap(rows[i].area, rows[j].area)) << "overlaps area " << j + 1;
  }
}

// Compares the areas handed to the host with the rows, position by position. handlerOf turns the
// row's handler column into the function the area should hold. Callers name Handler explicitly,
// because it cannot be deduced from a lambda passed as handlerOf.
template <typename Handler>
void expectAreasAreTheRows(std::span<const panels::ButtonRow<Handler>> rows, std::span<const frame::MouseArea> areas,
                           frame::AreaHandler (*handlerOf)(Handler)) {
  // An ASSERT, because the loop indexes both lists by the same i.
  ASSERT_EQ(areas.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("area " + std::to_string(i + 1));
    EXPECT_EQ(boxOf(areas[i].box), boxOf(rows[i].area));
    EXPECT_EQ(areas[i].handler, handlerOf(rows[i].handler));
  }
}

// Joins each gauge's name in the button tables to the mouse areas its module uses. A gauge added
// to the tables needs an entry here too, or the lookup in the binding test fails.
const std::map<std::string, std::span<const frame::MouseArea>>& crewAreas() {
  static const std::map<std::string, std::span<const frame::MouseArea>> areas = {
      {"Pelkin_Icon", panels::kIconAreas},           {"Pelkin_MainPanel", panels::kMainPanelAreas},
      {"Pelkin_Preflight", panels::kPreflightAreas}, {"Pelkin_AudioSetup", panels::kAudioSetupAreas},
      {"Pelkin_Pushback", panels::kPushbackAreas},   {"Pelkin_FlightData", panels::kFlightDataAreas},
      {"Pelkin_PAPanel", panels::kPaPanelAreas},     {"Pelkin_BriefPanel", panels::kBriefPanelAreas},
      {"Pelkin_FADialog", panels::kFaDialogAreas},
  };
  return areas;
}

// Several areas may do the same press and only one of them needs a name. The names are gathered in
// a first pass over the rows, since an unnamed area may stand before the named one it shares its
// press with.
TEST(ButtonTables, EveryAreaIsLabelledApartAndEveryPressHasAName) {
  for (const panels::GaugeButtons& gauge : panels::kCrewGaugeButtons) {
    SCOPED_TRACE(gauge.gauge);
    expectLabelledAndApart(gauge.buttons);
    std::set<std::string> names;
    std::vector<panels::Press> named;
    for (const CrewButton& row : gauge.buttons) {
      if (!row.name) continue;
      EXPECT_TRUE(names.insert(row.name).second) << row.name << " named twice";
      named.push_back(row.handler);
    }
    for (const CrewButton& row : gauge.buttons)
      EXPECT_NE(std::find(named.begin(), named.end(), row.handler), named.end())
          << "an unnamed area does what no named one does: " << row.label.does;
  }
}

TEST(ButtonTables, TheModulesMouseAreasAreTheRowsEachBoundToItsPress) {
  // Kept across all gauges, so a handler shared by two different presses is caught even when they
  // sit on different panels.
  std::map<frame::AreaHandler, std::tuple<panels::Act, int>> pressOf;
  for (const panels::GaugeButtons& gauge : panels::kCrewGaugeButtons) {
    SCOPED_TRACE(gauge.gauge);
    auto areas = crewAreas().find(gauge.gauge);
    // An ASSERT, since the iterator is followed on the next line.
    ASSERT_NE(areas, crewAreas().end()) << "no mouse areas";
    expectAreasAreTheRows<panels::Press>(gauge.buttons, areas->second, &panels::handlerOf);
    for (const CrewButton& row : gauge.buttons) {
      std::tuple<panels::Act, int> press{row.handler.act, row.handler.item};
      // emplace does not replace an entry that is there, so seen is the first press found with
      // this handler. The same press coming up again is fine, a different one is not.
      auto [seen, added] = pressOf.emplace(panels::handlerOf(row.handler), press);
      EXPECT_TRUE(added || seen->second == press) << row.label.does << ": its handler is another press's";
    }
  }
}

TEST(ButtonTables, TheVoiceStripsAreasAreItsLabelledRows) {
  std::span<const voice::StripButton> rows = voice::kVoiceStripButtons;
  expectLabelledAndApart(rows);
  // The strip's rows already hold the handler functions themselves, so the mapping just returns
  // what it is given.
  expectAreasAreTheRows<frame::AreaHandler>(rows, voice::kVoiceStripAreas,
                                            [](frame::AreaHandler handler) { return handler; });
}

}  // namespace
