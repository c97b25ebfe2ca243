// Spoken value commands: the captain's number words become autopilot values
// that the voice command worker dials one knob click at a time, as a pilot
// would, before the first officer reads the value back.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "voice/value_command_queue.h"

struct CrewState;

namespace voice {

// Message identifiers of the value commands (the knob's key event, mostly).
namespace value_message {
constexpr uint32_t kCourseMySide = 65716;
constexpr uint32_t kCourseYourSide = 65717;
constexpr uint32_t kHeading = 66042;
constexpr uint32_t kSpeed = 66037;
constexpr uint32_t kVrefPlus = 66034;
constexpr uint32_t kVerticalSpeed = 66036;
constexpr uint32_t kAltitude = 66124;
}  // namespace value_message

// Hands the dispatcher and the voice command worker the entry points below
// and the radio-frequency parser.
void installValueCommands(CrewState& state);

// Number words to a value: "one two zero" 120, "one hundred five" 105, "five
// thousand two hundred" 5200, no number words 0. Empty when the value has more
// digits than any knob can take.
std::optional<int64_t> ParseSpokenNumber(std::string_view words);

// True when `phrase` is a value command whose knob takes no more words: a
// speed, heading, course or flight level of three digits, or a vertical speed or altitude
// ending in hundreds (the knob dials hundreds). The recogniser need not wait
// for the pause a pilot makes while reading a longer number.
bool IsWholeValue(std::string_view phrase);

// What the first officer would dial for a value command: the knob's message
// and its target on the knob's scale (1..360 on a circle, whole hundreds on
// the wheels); empty for no value command or a value he would doubt. V ref
// plus counts from `vref` knots.
struct DialledValue {
  uint32_t message;
  int64_t target;
  bool operator==(const DialledValue&) const = default;
};
std::optional<DialledValue> DialledValueOf(std::string_view phrase, int64_t vref);

// Gauge thread: posts the phrase to the voice command worker when it begins
// with a value command's words and the aircraft is airborne.
void ValueCommandParser(CrewState& state, std::string_view phrase);

// Voice command worker: dials one posted command and reads it back. A stop or
// a "cancel last command" said while it runs ends it at its next step, with
// nothing read back.
void executeValueCommand(CrewState& state, const ValueCommandMessage& message);

// The first officer's read-back: status line, recorder line and one cue list
// of the words ("_speed", "_1", "_20", "_hundred", "_set").
void SpeakReadBack(CrewState& state, std::string_view text);

}  // namespace voice
