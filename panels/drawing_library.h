// The module's drawing library: started once while any initialisation or
// brief-panel connection holds a reference, stopped when the last is released.
#pragma once

struct CrewState;

namespace panels {

// Takes a reference; starts the library with its fonts and brushes if needed.
void acquireDrawing(CrewState& state);
// Drops a reference; stops the library when it was the last one.
void releaseDrawing(CrewState& state);

void startDrawing(CrewState& state);
void stopDrawing(CrewState& state);

}  // namespace panels
