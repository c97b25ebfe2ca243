// The rules of the crew that hears its captain: its own phase numbering, the
// captain's lines left to the user, no checklist line or command step on the
// panel, and its own de-ice pass, roll-out end and end-of-flight words.
#pragma once

#include "crew/crew_rules.h"

struct CrewState;

namespace voice {

extern const crew::CrewRules kVoiceCrewRules;
// The voice crew speaks in every accent, the German one too.
inline constexpr int kVoiceCrewAccents = 4;

// Makes `state` the voice edition's crew: its rules and its accents.
void composeVoiceCrew(CrewState& state);

}  // namespace voice
