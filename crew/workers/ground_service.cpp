// The first officer's work with the cabin and the ground crew: doors and
// cargo doors, the cabin-ready report, the cabin call, the end of the
// pushback, and after landing the after-landing flow, the parking items, the
// shutdown flow (which readies the crew for the next sector) and securing.
#include "audio/cue_names.h"
#include "crew/crew_rules.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace crew::flows {
namespace {

using S = CrewState;
namespace sdk = aircraft::sdk;

constexpr uint32_t kFlightAttendantDialog = 1004;
// At 999 ms or less the pauses of the read-out would become plain sleeps that notice a stop only
// when they end; 1000 ms keeps them interruptible.
constexpr uint32_t kReadOutSpacingMs = 1000;

int word(const S& s, aircraft::Field<int32_t> field) { return s.Aircraft.get(field); }

// The timer must be exactly 2. The flow zeroes it in its first step, before the chime and the
// wait, so the report is made once, and a stop during the wait drops it instead of leaving it due.
bool cabinReadyDue(const S& s) { return s.CabinReadyTimer == 2; }
bool rampDoorsDue(const S& s) { return s.RampDoorsRequest == 1; }
bool externalAirPushbackDue(const S& s) { return s.ExternalAirPushbackRequest == 1; }
// Lowered only by the flow's last step, so an abandoned flow is still due and would begin again at
// its first step; the door test inside it skips command 1220 if the door is open by then.
bool boardingDoorsDue(const S& s) { return s.BoardingDoorsRequest == 1; }
bool doorsCloseDue(const S& s) { return s.DoorsCloseRequest == 1; }
// Pending says that a call waits, Busy that its flow has begun. A call raised once the checklist
// line has passed kLandingCleared is not served; it stays pending until the line falls back or
// another flow, such as the shutdown, clears it.
bool cabinCallDue(const S& s) {
  return s.CabinCallPending == 1 && s.CabinCallBusy == 0 && s.ChecklistLine <= line::kLandingCleared;
}
// PushbackState is a float matched exactly, so it has to be stored from the same constant, not
// computed. The completion flow moves it on to kTugClear only after its ten-second wait, so a stop
// during that wait leaves the block due.
bool pushbackFinishedDue(const S& s) { return s.PushbackState == pushback::kTurnComplete; }
bool pinRightDue(const S& s) { return s.PinRightRequest == 1; }
bool afterLandingDue(const S& s) { return s.AfterLandingFlowRequest == 1; }
bool taxiLightOffDue(const S& s) { return s.TaxiLightOffRequest == 1; }
bool parkingItemsDue(const S& s) { return s.ParkingItemsRequest == 1; }
bool shutdownDue(const S& s) { return s.ShutdownFlowRequest == 1; }
bool securingDue(const S& s) { return s.SecuringChecklistRequest == 1; }

// The aircraft's own ground equipment is off and the stand has a jetway.
bool jetwayAtDeparture(const S& s) { return s.AesOption == 0 && s.GateDep == 1; }
bool jetwayAtArrival(const S& s) { return s.AesOption == 0 && s.GateArr == 1; }
// Not the plain opposite of the jetway test: with AesOption other than 0 both are false, and the
// flow sends neither the jetway key event 66695 nor command 1197.
bool remoteStandAtDeparture(const S& s) { return s.AesOption == 0 && s.GateDep == 0; }
bool remoteStandAtArrival(const S& s) { return s.AesOption == 0 && s.GateArr == 0; }
bool airstairsForBoarding(const S& s) { return remoteStandAtDeparture(s) && word(s, sdk::StateWord3344) == 0; }
// Token868 at exactly 0 counts as closed. Boarding and shutdown test it so that command 1220 goes
// out only for a closed door, while kDoorsClose sends 1221 only when the token is non-zero.
bool doorClosedWithDoorsOption(const S& s) { return s.Token868 == 0.0f && doorsOption(s); }
bool doorOpenWithDoorsOption(const S& s) { return s.Token868 != 0.0f && doorsOption(s); }
// Keeps the after-landing flow from sending command 519 and raising ApuOnlineReportPending when
// the APU is already online or is not the source of the start air.
bool apuOfflineOnApuAir(const S& s) { return !reading::apuOnline(s.Aircraft) && apuAir(s); }
bool fiveHundredFeetCalled(const S& s) {
  return s.MonitorLatches[static_cast<std::size_t>(MonitorLatch::FiveHundredFeet)] != 0;
}
bool gpwsFlapInhibited(const S& s) { return word(s, sdk::StateWord3184) == 1; }
bool earlyVariant(const S& s) { return word(s, sdk::AircraftVariant) < 8; }
// Splits the same integer as earlyVariant with no gap or overlap: 7 gets command 955 alone, 8 gets
// 955 and a second later 952. Move both limits together, or a variant gets both groups or neither.
bool laterVariant(const S& s) { return word(s, sdk::AircraftVariant) > 7; }
bool centreTankEmpty(const S& s) { return centreTankQuantity(s) < 10.0f; }
bool probeHeatOn(const S& s) { return word(s, sdk::StateWord0412) == 1; }

// Matches the Action signature for kCabinCall. It holds no pause, so it cannot meet a stop and
// returns true whatever the window does.
bool openFlightAttendantDialog(S& s) {
  s.FaDialogOpen = 1;
  aircraft::openPanelWindow(s, kFlightAttendantDialog);
  return true;
}

// The ground engineer calls the cockpit from the ramp.
bool callFromTheGround(S& s) {
  std::string_view call = coldWeatherLanding(s) ? cues::eng_deice1 : cues::eng_cockpit_from_ground;
  audio::say(s, audio::groundAtRamp(call));
  return true;
}

// Nine cues with a pause between neighbours make eight waits, about eight seconds. A stop in one
// of them returns false before queue() is reached, and since kSecuring lowers
// SecuringChecklistRequest only after this call, the request stays raised.
bool readSecuringChecklist(S& s) {
  static constexpr std::string_view kItems[] = {
      cues::fo_irs_s, cues::fo_off,         cues::fo_emergency_exit_lights,
      cues::fo_off,   cues::fo_window_heat, cues::fo_off,
      cues::fo_packs, cues::fo_off,         cues::fo_securing_aircraft_checklist_complete};
  audio::ReadOut readOut(s);
  for (std::size_t i = 0; i < std::size(kItems); ++i) {
    if (i != 0 && !pause(s, kReadOutSpacingMs)) return false;
    readOut.add(audio::fo(kItems[i]));
  }
  readOut.queue();
  return true;
}

// Kept as the last step of kShutdown, since a crew word set after the reset would carry into the
// next sector. The table has no step of its own that lowers ShutdownFlowRequest.
bool resetForNextSector(S& s) {
  endOfFlightReset(s);
  return true;
}

// clang-format off
constexpr Step kCabinReady[] = {
    set(&S::CabinReadyTimer, 0), effect(cues::effect_chime), wait(1000), fo(cues::fo_cabin_ready_see_script)};
// The request is lowered before the option is tested, so without the doors option it is used up
// with no command sent instead of staying due on each pass.
constexpr Step kRampDoors[] = {
    set(&S::RampDoorsRequest, 0),
    when(doorsOption), cmd(1224, 2000), cmd(1227, 1000), end(),
};
// clang-format on
// clang-format off
constexpr Step kExternalAirPushback[] = {
    cmd(435), set(&S::ExternalAirPushbackRequest, 0), wait(2000), cmd(463, 1000), cmd(465, 1000),
    cmd(1216, 1000), cmd(1214),
};
// clang-format on
// clang-format off
constexpr Step kBoardingDoors[] = {
    when(jetwayAtDeparture), key(66695), bell(), end(),
    wait(1000),
    when(doorClosedWithDoorsOption), cmd(1220), end(),
    wait(1000),
    when(airstairsForBoarding), cmd(1197), end(),
    wait(5000),
    when(doorsOption), cmd(1223, 2000), cmd(1226), cargo(cues::effect_cargoopen), wait(1000), end(),
    set(&S::BoardingDoorsRequest, 0),
};
// clang-format on
// clang-format off
constexpr Step kDoorsClose[] = {
    when(remoteStandAtDeparture), cmd(1197), end(),
    wait(4000),
    when(doorOpenWithDoorsOption), cmd(1221), end(),
    wait(2000),
    when(doorsOption), cmd(1224, 2000), cmd(1227), cargo(cues::effect_cargoclose), wait(1000), end(),
    when(jetwayAtDeparture), key(66695), bell(), end(),
    set(&S::DoorsCloseRequest, 0),
};
// clang-format on
// clang-format off
constexpr Step kCabinCall[] = {
    set(&S::CabinCallBusy, 1), wait(5000), call(openFlightAttendantDialog), wait(1000), fo(cues::yes), wait(1000),
    set(&S::CabinCallPending, 0), set(&S::CabinCallBusy, 0),
};
// clang-format on
// clang-format off
constexpr Step kPushbackCompletion[] = {
    wait(10000), setFloat(&S::PushbackState, pushback::kTugClear),
    cue(audio::queuedEffect(cues::effect_pushback_clank)), key(66483), wait(4000),
    cue(audio::ground(cues::push_complete)),
};
// clang-format on
constexpr Step kPinRight[] = {set(&S::PinRightRequest, 0), wait(5000), fo(cues::fo_clear_with_the_pin)};
// clang-format off
constexpr Step kAfterLanding[] = {
    wait(2000),
    when(apuOfflineOnApuAir), set(&S::ApuOnlineReportPending, 1), cmd(519), end(),
    wait(1000), cmd(158, 1000), cmd(161, 1000), cmd(7, 1000), cmd(2, 1000),
    when(fiveHundredFeetCalled), set(&S::TaxiToGatePending, 1), end(),
    wait(1000), cmd(16, 1000), cmd(5, 1000),
    set(&S::CommandStepRequest, 0), set(&S::CommandStep, 17),
    when(engineAntiIceOff), cmd(487, 1000), cmd(493, 1000), end(),
    when(apuBleedPending), cmd(51, 1000), cmd(47, 1000), cmd(54, 1000), end(),
    cmd(190, 1000), cmd(193, 1000), cmd(195, 1000), cmd(693, 1000), wait(1000), cmd(704), message1199(),
    wait(1000),
    when(gpwsFlapInhibited), cmd(1182), fo(cues::fo_gpws_flap_inhibit_to_normal), end(),
    wait(1000),
    when(coldWeatherLanding), cmd(aircraft::cmd::kFlaps15), end(),
    when(normalLanding), cmd(aircraft::cmd::kFlapsUp), end(),
    wait(2000),
    when(earlyVariant), cmd(955), end(),
    wait(1000),
    when(laterVariant), cmd(955, 1000), cmd(952, 1000), end(),
    cmd(1115, 1000),
    set(&S::AfterLandingFlowRequest, 0),
};
// clang-format on
constexpr Step kTaxiLightOff[] = {set(&S::TaxiLightOffRequest, 0), cmd(8)};
// clang-format off
constexpr Step kParkingItems[] = {
    wait(100), cmd(348, 1000), fo(cues::fo_cabin_crew_disarm_slides), wait(2000), cmd(338),
    when(externalAir), cmd(434, 2000), end(),
    when(apuAir), cmd(436, 2000), wait(1000), cmd(470, 1000), cmd(472), end(),
    wait(1000), cmd(8, 1000), cmd(1217, 1000), fo(cues::fo_ready_for_shutdown),
    set(&S::ParkingItemsRequest, 0),
};
// clang-format on
// clang-format off
constexpr Step kShutdown[] = {
    wait(1000),
    when(jetwayAtArrival), key(66695), bell(), end(),
    wait(1000), cmd(38, 1000), cmd(25),
    when(centreTankEmpty), wait(700), cmd(1121), end(),
    wait(700), cmd(1124, 1000),
    when(externalAir), wait(700), cmd(1127), end(),
    wait(700), cmd(1130, 700), cmd(1136, 700), cmd(1133, 1000),
    when(engineAntiIceOn), cmd(487, 1000), cmd(493, 1000), end(),
    cmd(170), wait(1000), wait(1000), cmd(164, 1000),
    when(probeHeatOn), cmd(166), end(),
    wait(1000),
    when(normalLanding), wait(700), cmd(1160, 700), cmd(1163, 1000), end(),
    set(&S::CabinCallPending, 1), effect(cues::effect_chime), wait(1000), cmd(48, 1000), set(&S::CabinCallPending, 0),
    cmd(51, 1000), cmd(54), wait(1000), wait(5000),
    when(doorClosedWithDoorsOption), cmd(1220, 1000), end(),
    when(remoteStandAtArrival), cmd(1197, 1000), end(),
    when(apuAir), wait(1000), cmd(57), end(),
    wait(1000), cmd(59, 1000),
    when(doorsOption), cmd(1223, 2000), cmd(1226), cargo(cues::effect_cargoopen), wait(1000), end(),
    cmd(190, 1000), cmd(193), wait(1000), wait(1000), set(&S::CabinCallPending, 0), wait(7000),
    set(&S::CommandStep, 18), call(callFromTheGround), call(resetForNextSector),
};
// clang-format on
// clang-format off
constexpr Step kSecuring[] = {
    set(&S::SecureFlowRunning, 1), wait(2000), cmd(855, 1000), cmd(861, 1000), cmd(28, 1000),
    cmd(144, 500), cmd(147, 500), cmd(150, 500), cmd(153, 1000), cmd(102, 1000), cmd(107, 1000),
    call(readSecuringChecklist),
    set(&S::SecuringChecklistRequest, 0), set(&S::CrewPhase, 0), set(&S::ChecklistLine, 0), set(&S::VoiceItem, 0),
    set(&S::SecureFlowRunning, 0),
};
// clang-format on

static_assert(groupsBalanced(kCabinReady) && groupsBalanced(kRampDoors) && groupsBalanced(kBoardingDoors) &&
              groupsBalanced(kDoorsClose) && groupsBalanced(kCabinCall) && groupsBalanced(kAfterLanding) &&
              groupsBalanced(kParkingItems) && groupsBalanced(kShutdown) && groupsBalanced(kSecuring));

constexpr Block kCabinReport[] = {{cabinReadyDue, kCabinReady}, {rampDoorsDue, kRampDoors}};
// clang-format off
constexpr Block kDoorService[] = {
    {externalAirPushbackDue, kExternalAirPushback}, {boardingDoorsDue, kBoardingDoors}, {doorsCloseDue, kDoorsClose},
};
constexpr Block kCabinCallService[] = {{cabinCallDue, kCabinCall}};
// The order matters when both are due in one pass: the completion spends at least 14 s in waits
// and says that the push is complete before the pin block starts its own 5 s wait.
constexpr Block kPushbackService[] = {{pushbackFinishedDue, kPushbackCompletion}, {pinRightDue, kPinRight}};
// clang-format on
// clang-format off
constexpr Block kArrival[] = {
    {afterLandingDue, kAfterLanding}, {taxiLightOffDue, kTaxiLightOff}, {parkingItemsDue, kParkingItems},
    {shutdownDue, kShutdown},         {securingDue, kSecuring},
};
// clang-format on

}  // namespace

std::span<const Block> cabinReportBlocks() { return kCabinReport; }
std::span<const Block> doorServiceBlocks() { return kDoorService; }
// Runs its table instead of handing it out. False means that a stop cut the call short, which
// leaves CabinCallBusy set until foFlowPass clears it at the start of a later pass.
bool panelCabinCall(CrewState& state) { return runBlocks(state, kCabinCallService); }
std::span<const Block> pushbackServiceBlocks() { return kPushbackService; }
std::span<const Block> arrivalBlocks() { return kArrival; }
// The two splits below go by position. This breaks the build if another block is put in front,
// which would otherwise send the wrong flow out as the after-landing one.
static_assert(kArrival[0].due == afterLandingDue);
std::span<const Block> afterLandingBlocks() { return std::span(kArrival).first(1); }
std::span<const Block> parkingBlocks() { return std::span(kArrival).subspan(1); }

}  // namespace crew::flows
