// How this crew works with its captain: the rules that differ between a crew
// the captain runs from the panels and a crew that hears him, chosen once when
// the module composes its crew (the panel crew's rules unless it chooses
// others). The engines ask these rules, never which module they run in. Set
// before the first frame and the first worker; read-only afterwards, so any
// thread may read them.
#pragma once

#include "crew/vocabulary.h"

struct CrewState;

namespace crew {

// The `CrewPhase` numbers the monitor's rules follow.
struct CrewPhases {
  int takeoffRoll;
  int approach;  // this phase and the next
  int landing;
  int rollout;
  int initialClimb;       // set by the rotate call; kNone: no such phase
  int climbAfterTakeoff;  // set at positive rate; kNone: no such phase
  int goAround;           // positive rate is called in it; kNone: no such phase
  int cleanUp;            // set at sixty knots on the roll-out; kNone: no such phase
};

struct CrewRules {
  CrewPhases phases;
  // The crew speaks the captain's lines and the first officer's answers to
  // them; false where the captain speaks for himself.
  bool captainVoiced;
  // The checklists and commands run from the main panel: the crew offers a
  // checklist line and a command step and follows them.
  bool panelSteps;
  // What the captain orders from the flight attendant dialog is noted for the
  // cabin crew to bring; false where the dialog's lines are all there is.
  bool cabinServesOrders;
  // The main panel shows the first officer's action in progress.
  bool foActionShown;
  // The first officer reports every engine-start state word other than 0 as a
  // configuration fault, not only 1.
  bool anyEngineStartFaultReported;
  // V1 is called this many knots early.
  double veeOneMargin;
  // The first officer calls rotate at 110 knots when no VR was entered.
  bool rotateWithoutVr;
  // The cabin's taxi timer starts (on the ground).
  Condition taxiTimerDue;
  // The brief panel's text for the lowest autobrake setting; null: the option's own.
  const char* lowestAutobrakeText;
  // The monitor's first rule each frame; may be null.
  void (*rolloutEnd)(CrewState&);
  // The monitor's rules once the aircraft is parked after landing.
  void (*parking)(CrewState&);
  // The before-taxi flow's takeoff flaps; false when a stop abandoned them.
  bool (*takeoffFlapsBeforeTaxi)(CrewState&);
  // The de-ice worker's pass.
  void (*deicePass)(CrewState&);
  // The crew's own words at the end of a flight, after the shared reset.
  void (*endOfFlight)(CrewState&);
};

// The rules of the crew the captain runs from the panels.
extern const CrewRules kPanelCrewRules;

struct CrewRulesState {
  const CrewRules* Rules = &kPanelCrewRules;
};

}  // namespace crew
