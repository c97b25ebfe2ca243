#include "crew/checklists/crew_step_engine.h"

#include "crew/checklists/step_table.h"
#include "crew/handoffs.h"
#include "crew/monitor/flight_event_monitor.h"
#include "frame/crew_state.h"

namespace crew {
namespace {

using steps::Action;
using steps::Extra;

// Tells perform which index word belongs to the action and which is the other machine's.
enum class Machine { Line, Step };

// Handles the effects that have no column of their own in a row. perform calls it before writing
// the row's raises, phase and push state, so the row's own values stand over whatever a reset or
// withdrawal leaves behind.
void applyExtra(CrewState& state, Extra extra) {
  switch (extra) {
    case Extra::None:
    case Extra::ConsumeOnly: return;
    case Extra::TakeoffCleared: resetMonitor(state, MonitorReset::TakeoffCommand); return;
    case Extra::TakeoffCalled: state.TakeoffAltitude = state.AltitudeFeet.get(); return;
    case Extra::DescentStarted: state.TouchAndGoMarker = 0; return;
    case Extra::RejectedTakeoff:
      resetMonitor(state, MonitorReset::RejectedTakeoff);
      withdrawRequests(state, Interruption::RejectedTakeoff);
      return;
    case Extra::MissedApproach:
      resetMonitor(state, MonitorReset::MissedApproach);
      withdrawRequests(state, Interruption::MissedApproach);
      return;
    case Extra::DeiceCalledNow:
      // DeiceState starts at 1 here; the rule after step 3 leads to step 20 only once it has
      // reached 2.
      state.DeiceCalled = 1;
      state.DeiceState = 1;
      return;
    case Extra::DeiceThanked: state.DeiceCalled = 0; return;
  }
}

// One action: the machine moves first, then the cues in order (the doubt cue
// right after the captain's response), then the side effects.
void perform(CrewState& state, const Action& action, Machine machine) {
  Relaxed<int>& own = machine == Machine::Line ? state.ChecklistLine : state.CommandStep;
  Relaxed<int>& other = machine == Machine::Line ? state.CommandStep : state.ChecklistLine;

  if (machine == Machine::Line) state.ChecklistStepRequest = 0;
  // A ConsumeOnly line uses up its request and stays where it is, without touching
  // CommandStepRequest.
  if (action.extra == Extra::ConsumeOnly) return;
  // Cleared for line actions too: a command request still raised at that point matched no row, and
  // is dropped here rather than carried over to a later step.
  state.CommandStepRequest = 0;
  // Resolved before the side effects, so the rule sees the state as it was when the request was
  // served.
  own = steps::resolveNext(state, action.next, own);

  for (std::size_t i = 0; i < action.says.size(); ++i) {
    steps::say(state, action.says[i]);
    if (i == 0 && action.doubt && action.doubtWhen(state)) audio::say(state, audio::fo(action.doubt));
  }

  applyExtra(state, action.extra);
  for (const steps::Raise& raise : action.raises)
    if (raise.flag && raise.when(state)) (state.*raise.flag) = 1;
  // The sentinel lets zero be a real value: step 8 writes 0.0 to PushbackState, while a row
  // holding kUnchanged leaves the word alone.
  if (action.phase != steps::kUnchanged) state.CrewPhase = action.phase;
  if (action.calloutsArmed != steps::kUnchanged) state.LandingCalloutsArmed = action.calloutsArmed;
  if (action.pushbackState != steps::kUnchanged) state.PushbackState = action.pushbackState;
  other = steps::resolveNext(state, action.other, other);
}

}  // namespace

namespace steps {

// The first match wins, so row order decides when the conditions of two rows overlap. The result
// points into the table, which must outlive it.
const Action* findAction(const CrewState& state, std::span<const Action> table, int index) {
  for (const Action& action : table)
    if (action.index == index && action.when(state) && action.also(state)) return &action;
  return nullptr;
}

}  // namespace steps

void crewStepEngine(CrewState& state) {
  // Requests raised while the crew is off are neither served nor cleared here.
  if (state.CrewPower == 0) return;
  if (state.CommandStepRequest == 1) {
    if (const Action* step = steps::findAction(state, steps::commandSteps(), state.CommandStep)) {
      perform(state, *step, Machine::Step);
      return;
    }
  }
  if (state.ChecklistStepRequest != 1) return;
  if (const Action* line = steps::findAction(state, steps::checklistLines(), state.ChecklistLine))
    perform(state, *line, Machine::Line);
}

}  // namespace crew
