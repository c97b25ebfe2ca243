#include "panels/drawing_library.h"

#include "frame/crew_state.h"

namespace panels {

void acquireDrawing(CrewState& state) {
  ++state.DrawingRefCount;
  if (!state.DrawingStarted) startDrawing(state);
}

void releaseDrawing(CrewState& state) {
  int previous = state.DrawingRefCount--;
  if (state.DrawingStarted && previous == 1) stopDrawing(state);
}

void startDrawing(CrewState& state) { state.DrawingStarted = 1; }

void stopDrawing(CrewState& state) { state.DrawingStarted = 0; }

}  // namespace panels
