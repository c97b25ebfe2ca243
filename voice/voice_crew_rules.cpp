#include "voice/voice_crew_rules.h"

#include "crew/monitor/monitor_engine.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"
#include "voice/voice_deice.h"
#include "voice/voice_gear_flaps.h"
#include "voice/voice_taxi_flaps.h"

namespace voice {
namespace {

using crew::monitor::airspeed;
using crew::monitor::descending;
using crew::monitor::onGround;
using S = CrewState;
namespace phase = crew::phase;

// The cabin's taxi timer starts as the aircraft moves in the "before takeoff" phase.
bool taxiTimerDue(const S& s) { return s.CrewPhase == phase::kTakeoff && s.SpeedKnots > 4; }

// clang-format off
constexpr crew::monitor::Rule kRolloutEndRule[] = {
    {crew::monitor::kUnlatched,
     [](const S& s) {
       int now = s.CrewPhase;
       return (now == phase::kVoiceRollout || now == phase::kVoiceCleanUp) && descending(s) && onGround(s) &&
              s.Token325 == 0 && airspeed(s) < 25;
     },
     {},
     [](S& s) {
       s.FoActionShown = 1;
       s.CrewPhase = phase::kVoicePreShutdown;
     },
     &S::AfterLandingFlowRequest},
};
// clang-format on

void rolloutEnd(S& s) { crew::monitor::runRules(s, kRolloutEndRule); }

// Parked once the after-landing clean-up is done: the parking brake opens the
// shutdown checklist; the engines' stop follows.
bool parked(const S& s) { return descending(s) && onGround(s); }

// clang-format off
constexpr crew::monitor::Rule kParkingRules[] = {
    {crew::monitor::kUnlatched,
     [](const S& s) {
       return parked(s) && s.CrewPhase == phase::kVoicePreShutdown && s.Token323 != 0 && s.ArrivalStage == 0;
     }, {},
     [](S& s) {
       s.ParkingItemsRequest = 1;
       s.ArrivalStage = 1;
       s.FoActionShown = 1;
       s.CabinCallPending = 0;
       s.VoiceItem = 0;
       s.CrewPhase = phase::kVoiceShutdownChecklist;
     },
     nullptr},
    {crew::monitor::kUnlatched,
     [](const S& s) {
       return parked(s) && s.CrewPhase == phase::kVoiceShutdownChecklist && s.Token130 == 0 && s.ArrivalStage == 1;
     }, {}, [](S& s) { s.ArrivalStage = 2; }, &S::ShutdownFlowRequest},
};
// clang-format on

void parking(S& s) { crew::monitor::runRules(s, kParkingRules); }

// The gear and flap calls in flight come first in the pass.
void deicePass(S& s) {
  if (!crew::flows::runBlocks(s, gearAndFlapBlocks())) return;
  crew::flows::runBlocks(s, deiceBlocks());
}

// The dialogue words; the phase, taxi flaps and landing-flaps wait carry
// over, and the securing checklist still follows.
// clang-format off
constexpr Relaxed<int> S::*kZeroedAtEndOfFlight[] = {
    &S::FoActionShown, &S::RepeatArmed, &S::VoiceItem, &S::CrewPaused, &S::SlidesReported, &S::DrinksState,
    &S::MealState, &S::AttendantPresent, &S::CabinCallBusy,
};
// clang-format on

void endOfFlight(S& s) {
  for (Relaxed<int> S::*word : kZeroedAtEndOfFlight) s.*word = 0;
  // The ground engineer's call that follows is answered with "go ahead".
  s.GoAheadAwaited = 1;
}

}  // namespace

const crew::CrewRules kVoiceCrewRules = {
    .phases =
        {
            .takeoffRoll = phase::kVoiceTakeoffRoll,
            .approach = phase::kVoiceApproach,
            .landing = phase::kVoiceLanding,
            .rollout = phase::kVoiceRollout,
            .initialClimb = phase::kVoiceInitialClimb,
            .climbAfterTakeoff = phase::kNone,
            .goAround = phase::kNone,
            .cleanUp = phase::kVoiceCleanUp,
        },
    .captainVoiced = false,
    .panelSteps = false,
    .cabinServesOrders = true,
    .foActionShown = true,
    .anyEngineStartFaultReported = true,
    .veeOneMargin = 3.0,
    .rotateWithoutVr = true,
    .taxiTimerDue = &taxiTimerDue,
    .lowestAutobrakeText = "OFF - MAN BKG",
    .rolloutEnd = &rolloutEnd,
    .parking = &parking,
    .takeoffFlapsBeforeTaxi = &takeoffFlapsBeforeTaxi,
    .deicePass = &deicePass,
    .endOfFlight = &endOfFlight,
};

void composeVoiceCrew(CrewState& state) {
  state.Rules = &kVoiceCrewRules;
  state.AccentCount = kVoiceCrewAccents;
}

}  // namespace voice
