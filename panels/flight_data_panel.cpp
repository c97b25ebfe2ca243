/*
 * Steps the approach kind and the minimums, and draws them beside the accent. The kind decides
 * whose minimums count: ownMinimums guards both step handlers and also picks the number drawn, so
 * the panel shows the value that the buttons move. For the other known kinds it shows a value read
 * from the aircraft, which the handlers here leave alone.
 */
#include "panels/flight_data_panel.h"

#include "frame/crew_state.h"
#include "panels/audio_setup_panel.h"
#include "panels/drawing_library.h"

namespace panels {
namespace {

constexpr int kLastApproachKind = 3;
constexpr int kMinimumsStep = 10;
constexpr int kWheelCeiling = 20000;
// The wheel steps from 10 down to 0 and stops there, since 0 is not above 9.
constexpr int kWheelFloor = 9;

constexpr float kFieldY = 13;
constexpr float kFieldW = 62;
constexpr float kFieldH = 22;
constexpr platform::RectF kKindField{233, kFieldY, kFieldW, kFieldH};
constexpr platform::RectF kMinimumsField{349, kFieldY, kFieldW, kFieldH};
constexpr platform::RectF kAccentField{494, kFieldY, kFieldW, kFieldH};

// Indexed by ApproachKind, so it needs one label for each value from 0 to kLastApproachKind.
constexpr const char* kKindLabels[] = {"PR", "VIS", "NPR", "CIR"};

bool ownMinimums(const CrewState& state) { return flownToCaptainsMinimums(state.ApproachKind); }

}  // namespace

void previousApproachKind(CrewState& state, uint32_t) {
  if (state.ApproachKind > 0) state.ApproachKind = state.ApproachKind - 1;
}

void nextApproachKind(CrewState& state, uint32_t) {
  if (state.ApproachKind < kLastApproachKind) state.ApproachKind = state.ApproachKind + 1;
}

void raiseMinimums(CrewState& state, uint32_t mouse_flags) {
  if (!ownMinimums(state)) return;
  int minimums = state.MinimumsAltitude;
  // The ceiling is tested before the step, so the wheel can take 19995 to 20005 before it stops.
  if (mouse_flags == gauge::kLeftSingle || (mouse_flags == gauge::kWheelUp && minimums < kWheelCeiling))
    state.MinimumsAltitude = minimums + kMinimumsStep;
}

void lowerMinimums(CrewState& state, uint32_t mouse_flags) {
  if (!ownMinimums(state)) return;
  int minimums = state.MinimumsAltitude;
  if (mouse_flags == gauge::kLeftSingle || (mouse_flags == gauge::kWheelDown && minimums > kWheelFloor))
    state.MinimumsAltitude = minimums - kMinimumsStep;
}

FieldList flightDataFields(const CrewState& state) {
  FieldList fields;
  int kind = state.ApproachKind;
  // Guards the index into kKindLabels; a kind outside 0 to 3 leaves both the kind and the minimums
  // empty.
  bool known = kind >= 0 && kind <= kLastApproachKind;
  fields.add(textField(kKindField, known ? kKindLabels[kind] : "", state.Brushes.TextBrush));
  uint32_t minimumsBrush = state.Brushes.YellowBrush2;
  if (!known)
    fields.add(textField(kMinimumsField, "", minimumsBrush));
  else if (ownMinimums(state))
    fields.add(numberField(kMinimumsField, "%01d", state.MinimumsAltitude, minimumsBrush));
  else
    fields.add(numberField(kMinimumsField, "%01d", state.Aircraft.get(aircraft::sdk::StateWord1448), minimumsBrush));
  fields.add(textField(kAccentField, accentLabel(state.Accent), state.Brushes.TextBrush));
  return fields;
}

void drawFlightDataPanel(CrewState& state, gauge::GaugeHeader* gauge) {
  rebuildBrushesIfStale(state);
  drawPanel(state, gauge, kFlightDataDesign, flightDataFields(state));
}

}  // namespace panels
