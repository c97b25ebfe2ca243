/*
 * Holds the panel crew's choices as one constant table of phases, switches and function hooks,
 * which shared code reaches through a pointer, as deicePass does with state.Rules.
 */
#include "crew/crew_rules.h"
#include "crew/monitor/monitor_rules.h"
#include "crew/workers/flow_blocks.h"
#include "crew/workers/worker_bodies.h"

namespace crew {

// The initialisers must follow the order of the fields in CrewRules. lowestAutobrakeText and
// rolloutEnd are null here, so their users must test them before use.
const CrewRules kPanelCrewRules = {
    .phases =
        {
            .takeoffRoll = phase::kTakeoff,
            .approach = phase::kButtonApproach,
            .landing = phase::kButtonLanding,
            .rollout = phase::kButtonRollout,
            .initialClimb = phase::kNone,
            .climbAfterTakeoff = phase::kButtonClimbAfterTakeoff,
            .goAround = phase::kButtonGoAround,
            .cleanUp = phase::kNone,
        },
    .captainVoiced = true,
    .panelSteps = true,
    .cabinServesOrders = false,
    .foActionShown = false,
    .anyEngineStartFaultReported = false,
    .veeOneMargin = 5.0,
    .rotateWithoutVr = false,
    .taxiTimerDue = &monitor::panelTaxiTimerDue,
    .lowestAutobrakeText = nullptr,
    .rolloutEnd = nullptr,
    .parking = &monitor::panelParking,
    .takeoffFlapsBeforeTaxi = &flows::fmcTakeoffFlapsBeforeTaxi,
    .deicePass = &panelCrewDeicePass,
    .endOfFlight = &flows::panelCrewEndOfFlight,
};

}  // namespace crew
