// The icon elements of the shown gauges: each frame crewsim asks every icon
// for its image state, as the simulator does before drawing, and reports each
// change as an `element` event (gauge, element, value).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "crewsim/panels.h"
#include "crewsim/transcript.h"

namespace crewsim {

class ElementWatch {
 public:
  void evaluate(const Panels& panels, uint64_t nowMs, Transcript& transcript);

 private:
  void visit(const std::string& gauge, gauge::Element* element, int depth, uint64_t nowMs, Transcript& transcript);
  std::map<std::pair<std::string, std::string>, double> shown_;
};

}  // namespace crewsim
