// docs/phrases.md: every phrase the voice edition understands, written from
// the dispatcher's rows and the command grammar the recogniser listens with.
#pragma once

#include <string>

namespace phrases {

std::string phraseListMarkdown();

}  // namespace phrases
