// The command grammar the recogniser listens with, built from the code's
// phrase tables: the dispatcher's phrases make the `MISC` rule, and the
// spoken-value rules hold the number words. The five languages share it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/speech_recogniser.h"

namespace voice {

// The grammars in the order the start tries them, with the loaded-grammar value each sets.
struct GrammarLanguage {
  uint16_t languageId;
  int loadedValue;
  const char* region;  // as the activation message names it
};
inline constexpr std::array<GrammarLanguage, 5> kGrammarLanguages{{
    {0x0409, 1, "US"},
    {0x0809, 2, "UK"},
    {0x1009, 3, "CA"},
    {0x0C09, 4, "AU"},
    {0x4009, 5, "IN"},
}};

// Top-level rule ids; 4 is activated too and does not exist.
inline constexpr std::array<uint32_t, 6> kRuleIds{1, 2, 3, 4, 5, 6};

// Built once; the same object for every start.
const platform::Grammar& commandGrammar();

}  // namespace voice
