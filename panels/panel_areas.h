// The mouse areas of every crew gauge, in panel pixels (x, y, width, height):
// the rows of the button tables with the handler each press is bound to.
#pragma once

#include <array>
#include <cstddef>

#include "frame/gauge_table.h"
#include "panels/button_tables.h"

namespace panels {

// The mouse areas of `rows`, in their order, each with the handler `handlerOf` gives its row.
template <typename Handler, std::size_t N, typename Bind>
constexpr std::array<frame::MouseArea, N> mouseAreas(const std::array<ButtonRow<Handler>, N>& rows, Bind handlerOf) {
  std::array<frame::MouseArea, N> areas{};
  for (std::size_t i = 0; i < N; ++i) areas[i] = {rows[i].area, handlerOf(rows[i].handler)};
  return areas;
}

// The handler the panels run for `press`.
frame::AreaHandler handlerOf(Press press);

extern const std::array<frame::MouseArea, kMainPanelButtons.size()> kMainPanelAreas;
extern const std::array<frame::MouseArea, kPreflightButtons.size()> kPreflightAreas;
extern const std::array<frame::MouseArea, kAudioSetupButtons.size()> kAudioSetupAreas;
extern const std::array<frame::MouseArea, kPushbackButtons.size()> kPushbackAreas;
extern const std::array<frame::MouseArea, kFlightDataButtons.size()> kFlightDataAreas;
extern const std::array<frame::MouseArea, kPaPanelButtons.size()> kPaPanelAreas;
extern const std::array<frame::MouseArea, kBriefPanelButtons.size()> kBriefPanelAreas;
extern const std::array<frame::MouseArea, kFaDialogButtons.size()> kFaDialogAreas;
extern const std::array<frame::MouseArea, kIconButtons.size()> kIconAreas;

}  // namespace panels
