/*
 * Serves the captain's one-off requests from a constant table that pairs each request with the
 * steps that answer it. `runSingleCommands` goes down the table, clears a raised request, runs its
 * steps and puts the request back if they are interrupted. Most requests live in
 * `FoCommandRequests`, while the autopilot mode rows point at a word of their own; `requestWord`
 * hides the difference. A compile-time check keeps the table and the `FoCommand` list in step.
 */
#include "voice/fo_commands.h"

#include <array>

#include "audio/cue_names.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"
#include "voice/fo_actions.h"

namespace voice {
namespace {

using namespace crew::flows;
using F = FoCommand;
using S = CrewState;
namespace sdk = aircraft::sdk;

// The variants whose start switches stay put when the anti-ice goes on or off.
bool startSwitchesFollowAntiIce(const S& s) { return notLongFuselage(s); }
bool probeHeatOn(const S& s) { return s.Aircraft.get(sdk::StateWord0412) == 1; }
// Passed to `when` as a function, since the constant table cannot hold a live aircraft value; the
// state is read while the steps run.
bool speedIntervenePending(const S& s) { return s.Aircraft.get(sdk::StateWord0448) == 14; }

// A request and the steps that serve it; unused trailing steps do nothing.
struct SingleCommand {
  // `Count` means that the row has no `FoCommand` and is found through `word` instead. A row uses
  // one or the other.
  F request = F::Count;
  Relaxed<int> S::*word = nullptr;  // the button edition's autopilot requests
  // The longest row, engine anti-ice off, fills nine of the ten places. A row with more than ten
  // steps does not compile until this size is raised.
  std::array<Step, 10> steps{};
};

// Builds a row for an autopilot mode: one command, with the request kept in its own word.
constexpr SingleCommand mode(Relaxed<int> S::*word, int command) { return {F::Count, word, {cmd(command)}}; }

// In the order the pass tests them.
// clang-format off
constexpr SingleCommand kSingleCommands[] = {
    mode(&S::HeadingSelectRequest, aircraft::cmd::kHeadingSelect),
    mode(&S::FlapsUpSpeedRequest, aircraft::cmd::kFlapsUpSpeed),
    {F::FlapsOneSpeed, {}, {cmd(1205)}},
    {F::FlapsTwoSpeed, {}, {cmd(1206)}},
    {F::FlapsFiveSpeed, {}, {cmd(1207)}},
    {F::FlapsTenSpeed, {}, {cmd(1208)}},
    {F::FlapsFifteenSpeed, {}, {cmd(1209)}},
    {F::FlapsTwentyFiveSpeed, {}, {cmd(1210)}},
    {F::FlapsThirtySpeed, {}, {cmd(1211)}},
    {F::FlapsFortySpeed, {}, {cmd(1212)}},
    {F::GpwsFlapNormal, {}, {cmd(1184)}},
    {F::GpwsFlapInhibit, {}, {cmd(1183)}},
    {F::GpwsGearNormal, {}, {cmd(1187)}},
    {F::GpwsGearInhibit, {}, {cmd(1186)}},
    {F::GpwsTerrainNormal, {}, {cmd(1190)}},
    {F::GpwsTerrainInhibit, {}, {cmd(1189)}},
    {F::ApuOnTheBus, {}, {wait(1000), cmd(470, 1000), cmd(472)}},
    {F::ApuStart, {}, {cmd(519)}},
    {F::ApuOff, {}, {cmd(517)}},
    mode(&S::LnavRequest, aircraft::cmd::kLnav),
    {F::CrossfeedCheck, {}, {wait(1000), cmd(1119, 4000), cmd(1118, 1000), fo(cues::fo_fuel_cross_feed_check_complete)}},
    {F::StartSwitchOneGround, {}, {cmd(486)}},
    {F::StartSwitchOneFlight, {}, {cmd(489)}},
    {F::StartSwitchOneContinuous, {}, {cmd(488)}},
    {F::StartSwitchOneAutoOrOff, {}, {cmd(487)}},
    {F::StartSwitchTwoGround, {}, {cmd(492)}},
    {F::StartSwitchTwoFlight, {}, {cmd(495)}},
    {F::StartSwitchTwoContinuous, {}, {cmd(494)}},
    {F::StartSwitchTwoAutoOrOff, {}, {cmd(493)}},
    {F::BothStartSwitchesGround, {}, {cmd(486, 1000), cmd(492)}},
    {F::BothStartSwitchesFlight, {}, {cmd(489, 1000), cmd(495)}},
    {F::BothStartSwitchesContinuous, {}, {cmd(488, 1000), cmd(494)}},
    {F::BothStartSwitchesAutoOrOff, {}, {cmd(487, 1000), cmd(493)}},
    {F::IgnitionLeft, {}, {cmd(498)}},
    {F::IgnitionRight, {}, {cmd(500)}},
    {F::IgnitionBoth, {}, {cmd(499)}},
    {F::WipersOn, {}, {cmd(177, 1000), cmd(183)}},
    {F::WipersOff, {}, {cmd(174, 1000), cmd(180)}},
    {F::LeftWiperPark, {}, {cmd(174)}},
    {F::LeftWiperIntermittent, {}, {cmd(175)}},
    {F::LeftWiperLow, {}, {cmd(176)}},
    {F::LeftWiperHigh, {}, {cmd(177)}},
    {F::RightWiperPark, {}, {cmd(180)}},
    {F::RightWiperIntermittent, {}, {cmd(181)}},
    {F::RightWiperLow, {}, {cmd(182)}},
    {F::RightWiperHigh, {}, {cmd(183)}},
    {F::ApuBleedOn, {}, {cmd(57)}},
    {F::ApuBleedOff, {}, {cmd(56)}},
    {F::EngineBleedsOff, {}, {wait(1000), cmd(50, 1000), cmd(53)}},
    {F::EngineBleedsOn, {}, {wait(1000), cmd(51, 1000), cmd(54)}},
    {F::EngineBleedOneOn, {}, {cmd(51)}},
    {F::EngineBleedTwoOn, {}, {cmd(54)}},
    {F::EngineBleedOneOff, {}, {cmd(50)}},
    {F::EngineBleedTwoOff, {}, {cmd(53)}},
    {F::PacksAuto, {}, {cmd(103, 1000), cmd(108)}},
    {F::PacksHigh, {}, {cmd(104, 1000), cmd(109)}},
    {F::PacksOff, {}, {cmd(102, 1000), cmd(107)}},
    {F::EngineAntiIceOn, {}, {cmd(165, 1000), cmd(168, 1000),
        when(startSwitchesFollowAntiIce), cmd(488, 1000), cmd(494, 1000), end()}},
    {F::EngineAntiIceOff, {}, {cmd(164, 1000), when(probeHeatOn), cmd(166), end(), wait(1000),
        when(startSwitchesFollowAntiIce), cmd(487, 1000), cmd(493, 1000), end()}},
    {F::WingAntiIceOn, {}, {cmd(171, 1000), when(startSwitchesFollowAntiIce), cmd(488, 1000), cmd(494, 1000), end()}},
    {F::WingAntiIceOff, {}, {cmd(170, 1000), when(startSwitchesFollowAntiIce), cmd(487, 1000), cmd(493, 1000), end()}},
    {F::SeatBeltsOn, {}, {cmd(40)}},
    {F::SeatBeltsOff, {}, {cmd(38)}},
    {F::SeatBeltsAuto, {}, {cmd(39)}},
    {F::BankTen, {}, {cmd(227)}},
    {F::BankFifteen, {}, {cmd(228)}},
    {F::BankTwenty, {}, {cmd(229)}},
    {F::BankTwentyFive, {}, {cmd(230)}},
    {F::BankThirty, {}, {cmd(231)}},
    {F::FlightDirectorOff, {}, {cmd(190, 1000), cmd(193)}},
    {F::FlightDirectorOn, {}, {cmd(189, 1000), cmd(192)}},
    {F::VerticalSpeed, {}, {cmd(216)}},
    {F::AltitudeHold, {}, {cmd(213)}},
    {F::ControlWheelSteeringA, {}, {cmd(186)}},
    {F::ControlWheelSteeringB, {}, {cmd(187)}},
    {F::CommandA, {}, {cmd(184)}},
    {F::CommandB, {}, {cmd(185)}},
    {F::Localizer, {}, {cmd(221)}},
    {F::Approach, {}, {cmd(212)}},
    {F::SpeedIntervene, {}, {when(speedIntervenePending), cmd(aircraft::cmd::kSpeedIntervene), end(), wait(1000), cmd(209)}},
    {F::AltitudeIntervene, {}, {cmd(219)}},
    {F::NOne, {}, {cmd(205)}},
    {F::ThrustClimb, {}, {wait(1000), cmd(1070, 1000), cmd(1049), fo(cues::fo_climb_thrust_set)}},
    {F::ThrustGoAround, {}, {wait(1000), cmd(1070, 1000), cmd(1047), fo(cues::fo_go_around_thrust_set)}},
    {F::ThrustCruise, {}, {wait(1000), cmd(1070, 1000), cmd(1050), fo(cues::fo_cruise_thrust_set)}},
    {F::ThrustMaxContinuous, {}, {wait(1000), cmd(1070, 1000), cmd(1048), fo(cues::fo_max_continuous_thrust_set)}},
    {F::RawData, {}, {cmd(689)}},
    {F::DeleteSpeedRestrictions, {}, {wait(1000), cmd(1062, 1000), cmd(1048)}},
    mode(&S::VnavRequest, aircraft::cmd::kVnav),
    mode(&S::LevelChangeRequest, aircraft::cmd::kLevelChange),
};
// clang-format on

// Every request but the taxi light (served after landing) has its one row.
constexpr bool everyRequestOnce() {
  // Counts the rows of each real request. The index stops short of `Count`, so rows made by `mode`
  // are left out of the tally. If the row for `ApuOff` were dropped, its count would be 0 instead
  // of 1 and the check would fail; a duplicate row gives 2 and fails too.
  for (std::size_t request = 0; request < kFoCommandCount; ++request) {
    int rows = 0;
    for (const SingleCommand& command : kSingleCommands)
      if (static_cast<std::size_t>(command.request) == request) ++rows;
    // The taxi light is the exception and must have no row, since a block of the action worker
    // serves it and a row here would make two servers for one request.
    if (rows != (request == static_cast<std::size_t>(F::TaxiLightOn) ? 0 : 1)) return false;
  }
  // Group balance is checked for all rows, including the autopilot modes that the count passes
  // over.
  for (const SingleCommand& command : kSingleCommands)
    if (!groupsBalanced(command.steps)) return false;
  return true;
}
// A new `FoCommand` without a row stops the build here, instead of leaving a request that is
// raised and not served.
static_assert(everyRequestOnce());

// Returns a reference so that the caller can test, clear and restore the same word. `word` has to
// be looked at first: a mode row's `request` is `Count`, which is no request's index.
Relaxed<int>& requestWord(S& s, const SingleCommand& command) {
  return command.word ? s.*command.word : s.FoCommandRequests[static_cast<std::size_t>(command.request)];
}

}  // namespace

bool runSingleCommands(CrewState& state) {
  // Table order decides, not the order of speaking. If APU off and APU start are both pending, 519
  // for the start is sent before 517 for off. A request raised during the pass is still served in
  // it if its row lies ahead; otherwise it waits for another pass.
  for (const SingleCommand& command : kSingleCommands) {
    Relaxed<int>& request = requestWord(state, command);
    if (request != 1) continue;
    // Cleared before the steps run, so the same request made again meanwhile stays raised for
    // another pass. Clearing it afterwards would lose the second one.
    request = 0;
    if (!runSteps(state, command.steps)) {
      // No position within the steps is kept, so a resumed request starts from its first step.
      // Wipers on, stopped after 177, sends 177 again and then 183. Requests further down the
      // table have not been touched and stay raised.
      request = 1;
      return false;
    }
  }
  // Also the result when nothing was pending; true says only that no stop cut the pass short.
  return true;
}

}  // namespace voice
