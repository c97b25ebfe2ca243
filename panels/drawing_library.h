// The module's drawing library: started once while any initialisation or
// brief-panel connection holds a reference, stopped when the last is released.
// It holds the fonts and the brushes whose colours fade with `Brightness`.
// Gauge thread only.
#pragma once

#include <cstdint>

#include "panels/panel_state.h"

struct CrewState;

namespace panels {

// Brushes that keep their colour whatever the brightness.
constexpr uint32_t kBackgroundArgb = 0xFF000000u;
constexpr uint32_t kWhiteArgb = 0xFFFFFFFFu;
constexpr uint32_t kClearRedArgb = 0x00C00000u;
constexpr uint32_t kSolidRedArgb = 0xFFFF0000u;
constexpr uint32_t kSolidOrangeArgb = 0xFFFFA500u;

// The fading brushes at `brightness`; a brightness above 1 counts as 1.
BrightnessBrushes brushesAt(float brightness);

// Takes a reference; starts the library with its fonts and brushes if needed.
void acquireDrawing(CrewState& state);
// Drops a reference; stops the library when it was the last one.
void releaseDrawing(CrewState& state);

// Creates the fonts and the brushes at the current `Brightness`.
void startDrawing(CrewState& state);
// Deletes the fonts and ends the graphics instance.
void stopDrawing(CrewState& state);

// Recreates the fading brushes when `BrushesStale` is set, then clears it.
void rebuildBrushesIfStale(CrewState& state);

}  // namespace panels
