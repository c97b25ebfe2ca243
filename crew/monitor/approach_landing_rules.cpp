// Descent, approach, landing and roll-out: the 10,000 ft call, the height
// and minimums calls, the deviation and flight-path warnings, touchdown, the
// roll-out calls and the touch-and-go of circuit training.
#include <optional>

#include "audio/cue_names.h"
#include "crew/monitor/monitor_engine.h"
#include "crew/monitor/monitor_rules.h"

namespace crew::monitor {
namespace {

namespace sdk = aircraft::sdk;

constexpr int kPrecisionApproachKind = 0;  // flight data panel "PR"

// Common gate of the glideslope, localiser and stabilised-approach rules (V1 to V7). The vertical
// speed, bank and pitch warnings do not use it and so also apply outside a precision approach.
bool approachWatch(const CrewState& s) {
  return approachPhase(s) && airborne(s) && s.ApproachKind == kPrecisionApproachKind;
}
bool localiserReceived(const CrewState& s) { return s.NavHasLocalizer != 0.0; }
bool rollingOut(const CrewState& s) { return s.CrewPhase == rolloutPhase(s) && descending(s) && onGround(s); }
// The limit itself is still inside: with 45, a bank of 45 or -45 is accepted and 46 or -46 is
// outside.
bool outside(int value, int limit) { return value > limit || value < -limit; }
// Zero does not count as alive, so an exactly centred needle gives no call until it moves. Full
// scale does count: with 117, a reading of 117 passes and 118 fails.
bool aliveNeedle(int needle, int fullScale) { return needle != 0 && needle >= -fullScale && needle <= fullScale; }

void tenThousandCall(CrewState& s) {
  switch (s.Aircraft.get(sdk::StateWord2092)) {
    case 0: sayFo(s, cues::fo_ten_thousand); break;
    case 1: sayFo(s, cues::fo_flight_level_100); break;
    default: break;
  }
}

void touchdown(CrewState& s) {
  // The speed at touchdown is the reference for the roll-out rules, which wait for the aircraft to
  // slow below it by 5 knots, or by 1 in circuit training.
  s.TouchdownSpeed = airspeed(s);
  s.CrewPhase = rolloutPhase(s);
}

void speedbrakeCall(CrewState& s) {
  // The rule that calls this has no latch, so this word is what stops the call from being repeated
  // every frame of the roll-out.
  s.RolloutCallDone = 1;
  sayFo(s, s.Token325 != 0 ? cues::fo_speedbrakes_up : cues::fo_speedbrakes_not_up);
}

// Latches re-armed for the next takeoff roll: positive rate, the taxi timer,
// the reverse call and the rotate call at VREF.
// clang-format off
constexpr MonitorLatch kTouchAndGoRearms[] = {
    MonitorLatch::PositiveRate, MonitorLatch::TaxiTimer, MonitorLatch::ReverseGreen, MonitorLatch::Rotate};

// R3: flaps 15 and go; the sequence returns to the takeoff with GEAR UP next.
void touchAndGo(CrewState& s) {
  s.TouchAndGoMarker = 1;
  sayFo(s, cues::fo_flaps_fifteen);
  s.ChecklistStepRequest = 0;
  // Cleared here because the step is offered below with `Kept`, and because `offerCommandStep`
  // writes nothing for a crew without panel steps.
  s.CommandStepRequest = 0;
  aircraft::sendCommand(s, aircraft::cmd::kFlaps15);
  returnToChecklistLine(s, line::kGearUp);
  s.LandingCalloutsArmed = 0;
  // The aircraft is on the runway at this point, so its present altitude becomes the takeoff
  // altitude of the next circuit.
  s.TakeoffAltitude = s.AltitudeFeet.get();
  s.CrewPhase = phase::kTakeoff;
  offerCommandStep(s, command_step::kAbort, PendingPress::Kept);
  // Also zeroes `RolloutCallDone`, which lets the roll-out rules act on the next landing.
  // `ApproachTypeOption` is not cleared by a touch-and-go, so circuit training stays selected.
  withdrawRequests(s, Interruption::TouchAndGo);
  for (MonitorLatch latch : kTouchAndGoRearms) latchWord(s, latch) = 0;
}

// The minimums the aircraft has selected, and the floor of the
// approaching-minimums window: value B with the selector at 1 on a monitored
// ILS, value A with the selector at 0 on an ILS, VOR, NDB or RNAV approach.
struct SelectedMinimums {
  long long value;
  // Lower edge of the approaching-minimums window; the upper edge is value + 100. Value B of 200
  // gives 201 to 300, value A of 600 gives 650 to 700.
  long long approachingFloor;
};
// clang-format on

std::optional<SelectedMinimums> selectedMinimums(const CrewState& s) {
  int type = s.ApproachTypeOption;
  int selector = s.Aircraft.get(sdk::MinimumsMode);
  if (type == approach::kMonitoredIls && selector == 1) {
    long long b = s.Aircraft.get(sdk::MinimumsValue2);
    // Zero means no minimums here. The test below cannot step in, since it needs the selector at
    // 0, so the result is empty and no call is made.
    if (b != 0) return SelectedMinimums{b, b + 1};
  }
  bool nonAutoland = type == 0 || type == 3 || type == 4 || type == 5;
  if (nonAutoland && selector == 0) {
    long long a = s.Aircraft.get(sdk::MinimumsValue1);
    // Value A counts only above 150: 150 gives no minimums calls, 151 does.
    if (a > 150) return SelectedMinimums{a, a + 50};
  }
  return std::nullopt;
}

// A3 to A6.
void minimumsCalls(CrewState& s) {
  if (!descending(s)) return;
  std::optional<SelectedMinimums> minimums = selectedMinimums(s);
  if (!minimums) return;
  if (!latched(s, MonitorLatch::ApproachingMinimums) &&
      within(altitude(s), minimums->approachingFloor, minimums->value + 100)) {
    latchWord(s, MonitorLatch::ApproachingMinimums) = 1;
    sayFo(s, cues::fo_approaching_minimums);
  }
  // The window runs from 30 ft below the minimums up to them, for example 570 to 600. It lies
  // below the approaching window, so a single altitude cannot trigger both calls.
  if (!latched(s, MonitorLatch::Minimums) && within(altitude(s), minimums->value - 30, minimums->value)) {
    latchWord(s, MonitorLatch::Minimums) = 1;
    sayFo(s, cues::fo_minimums);
  }
}

// clang-format off
constexpr Rule kDescentRules[] = {
    // D1
    {MonitorLatch::TenThousandDescent,
     [](const CrewState& s) {
       // A field at exactly 5000 ft belongs here and one above it to D2. The two share a latch,
       // but their elevation tests exclude each other.
       return descending(s) && crewPhaseSet(s) && within(altitude(s), 9700, 10000) && fieldElevation(s) <= 5000;
     },
     {}, tenThousandCall, &CrewState::TenThousandDescentEvent},
    // D2: a high landing field; the FO's items without the call.
    {MonitorLatch::TenThousandDescent,
     [](const CrewState& s) {
       return descending(s) && crewPhaseSet(s) && fieldElevation(s) > 5000 && heightAboveField(s, 9000, 10000);
     },
     {}, nullptr, &CrewState::TenThousandDescentEvent},
    // D3
    {MonitorLatch::CabinTimerDescent,
     [](const CrewState& s) { return descending(s) && airborne(s) && heightAboveField(s, 4500, 5000); },
     {}, [](CrewState& s) { s.CabinReadyTimer = 1; }, nullptr},
    // A1
    {MonitorLatch::FiveHundredFeet,
     [](const CrewState& s) { return descending(s) && heightAboveField(s, 450, 500); },
     {{audio::fo(cues::fo_500_feet)}},
     [](CrewState& s) {
       if (s.ApproachTypeOption == approach::kMonitoredIls) sayFo(s, cues::fo_flare_armed);
     },
     nullptr},
    // A2
    {MonitorLatch::AlertHeight,
     [](const CrewState& s) {
       return descending(s) && heightAboveField(s, 150, 200) && s.ApproachTypeOption == approach::kMonitoredIls;
     },
     {{audio::fo(cues::fo_alert_height)}}, nullptr, nullptr},
};
// clang-format on

// clang-format off
constexpr Rule kDeviationRules[] = {
    // V1, V2
    {MonitorLatch::GlideslopeNeedleLow,
     [](const CrewState& s) { return approachWatch(s) && s.Token41 < -30 && heightAboveField(s, 100, 1000); },
     {{audio::fo(cues::fo_glideslope_deviation)}}, nullptr, nullptr},
    {MonitorLatch::GlideslopeNeedleHigh,
     [](const CrewState& s) { return approachWatch(s) && s.Token41 > 30 && heightAboveField(s, 100, 1000); },
     {{audio::fo(cues::fo_glideslope_deviation)}}, nullptr, nullptr},
    // V3, V4
    {MonitorLatch::GlideslopeAlive,
     [](const CrewState& s) {
       return approachWatch(s) && aliveNeedle(s.Token41, 117) && heightAboveField(s, 100, 6500);
     },
     {{audio::fo(cues::fo_glideslope_alive)}}, nullptr, nullptr},
    {MonitorLatch::LocaliserAlive,
     [](const CrewState& s) {
       // The received test comes on top of the needle test; the glideslope rules have no such
       // check and rely on the needle alone.
       return approachWatch(s) && localiserReceived(s) && aliveNeedle(s.Token40, 119) &&
              heightAboveField(s, 100, 6500);
     },
     {{audio::fo(cues::fo_localiser_alive)}}, nullptr, nullptr},
    // V5, V6
    {MonitorLatch::LocaliserNeedleLeft,
     [](const CrewState& s) {
       // Left and right have separate latches although the cue is the same, so a swing from one
       // side to the other is a new deviation.
       return approachWatch(s) && localiserReceived(s) && s.Token40 < -30 && heightAboveField(s, 100, 1500);
     },
     {{audio::fo(cues::fo_localiser_deviation)}}, nullptr, nullptr},
    {MonitorLatch::LocaliserNeedleRight,
     [](const CrewState& s) {
       return approachWatch(s) && localiserReceived(s) && s.Token40 > 30 && heightAboveField(s, 100, 1500);
     },
     {{audio::fo(cues::fo_localiser_deviation)}}, nullptr, nullptr},
    // V7: speed off the reference with the gear up, below minimums + 1000 ft.
    {MonitorLatch::NotStabilised,
     [](const CrewState& s) {
       long long speed = airspeed(s);
       long long reference = s.ApproachSpeedRef;
       // With a reference of 140, speeds from 135 to 145 are accepted, while 134 or 146 count as
       // unstable. Circuit training is exempt.
       return approachWatch(s) && s.Token334 == 0.0f && (speed > reference + 5 || speed < reference - 5) &&
              s.ApproachTypeOption != approach::kCircuitTraining && altitude(s) < s.MinimumsAltitude + 1000LL;
     },
     {{audio::fo(cues::fo_were_not_stabilized)}}, nullptr, nullptr},
    // W1 to W3
    {MonitorLatch::VerticalSpeed,
     [](const CrewState& s) { return crewPhaseSet(s) && airborne(s) && s.VerticalSpeedFpm < -5000.0; },
     {{audio::fo(cues::fo_watch_the_vertical_speed)}}, nullptr, nullptr},
    {MonitorLatch::BankAngle,
     [](const CrewState& s) { return crewPhaseSet(s) && airborne(s) && outside(s.Token80, 45); },
     {{audio::fo(cues::fo_watch_the_bank_angle)}}, nullptr, nullptr},
    {MonitorLatch::Pitch,
     [](const CrewState& s) { return crewPhaseSet(s) && airborne(s) && outside(s.Token78, 20); },
     {{audio::fo(cues::fo_watch_the_pitch)}}, nullptr, nullptr},
};
// clang-format on

// clang-format off
constexpr Rule kLandingRules[] = {
    // R1
    {kUnlatched,
     [](const CrewState& s) { return s.CrewPhase == landingPhase(s) && descending(s) && onGround(s); },
     {}, touchdown, nullptr},
    // R2, R3 share `RolloutCallDone`.
    {kUnlatched,
     [](const CrewState& s) {
       // After touchdown at 140 the call is due between 80 and 135 knots. A touchdown at 85 or
       // less leaves no speed that fits, so no speedbrake call is made.
       return rollingOut(s) && s.RolloutCallDone == 0 && s.ApproachTypeOption != approach::kCircuitTraining &&
              airspeed(s) > 80 && airspeed(s) < s.TouchdownSpeed - 5LL;
     },
     {}, speedbrakeCall, nullptr},
    {kUnlatched,
     [](const CrewState& s) {
       // The approach type decides between this rule and the one above, so they never both hold.
       // The margin is smaller here: after touchdown at 140, the touch-and-go starts once the
       // speed is below 139.
       return rollingOut(s) && s.RolloutCallDone == 0 && s.ApproachTypeOption == approach::kCircuitTraining &&
              airspeed(s) > 80 && airspeed(s) < s.TouchdownSpeed - 1LL;
     },
     {}, touchAndGo, nullptr},
    // R4
    {MonitorLatch::ReverseGreen,
     [](const CrewState& s) {
       return rollingOut(s) && airspeed(s) >= 31 && airspeed(s) <= 119 && s.Token128 <= 0 &&
              s.ApproachTypeOption != approach::kCircuitTraining;
     },
     {{audio::fo(cues::fo_reverse_green)}}, nullptr, nullptr},
    // R5
    {MonitorLatch::SixtyKnots,
     [](const CrewState& s) { return rollingOut(s) && airspeed(s) > 57 && airspeed(s) < 60; },
     {{audio::fo(cues::fo_sixty_knots)}},
     [](CrewState& s) {
       // A crew without a clean-up phase keeps its current phase; writing `kNone` would put a
       // marker in `CrewPhase` in place of a real phase.
       if (phases(s).cleanUp != phase::kNone) s.CrewPhase = phases(s).cleanUp;
     },
     nullptr},
};
// clang-format on

}  // namespace

// The hook may be null, in which case the roll-out end has no rule for this crew.
void rolloutEndRule(CrewState& s) {
  if (s.Rules->rolloutEnd) s.Rules->rolloutEnd(s);
}

// Descent calls and minimums come ahead of the deviation warnings, and the landing rules run last,
// so a phase change made by touchdown or the touch-and-go is not seen by the earlier groups until
// the next call.
void approachCallouts(CrewState& s) {
  runRules(s, kDescentRules);
  minimumsCalls(s);
  runRules(s, kDeviationRules);
  runRules(s, kLandingRules);
}

}  // namespace crew::monitor
