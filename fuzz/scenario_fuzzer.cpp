// Any text as a crewsim scenario: it parses, or it is refused with the number
// of a line the text has and a message.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "crewsim/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  crewsim::ScenarioError error;
  if (crewsim::parseScenario("fuzz.scn", text, error)) return 0;
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (error.line < 1 || error.line > lines || error.message.empty()) std::abort();
  return 0;
}
