// The departure and approach briefings: the thirteen options of the brief
// panel (their values and panel texts) and the briefing read-outs built from
// them. Gauge thread only.
#pragma once

#include <array>
#include <span>

#include "crew/checklists/checklist_state.h"

struct CrewState;

namespace crew {

constexpr int kBriefOptionRows = 13;

struct BriefOption {
  int row;  // 1..13, top to bottom on the brief panel
  Relaxed<int> ChecklistState::*word;
  int first;                         // lowest value
  int last;                          // highest value
  std::array<const char*, 7> texts;  // panel text of each value, from `first` on
};

std::span<const BriefOption> briefOptions();

// The panel text of the row's current value; null for a row outside 1..13 or
// a value outside the row's list. The crew rules may give row 12's first
// value a text of their own.
const char* briefOptionText(const CrewState& state, int row);

// An arrow of a row: -1 steps down, +1 up, never past the row's ends.
void stepBriefOption(CrewState& state, int row, int direction);

// Queues the whole briefing as one cue list on the crew stream.
void speakDepartureBriefing(const CrewState& state);
void speakApproachBriefing(const CrewState& state);

// Queues the briefings the brief buttons asked for, departure first, and
// clears their requests.
void queuePendingBriefings(CrewState& state);

}  // namespace crew
