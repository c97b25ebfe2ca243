// Cabin, passenger and ground events: the cabin announcements, the air-cart
// removal, the starter cutout, the end of the pushback, the captain's fuel
// read-out, the talk with the de-ice crew, the APU report, the arrival
// triggers, the departure countdown and the departure timeline.
#include "aircraft/sim_vars.h"
#include "audio/cue_names.h"
#include "crew/monitor/monitor_engine.h"
#include "crew/monitor/monitor_rules.h"

namespace crew::monitor {
namespace {

namespace sdk = aircraft::sdk;

constexpr int kSecondsPerCountdownStep = 60;
constexpr int kMinutesPerDay = 24 * 60;
constexpr double kDeiceBelowCelsius = 6.0;

// ---- shared helpers ------------------------------------------------------

int headingDegrees(long long heading) { return static_cast<int>(((heading % 360) + 360) % 360); }

// Hour and minute shifted by `offset` minutes, as the number hhmm, wrapped
// into one day (23:58 + 5 is 0003, 00:02 - 5 is 2357).
int clockTime(int hour, int minute, int offset) {
  long long total = (static_cast<long long>(hour) * 60 + minute + offset) % kMinutesPerDay;
  if (total < 0) total += kMinutesPerDay;
  return static_cast<int>(total / 60 * 100 + total % 60);
}

int digitCount(int value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// ---- cabin announcements -------------------------------------------------

bool longFlight(const CrewState& s) { return s.Aircraft.get(sdk::DistanceToDestination) > 1000.0; }

// clang-format off
constexpr Rule kClimbAnnouncements[] = {
    // P1 to P6
    {MonitorLatch::Welcome,
     [](const CrewState& s) { return s.DepartureCountdown >= 1 && s.DepartureCountdown <= 5; },
     {{audio::cabin(cues::welcome)}}, nullptr, nullptr},
    {MonitorLatch::TaxiAnnouncement, [](const CrewState& s) { return s.EngineOneStartRequest == engine_start::kRequested; },
     {{audio::cabin(cues::taxi)}}, nullptr, nullptr},
    {MonitorLatch::PedOk,
     [](const CrewState& s) { return within(altitude(s), 11000, 21000) && climbing(s) && crewPhaseSet(s); },
     {{audio::cabin(cues::ped_ok)}}, nullptr, nullptr},
    // The seat-belt sign going off re-arms the entertainment announcement.
    {MonitorLatch::SeatbeltOff,
     [](const CrewState& s) {
       return within(altitude(s), 12000, 30000) && s.Aircraft.get(sdk::StateWord3352) == 0 && climbing(s) &&
              crewPhaseSet(s);
     },
     {{audio::cabin(cues::seatbelt_off)}},
     [](CrewState& s) { latchWord(s, MonitorLatch::Entertainment) = 0; }, nullptr},
    {MonitorLatch::Entertainment,
     [](const CrewState& s) { return altitude(s) > 19000 && climbing(s) && longFlight(s) && s.CrewPhase > 0; },
     {{audio::cabin(cues::ife)}}, nullptr, nullptr},
    {MonitorLatch::Meals,
     [](const CrewState& s) {
       return within(altitude(s), 29000, 40000) && s.Token556 == 0 && climbing(s) && longFlight(s) &&
              crewPhaseSet(s);
     },
     {{audio::cabin(cues::meals)}}, nullptr, nullptr},
};
// clang-format on

// clang-format off
constexpr Rule kArrivalAnnouncements[] = {
    // P7, P8
    {MonitorLatch::Arrival, [](const CrewState& s) { return descending(s) && heightAboveField(s, 4700, 5000); },
     {{audio::cabin(cues::arrival)}}, nullptr, nullptr},
    {kUnlatched, [](const CrewState& s) { return s.TaxiToGatePending == 1; }, {{audio::cabin(cues::taxigate)}},
     [](CrewState& s) { s.TaxiToGatePending = 0; }, nullptr},
};
// clang-format on

// ---- ground events -------------------------------------------------------

// clang-format off
constexpr Rule kStarterCutout[] = {
    {kUnlatched,
     [](const CrewState& s) { return s.EngineOneStartRequest == engine_start::kStarterEngaged && s.Aircraft.get(sdk::StateWord3408) == 0; },
     {{audio::fo(cues::fo_starter_cutout)}}, [](CrewState& s) { s.EngineOneStartRequest = engine_start::kIdle; },
     nullptr},
    {kUnlatched,
     [](const CrewState& s) { return s.EngineTwoStartRequest == engine_start::kStarterEngaged && s.Aircraft.get(sdk::StateWord3412) == 0; },
     {{audio::fo(cues::fo_starter_cutout)}}, [](CrewState& s) { s.EngineTwoStartRequest = engine_start::kIdle; },
     nullptr},
};
// clang-format on

bool parkedAfterLanding(const CrewState& s) { return s.ChecklistLine > 61 && descending(s) && onGround(s); }

// clang-format off
constexpr Rule kApuOnlineReport[] = {
    // G8
    {kUnlatched,
     [](const CrewState& s) { return s.ApuOnlineReportPending == 1 && s.Aircraft.get(sdk::ApuOnline) == 1; },
     {{audio::fo(cues::fo_apu_is_online)}}, [](CrewState& s) { s.ApuOnlineReportPending = 0; },
     nullptr},
};
constexpr Rule kPanelParking[] = {
    // G9: parking brake set, then engines stopped.
    {kUnlatched,
     [](const CrewState& s) { return parkedAfterLanding(s) && s.Token323 != 0 && s.ArrivalStage == 0; }, {},
     [](CrewState& s) {
       s.ParkingItemsRequest = 1;
       s.ArrivalStage = 1;
       offerCommandStep(s, command_step::kConnectGroundPowerAndAir, PendingPress::Kept);
       s.CabinCallPending = 0;
     },
     nullptr},
    {kUnlatched, [](const CrewState& s) { return parkedAfterLanding(s) && s.Token130 == 0 && s.ArrivalStage == 1; },
     {}, [](CrewState& s) { s.ArrivalStage = 2; }, &CrewState::ShutdownFlowRequest},
};
// clang-format on

// ---- departure timeline --------------------------------------------------

// The first officer at the door, back from the walkaround.
constexpr audio::CueLine walkaround(std::string_view suffix) {
  return {audio::Role::FirstOfficer, audio::Place::Door, audio::Stream::Effects, audio::Delivery::Queue, suffix};
}
// The ramp agent, heard from the ramp at crew volume.
constexpr audio::CueLine rampAgent(std::string_view suffix) {
  return {audio::Role::GroundCrew, audio::Place::RampAtCrewVolume, audio::Stream::Effects, audio::Delivery::Queue,
          suffix};
}

struct TimelineRow {
  int countdownBelow;
  int fromStage;                     // `CabinState` the row advances; kOncePerDeparture: latched row
  MonitorLatch latch;                // for latched rows
  bool (*also)(const CrewState&);    // further condition; may be null
  int commandStep;                   // offered when the row fires; `kNone`: none
  Relaxed<int> CrewState::*request;  // raised to 1; may be null
  audio::CueLine cue;                // empty: none
};
constexpr int kOncePerDeparture = -1;

bool deiceWeather(const CrewState& s) {
  return s.DepartureCountdown >= 5 && s.AmbientTemperatureC < kDeiceBelowCelsius;
}

// clang-format off
constexpr TimelineRow kTimeline[] = {
    {25, 0, kUnlatched, nullptr, command_step::kNone, nullptr, walkaround(cues::fo_im_out_for_the_walkaround)},
    {24, 1, kUnlatched, nullptr, command_step::kNone, nullptr, {}},
    {23, 2, kUnlatched, nullptr, command_step::kNone, nullptr, {}},
    {20, 3, kUnlatched, nullptr, command_step::kNone, nullptr, walkaround(cues::fo_back_from_walkaround_see_script)},
    {19, 4, kUnlatched, nullptr, command_step::kReadyBoarding, nullptr, audio::rampCrew(cues::boarding)},
    {18, kOncePerDeparture, MonitorLatch::PreliminaryFlow, nullptr, command_step::kNone, &CrewState::PreliminaryFlowRequest,
     {}},
    {15, kOncePerDeparture, MonitorLatch::DeiceOffer, deiceWeather, command_step::kCallDeice, nullptr, {}},
    {9, 5, kUnlatched, nullptr, command_step::kLoadSheet, &CrewState::RampDoorsRequest, rampAgent(cues::ramp)},
    {3, 6, kUnlatched, nullptr, command_step::kNone, &CrewState::DoorsCloseRequest, {}},
    {2, 7, kUnlatched, nullptr, command_step::kReadyDeparture, nullptr, audio::rampCrew(cues::cabin_ready_pushback)},
};
// clang-format on

bool rowDue(const CrewState& s, const TimelineRow& row) {
  if (s.DepartureCountdown >= row.countdownBelow) return false;
  if (row.also && !row.also(s)) return false;
  if (row.fromStage == kOncePerDeparture) return !latched(s, row.latch);
  return s.CabinState == row.fromStage;
}

void fireRow(CrewState& s, const TimelineRow& row) {
  if (row.fromStage == kOncePerDeparture)
    latchWord(s, row.latch) = 1;
  else
    s.CabinState = row.fromStage + 1;
  if (row.commandStep != command_step::kNone) offerCommandStep(s, row.commandStep);
  if (row.request) (s.*row.request) = 1;
  speak(s, row.cue);
}

// ---- de-ice talk ---------------------------------------------------------

// The captain's digits of the de-ice reference word: as many as it has, none for 0 or less.
void captainReferenceDigits(audio::ReadOut& list, const CrewState& s) {
  int value = s.Aircraft.get(sdk::StateWord3716);
  if (value <= 0) return;
  list.digits(audio::captain({}), cues::capt_digits, value, digitCount(value) > 4 ? 4 : digitCount(value));
}

// G5: the de-ice crew reports start and end times of the spray.
void deiceFinished(CrewState& s) {
  if (s.DeiceCompleteEvent != 1) return;
  offerCommandStep(s, command_step::kDisconnectDeice);
  audio::ReadOut list(s);
  list.add(audio::groundAtCaptain(cues::di_4_see_script));
  list.digits(audio::groundAtCaptain({}), cues::di_digits, clockTime(s.Token6, s.Token7, -5), 4);
  list.add(audio::groundAtCaptain(cues::di_zulu));
  list.add(audio::groundAtCaptain(cues::di_5_see_script));
  list.digits(audio::groundAtCaptain({}), cues::di_digits, clockTime(s.Token6, s.Token7, 0), 4);
  list.add(audio::groundAtCaptain(cues::di_zulu));
  list.add(audio::groundAtCaptain(s.Token130 == 0 ? cues::di_6_see_script_gate : cues::di_6_see_script));
  list.queue();
  s.DeiceCompleteEvent = 0;
}

// G6: the captain calls the de-ice crew with the departure time.
void deiceCalled(CrewState& s) {
  if (s.DeiceState != 1) return;
  if (s.Rules->captainVoiced) {
    audio::ReadOut list(s);
    list.add(audio::captain(cues::capt_deice1_see_script));
    captainReferenceDigits(list, s);
    list.add(audio::groundAtCaptain(cues::di_1_see_script));
    list.add(audio::captain(cues::capt_deice2_see_script));
    list.digits(audio::captain({}), cues::capt_digits, clockTime(s.Token6, s.Token7, s.DepartureCountdown), 4);
    list.add(audio::captain(cues::capt_zulu));
    list.add(audio::groundAtCaptain(cues::di_2_see_script));
    list.queue();
  }
  s.DeiceState = 2;
}

// G7: ready for de-icing; the de-ice worker times the spray.
void readyForDeicing(CrewState& s) {
  if (!s.Rules->captainVoiced || s.DeiceReadyRequest != 1) return;
  audio::ReadOut list(s);
  list.add(audio::captain(cues::capt_deice1_see_script));
  captainReferenceDigits(list, s);
  list.add(audio::groundAtCaptain(cues::di_1_see_script));
  list.add(audio::captain(cues::capt_deice3_see_script));
  list.add(audio::groundAtCaptain(cues::di_3_see_script));
  list.queue();
  s.DeiceSprayRequest = 1;
  offerCommandStep(s, command_step::kDeicingInProgress);
  s.DeiceReadyRequest = 0;
}

}  // namespace

// G1: the ground crew stops and removes the air cart over about 280 frames.
void airCartRemoval(CrewState& s) {
  if (s.ExternalAirDisconnectRequest != 1) return;
  s.ExternalAirCount = s.ExternalAirCount + 1;
  int count = s.ExternalAirCount;
  if (count > 10 && s.ExternalAirStage == 0) s.ExternalAirStage = 1;
  if (count > 250 && s.ExternalAirStage == 1) {
    s.ExternalAirStage = 2;
    aircraft::sendCommand(s, aircraft::cmd::kAirCartStop);
  }
  if (count > 280 && s.ExternalAirStage == 2) {
    s.ExternalAirDisconnectRequest = 0;
    s.ExternalAirCount = 0;
    s.ExternalAirStage = 0;
    aircraft::sendCommand(s, aircraft::cmd::kAirCartRemove);
    bool cartRight = s.PushbackOption == 1 && s.PushbackArrow == 1;
    speak(s, audio::ground(cartRight ? cues::ext_air_removed2 : cues::ext_air_removed3));
  }
}

void climbAnnouncements(CrewState& s) { runRules(s, kClimbAnnouncements); }
void arrivalAnnouncements(CrewState& s) { runRules(s, kArrivalAnnouncements); }
void starterCutout(CrewState& s) { runRules(s, kStarterCutout); }

// G3: the tug has turned the aircraft onto the target heading.
void pushbackComplete(CrewState& s) {
  if (s.PushbackState != pushback::kTurning) return;
  if (headingDegrees(aircraft::truncToInt(s.Token81)) != headingDegrees(s.PushTargetHeading)) return;
  s.PushbackState = pushback::kTurnComplete;
  speak(s, audio::effect(cues::effect_pushback_clank));
  aircraft::triggerKeyEvent(s, aircraft::key::kPushbackTug, 0);
  aircraft::triggerKeyEvent(s, aircraft::key::kPushbackTug, 0);
  if (s.Token165 == 0) speak(s, audio::ground(cues::start2));
}

// G4: the captain reads the fuel in thousands with one decimal, then the FO
// calls for the passenger signs.
void fuelReadOut(CrewState& s) {
  if (!s.Rules->captainVoiced || s.FuelReadoutRequest != 1) return;
  int quantity = s.FuelQuantity > 0 ? s.FuelQuantity.get() : 0;
  int tenThousands = quantity / 10000;
  audio::ReadOut list(s);
  if (tenThousands != 0) list.digits(audio::captain({}), cues::capt_digits, tenThousands, digitCount(tenThousands));
  list.digits(audio::captain({}), cues::capt_digits, quantity % 10000 / 1000, 1);
  list.add(audio::captain(cues::capt_point));
  list.digits(audio::captain({}), cues::capt_digits, quantity % 1000 / 100, 1);
  switch (s.Aircraft.get(sdk::WeightUnits)) {
    case 0: list.add(audio::captain(cues::capt_tons__pumps_on)); break;
    case 1: list.add(audio::captain(cues::capt_pounds__pumps_on)); break;
    default: break;
  }
  list.add(audio::fo(cues::fo_passenger_signs));
  list.queue();
  s.FuelReadoutRequest = 0;
}

void deiceTalk(CrewState& s) {
  deiceFinished(s);
  deiceCalled(s);
  readyForDeicing(s);
}

void arrivalEvents(CrewState& s) {
  runRules(s, kApuOnlineReport);
  s.Rules->parking(s);
}

void panelParking(CrewState& s) { runRules(s, kPanelParking); }

// G10: one step a simulator minute while the countdown runs.
void departureCountdown(CrewState& s) {
  if (s.CountdownActive != 1) return;
  int now = s.SimTimeSeconds;
  // A simulator clock set back would otherwise hold the countdown until it
  // caught up with the old reference.
  if (now < s.CountdownReference) s.CountdownReference = now;
  if (static_cast<long long>(now) - s.CountdownReference > kSecondsPerCountdownStep) {
    s.DepartureCountdown = s.DepartureCountdown - 1;
    s.CountdownReference = now;
  }
  if (s.DepartureCountdown < 1) {
    s.CountdownActive = 0;
    s.CountdownReference = 0;
    s.PreliminaryDone = 0;
  }
}

// G11: walkaround, boarding, preliminary flow, de-ice offer, ramp agent,
// doors and cabin ready, by minutes to departure. A negative countdown stops it.
void departureTimeline(CrewState& s) {
  if (s.DepartureCountdown < 0) return;
  if (s.DepartureCountdown < 25 && s.StartAirSource == 1 && s.Aircraft.get(sdk::StateWord0116) == 1)
    s.StartAirSource = 0;
  for (const TimelineRow& row : kTimeline)
    if (rowDue(s, row)) fireRow(s, row);
}

}  // namespace crew::monitor
