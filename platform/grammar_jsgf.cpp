/*
 * Turns the command grammar into JSGF text and a token list, and turns hypotheses back into plain
 * words. The grammar text and the token list both spell words through `recogniserSpelling`, so
 * they agree on the compound tokens, and `dispatcherText` undoes that spelling by splitting at
 * underscores.
 */
#include "platform/grammar_jsgf.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

namespace platform {
namespace {

// Spoken letters and joined words the recogniser hears best as one token;
// their pronunciations are in our dictionary.
struct Spelling {
  std::string_view spoken;
  std::string_view token;
};
// clang-format off
constexpr std::array<Spelling, 8> kSpellings{{
    {"a p u", "a_p_u"},
    {"g p u", "g_p_u"},
    {"r t o", "r_t_o"},
    {"v ref", "v_ref"},
    {"n one", "n_one"},
    {"l nav", "l_nav"},
    {"v nav", "v_nav"},
    {"de ice", "de_ice"},
}};
// clang-format on

std::vector<std::string_view> splitWords(std::string_view text) {
  // The views point into `text` and are valid only while its storage lives. Runs of blanks give no
  // empty words.
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = text.find_first_not_of(" \t\r\n", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// How many words of `spoken` a spelling takes when it starts at `words[at]`.
std::size_t spellingLength(const std::vector<std::string_view>& words, std::size_t at, std::string_view spoken) {
  std::vector<std::string_view> parts = splitWords(spoken);
  // Too few words are left: three parts starting at index 2 of four words would need index 4.
  if (at + parts.size() > words.size()) return 0;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (words[at + i] != parts[i]) return 0;
  return parts.size();
}

std::string slotText(const Grammar& grammar, const GrammarSlot& slot) {
  // A rule slot returns here, before `optional` is looked at; an optional word slot comes out as
  // "[(a | b)]".
  if (slot.rule >= 0) return std::string("<") + grammar.rules[static_cast<std::size_t>(slot.rule)].name + ">";
  std::string text = "(";
  for (std::size_t i = 0; i < slot.words.size(); ++i) {
    if (i > 0) text += " | ";
    text += recogniserSpelling(slot.words[i]);
  }
  text += ")";
  return slot.optional ? "[" + text + "]" : text;
}

}  // namespace

// Goes left to right and takes the first table entry that matches at the current word, else copies
// the word. In "set v ref now", "set" is copied, the entry at index 1 takes two words, and the
// scan goes on at index 3, giving "set v_ref now". Matching is case-sensitive.
std::string recogniserSpelling(std::string_view words) {
  std::vector<std::string_view> spoken = splitWords(words);
  std::string text;
  for (std::size_t at = 0; at < spoken.size();) {
    if (!text.empty()) text += ' ';
    std::size_t taken = 0;
    for (const Spelling& spelling : kSpellings) {
      taken = spellingLength(spoken, at, spelling.spoken);
      if (taken) {
        text += spelling.token;
        break;
      }
    }
    if (!taken) {
      text += spoken[at];
      // Step over the copied word; a step of zero would never end the loop.
      taken = 1;
    }
    at += taken;
  }
  return text;
}

std::string dispatcherText(std::string_view hypothesis) {
  std::string text;
  for (std::string_view token : splitWords(hypothesis)) {
    if (!text.empty()) text += ' ';
    // Only ASCII letters are lowered, whatever the locale: "V_REF" becomes "v ref".
    for (char c : token) text += c == '_' ? ' ' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return text;
}

std::string jsgfGrammar(const Grammar& grammar) {
  std::ostringstream out;
  out << "#JSGF V1.0;\n\ngrammar crew;\n\npublic <" << kJsgfTopRule << "> =";
  bool first = true;
  for (const GrammarRule& rule : grammar.rules) {
    if (!rule.topLevel) continue;
    // The bar depends on `first`, not on the rule's index, because rules that are not top-level
    // are skipped and may come first.
    out << (first ? " <" : " | <") << rule.name << ">";
    first = false;
  }
  out << ";\n\n";
  for (const GrammarRule& rule : grammar.rules) {
    out << "<" << rule.name << "> =";
    for (std::size_t a = 0; a < rule.alternatives.size(); ++a) {
      out << (a > 0 ? "\n    |" : "");
      const auto& slots = rule.alternatives[a].slots;
      // The list can go without parentheses because the slot is the whole alternative. With a
      // second slot beside it, the bars would split the sequence in the wrong place.
      bool single = slots.size() == 1 && slots[0].rule < 0 && !slots[0].optional && slots[0].words.size() > 1;
      if (single) {
        // A long list of phrases: one a line.
        for (std::size_t i = 0; i < slots[0].words.size(); ++i)
          out << (i > 0 ? "\n    | " : " ") << recogniserSpelling(slots[0].words[i]);
        continue;
      }
      for (const GrammarSlot& slot : slots) out << " " << slotText(grammar, slot);
    }
    out << ";\n";
  }
  return out.str();
}

std::vector<std::string> jsgfVocabulary(const Grammar& grammar) {
  // The set does both the sorting and the removal of repeats.
  std::set<std::string> tokens;
  for (const GrammarRule& rule : grammar.rules)
    for (const GrammarAlternative& alternative : rule.alternatives)
      for (const GrammarSlot& slot : alternative.slots)
        for (const char* words : slot.words) {
          std::string spelled = recogniserSpelling(words);
          // Split after spelling, not before: "a p u" must be listed as "a_p_u", not as three
          // letters. Each view is copied into the set before `spelled` goes away.
          for (std::string_view token : splitWords(spelled)) tokens.emplace(token);
        }
  return {tokens.begin(), tokens.end()};
}

}  // namespace platform
