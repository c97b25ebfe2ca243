/*
 * Evaluates postfix code in one pass from left to right over a stack of doubles. Bracketed groups
 * read or assign a value. Other words are pushed if they parse wholly as numbers and skipped if
 * not, so "1 2 +" gives 2.
 */
#include "crewsim/calculator_code.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace crewsim {

double runCalculatorCode(std::string_view code, SimState& values, const LvarAssigned& assigned) {
  std::vector<double> stack;
  auto pop = [&] {
    double top = stack.empty() ? 0.0 : stack.back();
    if (!stack.empty()) stack.pop_back();
    return top;
  };
  std::string_view rest(code);
  while (!rest.empty()) {
    if (std::isspace(static_cast<unsigned char>(rest.front()))) {
      rest.remove_prefix(1);
      continue;
    }
    if (rest.front() == '(') {
      std::size_t close = rest.find(')');
      std::string_view group = rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1);
      rest.remove_prefix(group.size());
      std::string_view inner =
          group.substr(1, group.size() >= 2 && group.back() == ')' ? group.size() - 2 : group.size() - 1);
      bool assigns = !inner.empty() && inner.front() == '>';
      if (assigns) inner.remove_prefix(1);
      bool local = inner.size() > 2 && (inner[0] == 'L' || inner[0] == 'l') && inner[1] == ':';
      std::string name;
      if (local) {
        // For "L:Name, number" the comma is at 6, so substr(2, 4) gives "Name"; without a comma
        // the rest is taken.
        name = std::string(
            inner.substr(2, inner.find(',') == std::string_view::npos ? std::string_view::npos : inner.find(',') - 2));
        while (!name.empty() && name.back() == ' ') name.pop_back();
      }
      if (assigns && local) {
        double value = pop();
        values.setLvar(name, value);
        assigned(name, value);
      } else if (assigns) {
        // A target that is not a local variable still uses up its value, so the stack stays in
        // step.
        pop();
      } else {
        stack.push_back(local ? values.lvar(name) : values.var(group));
      }
      continue;
    }
    // Stopping at a bracket too lets "5(>L:X, number)" split without a space.
    std::size_t end = rest.find_first_of(" \t\n(");
    std::string word(rest.substr(0, end));
    rest.remove_prefix(word.size());
    char* stop = nullptr;
    double value = std::strtod(word.c_str(), &stop);
    if (stop && *stop == '\0' && !word.empty()) stack.push_back(value);
  }
  return stack.empty() ? 0.0 : stack.back();
}

}  // namespace crewsim
