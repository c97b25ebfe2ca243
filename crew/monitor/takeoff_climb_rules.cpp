// Takeoff and climb: the FO's takeoff calls, the 1000-to-go and 10,000 ft
// calls, the transition altitude and level calls, and the events that start
// the FO's pressurisation, FMC and gear items.
#include <optional>

#include "aircraft/sim_vars.h"
#include "audio/cue_names.h"
#include "crew/monitor/monitor_engine.h"
#include "crew/monitor/monitor_rules.h"

namespace crew::monitor {
namespace {

namespace sdk = aircraft::sdk;

constexpr int kTransitionReadBackFrames = 18;  // the read-back comes on the 19th frame
constexpr double kNoVrEntered = -1.0;

double veeOne(const CrewState& s) { return s.Aircraft.get(sdk::V1Speed); }
double veeRotate(const CrewState& s) { return s.Aircraft.get(sdk::VrSpeed); }
int vref(const CrewState& s) { return s.Aircraft.get(sdk::StateWord3364); }
long long mcpAltitude(const CrewState& s) { return s.Aircraft.get(sdk::SelectedAltitude); }
long long transitionAltitude(const CrewState& s) { return s.Aircraft.get(sdk::TransitionAltitude); }
long long takeoffAltitude(const CrewState& s) { return s.TakeoffAltitude; }
bool gearHandleDown(const CrewState& s) { return s.Token331 != 0; }

// The roll after a touch-and-go in circuit training: the FMC's VR belongs to
// the first takeoff, so the rotate call comes at VREF instead.
bool touchAndGoRoll(const CrewState& s) {
  return s.ApproachTypeOption == approach::kCircuitTraining && s.TouchAndGoMarker == 1;
}

bool positiveRateWindow(const CrewState& s) {
  return within(altitude(s), takeoffAltitude(s) + 15, takeoffAltitude(s) + 100);
}

void callVeeOne(CrewState& s) {
  if (s.Aircraft.get(sdk::StateWord3808) == 0) sayFo(s, cues::fo_vee_1);
}

void afterRotateCall(CrewState& s) {
  if (phases(s).initialClimb != phase::kNone)
    s.CrewPhase = phases(s).initialClimb;
  else
    withdrawCommandStep(s);  // ABORT! is no longer offered
}

void noteGearAtPositiveRate(CrewState& s) { s.GearSeenExtended = s.Token334 != 0.0f ? 1 : 0; }

void positiveRateAfterTakeoff(CrewState& s) {
  if (phases(s).climbAfterTakeoff != phase::kNone) s.CrewPhase = phases(s).climbAfterTakeoff;
  noteGearAtPositiveRate(s);
}

void noteThousandToGo(CrewState& s) { s.LastThousandToGoAltitude = s.AltitudeFeet.get(); }

void transitionAltitudeCall(CrewState& s) {
  aircraft::sendCommand(s, aircraft::cmd::kBaroStandard);
  switch (s.Aircraft.get(sdk::BaroUnits)) {
    case 0:
      sayFo(s, cues::fo_transition_altitude__altimeters_2992);
      sayCapt(s, cues::capt_transition_altitude__atimeters_2992);
      break;
    case 1:
      sayFo(s, cues::fo_transition_altitude__altimeters_1013);
      sayCapt(s, cues::capt_transition_altitude__atimeters_1013);
      break;
    default: break;
  }
}

void transitionLevelCrossed(CrewState& s) {
  s.TransitionLevelState = 1;
  aircraft::sendCommand(s, aircraft::cmd::kBaroStandard);
  aircraft::triggerKeyEvent(s, aircraft::key::kBaroStandard, 0);
}

// clang-format off
constexpr Rule kClimbFmcRule[] = {
    {MonitorLatch::ClimbFmc,
     [](const CrewState& s) {
       return altitude(s) > 2000 && s.Aircraft.get(sdk::StateDouble3480) < 2.0 &&
              s.Aircraft.get(sdk::StateByte3456) == 1 && crewPhaseSet(s);
     },
     {}, nullptr, &CrewState::ClimbFmcEvent},
};
// clang-format on

}  // namespace

bool panelTaxiTimerDue(const CrewState& s) {
  int line = s.ChecklistLine;
  return line >= 34 && line <= 36 && s.SpeedKnots > 3;
}

namespace {

// clang-format off
constexpr Rule kTaxiTimerRule[] = {
    {MonitorLatch::TaxiTimer,
     [](const CrewState& s) {
       return onGround(s) && s.Rules->taxiTimerDue(s);
     },
     {}, [](CrewState& s) { s.CabinReadyTimer = 1; }, nullptr},
};
// clang-format on

// clang-format off
constexpr Rule kTakeoffRules[] = {
    // T1
    {MonitorLatch::EightyKnots,
     [](const CrewState& s) { return s.CrewPhase == takeoffRollPhase(s) && airspeed(s) > 80 && onGround(s); },
     {{audio::fo(cues::fo_80_knots), audio::captain(cues::capt_check)}}, nullptr, nullptr},
    // T2: the latch is set even when the aircraft inhibits the call.
    {MonitorLatch::VeeOne,
     [](const CrewState& s) {
       return s.CrewPhase == takeoffRollPhase(s) && airspeed(s) > veeOne(s) - s.Rules->veeOneMargin && onGround(s);
     },
     {}, callVeeOne, nullptr},
    // Circuit training: rotate at VREF on the roll after a touch-and-go.
    {MonitorLatch::Rotate,
     [](const CrewState& s) {
       return s.CrewPhase == phase::kTakeoff && touchAndGoRoll(s) && onGround(s) && airspeed(s) > vref(s) &&
              airspeed(s) > 70 && vref(s) > 75;
     },
     {{audio::fo(cues::fo_rotate)}}, afterRotateCall, nullptr},
    // T3, and the voice edition's rotate without a VR entered.
    {MonitorLatch::Rotate,
     [](const CrewState& s) {
       if (s.CrewPhase != takeoffRollPhase(s) || !onGround(s) || touchAndGoRoll(s)) return false;
       bool atVr = airspeed(s) > veeRotate(s) && airspeed(s) > 70 && veeRotate(s) > 75.0;
       bool noVr = s.Rules->rotateWithoutVr && airspeed(s) > 110 && veeRotate(s) == kNoVrEntered;
       return atVr || noVr;
     },
     {{audio::fo(cues::fo_rotate)}}, afterRotateCall, nullptr},
    // T4; in the voice edition T4 and T5 are this one rule.
    {MonitorLatch::PositiveRate,
     [](const CrewState& s) {
       if (!airborne(s)) return false;
       if (phases(s).initialClimb != phase::kNone)
         return s.CrewPhase == phases(s).initialClimb && (positiveRateWindow(s) || s.VerticalSpeedFpm > 100.0);
       return s.CrewPhase == phase::kTakeoff && positiveRateWindow(s);
     },
     {{audio::fo(cues::fo_positive_rate)}}, positiveRateAfterTakeoff, nullptr},
    // T5: positive rate in the go-around.
    {MonitorLatch::PositiveRate,
     [](const CrewState& s) {
       return phases(s).goAround != phase::kNone && s.CrewPhase == phases(s).goAround && airborne(s) && s.VerticalSpeedFpm > 100.0;
     },
     {{audio::fo(cues::fo_positive_rate)}}, noteGearAtPositiveRate, nullptr},
    // T6: the gear has come up after the FO raised the lever.
    {kUnlatched,
     [](const CrewState& s) { return s.GearUpRequest == gear_up::kLeverUp && s.Token334 == 0.0f && s.GearSeenExtended == 1; },
     {}, [](CrewState& s) { s.GearUpRequest = gear_up::kRetracted; }, &CrewState::GearRetractedEvent},
};
// clang-format on

// clang-format off
constexpr Rule kThousandToGoRules[] = {
    // C1
    {MonitorLatch::ThousandToGoClimb,
     [](const CrewState& s) {
       return crewPhaseSet(s) && climbing(s) && airborne(s) && !gearHandleDown(s) && mcpAltitude(s) != 0 &&
              altitude(s) > mcpAltitude(s) - 1000 && altitude(s) > 1999;
     },
     {{audio::fo(cues::fo_1000_to_go)}}, noteThousandToGo, nullptr},
    // C2: only 1200 ft or more below the previous call.
    {MonitorLatch::ThousandToGoDescent,
     [](const CrewState& s) {
       return crewPhaseSet(s) && descending(s) && airborne(s) && !gearHandleDown(s) && mcpAltitude(s) != 0 &&
              within(altitude(s), mcpAltitude(s) + 700, mcpAltitude(s) + 1000) && altitude(s) > 1999 &&
              altitude(s) < s.LastThousandToGoAltitude - 1200LL;
     },
     {{audio::fo(cues::fo_1000_to_go)}}, noteThousandToGo, nullptr},
};
// clang-format on

// clang-format off
constexpr Rule kTenThousandClimbRule[] = {
    {MonitorLatch::TenThousandClimb,
     [](const CrewState& s) {
       if (!crewPhaseSet(s) || !climbing(s)) return false;
       long long base = takeoffAltitude(s) < 5001 ? 0 : takeoffAltitude(s);
       return within(altitude(s), base + 10000, base + 11000);
     },
     {}, nullptr, &CrewState::TenThousandClimbEvent},
};
// clang-format on

// clang-format off
constexpr Rule kTransitionRules[] = {
    // C5
    {MonitorLatch::TransitionAltitude,
     [](const CrewState& s) {
       bool armed = s.Rules->panelSteps ? s.ChecklistLine != 0 : crewPhaseSet(s);
       return within(altitude(s), transitionAltitude(s), transitionAltitude(s) + 1000) && armed && climbing(s);
     },
     {}, transitionAltitudeCall, nullptr},
    // C6: `TransitionLevelState` is the latch.
    {kUnlatched,
     [](const CrewState& s) {
       return crewPhaseSet(s) && descending(s) &&
              within(altitude(s), transitionAltitude(s) - 1000, transitionAltitude(s)) &&
              s.TransitionLevelState == 0;
     },
     {}, transitionLevelCrossed, nullptr},
};
// clang-format on

// The setting as the four digits the crew reads. The refresh stores inches of
// mercury already as hundredths plus a half (29.92 as 2992.5) and hectopascals
// as read, so truncating gives the digits; nothing for other units.
std::optional<int> altimeterDigits(const CrewState& s) {
  int units = s.Aircraft.get(sdk::BaroUnits);
  if (units != 0 && units != 1) return std::nullopt;
  int value = aircraft::truncToInt(s.AltimeterSetting.get());
  if (value < 0 || value > 9999) return std::nullopt;
  return value;
}

// C7: the FO calls the transition level, then FO and captain read the setting.
void transitionLevelReadBack(CrewState& s) {
  if (s.TransitionLevelState != 1) return;
  s.TransitionLevelCount = s.TransitionLevelCount + 1;
  if (s.TransitionLevelCount <= kTransitionReadBackFrames) return;
  s.TransitionLevelState = 2;
  s.TransitionLevelCount = 0;
  sayFo(s, cues::fo_transition_level__altimeters);
  std::optional<int> digits = altimeterDigits(s);
  if (!digits) return;
  audio::ReadOut list(s);
  list.digits(audio::fo({}), cues::fo_digits, *digits, 4);
  if (s.Rules->captainVoiced) list.digits(audio::captain({}), cues::capt_digits, *digits, 4);
  list.queue();
}

// C3: a latch re-arms once the aircraft is 1500 ft clear of the MCP altitude.
void rearmThousandToGo(CrewState& s) {
  if (altitude(s) + 1500 < mcpAltitude(s)) latchWord(s, MonitorLatch::ThousandToGoClimb) = 0;
  if (mcpAltitude(s) < altitude(s) - 1500) latchWord(s, MonitorLatch::ThousandToGoDescent) = 0;
}

}  // namespace

// M1: pressurisation items in the climb or descent; the flows set the event
// to 2 when done, which also keeps this rule quiet.
void pressurisationEvents(CrewState& s) {
  if (s.Aircraft.get(sdk::StateWord2880) != 1 || s.Aircraft.get(sdk::StateWord2892) != 1 || !airborne(s)) return;
  if (climbing(s) && s.PressureClimbEvent == 0) s.PressureClimbEvent = 1;
  if (descending(s) && s.PressureDescentEvent == 0) s.PressureDescentEvent = 1;
}

void climbFmcRule(CrewState& s) { runRules(s, kClimbFmcRule); }
void taxiTimerRule(CrewState& s) { runRules(s, kTaxiTimerRule); }
void takeoffCallouts(CrewState& s) { runRules(s, kTakeoffRules); }

void climbCalls(CrewState& s) {
  runRules(s, kThousandToGoRules);
  rearmThousandToGo(s);
  runRules(s, kTenThousandClimbRule);
}

void transitionCalls(CrewState& s) {
  runRules(s, kTransitionRules);
  transitionLevelReadBack(s);
}

}  // namespace crew::monitor
