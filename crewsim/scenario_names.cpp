#include "crewsim/scenario_names.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

namespace crewsim {
namespace {

// The button edition's mouse areas, gauge by gauge in the order of the gauge
// table. Where several areas do the same (the corner closes), one is named.
// clang-format off
constexpr NamedButton kButtons[] = {
    {"Icon.Button", {0, 0, 91, 62}},

    {"MainPanel.NextChecklist", {44, 17, 23, 23}},
    {"MainPanel.LineDown", {409, 7, 30, 20}},
    {"MainPanel.LineUp", {409, 28, 30, 20}},
    {"MainPanel.Countdown", {640, 15, 20, 20}},
    {"MainPanel.StepDown", {685, 7, 30, 20}},
    {"MainPanel.StepUp", {685, 28, 30, 20}},
    {"MainPanel.Headset", {746, 20, 38, 22}},
    {"MainPanel.BriefPanel", {808, 20, 23, 23}},
    {"MainPanel.CabinCall", {834, 20, 23, 23}},
    {"MainPanel.PaPanel", {861, 20, 23, 23}},
    {"MainPanel.Setup", {916, 20, 23, 23}},
    {"MainPanel.PinWindows", {940, 20, 23, 23}},
    {"MainPanel.Overlay", {968, 20, 23, 23}},
    {"MainPanel.CrewVolume", {1004, 23, 23, 23}},
    {"MainPanel.CabinVolume", {1046, 23, 23, 23}},
    {"MainPanel.CrewPower", {1101, 21, 38, 22}},
    {"MainPanel.Close", {1159, 14, 26, 30}},

    {"Preflight.Start", {445, 9, 29, 29}},
    {"Preflight.Countdown", {300, 18, 20, 20}},
    {"Preflight.Aes", {543, 12, 21, 22}},
    {"Preflight.Doors", {592, 12, 21, 22}},
    {"Preflight.GateDep", {647, 12, 21, 22}},
    {"Preflight.GateArr", {698, 12, 21, 22}},
    {"Preflight.ApuAir", {402, 5, 30, 20}},
    {"Preflight.ExternalAir", {402, 28, 30, 20}},

    {"AudioSetup.DeviceDown", {609, 16, 30, 20}},
    {"AudioSetup.DeviceUp", {609, 39, 30, 20}},
    {"AudioSetup.Close", {814, 19, 40, 40}},
    {"AudioSetup.AccentDown", {735, 15, 30, 20}},
    {"AudioSetup.AccentUp", {735, 37, 30, 20}},

    {"Pushback.ChoiceUp", {300, 3, 20, 20}},
    {"Pushback.ChoiceDown", {300, 25, 20, 20}},
    {"Pushback.Shorter", {437, 3, 20, 20}},
    {"Pushback.Longer", {437, 25, 20, 20}},
    {"Pushback.TailLeft", {579, 3, 20, 20}},
    {"Pushback.TailRight", {579, 25, 20, 20}},
    {"Pushback.AngleDown", {719, 3, 20, 20}},
    {"Pushback.AngleUp", {719, 25, 20, 20}},

    {"FlightData.ApproachKindDown", {307, 6, 30, 20}},
    {"FlightData.ApproachKindUp", {307, 28, 30, 20}},
    {"FlightData.MinimumsUp", {420, 6, 30, 20}},
    {"FlightData.MinimumsDown", {420, 28, 30, 20}},
    {"FlightData.AccentUp", {566, 6, 30, 20}},
    {"FlightData.AccentDown", {566, 28, 30, 20}},

    {"PAPanel.Pa1", {17, 83, 46, 46}},
    {"PAPanel.Pa2", {83, 83, 46, 46}},
    {"PAPanel.Pa3", {150, 83, 46, 46}},
    {"PAPanel.Pa4", {217, 83, 46, 46}},
    {"PAPanel.Pa5", {17, 169, 46, 46}},
    {"PAPanel.Pa6", {83, 169, 46, 46}},
    {"PAPanel.Pa7", {150, 169, 46, 46}},
    {"PAPanel.Pa8", {217, 169, 46, 46}},
    {"PAPanel.Pa9", {17, 258, 46, 46}},
    {"PAPanel.Pa10", {83, 258, 30, 30}},
    {"PAPanel.Pa11", {150, 258, 46, 46}},
    {"PAPanel.Pa12", {217, 258, 46, 46}},
    {"PAPanel.Pa13", {17, 348, 46, 46}},
    {"PAPanel.Pa14", {83, 348, 46, 46}},
    {"PAPanel.ArmSlides", {150, 348, 46, 46}},
    {"PAPanel.DoorsMayBeOpened", {217, 348, 46, 46}},
    {"PAPanel.Close", {2, 27, 30, 30}},

    {"BriefPanel.DepartureBrief", {78, 270, 40, 40}},
    {"BriefPanel.ApproachBrief", {78, 623, 40, 40}},
    {"BriefPanel.DepartureProfileLeft", {276, 72, 20, 20}},
    {"BriefPanel.DepartureProfileRight", {300, 72, 20, 20}},
    {"BriefPanel.DepartureRouteLeft", {276, 105, 20, 20}},
    {"BriefPanel.DepartureRouteRight", {300, 105, 20, 20}},
    {"BriefPanel.TakeoffFlapsLeft", {276, 138, 20, 20}},
    {"BriefPanel.TakeoffFlapsRight", {300, 138, 20, 20}},
    {"BriefPanel.RunwayConditionLeft", {276, 172, 20, 20}},
    {"BriefPanel.RunwayConditionRight", {300, 172, 20, 20}},
    {"BriefPanel.AntiIceLeft", {276, 206, 20, 20}},
    {"BriefPanel.AntiIceRight", {300, 206, 20, 20}},
    {"BriefPanel.TakeoffBleedsLeft", {276, 242, 20, 20}},
    {"BriefPanel.TakeoffBleedsRight", {300, 242, 20, 20}},
    {"BriefPanel.ArrivalRouteLeft", {276, 373, 20, 20}},
    {"BriefPanel.ArrivalRouteRight", {300, 373, 20, 20}},
    {"BriefPanel.ApproachTypeLeft", {276, 406, 20, 20}},
    {"BriefPanel.ApproachTypeRight", {300, 406, 20, 20}},
    {"BriefPanel.LandingRunwayConditionLeft", {276, 442, 20, 20}},
    {"BriefPanel.LandingRunwayConditionRight", {300, 442, 20, 20}},
    {"BriefPanel.LandingAntiIceLeft", {276, 477, 20, 20}},
    {"BriefPanel.LandingAntiIceRight", {300, 477, 20, 20}},
    {"BriefPanel.LandingFlapsLeft", {276, 512, 20, 20}},
    {"BriefPanel.LandingFlapsRight", {300, 512, 20, 20}},
    {"BriefPanel.AutobrakeLeft", {276, 544, 20, 20}},
    {"BriefPanel.AutobrakeRight", {300, 544, 20, 20}},
    {"BriefPanel.LandingBleedsLeft", {276, 579, 20, 20}},
    {"BriefPanel.LandingBleedsRight", {300, 579, 20, 20}},
    {"BriefPanel.Close", {284, 18, 35, 35}},

    {"FADialog.Fa1", {25, 33, 33, 33}},
    {"FADialog.Fa2", {80, 33, 33, 33}},
    {"FADialog.Fa3", {134, 33, 33, 33}},
    {"FADialog.Fa4", {193, 33, 33, 33}},
    {"FADialog.Fa5", {250, 33, 33, 33}},
    {"FADialog.Fa6", {79, 94, 33, 33}},
    {"FADialog.Fa7", {134, 94, 33, 33}},
    {"FADialog.Fa8", {192, 94, 33, 33}},
    {"FADialog.Fa9", {251, 94, 33, 33}},
    {"FADialog.Close", {2, 3, 18, 18}},
};
// clang-format on

// clang-format off
constexpr NamedKey kKeys[] = {
    {"MainPanelToggle", 66297, false},
    {"ChecklistStep", 66317, false},
    {"CommandStep", 66287, false},
    {"Talk", 66318, false},
    {"OpenWindow", 66507, true},
    {"CloseWindow", 66508, true},
};
// clang-format on

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string_view gaugePart(std::string_view name) { return name.substr(0, name.find('.')); }

std::string_view withoutPrefix(std::string_view gauge) {
  std::string_view prefix = kGaugePrefix;
  if (lowerCase(gauge.substr(0, prefix.size())) == lowerCase(prefix)) gauge.remove_prefix(prefix.size());
  return gauge;
}

std::string joined(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::string_view name : names) {
    if (!text.empty()) text += ' ';
    text += name;
  }
  return text;
}

// The known names closest to a mistyped one, best first; empty when none is close.
std::string nearNames(std::string_view given, const std::vector<std::string_view>& known) {
  constexpr std::size_t kMostShown = 6;
  std::string typed = lowerCase(given);
  std::size_t allowed = std::max<std::size_t>(2, typed.size() / 4);
  std::vector<std::pair<std::size_t, std::string_view>> near;
  for (std::string_view name : known) {
    std::string candidate = lowerCase(name);
    std::size_t distance = editDistance(typed, candidate);
    // A name typed without its gauge, or with a part of it, is near too.
    bool partOf =
        typed.size() >= 3 && (candidate.find(typed) != std::string::npos || typed.find(candidate) != std::string::npos);
    if (distance <= allowed || partOf) near.emplace_back(distance, name);
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> shown;
  for (std::size_t i = 0; i < near.size() && i < kMostShown; ++i) shown.push_back(near[i].second);
  return joined(shown);
}

}  // namespace

std::span<const NamedButton> namedButtons() { return kButtons; }
std::span<const NamedKey> namedKeys() { return kKeys; }

const NamedButton* findButton(std::string_view name) {
  for (const NamedButton& button : kButtons)
    if (name == button.name) return &button;
  return nullptr;
}

const NamedKey* findKey(std::string_view name) {
  for (const NamedKey& key : kKeys)
    if (name == key.name) return &key;
  return nullptr;
}

std::string gaugeOfButton(std::string_view name) { return kGaugePrefix + std::string(gaugePart(name)); }

std::string buttonSuggestions(std::string_view given) {
  std::vector<std::string_view> all;
  for (const NamedButton& button : kButtons) all.push_back(button.name);
  std::string near = nearNames(given, all);
  if (!near.empty()) return "near names: " + near;
  std::string gauge = lowerCase(withoutPrefix(gaugePart(given)));
  std::vector<std::string_view> ofGauge, gauges;
  for (std::string_view name : all) {
    if (lowerCase(gaugePart(name)) == gauge) ofGauge.push_back(name);
    if (gauges.empty() || gauges.back() != gaugePart(name)) gauges.push_back(gaugePart(name));
  }
  if (!ofGauge.empty()) return "buttons of " + std::string(gaugePart(ofGauge.front())) + ": " + joined(ofGauge);
  return "gauges with named buttons: " + joined(gauges);
}

std::string keySuggestions(std::string_view given) {
  std::vector<std::string_view> all;
  for (const NamedKey& key : kKeys) all.push_back(key.name);
  std::string near = nearNames(given, all);
  return near.empty() ? "key names: " + joined(all) : "near names: " + near;
}

}  // namespace crewsim
