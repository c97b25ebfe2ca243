// The end-of-flight reset at the end of the shutdown flow: every request of
// the flight, the monitor's latches and counters, the departure's options and
// the per-flight panel settings go back to their preflight values, so the
// next sector starts as a turnaround without reloading.
#include "crew/crew_rules.h"
#include "crew/monitor/flight_event_monitor.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace crew::flows {
namespace {

using S = CrewState;
using Word = Relaxed<int> S::*;

constexpr int kCountdownMinutes = 30;
constexpr int kInitialTurnAngle = 90;

// clang-format off
constexpr Word kZeroedAtEndOfFlight[] = {
    // Step machines and phase.
    &S::ChecklistStepRequest, &S::LandingCalloutsArmed,
    // Requests raised by the checklist and the flight-phase commands.
    &S::BeforeStartFlowRequest, &S::FuelReadoutRequest, &S::TakeoffFlapsRequest, &S::BeforeTakeoffChecklistDone,
    &S::AfterTakeoffChecklistRequest, &S::DescentChecklistRequest, &S::ApproachChecklistRequest,
    &S::SecuringChecklistRequest, &S::BeforeTaxiFlowRequest, &S::BeforeTakeoffFlowRequest, &S::GearUpRequest,
    &S::HeadingSelectRequest, &S::BleedsOnAfterTakeoffRequest, &S::LevelChangeRequest, &S::FlapsUpSpeedRequest,
    &S::FlapsOneRequest, &S::FlapsFiveRequest, &S::FlapsTenRequest, &S::FlapsFifteenRequest,
    &S::FlapsThirtyRequest, &S::FlapsFortyRequest, &S::AfterTakeoffFlowRequest, &S::GearDownRequest,
    &S::AfterLandingFlowRequest, &S::LnavRequest, &S::VnavRequest, &S::CommandARequest, &S::TaxiLightOffRequest,
    &S::EngineOneStartRequest, &S::EngineTwoStartRequest, &S::ExternalAirPushbackRequest, &S::PinRightRequest,
    &S::DeiceState,
    // Monitor events and the monitor words the flows read.
    &S::PressureClimbEvent, &S::PressureDescentEvent, &S::ClimbFmcEvent, &S::GearRetractedEvent,
    &S::TenThousandClimbEvent, &S::TenThousandDescentEvent, &S::CabinReadyTimer, &S::TouchdownSpeed,
    &S::RolloutCallDone, &S::LastThousandToGoAltitude, &S::TransitionLevelState, &S::GearSeenExtended,
    &S::TakeoffAltitude,
    // First-officer flows.
    &S::ElecPowerUpRequest, &S::PreliminaryFlowRequest, &S::PreliminaryDone, &S::FirstFlightSinceLoad,
    &S::BoardingDoorsRequest, &S::RampDoorsRequest, &S::DoorsCloseRequest, &S::CabinCallBusy,
    &S::ParkingItemsRequest, &S::ShutdownFlowRequest, &S::ApuOnlineReportPending, &S::TaxiToGatePending,
    &S::LandingBleedsOffRequest,
    // Briefing options and flags of the sector.
    &S::DepartureProfileOption, &S::DepartureRouteOption, &S::TakeoffFlapsBriefOption, &S::AntiIceOption,
    &S::ArrivalRouteOption, &S::ApproachTypeOption, &S::LandingAntiIceOption, &S::LandingFlapsOption,
    &S::AutobrakeOption, &S::DepartureBriefRequest, &S::DepartureBriefDone, &S::ApproachBriefRequest,
    &S::ApproachBriefReported, &S::ApproachBriefDone,
    // Panels.
    &S::MinimumsAltitude, &S::ApproachKind, &S::StartAirSource, &S::PanelOverlayOn, &S::PushTailDirection,
    &S::AuxWindowOpen, &S::CountdownActive, &S::CountdownReference, &S::CabinCallPending,
    // The simulator readings the monitor tests, until the next refresh.
    &S::Token61, &S::AltitudeFeet, &S::Token329, &S::SpeedKnots, &S::Token41, &S::Token40, &S::Token80,
    &S::Token78, &S::Token331, &S::Token325, &S::Token128, &S::Token323, &S::Token130,
};
// clang-format on

}  // namespace

void panelCrewEndOfFlight(CrewState& state) { state.CrewPhase = phase::kNone; }

void endOfFlightReset(CrewState& state) {
  resetMonitor(state, MonitorReset::EndOfFlight);
  for (Word word : kZeroedAtEndOfFlight) state.*word = 0;
  state.Rules->endOfFlight(state);
  state.PushbackState = 0.0f;
  state.ApproachSpeedRef = kApproachSpeedRefKnots;
  state.DepartureCountdown = kCountdownMinutes;
  state.PushTurnAngle = kInitialTurnAngle;
}

}  // namespace crew::flows
