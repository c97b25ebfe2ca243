// The seven marshalling sequences as data: per sequence, the steps it takes
// as its frame counter passes each step's count, and the small engine that
// advances them once a frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "marshaller/marshaller_state.h"

namespace marshaller {

enum class Op : uint8_t {
  None,
  Light,           // the button light shows frame `value`
  Play,            // the player plays the sequence's clip
  SetLocal,        // local variable `local` set to `value`
  SetEveryLocal,   // every ground-equipment local variable set to `value`
  KeyIfExitOpen,   // key event 66389 while the exit-open reading is not 0
  KeyIfWeight12590,  // key event 66390 when the maximum gross weight is 12590 pounds
  Command,         // SDK command `value`
};

struct Act {
  Op op = Op::None;
  const char* local = nullptr;
  int value = 0;
};

constexpr std::size_t kMaxActs = 6;

struct Step {
  int above;  // acts on the first frame the counter exceeds this
  std::array<Act, kMaxActs> acts;
};

struct SequenceTable {
  Sequence sequence;
  const char* clip;  // the clip word of the file name
  std::span<const Step> steps;  // the last step ends the sequence
};

extern const std::array<SequenceTable, kSequenceCount> kSequenceTables;

// Sets the sequence's request flag; no effect while it runs.
void requestSequence(MarshallerState& state, Sequence which);
// One frame of every running sequence.
void advanceSequences(MarshallerState& state);

// "day_chocks_in.wmv" and the like: "day" for time of day 1, "dusk" for 0 and
// 2, "night" for 3; "day" for a value the simulator does not define.
std::string clipFileName(int timeOfDay, const char* clip);

}  // namespace marshaller
