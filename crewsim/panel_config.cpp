/*
 * Turns a module's gauge table into the text of panel.cfg entries. Gauges are first sorted by the
 * window that windowOfGauge() gives them: always-shown ones form a row on the main panel, unplaced
 * ones are left out and the rest are grouped by window id. The groups are then walked twice in the
 * same id order, once for titles and once for sections, and the section numbers agree because both
 * walks start from the same number.
 */
#include "crewsim/panel_config.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <map>
#include <vector>

#include "crewsim/panels.h"

namespace crewsim {
namespace {

struct WindowTitle {
  uint32_t id;
  const char* title;
};
constexpr WindowTitle kWindowTitles[] = {
    {1000, "Crew Main Panel"}, {1001, "Crew Audio Setup"}, {1002, "Crew Preflight"}, {1003, "Crew PA"},
    {1004, "Crew Cabin"},      {1005, "Crew Briefing"},    {2777, "Marshaller"},
};
// Written with visible=1, the others with 0. Keep it equal to the window that Panels opens at the
// start, or copied entries would begin differently from a crewsim flight.
constexpr uint32_t kOpenAtStart = 1000;
// The sections the entries are numbered from; a pilot renumbers them to fit his file.
constexpr int kFirstWindowSection = 10;
constexpr int kFirstMainPanelGauge = 40;
constexpr int kMainPanelSpacing = 3;

struct Placed {
  std::string name;
  gauge::PixPoint size;
};

const char* titleOf(uint32_t window) {
  for (const WindowTitle& entry : kWindowTitles)
    if (entry.id == window) return entry.title;
  return "Crew Window";
}

std::string gaugeLine(int number, const std::string& module, const Placed& gauge, int x, int y) {
  char line[256];
  std::snprintf(line, sizeof line, "gauge%02d=%s!%s, %d,%d,%d,%d\n", number, module.c_str(), gauge.name.c_str(), x, y,
                gauge.size.x, gauge.size.y);
  return line;
}

}  // namespace

std::string panelConfiguration(const gauge::Linkage& linkage, const std::string& module) {
  std::vector<Placed> mainPanel;
  std::map<uint32_t, std::vector<Placed>> windows;
  // The table ends at its first null entry, or at the array's end when it is full.
  for (std::size_t i = 0; i < std::size(linkage.gauges) && linkage.gauges[i]; ++i) {
    const gauge::GaugeHeader& header = *linkage.gauges[i];
    if (!header.gauge_name) continue;
    Placed gauge{header.gauge_name, gauge::backgroundSize(header)};
    const uint32_t window = windowOfGauge(gauge.name);
    if (window == kAlwaysShown) mainPanel.push_back(gauge);
    else if (window != kNotPlaced) windows[window].push_back(gauge);
  }

  std::string text = "// " + module +
                     ": panel.cfg entries, made from the module's own gauge table.\n"
                     "// Number the [WindowNN] sections and gaugeNN lines to follow your panel file;\n"
                     "// keep every ident: the crew opens and closes its windows by them.\n\n";
  text += "[Window Titles]\n";
  // Numbers follow the windows in use, not their ids: with only 1000 and 1002 present they become
  // Window10 and Window11.
  int section = kFirstWindowSection;
  for (const auto& [window, gauges] : windows)
    text += "Window" + std::to_string(section++) + "=" + titleOf(window) + "\n";

  text += "\n[Window00]\n// the aircraft's main panel, as it is, plus:\n";
  int number = kFirstMainPanelGauge, x = 0;
  for (const Placed& gauge : mainPanel) {
    text += gaugeLine(number++, module, gauge, x, 0);
    // Widths of 50 and 30 put the first three gauges at x 0, 53 and 86.
    x += gauge.size.x + kMainPanelSpacing;
  }

  section = kFirstWindowSection;
  for (const auto& [window, gauges] : windows) {
    // A window's gauges are stacked top to bottom in the module's order.
    int32_t width = 0, height = 0;
    for (const Placed& gauge : gauges) {
      // As wide as the widest gauge and as tall as all together: 300x40 above 200x60 gives
      // 300,100, with the second gauge at y 40.
      width = std::max(width, gauge.size.x);
      height += gauge.size.y;
    }
    text += "\n[Window" + std::to_string(section++) + "]\n";
    text += "size_mm=" + std::to_string(width) + "," + std::to_string(height) + "\n";
    text += std::string("visible=") + (window == kOpenAtStart ? "1" : "0") + "\n";
    text += "ident=" + std::to_string(window) + "\n";
    int y = 0, line = 0;
    for (const Placed& gauge : gauges) {
      text += gaugeLine(line++, module, gauge, 0, y);
      y += gauge.size.y;
    }
  }
  return text;
}

}  // namespace crewsim
