// How the settings' VoiceConfidence moves a recogniser's own rejection of
// phrases it is unsure of: 100 keeps the recogniser's own, higher is warier,
// lower takes more.
#pragma once

#include <algorithm>
#include <optional>

namespace platform {

inline constexpr int kDefaultConfidence = 100;

// A recogniser that rates whole phrases 0 to 100 and rejects those below its
// threshold (0 takes every phrase, 100 none): the threshold the setting asks,
// the recogniser's own scaled by setting / 100 (130 asks 30% more). Nothing
// to set when the setting keeps the recogniser's own, or when the recogniser
// reports no threshold of its own within 0..100.
constexpr std::optional<int> rejectionThreshold(long own, int setting) {
  if (setting == kDefaultConfidence || own < 0 || own > 100) return std::nullopt;
  long scaled = (own * std::max(setting, 0) + kDefaultConfidence / 2) / kDefaultConfidence;
  return static_cast<int>(std::min(scaled, 100L));
}

// Whether a phrase the recogniser itself rated low is refused, for a
// recogniser whose threshold could not be set: only a warier setting does.
constexpr bool refusesLowConfidence(int setting) { return setting > kDefaultConfidence; }

}  // namespace platform
