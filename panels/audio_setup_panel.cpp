/*
 * Moves the audio device and the crew accent one step at a time and draws both as text. The press
 * handlers write only AudioDevice and Accent and stop at either end instead of wrapping. Drawing
 * refreshes stale brushes first, then builds the fields from those same two values, so a press
 * shows at the next draw.
 */
#include "panels/audio_setup_panel.h"

#include "frame/crew_state.h"
#include "panels/drawing_library.h"

namespace panels {
namespace {

constexpr int kLastAccent = 2;

constexpr platform::RectF kDeviceField{234, 23, 373, 21};
constexpr platform::RectF kAccentField{665, 23, 64, 23};

}  // namespace

void previousAudioDevice(CrewState& state, uint32_t) {
  if (state.AudioDevice > 0) state.AudioDevice = state.AudioDevice - 1;
}

void nextAudioDevice(CrewState& state, uint32_t) {
  // Wide, so that no count the engine reports can overflow the comparison.
  long long last = static_cast<long long>(state.Audio.engine().deviceCount()) - 1;
  // With three devices the index stops at 2; with none, last is -1 and index 0 stays put.
  if (state.AudioDevice < last) state.AudioDevice = state.AudioDevice + 1;
}

void previousAccent(CrewState& state, uint32_t) {
  if (state.Accent > 0) state.Accent = state.Accent - 1;
}

void nextAccent(CrewState& state, uint32_t) {
  if (state.Accent < kLastAccent) state.Accent = state.Accent + 1;
}

const char* accentLabel(int accent) {
  switch (accent) {
    case 0: return "US";
    case 1: return "UK";
    case 2: return "EU";
  }
  return "";
}

FieldList audioSetupFields(const CrewState& state) {
  FieldList fields;
  uint32_t brush = state.Brushes.TextBrush;
  const char* device = state.Audio.engine().deviceName(state.AudioDevice);
  // A null device name is drawn as an empty field.
  fields.add(textField(kDeviceField, device ? device : "", brush));
  fields.add(textField(kAccentField, accentLabel(state.Accent), brush));
  return fields;
}

void drawAudioSetupPanel(CrewState& state, gauge::GaugeHeader* gauge) {
  rebuildBrushesIfStale(state);
  drawPanel(state, gauge, kAudioSetupDesign, audioSetupFields(state));
}

}  // namespace panels
