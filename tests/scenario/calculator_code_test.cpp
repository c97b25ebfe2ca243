// crewsim's calculator code: what the crew's readings and assignments give
// back, and which local variables they set.
#include "crewsim/calculator_code.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Assigned = std::vector<std::pair<std::string, double>>;

TEST(CalculatorCode, ReadingsAndAssignmentsAgainstTheSimulatorValues) {
  struct Case {
    const char* code;
    double result;
    Assigned assigned;
  } cases[] = {
      {"", 0.0, {}},
      {"3 4", 4.0, {}},
      {"(A:AMBIENT TEMPERATURE,celsius)", 15.0, {}},
      {"(A:Ambient Temperature, Celsius)", 15.0, {}},  // filed without case and blanks
      {"(A:UNKNOWN READING,bool)", 0.0, {}},
      {"1 (>L:Gear, bool)", 0.0, {{"Gear", 1.0}}},
      {"(L:Doors, bool)", 2.0, {}},
      {"(l:doors,bool)", 2.0, {}},
      {"(>L:Empty)", 0.0, {{"Empty", 0.0}}},  // nothing on the stack: 0
      {"7 (>K:TOGGLE_JETWAY) 5", 5.0, {}},    // other assignments only take the value off
      {"(A:AMBIENT TEMPERATURE,celsius) 2 (>L:Pair) (>L:Temp)", 0.0, {{"Pair", 2.0}, {"Temp", 15.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    crewsim::SimState values;
    std::string error;
    crewsim::Value temperature;
    temperature.number = 15.0;
    values.set(*crewsim::parseField("var.\"(A:AMBIENT TEMPERATURE,celsius)\"", error), temperature);
    values.setLvar("Doors", 2.0);

    Assigned assigned;
    double result = crewsim::runCalculatorCode(
        c.code, values, [&](const std::string& name, double value) { assigned.emplace_back(name, value); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(assigned, c.assigned);
    for (const auto& [name, value] : c.assigned) EXPECT_EQ(values.lvar(name), value) << name;
  }
}

}  // namespace
