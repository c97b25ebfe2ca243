// The steps of the monitor pass, by subject, in the order the pass runs them
// (see `flightEventMonitor`).
#pragma once

struct CrewState;

namespace crew::monitor {

// Takeoff and climb.
void pressurisationEvents(CrewState& s);  // M1
void climbFmcRule(CrewState& s);          // M2
void taxiTimerRule(CrewState& s);         // M3
// M3's start for the panel crew: the before-takeoff checklist on the move.
bool panelTaxiTimerDue(const CrewState& s);
void takeoffCallouts(CrewState& s);  // T1 to T6
void climbCalls(CrewState& s);       // C1 to C4
void transitionCalls(CrewState& s);  // C5 to C7

// Approach, landing and roll-out.
void rolloutEndRule(CrewState& s);    // the crew's own end of the roll-out, if it has one
void approachCallouts(CrewState& s);  // D, A, V, W and R rules

// Cabin, passenger and ground events.
void airCartRemoval(CrewState& s);        // G1
void climbAnnouncements(CrewState& s);    // P1 to P6
void arrivalAnnouncements(CrewState& s);  // P7, P8
void starterCutout(CrewState& s);         // G2
void pushbackComplete(CrewState& s);      // G3
void fuelReadOut(CrewState& s);           // G4
void deiceTalk(CrewState& s);             // G5 to G7
void arrivalEvents(CrewState& s);         // G8, then the crew's parking rules
void panelParking(CrewState& s);          // G9: the panel crew's parking rules
void departureCountdown(CrewState& s);    // G10
void departureTimeline(CrewState& s);     // G11

}  // namespace crew::monitor
