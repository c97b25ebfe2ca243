// The names the crew's code gives the aircraft commands and host key events it
// sends, for people reading a transcript. Numbers the code leaves bare have none.
#pragma once

#include <string_view>

namespace crewsim {

// "flaps 5" for 609; empty for a command the code does not name.
std::string_view commandName(long long id);
// "open panel window" for 66507; empty for a key event the code does not name.
std::string_view keyEventName(long long id);

}  // namespace crewsim
