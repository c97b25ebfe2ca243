// Names a scenario may use instead of pixels and numbers: the button edition's
// panel buttons as "Gauge.Button" (the gauge name without "Pelkin_"), named in
// the panels' button tables, and the host key events the crew listens to or
// the panel windows answer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gauge_abi.h"

namespace crewsim {

constexpr const char* kGaugePrefix = "Pelkin_";

struct NamedButton {
  std::string name;    // "MainPanel.CrewPower"
  gauge::PixBox area;  // the button's mouse area in gauge pixels
};

struct NamedKey {
  const char* name;
  uint32_t event;
  bool takesWindow;  // the parameter is a panel window identifier
};

std::span<const NamedButton> namedButtons();
std::span<const NamedKey> namedKeys();

const NamedButton* findButton(std::string_view name);
const NamedKey* findKey(std::string_view name);
// "Pelkin_MainPanel" for "MainPanel.CrewPower".
std::string gaugeOfButton(std::string_view name);

// What to offer for an unknown button: the names near it, else the buttons
// of the gauge it names, else the gauges that have named buttons.
std::string buttonSuggestions(std::string_view given);
// What to offer for an unknown key name: the names near it, else all of them.
std::string keySuggestions(std::string_view given);

}  // namespace crewsim
