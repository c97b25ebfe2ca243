// Radio frequencies by voice: "set one one eight point seven on comm one"
// raises a request on the gauge thread; the first-officer action worker sets
// the frequency with the radio's key event and says "_set".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct CrewState;

namespace voice {

enum class Radio : uint8_t { Com1, Com2, Nav1, Nav2 };

struct RadioPhrase {
  double frequency = 0.0;      // MHz
  std::optional<Radio> radio;  // none without "on <radio>"
  bool standby = false;
};

// The phrase's frequency and radio; empty when it is no frequency phrase.
std::optional<RadioPhrase> readRadioPhrase(std::string_view phrase);

// True when the phrase names a radio and that radio takes its frequency:
// the first officer would set it rather than doubt it.
bool radioTakes(const RadioPhrase& heard);

// Gauge thread: true when the phrase was a frequency phrase. One naming a
// radio replaces that radio's request.
bool parseRadioFrequency(CrewState& state, std::string_view phrase);

// The key event parameter of a frequency: (MHz - 100) x 100 as four BCD digits.
uint32_t frequencyBcd(double megahertz);

// First-officer action worker: takes and sets every requested frequency,
// active before standby; false when a wait found `WorkerStop` set (the taken
// request is dropped: set after a restart it would be stale).
bool setRequestedRadios(CrewState& state);

}  // namespace voice
