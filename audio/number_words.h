// The English number words the crew says and hears: read out in cue words,
// in the command grammar and in the captain's spoken values. Free of crew state.
#pragma once

#include <array>
#include <cstddef>

namespace audio {

// "zero" to "nineteen", by value.
inline constexpr std::array<const char*, 20> kNumbersBelowTwenty{
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// "twenty" to "ninety", by the tens digit; nothing for 0 and 1.
inline constexpr std::array<const char*, 10> kTensWords{"",      "",      "twenty",  "thirty", "forty",
                                                        "fifty", "sixty", "seventy", "eighty", "ninety"};
inline constexpr const char* kHundredWord = "hundred";
inline constexpr const char* kThousandWord = "thousand";
inline constexpr const char* kPointWord = "point";
inline constexpr const char* kDecimalWord = "decimal";

// The first `N` words of `words`.
template <std::size_t N, std::size_t M>
constexpr std::array<const char*, N> firstWords(const std::array<const char*, M>& words) {
  static_assert(N <= M);
  std::array<const char*, N> first{};
  for (std::size_t i = 0; i < N; ++i) first[i] = words[i];
  return first;
}

// `words` followed by `more`.
template <std::size_t N, typename... More>
constexpr std::array<const char*, N + sizeof...(More)> withWords(const std::array<const char*, N>& words,
                                                                 More... more) {
  std::array<const char*, N + sizeof...(More)> joined{};
  for (std::size_t i = 0; i < N; ++i) joined[i] = words[i];
  std::size_t next = N;
  ((joined[next++] = more), ...);
  return joined;
}

// The ten digit words, "zero" to "nine".
inline constexpr std::array<const char*, 10> kDigitWords = firstWords<10>(kNumbersBelowTwenty);

}  // namespace audio
