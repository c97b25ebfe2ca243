// Calculator code as the crew uses it: numbers and readings are pushed,
// "(>L:Name, unit)" assigns the top of the stack to a local variable, and the
// result is the top of the stack. Readings come from the simulator's values.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "crewsim/fields.h"

namespace crewsim {

// Called for each local variable the code assigns, after it is set.
using LvarAssigned = std::function<void(const std::string& name, double value)>;

// Runs `code` against `values`; the top of the stack at the end, 0 when empty.
double runCalculatorCode(std::string_view code, SimState& values, const LvarAssigned& assigned);

}  // namespace crewsim
