// The prefixes a cue's full name starts with: the crew's accent, by
// `Accent`, and the ground crew's region, by `GroundRegion`. The voice
// edition alone speaks with the German crew ("de"). Free of crew state.
#pragma once

#include <array>
#include <string_view>

namespace audio {

inline constexpr std::array<const char*, 4> kAccentPrefixes{"us", "uk", "eu", "de"};
inline constexpr std::array<const char*, 3> kGroundRegionPrefixes{"us", "eu", "uk"};

constexpr bool isAccentPrefix(std::string_view text) {
  for (std::string_view prefix : kAccentPrefixes)
    if (text == prefix) return true;
  return false;
}

}  // namespace audio
