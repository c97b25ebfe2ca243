// How the crew engines hand work to each other: the monitor and the flows move
// the button edition's checklist line and command step only through these, and
// an interruption of the flight withdraws the requests raised for what it
// abandons from one table. Gauge thread.
#pragma once

#include "crew/vocabulary.h"

struct CrewState;

namespace crew {

enum class Interruption { TouchAndGo, RejectedTakeoff, MissedApproach };

// Clears every request word, check and briefing option `interruption` abandons.
void withdrawRequests(CrewState& state, Interruption interruption);

enum class PendingPress { Dropped, Kept };

// Offers `step` on the main panel; a command press not yet served is dropped
// unless told otherwise. A crew without panel steps (see crew_rules.h) has none.
void offerCommandStep(CrewState& state, int step, PendingPress press = PendingPress::Dropped);
// The command step offered so far is no longer offered.
void withdrawCommandStep(CrewState& state);
// Moves the panel's checklist to `line`; a crew without panel steps keeps its own.
void returnToChecklistLine(CrewState& state, int line);

}  // namespace crew
