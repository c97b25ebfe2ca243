// A gauge's buttons as one table: each row is one mouse area with everything
// said of it, the name scenarios click it by, its rectangle, what it does and
// its engraved label with the docs' sentence. The modules' mouse areas,
// crewsim's named buttons and the panel art's labels are projections of it.
// Plain data: no crew code, so the host emulator and the art can read it.
#pragma once

#include "platform/gauge_abi.h"

namespace panels {

// How a button is marked: an engraved word, or one of the drawn symbols.
enum class Mark { Word, ArrowUp, ArrowDown, ArrowLeft, ArrowRight, Close, Knob };

struct ButtonLabel {
  const char* text;  // engraved label (for symbols: the name in the docs)
  Mark mark;
  const char* does;  // what the button does, for the panel docs
};

constexpr ButtonLabel word(const char* text, const char* does) { return {text, Mark::Word, does}; }
constexpr ButtonLabel up(const char* does) { return {"up arrow", Mark::ArrowUp, does}; }
constexpr ButtonLabel down(const char* does) { return {"down arrow", Mark::ArrowDown, does}; }
constexpr ButtonLabel left(const char* does) { return {"left arrow", Mark::ArrowLeft, does}; }
constexpr ButtonLabel right(const char* does) { return {"right arrow", Mark::ArrowRight, does}; }
constexpr ButtonLabel closer(const char* does) { return {"close", Mark::Close, does}; }
constexpr ButtonLabel knob(const char* text, const char* does) { return {text, Mark::Knob, does}; }

// One mouse area. `Handler` is what the table may name of the area's code:
// the handler itself where only the crew reads the table, a token its
// library binds otherwise.
template <typename Handler>
struct ButtonRow {
  const char* name;  // scenarios click "Gauge.name"; null where a named area of the gauge does the same
  gauge::PixBox area;
  Handler handler;
  ButtonLabel label;
};

}  // namespace panels
