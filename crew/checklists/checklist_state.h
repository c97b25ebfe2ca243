// Crew-state words of the checklist engine and the command steps.
#pragma once

#include "frame/relaxed.h"

namespace crew {

struct ChecklistState {
  Relaxed<int> ChecklistLine{0};
  Relaxed<int> CommandStep{0};
  Relaxed<int> CrewPhase{0};
};

}  // namespace crew
