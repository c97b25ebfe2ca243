// A fresh powered crew with a recording audio engine, for the checklist,
// command and briefing tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/crew_state.h"

namespace checklist_tests {

struct CueCall {
  std::string op;  // "queue", "play" or "list"
  void* stream;
  std::string name;
  float x, y, z, volume;
};

// Fake stream handles, told apart by the recorder.
inline void* const kCrewStream = reinterpret_cast<void*>(0x100);
inline void* const kEffectsStream = reinterpret_cast<void*>(0x200);
inline void* const kCabinStream = reinterpret_cast<void*>(0x300);

class CrewFixture : public ::testing::Test {
 protected:
  CrewFixture();
  ~CrewFixture() override;

  // Fires the line or step with the key event's request and runs one update.
  void fireLine(int line);
  void fireStep(int step);
  void update();

  // Names of everything queued, listed or played since the last call, in order.
  std::vector<std::string> takeCues();
  const std::vector<CueCall>& calls() const;
  void clearCalls();
  int listsQueued() const;

  std::unique_ptr<CrewState> owned = std::make_unique<CrewState>();
  CrewState& state = *owned;
};

}  // namespace checklist_tests
