/*
 * Walks a rule table in one pass and filters its callouts, so later rules already see state
 * changed by earlier ones.
 */
#include "crew/monitor/monitor_engine.h"

namespace crew::monitor {
void speak(const CrewState& s, const audio::CueLine& callout) {
  if (callout.who == audio::Role::Captain && !s.Rules->captainVoiced) return;
  if (!audio::streamHandle(s, callout.on)) return;
  audio::say(s, callout);
}

void runRules(CrewState& s, std::span<const Rule> rules) {
  for (const Rule& rule : rules) {
    if (rule.latch != kUnlatched && latched(s, rule.latch)) continue;
    if (!rule.holds(s)) continue;
    // Set even if `speak` then drops the callouts, so a silenced call isn't retried next frame.
    if (rule.latch != kUnlatched) latchWord(s, rule.latch) = 1;
    for (const audio::CueLine& callout : rule.callouts) speak(s, callout);
    if (rule.effect) rule.effect(s);
    if (rule.event) (s.*rule.event) = 1;
  }
}

}  // namespace crew::monitor
