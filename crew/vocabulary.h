// The crew's shared vocabulary: the values of the option, phase, line and
// stage words that more than one engine reads or writes, each defined once.
// The words themselves stay plain ints (or the float `PushbackState`) where
// another thread, a settings file or a panel stores them.
#pragma once

#include "aircraft/sdk_view.h"

struct CrewState;

namespace crew {

// Every table of the crew engines tests the crew state with conditions of this one shape.
using Condition = bool (*)(const CrewState& state);

// `ApproachTypeOption`, in the brief panel's order.
namespace approach {
constexpr int kIls = 0;
constexpr int kVisual = 1;
constexpr int kMonitoredIls = 2;  // autoland
constexpr int kVor = 3;
constexpr int kNdb = 4;
constexpr int kRnav = 5;
constexpr int kCircuitTraining = 6;  // touch-and-go pattern
}  // namespace approach

// `RunwayConditionOption` and `LandingRunwayConditionOption`.
namespace runway {
constexpr int kDry = 0;
constexpr int kWet = 1;
constexpr int kContaminated = 2;
constexpr int kColdWeatherProcedure = 3;  // contaminated, flaps deferred
}  // namespace runway

// `StartAirSource`.
namespace start_air {
constexpr int kApu = 0;
constexpr int kExternal = 1;
}  // namespace start_air

// `PushTailDirection`.
namespace tail {
constexpr int kLeft = 0;
constexpr int kStraight = 1;
constexpr int kRight = 2;
}  // namespace tail

// `CrewPhase`. The button edition uses a few of the values; the voice edition
// numbers its phases 0 to 19 and shares 0 and 6 with it.
namespace phase {
constexpr int kNone = 0;
constexpr int kPreflight = 1;
constexpr int kBeforeTakeoff = 4;
constexpr int kTakeoff = 6;  // button takeoff; voice "BEFORE T/O"; set by a touch-and-go in both
constexpr int kButtonClimbAfterTakeoff = 7;
constexpr int kButtonGoAround = 8;
constexpr int kButtonApproach = 11;
constexpr int kButtonLanding = 12;
constexpr int kButtonRollout = 13;  // landing roll or rejected takeoff
constexpr int kVoiceTakeoffRoll = 9;
constexpr int kVoiceInitialClimb = 10;
constexpr int kVoiceApproach = 13;
constexpr int kVoiceLanding = 14;
constexpr int kVoiceRollout = 15;
constexpr int kVoiceCleanUp = 16;
constexpr int kVoicePreShutdown = 17;
constexpr int kVoiceShutdownChecklist = 18;
}  // namespace phase

// `ChecklistLine` values other engines and the panels refer to.
namespace line {
constexpr int kPreflight = 0;
constexpr int kBeforeStartProcedure = 8;
constexpr int kBeforeStartChecklist = 9;
constexpr int kEngineStart = 20;
constexpr int kTakeoffFlaps = 22;
constexpr int kBeforeTaxiChecklist = 23;
constexpr int kBeforeTakeoffChecklist = 34;
constexpr int kTakeoff = 38;
constexpr int kGearUp = 39;
constexpr int kAfterTakeoffChecklist = 46;
constexpr int kDescentChecklist = 47;
constexpr int kApproachChecklist = 48;
constexpr int kApproachFlapsOne = 49;
constexpr int kLandingChecklist = 54;
constexpr int kLandingCleared = 60;  // the last line at which the cabin still boards
constexpr int kCleanUp = 62;
constexpr int kShutdownChecklist = 63;
constexpr int kSecuringChecklist = 71;
constexpr int kLastWithAction = 72;  // the line buttons do not move past it
}  // namespace line

// `CommandStep` values other engines refer to.
namespace command_step {
constexpr int kNone = 0;
constexpr int kReadyBoarding = 1;
constexpr int kLoadSheet = 2;
constexpr int kReadyDeparture = 3;
constexpr int kAbort = 9;
constexpr int kCallDeice = 19;
constexpr int kDeicingInProgress = 22;
constexpr int kDisconnectDeice = 23;
constexpr int kConnectGroundPowerAndAir = 24;
}  // namespace command_step

// `PushbackState`: the stages of a pushback, a float word several threads write.
namespace pushback {
constexpr float kNone = 0.0f;  // no push, or the ground crew disconnected
constexpr float kBrakesReleased = 1.0f;
constexpr float kTugConnected = 2.0f;
constexpr float kPushingStraight = 3.0f;
constexpr float kTurning = 4.0f;
constexpr float kTurnComplete = 5.0f;  // the monitor saw the target heading
constexpr float kTugClear = 6.0f;
constexpr float kBrakesSet = 8.0f;
}  // namespace pushback

// `EngineOneStartRequest` and `EngineTwoStartRequest`: raised by the captain,
// moved on by the engine-start worker, cleared by the monitor's starter cutout.
namespace engine_start {
constexpr int kIdle = 0;
constexpr int kRequested = 1;
constexpr int kStarterEngaged = 2;
}  // namespace engine_start

// `GearUpRequest`: the gear-up call, served by the first officer, seen by the monitor.
namespace gear_up {
constexpr int kIdle = 0;
constexpr int kCalled = 1;
constexpr int kLeverUp = 2;
constexpr int kRetracted = 3;
}  // namespace gear_up

// `AircraftVariant`.
namespace variant {
constexpr int k737_600 = 1;
constexpr int k737_700 = 2;
constexpr int k737_700C = 3;
constexpr int k737_700ER = 4;
constexpr int k737_800 = 5;
constexpr int k737_900 = 6;
constexpr int k737_900ER = 7;
constexpr int kBbj1 = 8;
constexpr int kBbj2 = 9;
constexpr int kBbj3 = 10;
}  // namespace variant

// The 737-800, 737-900 and BBJ3: their engine start switches go to AUTO.
constexpr bool longFuselage(int aircraftVariant) {
  return aircraftVariant == variant::k737_800 || aircraftVariant == variant::k737_900 ||
         aircraftVariant == variant::kBbj3;
}

// Readings of the aircraft that more than one flow tests.
namespace reading {
inline bool longFuselage(const aircraft::AircraftSdkView& a) {
  return crew::longFuselage(a.get(aircraft::sdk::AircraftVariant));
}
// Above 8,400 ft the destination needs the high-altitude landing switch.
inline bool highLandingField(const aircraft::AircraftSdkView& a) {
  return a.get(aircraft::sdk::DestinationElevation) > 8399;
}
inline bool engineAntiIceOff(const aircraft::AircraftSdkView& a) {
  return a.get(aircraft::sdk::EngineAntiIceSwitch) == 0;
}
inline bool wingAntiIceOn(const aircraft::AircraftSdkView& a) { return a.get(aircraft::sdk::WingAntiIceSwitch) == 1; }
// The APU bleed still waits for its flow commands.
inline bool apuBleedPending(const aircraft::AircraftSdkView& a) { return a.get(aircraft::sdk::StateWord0112) == 0; }
inline bool apuOnline(const aircraft::AircraftSdkView& a) { return a.get(aircraft::sdk::ApuOnline) == 1; }
}  // namespace reading

}  // namespace crew
