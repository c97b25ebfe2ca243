// The phrases a captain says to the voice crew, for the recognition tests and
// the recognition benchmark: every command phrase of the grammar, and a fixed
// sample of value phrases spoken as a pilot speaks numbers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

// Every phrase of the grammar's `MISC` rule, in the grammar's order.
std::vector<std::string> commandPhrases();

// `count` value phrases (heading, speed, course, altitude, flight level,
// vertical speed, V-ref increment, radio frequency, in turn); the same every call.
std::vector<std::string> valuePhrases(std::size_t count);

}  // namespace testing_support
