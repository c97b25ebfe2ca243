/*
 * Looks up button and key names by exact, case-sensitive match, and for a name that fails builds
 * the text offering alternatives. The button list is derived once from the panels' tables, and
 * lookups and suggestions share it. Suggestions compare in lower case, by edit distance or
 * containment, so a name wrong only in its case is refused by the lookup but offered at distance
 * 0. When nothing is near, buttons fall back to one gauge's names and then to the gauge names,
 * keys to the whole list.
 */
#include "crewsim/scenario_names.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

#include "panels/button_tables.h"

namespace crewsim {
namespace {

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
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Levenshtein distance in a single row: after round i, row[j] is the cost of turning the first i
// characters of `a` into the first j of `b`. Two swapped letters cost 2, as from "tlak" to "talk".
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The old row[j] is saved before it is overwritten, as the next column needs it as its
      // diagonal.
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
  // A gauge shorter than the prefix cannot compare equal, so remove_prefix never cuts more than
  // there is.
  if (lowerCase(gauge.substr(0, prefix.size())) == lowerCase(prefix)) gauge.remove_prefix(prefix.size());
  return gauge;
}

// The named rows of the button edition's button tables, gauge by gauge in the
// order of its gauge table.
const std::vector<NamedButton>& buttons() {
  // Built on the first call and not changed afterwards, so the pointers, spans and views handed
  // out stay valid.
  static const std::vector<NamedButton> named = [] {
    std::vector<NamedButton> all;
    for (const panels::GaugeButtons& gauge : panels::kCrewGaugeButtons)
      for (const panels::CrewButton& button : gauge.buttons)
        if (button.name) all.push_back({std::string(withoutPrefix(gauge.gauge)) + "." + button.name, button.area});
    return all;
  }();
  return named;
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
  // At least two edits are allowed, then one for every four characters typed: 7 characters allow
  // 2, 20 allow 5.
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
  // The stable sort keeps table order among equal distances. A name that matched by containment
  // keeps its full edit distance, so it can rank behind a closer spelling.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> shown;
  for (std::size_t i = 0; i < near.size() && i < kMostShown; ++i) shown.push_back(near[i].second);
  return joined(shown);
}

}  // namespace

std::span<const NamedButton> namedButtons() { return buttons(); }
std::span<const NamedKey> namedKeys() { return kKeys; }

const NamedButton* findButton(std::string_view name) {
  for (const NamedButton& button : buttons())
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
  for (const NamedButton& button : buttons()) all.push_back(button.name);
  std::string near = nearNames(given, all);
  if (!near.empty()) return "near names: " + near;
  std::string gauge = lowerCase(withoutPrefix(gaugePart(given)));
  std::vector<std::string_view> ofGauge, gauges;
  for (std::string_view name : all) {
    if (lowerCase(gaugePart(name)) == gauge) ofGauge.push_back(name);
    // Comparing with the last gauge alone is enough to drop repeats, because the buttons lie gauge
    // by gauge.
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
