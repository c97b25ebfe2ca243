// Crew-state words of the checklist engine, the ground dialogue, the
// flight-phase commands and the briefings. Request words are raised to 1 here
// and cleared by whoever serves them.
#pragma once

#include "core/relaxed.h"

namespace crew {

struct ChecklistState {
  // The two step machines.
  Relaxed<int> ChecklistLine{0};
  Relaxed<int> CommandStep{0};
  Relaxed<int> CrewPhase{0};
  Relaxed<int> LandingCalloutsArmed{0};

  // Raised by checklist lines.
  Relaxed<int> BeforeStartFlowRequest{0};
  Relaxed<int> FuelReadoutRequest{0};
  Relaxed<int> TakeoffFlapsRequest{0};
  Relaxed<int> BeforeTakeoffChecklistDone{0};
  Relaxed<int> AfterTakeoffChecklistRequest{0};
  Relaxed<int> DescentChecklistRequest{0};
  Relaxed<int> ApproachChecklistRequest{0};
  Relaxed<int> SecuringChecklistRequest{0};

  // Raised by the flight-phase commands.
  Relaxed<int> BeforeTaxiFlowRequest{0};
  Relaxed<int> BeforeTakeoffFlowRequest{0};
  Relaxed<int> GearUpRequest{0};  // the FO and the monitor move it on to 2 and 3
  Relaxed<int> HeadingSelectRequest{0};
  Relaxed<int> BleedsOnAfterTakeoffRequest{0};
  Relaxed<int> LevelChangeRequest{0};
  Relaxed<int> FlapsUpSpeedRequest{0};
  Relaxed<int> FlapsOneRequest{0};
  Relaxed<int> FlapsFiveRequest{0};
  Relaxed<int> FlapsTenRequest{0};
  Relaxed<int> FlapsFifteenRequest{0};
  Relaxed<int> FlapsThirtyRequest{0};
  Relaxed<int> FlapsFortyRequest{0};
  Relaxed<int> AfterTakeoffFlowRequest{0};
  Relaxed<int> GearDownRequest{0};
  Relaxed<int> AfterLandingFlowRequest{0};
  Relaxed<int> LnavRequest{0};
  Relaxed<int> VnavRequest{0};
  Relaxed<int> CommandARequest{0};
  Relaxed<int> TaxiLightOffRequest{0};

  // Ground dialogue.
  // 1.0 brakes released (push requested), 2.0..6.0 the tug's stages, 8.0 brakes
  // set after the push, 0 ground crew disconnected.
  Relaxed<float> PushbackState{0.0f};
  // 1 de-ice called, 2 the call to the de-ice crew has been played.
  Relaxed<int> DeiceState{0};
  Relaxed<int> DeiceCalled{0};
  Relaxed<int> LoadSheetRequest{0};
  Relaxed<int> ArrivalGoAheadRequest{0};
  Relaxed<int> DeiceChecksRequest{0};
  Relaxed<int> DeiceReadyRequest{0};
  Relaxed<int> DeiceDisconnectRequest{0};
  Relaxed<int> GroundAirConnectRequest{0};
  Relaxed<int> ExternalAirDisconnectRequest{0};
  Relaxed<int> ExternalAirPushbackRequest{0};
  Relaxed<int> PinRightRequest{0};
  // Raised by the main panel's cabin-call button after landing.
  Relaxed<int> SlidesDisarmedReportRequest{0};

  // Briefing options (rows 1 to 13 of the brief panel; values and texts in
  // crew/checklists/briefings.h).
  Relaxed<int> DepartureProfileOption{0};
  Relaxed<int> DepartureRouteOption{0};
  Relaxed<int> TakeoffFlapsBriefOption{0};
  Relaxed<int> RunwayConditionOption{0};
  Relaxed<int> AntiIceOption{0};
  Relaxed<int> TakeoffBleedsOption{1};
  Relaxed<int> ArrivalRouteOption{0};
  Relaxed<int> ApproachTypeOption{0};
  Relaxed<int> LandingRunwayConditionOption{0};
  Relaxed<int> LandingAntiIceOption{0};
  Relaxed<int> LandingFlapsOption{0};
  Relaxed<int> AutobrakeOption{0};
  Relaxed<int> LandingBleedsOption{1};

  // Briefing flags.
  Relaxed<int> DepartureBriefRequest{0};
  Relaxed<int> DepartureBriefDone{0};
  Relaxed<int> ApproachBriefRequest{0};
  Relaxed<int> ApproachBriefDone{0};
  Relaxed<int> ApproachBriefReported{0};
};

}  // namespace crew
