// The rules of the crew that hears its captain: its own phase numbering, the
// captain's lines left to the user, no checklist line or command step on the
// panel, and its own de-ice pass, roll-out end and end-of-flight words.
#pragma once

#include "crew/crew_rules.h"

struct CrewState;

namespace voice {

extern const crew::CrewRules kVoiceCrewRules;

// Makes `state` the voice edition's crew: its rules and its edition.
void composeVoiceCrew(CrewState& state);

}  // namespace voice
