// The words a cue stands for, read from its name: the accent or ground-region
// prefix and the speaker part dropped, numbers read out ("_fo_80_knots" ->
// "eighty knots"), abbreviations spelled as said ("_fo_apu_is_online" -> "A P U
// is online"), and a few whole lines whose name does not say their words (the
// scripted de-ice and ground-crew talk). Shared by the cue manifest, the
// stand-in engine's speech and crewsim's subtitles. Free of crew state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace audio {

// "us", "uk", "eu" or "de" when the name begins with one and an underscore.
std::string_view cuePrefix(std::string_view name);
// The name without its prefix ("us_fo_okay" -> "_fo_okay", "us_start2" -> "_start2").
std::string_view cueSuffix(std::string_view name);
// A number read out in English words ("80" -> "eighty", "1000" -> "one thousand").
std::string numberWords(unsigned long value);
// The words of a whole cue name or of a suffix; never empty for a name that
// has any letter or digit.
std::string cueWords(std::string_view name);

// How long a cue is taken to play where its recording's length is unknown:
// 0.4 s for each word of its name without accent and speaker parts, at least 0.5 s.
constexpr uint64_t kMsPerWord = 400;
constexpr uint64_t kShortestCueMs = 500;
uint64_t cueSpokenMs(std::string_view name);

}  // namespace audio
