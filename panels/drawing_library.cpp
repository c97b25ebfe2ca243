/*
 * Computes the fading brush colours and runs the drawing library by reference count. The first
 * acquire starts the library and the release of the last reference stops it, so the two calls must
 * be paired. Brushes are rebuilt at a start or when marked stale, so a change of Brightness shows
 * only after BrushesStale is set to 1.
 */
#include "panels/drawing_library.h"

#include <algorithm>

#include "frame/crew_state.h"

namespace panels {
namespace {

constexpr float kFullChannel = 255.0f;
constexpr float kOrangeGreen = 165.0f;

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a & 0xFF) << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

}  // namespace

BrightnessBrushes brushesAt(float brightness) {
  // A fade runs past 1 before it ends; NaN or a negative value gives black.
  float level = brightness > 0.0f ? std::min(brightness, 1.0f) : 0.0f;
  // The fraction is dropped: level 0.5 gives 127 here and 82 for orange's green.
  auto v = static_cast<uint32_t>(kFullChannel * level);
  auto orange = static_cast<uint32_t>(kOrangeGreen * level);
  return {
      .TextBrush = argb(v, v, v, v),
      .YellowBrush = argb(v, v, v, 0),
      .YellowBrush2 = argb(v, v, v, 0),
      .RedBrush = argb(v, v, 0, 0),
      .OrangeBrush = argb(v, v, orange, 0),
  };
}

void acquireDrawing(CrewState& state) {
  ++state.DrawingRefCount;
  if (!state.DrawingStarted) startDrawing(state);
}

void releaseDrawing(CrewState& state) {
  // Holds the count before the drop, so 1 means the last reference is going.
  int previous = state.DrawingRefCount--;
  if (state.DrawingStarted && previous == 1) stopDrawing(state);
}

void startDrawing(CrewState& state) {
  state.Drawing = std::make_unique<platform::DrawingLibrary>();
  state.Brushes = brushesAt(state.Brightness);
  state.DrawingStarted = 1;
}

void stopDrawing(CrewState& state) {
  state.Drawing.reset();
  state.DrawingStarted = 0;
}

void rebuildBrushesIfStale(CrewState& state) {
  if (state.BrushesStale != 1) return;
  state.Brushes = brushesAt(state.Brightness);
  state.BrushesStale = 0;
}

}  // namespace panels
