// A fresh powered crew for the checklist, command and briefing tests, whose
// step engine runs one update at a time.
#pragma once

#include <gtest/gtest.h>

#include "crew/checklists/crew_step_engine.h"
#include "tests/support/crew_harness.h"

namespace checklist_tests {

using CueCall = testing_support::AudioCall;
using testing_support::kCabinStream;
using testing_support::kCrewStream;
using testing_support::kEffectsStream;

class CrewFixture : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  CrewFixture() { powerOn(); }

  void update() { crew::crewStepEngine(state); }
  // Fires the line or step with the key event's request and runs one update.
  void fireLine(int line) {
    requestLine(line);
    update();
  }
  void fireStep(int step) {
    requestStep(step);
    update();
  }
};

}  // namespace checklist_tests
