// The rule engine of the flight-event monitor: a rule is data (condition,
// once-only latch, callouts, extra effect, event raised), walked in table
// order. Also the readings the rules share and the cue read-outs.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "aircraft/sdk_commands.h"
#include "audio/cue_line.h"
#include "crew/crew_rules.h"
#include "crew/handoffs.h"
#include "crew/monitor/monitor_state.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"

namespace crew::monitor {

// ---- phases --------------------------------------------------------------

inline const CrewPhases& phases(const CrewState& s) { return s.Rules->phases; }
inline int takeoffRollPhase(const CrewState& s) { return phases(s).takeoffRoll; }
inline int landingPhase(const CrewState& s) { return phases(s).landing; }
inline int rolloutPhase(const CrewState& s) { return phases(s).rollout; }
inline bool approachPhase(const CrewState& s) {
  int now = s.CrewPhase;
  int first = phases(s).approach;
  return now == first || now == first + 1;
}

// ---- readings ------------------------------------------------------------
// Heights are widened so that offsets added to any value the aircraft or the
// host reports cannot overflow.

inline bool onGround(const CrewState& s) { return s.OnGround == 1; }
inline bool airborne(const CrewState& s) { return s.OnGround == 0; }
inline bool climbing(const CrewState& s) { return s.LandingCalloutsArmed == 0; }
inline bool descending(const CrewState& s) { return s.LandingCalloutsArmed == 1; }
inline bool crewPhaseSet(const CrewState& s) { return s.CrewPhase != phase::kNone; }
inline int airspeed(const CrewState& s) { return s.Token61; }
inline long long altitude(const CrewState& s) { return s.AltitudeFeet; }
inline long long fieldElevation(const CrewState& s) { return s.Aircraft.get(aircraft::sdk::DestinationElevation); }
// Strictly between `low` and `high`.
inline bool within(long long value, long long low, long long high) { return value > low && value < high; }
inline bool heightAboveField(const CrewState& s, long long low, long long high) {
  return within(altitude(s), fieldElevation(s) + low, fieldElevation(s) + high);
}

// ---- latches -------------------------------------------------------------

constexpr MonitorLatch kUnlatched = MonitorLatch::Count;

inline Relaxed<int>& latchWord(CrewState& s, MonitorLatch latch) {
  return s.MonitorLatches[static_cast<std::size_t>(latch)];
}
inline bool latched(const CrewState& s, MonitorLatch latch) {
  return s.MonitorLatches[static_cast<std::size_t>(latch)] != 0;
}

// ---- cues ----------------------------------------------------------------

// A callout: silent while its stream does not exist, and for the captain's
// lines where he speaks for himself.
void speak(const CrewState& s, const audio::CueLine& callout);
inline void sayFo(const CrewState& s, std::string_view suffix) { speak(s, audio::fo(suffix)); }
inline void sayCapt(const CrewState& s, std::string_view suffix) { speak(s, audio::captain(suffix)); }

// ---- rules ---------------------------------------------------------------

struct Rule {
  MonitorLatch latch;  // kUnlatched: the rule's effect ends its condition
  Condition holds;
  std::array<audio::CueLine, 2> callouts;  // said in order when the rule fires
  void (*effect)(CrewState&);              // after the callouts; may be null
  Relaxed<int> CrewState::*event;          // raised to 1; may be null
};

// Tests each rule in order; a rule fires when its latch is clear and its
// condition holds: latch set, callouts, effect, event.
void runRules(CrewState& s, std::span<const Rule> rules);

}  // namespace crew::monitor
