/*
 * Lets the crew set up the pushback: whether to push, for how long, where the tail goes and the
 * turn angle. Each button moves one word of the shared CrewState by a single step and stops at the
 * end of its range instead of wrapping. Drawing reads the same words back and shows the push time
 * as a distance.
 */
#include "panels/pushback_panel.h"

#include "frame/crew_state.h"
#include "panels/drawing_library.h"

namespace panels {
namespace {

// PushbackLength counts seconds of push; only the panel's text turns it into feet or metres.
constexpr float kShortestPush = 1.0f;
constexpr float kLongestPush = 100.0f;
constexpr int kTailRight = 2;
constexpr int kLargestTurn = 90;
// The tug covers this much ground per second of push.
constexpr int kFeetPerSecond = 8;
constexpr int kMetresPerSecond = 2;

constexpr float kFieldY = 13;
constexpr float kFieldW = 62;
constexpr float kFieldH = 22;
// These boxes are in the 866 x 84 design space of kPushbackDesign, not in surface pixels.
constexpr platform::RectF kChoiceField{230, kFieldY, kFieldW, kFieldH};
constexpr platform::RectF kDistanceField{372, kFieldY, kFieldW, kFieldH};
constexpr platform::RectF kTailField{514, kFieldY, kFieldW, kFieldH};
constexpr platform::RectF kAngleField{653, kFieldY, kFieldW, kFieldH};

// The arrow shows only with external air (source 1): option 1 with arrow 1 gives "YES(-->)", while
// APU air gives plain "YES". An unknown value in a word that is consulted gives a blank box.
std::string_view choiceText(const CrewState& state) {
  if (state.PushbackOption == 0) return "NO";
  if (state.PushbackOption != 1) return "";
  if (state.StartAirSource == 0) return "YES";
  if (state.StartAirSource != 1) return "";
  return state.PushbackArrow == 1 ? "YES(-->)" : state.PushbackArrow == 0 ? "YES(<--)" : "";
}

std::string_view tailText(int direction) {
  switch (direction) {
    case 0: return "LEFT";
    case 1: return "STR";
    case 2: return "RIGHT";
  }
  return "";
}

}  // namespace

// Leaving NO keeps the arrow as it was. The down button reaches NO only after the arrow has left
// 1, so from there the first press gives YES(<--) and the second YES(-->).
void pushbackChoiceUp(CrewState& state, uint32_t) {
  if (state.PushbackOption == 1)
    state.PushbackArrow = 1;
  else
    state.PushbackOption = 1;
}

// Undoes the steps of pushbackChoiceUp in reverse: the arrow goes back to 0 first, and only the
// next press gives NO.
void pushbackChoiceDown(CrewState& state, uint32_t) {
  if (state.PushbackOption != 1) return;
  if (state.PushbackArrow == 1)
    state.PushbackArrow = 0;
  else
    state.PushbackOption = 0;
}

void pushbackShorter(CrewState& state, uint32_t) {
  if (state.PushbackLength > kShortestPush) state.PushbackLength = state.PushbackLength - 1.0f;
}

void pushbackLonger(CrewState& state, uint32_t) {
  if (state.PushbackLength < kLongestPush) state.PushbackLength = state.PushbackLength + 1.0f;
}

void tailDirectionLeft(CrewState& state, uint32_t) {
  if (state.PushTailDirection > 0) state.PushTailDirection = state.PushTailDirection - 1;
}

void tailDirectionRight(CrewState& state, uint32_t) {
  if (state.PushTailDirection < kTailRight) state.PushTailDirection = state.PushTailDirection + 1;
}

void turnAngleDown(CrewState& state, uint32_t) {
  if (state.PushTurnAngle > 0) state.PushTurnAngle = state.PushTurnAngle - 1;
}

void turnAngleUp(CrewState& state, uint32_t) {
  if (state.PushTurnAngle < kLargestTurn) state.PushTurnAngle = state.PushTurnAngle + 1;
}

FieldList pushbackFields(const CrewState& state) {
  FieldList fields;
  uint32_t brush = state.Brushes.TextBrush;
  fields.add(textField(kChoiceField, choiceText(state), brush));
  // Drops any fraction of a second before converting: a length of 30 shows as "240 ft" or "60 m".
  int seconds = static_cast<int>(state.PushbackLength.get());
  if (state.Aircraft.get(aircraft::sdk::WeightUnits) == 1)
    fields.add(numberField(kDistanceField, "%01d ft", seconds * kFeetPerSecond, brush));
  else
    fields.add(numberField(kDistanceField, "%01d m", seconds * kMetresPerSecond, brush));
  fields.add(textField(kTailField, tailText(state.PushTailDirection), brush));
  // Pads to two digits, so 5 degrees shows as "05".
  fields.add(numberField(kAngleField, "%02d", state.PushTurnAngle, brush));
  return fields;
}

void drawPushbackPanel(CrewState& state, gauge::GaugeHeader* gauge) {
  rebuildBrushesIfStale(state);
  drawPanel(state, gauge, kPushbackDesign, pushbackFields(state));
}

}  // namespace panels
