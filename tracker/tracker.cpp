#include "tracker/tracker.h"

namespace tracker {

// Position reports are not sent yet (no issue covers the tracker so far); the
// worker loops idle.
void trackerPass(CrewState&) {}

}  // namespace tracker
