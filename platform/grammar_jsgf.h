// The command grammar in the form a JSGF recogniser reads: the same rules and
// words, one public rule over the five top-level rules, and the words the
// recogniser's dictionary cannot hold as they are spoken ("a p u") written as
// one token of our own dictionary ("a_p_u"). A hypothesis comes back to the
// dispatcher's text through `dispatcherText`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/speech_recogniser.h"

namespace platform {

// The name of the public rule that holds every top-level rule.
inline constexpr const char* kJsgfTopRule = "command";

// The JSGF text of `grammar`.
std::string jsgfGrammar(const Grammar& grammar);

// Every token the JSGF grammar of `grammar` uses, sorted, once each.
std::vector<std::string> jsgfVocabulary(const Grammar& grammar);

// The recogniser's tokens of the dispatcher's `words` ("start the a p u" ->
// "start the a_p_u").
std::string recogniserSpelling(std::string_view words);

// The dispatcher's text of a recogniser hypothesis: tokens joined by one
// blank, our compound tokens split again, lower case.
std::string dispatcherText(std::string_view hypothesis);

}  // namespace platform
