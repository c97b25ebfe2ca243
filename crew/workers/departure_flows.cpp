// The first officer's flows on the ground up to the takeoff: power-up,
// preliminary procedure, before start, before taxi, takeoff flaps, cabin crew
// seated and before takeoff.
#include "audio/cue_names.h"
#include "crew/crew_rules.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace crew::flows {
namespace {

using S = CrewState;
namespace sdk = aircraft::sdk;

int word(const S& s, aircraft::Field<int32_t> field) { return s.Aircraft.get(field); }

// On a later flight the request does not start the flow and is not cleared by it either, since
// kPowerUp resets the word in its last step.
bool powerUpDue(const S& s) { return s.ElecPowerUpRequest == 1 && firstFlight(s); }
// The preliminary, before start, before taxi and before takeoff flows lower their requests at the
// end of their tables. A flow stopped midway therefore remains due.
bool preliminaryDue(const S& s) { return s.PreliminaryFlowRequest == 1; }
bool beforeStartDue(const S& s) { return s.BeforeStartFlowRequest == 1; }
bool beforeTaxiDue(const S& s) { return s.BeforeTaxiFlowRequest == 1; }
// Unlike the longer flows, kTakeoffFlaps clears this request in its first step, so a stopped run
// does not leave it raised.
bool takeoffFlapsDue(const S& s) { return s.TakeoffFlapsRequest == 1; }
// Started by the finished checklist instead of a request of its own. kCabinSeated resets the flag
// after the cabin announcement, so a stop before that point leaves the block due.
bool cabinSeatedDue(const S& s) { return s.BeforeTakeoffChecklistDone == 1; }
bool beforeTakeoffDue(const S& s) { return s.BeforeTakeoffFlowRequest == 1; }

// Shared by power-up and before start, which send centre tank commands above this quantity.
// Exactly 150 does not count.
bool centreTankAbove150(const S& s) { return centreTankQuantity(s) > 150.0f; }
// Any value other than zero counts as fuelled. This word decides on commands 1140 and 1143 before
// start, and Token546 decides on 1146 and 1149.
bool firstAuxTankFuelled(const S& s) { return s.Token385 != 0.0f; }
bool secondAuxTankFuelled(const S& s) { return s.Token546 != 0.0f; }
// Positions 0, 1, 4 and 5 count as open; 2, 3 and anything else do not. For an open switch the
// power-up flow sends that side's command twice, 300 ms apart.
bool generatorSwitchOpen(int position) { return position == 0 || position == 1 || position == 4 || position == 5; }
bool leftGeneratorOpen(const S& s) { return generatorSwitchOpen(word(s, sdk::StateWord1484)); }
bool rightGeneratorOpen(const S& s) { return generatorSwitchOpen(word(s, sdk::StateWord1488)); }
// The preliminary flow sets ExternalAirStartDone inside the group this condition guards, so a
// repeat of the flow skips the group for as long as the flag stays set.
bool firstExternalAirStart(const S& s) { return externalAir(s) && s.ExternalAirStartDone == 0; }
// Holds up to and including 6000 ft. It is not the opposite of highLandingField, which starts at
// 8400: a field at 7000 ft meets neither, so neither command 128 nor command 127 is sent for it.
bool lowLandingField(const S& s) { return word(s, sdk::DestinationElevation) < 6001; }
bool oxygenTestBay(const S& s) { return firstFlight(s) && word(s, sdk::StateWord3448) == 2; }
// Judges the measured temperature and surface, not the crew's runway option. Exactly 10 degrees is
// not cold enough.
bool coldAndContaminated(const S& s) { return s.AmbientTemperatureC < 10.0 && s.SurfaceCondition == 3.0; }
// The exact opposite of coldWeatherTakeoff, which makes the two outer groups of kFmcTakeoffFlaps
// alternatives: either the flaps movement check or the FMC setting.
bool normalFlaps(const S& s) { return !coldWeatherTakeoff(s); }
// AntiIceOption is 0 for none, 1 for engines and 2 for wings and engines. The groups for 1 and 2
// exclude each other, and the second repeats the engine commands 165 and 168 before adding 171.
bool engineAntiIce(const S& s) { return s.AntiIceOption == 1; }
bool wingAndEngineAntiIce(const S& s) { return s.AntiIceOption == 2; }
bool antiIceWithProbes(const S& s) { return s.AntiIceOption != 0 && notLongFuselage(s); }
// The value -1 counts as on here but as off in bleedsOffAtTakeoff. With -1 the before taxi flow
// runs its bleeds-on group, and the before takeoff flow later runs its bleeds-off group.
bool bleedsOnForTakeoff(const S& s) { return s.TakeoffBleedsOption == -1 || s.TakeoffBleedsOption == 1; }
// With anti-ice in use, the before taxi flow leaves out the engine bleeds-off commands 50 and 53
// and the callout. They come in the before takeoff flow, whose test also accepts option 0.
bool bleedsOffWithAntiIce(const S& s) { return s.TakeoffBleedsOption == 0 && s.AntiIceOption != 0; }
// Together with the two conditions above, this covers the options -1, 0 and 1 so that one before
// taxi bleed group runs for each. Any other value matches none of them.
bool bleedsOffWithoutAntiIce(const S& s) { return s.TakeoffBleedsOption == 0 && s.AntiIceOption == 0; }
// Bleeds off with anti-ice on leaves the probe items to the anti-ice step.
bool probesBeforeTaxi(const S& s) { return !bleedsOffWithAntiIce(s) && notLongFuselage(s); }
// Needs both a nearly empty tank, below 10, and the state word at 1. This threshold is far below
// the 150 used before start, so a quantity such as 80 triggers neither group.
bool centreTankPumpsOff(const S& s) { return centreTankQuantity(s) < 10.0f && word(s, sdk::StateWord2892) == 1; }
// The state word decides how often command 693 is sent before takeoff: once for 1, twice for 0,
// and not at all for other values.
bool fdSingleSwitch(const S& s) { return word(s, sdk::StateWord2080) == 1; }
bool fdBothSwitches(const S& s) { return word(s, sdk::StateWord2080) == 0; }
// True for 0 and -1, so it takes in more than the two bleeds-off conditions of the before taxi
// flow, which need exactly 0.
bool bleedsOffAtTakeoff(const S& s) { return s.TakeoffBleedsOption < 1; }
// Nested inside the bleeds-off group before takeoff, where it limits command 57 to an APU bleed
// that is still on. The before taxi flow sends the same command without this test.
bool apuBleedOn(const S& s) { return word(s, sdk::StateWord1528) == 2; }

// A condition is a plain function pointer that receives nothing but the crew state, so the flap
// setting has to be a template argument. Each setting in the tables gets its own function this
// way.
template <int Degrees>
bool fmcTakeoffFlaps(const S& s) {
  return word(s, sdk::TakeoffFlaps) == Degrees;
}
// True when none of the six settings matches, for example 0 or 8, and the before taxi table then
// selects flaps 5. The list must stay in step with the fmcTakeoffFlaps entries there: a setting
// added in one place alone would match two groups or none. kTakeoffFlaps needs no such group
// because it commands flaps 5 first.
bool fmcTakeoffFlapsUnknown(const S& s) {
  int degrees = word(s, sdk::TakeoffFlaps);
  return degrees != 1 && degrees != 2 && degrees != 5 && degrees != 10 && degrees != 15 && degrees != 25;
}

// clang-format off
constexpr Step kPowerUp[] = {
    wait(2000), cmd(25, 2000), cmd(1178, 2000), cmd(430, 2000), cmd(468, 1000), cmd(459, 1000),
    cmd(1151, 1000), cmd(1154, 1000), cmd(1157, 1000),
    when(apuAir), cmd(531, 4000), cmd(532, 4000), cmd(542, 5000), cmd(543, 4000), end(),
    when(externalAir), wait(1000), cmd(56, 1000), cmd(48, 1000), cmd(1215, 1000), cmd(1213, 2000),
        cmd(434, 2000), cmd(461, 1000), cmd(1178, 1000), end(),
    when(apuAir), cmd(519, 56000), cmd(436, 2000), cmd(470, 1000), cmd(472, 2000), cmd(1128, 2000),
        when(centreTankAbove150), cmd(1122), end(), end(),
    wait(2000), cmd(16, 1000),
    when(notDay), cmd(21, 1000), end(),
    when(apuAir), cmd(532, 3000), cmd(530, 3000), end(),
    cmd(855, 1000), cmd(861, 1000), cmd(857, 1000), cmd(863, 1000),
    when(leftGeneratorOpen), wait(300), cmd(504, 300), cmd(504), end(),
    wait(1000),
    when(rightGeneratorOpen), wait(300), cmd(507, 300), cmd(507), end(),
    wait(2000), cmd(1178, 1000),
    set(&S::ElecPowerUpRequest, 0),
};
// clang-format on

// clang-format off
constexpr Step kPreliminary[] = {
    cmd(583, 1000), cmd(442, 1000), cmd(445, 1000),
    when(firstExternalAirStart), set(&S::ExternalAirStartDone, 1), cmd(531, 4000), cmd(532, 4000),
        cmd(564, 2000), cmd(542, 5000), cmd(543, 4000), end(),
    wait(1000), cmd(448, 1000), cmd(29, 1000), cmd(35, 1000), cmd(39, 1000),
    when(firstFlight), cmd(156, 1500), cmd(145, 1000), cmd(148, 1000), cmd(151, 1000), cmd(154, 1000),
        cmd(155, 1500), cmd(144, 500), cmd(147, 500), cmd(150, 500), cmd(153, 1000), end(),
    cmd(145, 500), cmd(148, 500), cmd(151, 500), cmd(154, 500),
    cmd(1167, 1000), cmd(1170, 1000), cmd(1160, 1000), cmd(1163, 1000),
    when(lowLandingField), cmd(128, 1000), end(),
    cmd(72, 1000), cmd(92, 1000), cmd(82, 1000),
    when(longFuselage), cmd(76, 1000), cmd(96, 1000), cmd(86, 1000), end(),
    cmd(112, 1000), cmd(115, 1000), cmd(118, 1000), cmd(103, 1000), cmd(108, 1000),
    cmd(48, 1000), cmd(51, 1000), cmd(54, 1000),
    when(apuAir), cmd(57), end(),
    wait(1000),
    when(firstFlight), cmd(498, 1000), end(),
    when(turnaround), cmd(500, 1000), end(),
    when(notDay), cmd(10, 1000), end(),
    cmd(22, 1000), cmd(189, 1000), cmd(192, 10000),
    key(65584), wait(2000), cmd(1218, 2000),
    when(firstFlight), cmd(368, 500), cmd(358, 500), cmd(364), effect(cues::effect_fo_oxygen), wait(21000),
        cmd(369), cmd(237, 2000), cmd(238), end(),
    wait(2000),
    when(firstFlight), cmd(1191), end(),
    wait(50000), cmd(1198, 2000), cmd(1174, 1000), cmd(482, 2000),
    cmd(1139, 1000), cmd(1142, 1000), cmd(1145, 1000), cmd(1148, 2000),
    when(firstFlight), cmd(554, 4000), cmd(564), end(),
    wait(5000),
    when(firstFlight), cmd(250, 2000), cmd(262, 2000), cmd(273, 2000), cmd(288, 2000), end(),
    when(oxygenTestBay), cmd(954), end(),
    wait(30000),
    when(firstFlight), cmd(1195, 30000), cmd(1196), end(),
    wait(10000), cmd(1065, 1000), cmd(1046, 10000), cmd(1060, 10000), cmd(1061, 10000), cmd(1066, 10000),
    cmd(1060, 500), cmd(1051, 500), cmd(1048, 10000), cmd(1070, 10000), cmd(1060, 500), cmd(1051, 500),
    cmd(1049),
    when(coldAndContaminated), wait(1000), cmd(159, 1000), cmd(162, 1000), end(),
    set(&S::PreliminaryFlowRequest, 0), set(&S::PreliminaryDone, 1),
};
// clang-format on

// clang-format off
constexpr Step kBeforeStart[] = {
    wait(2000), cmd(1066, 1000),
    when(firstAuxTankFuelled), cmd(1140, 1000), cmd(1143, 1000), end(),
    when(secondAuxTankFuelled), cmd(1146, 1000), cmd(1149, 1000), end(),
    wait(1000), cmd(1128, 1000), cmd(1131, 1000),
    when(centreTankAbove150), cmd(1122, 1000), cmd(1125, 1000), end(),
    cmd(1134, 1000), cmd(1137, 1000), cmd(40, 1000), cmd(48, 1000), cmd(1161, 1000), cmd(1164, 1000),
    cmd(1198),
    when(apuBleedPending), wait(1000), cmd(51, 1000), cmd(54), end(),
    wait(1000), cmd(24, 1000), cmd(1217, 1000),
    fo(cues::fo_ready_for_engine_start),
    set(&S::BeforeStartFlowRequest, 0),
};
// clang-format on

// The panel crew's takeoff flaps before taxi come from the FMC, or are
// deferred to the runway after the flaps movement check.
// clang-format off
constexpr Step kFmcTakeoffFlaps[] = {
    when(coldWeatherTakeoff), wait(3500), fo(cues::fo_flaps_movement_check), wait(2000), cmd(aircraft::cmd::kFlaps40, 30000),
        cmd(aircraft::cmd::kFlapsUp, 1000), end(),
    when(normalFlaps),
        when(fmcTakeoffFlaps<1>), cmd(aircraft::cmd::kFlaps1, 4000), end(),
        when(fmcTakeoffFlaps<2>), cmd(aircraft::cmd::kFlaps2, 6000), end(),
        when(fmcTakeoffFlaps<5>), cmd(aircraft::cmd::kFlaps5, 8000), end(),
        when(fmcTakeoffFlaps<10>), cmd(aircraft::cmd::kFlaps10, 11000), end(),
        when(fmcTakeoffFlaps<15>), cmd(aircraft::cmd::kFlaps15, 14000), end(),
        when(fmcTakeoffFlaps<25>), cmd(aircraft::cmd::kFlaps25, 17000), end(),
        when(fmcTakeoffFlapsUnknown), cmd(aircraft::cmd::kFlaps5, 8000), end(),
        fo(cues::fo_takeoff_flaps_set),
    end(),
};
// clang-format on
static_assert(groupsBalanced(kFmcTakeoffFlaps));

// Asks the active crew's rules at run time, since the constant table is shared and cannot hold a
// crew's own choice. The result goes back to the call step, so a stop inside the flap steps
// reaches the outer flow.
bool setTakeoffFlapsBeforeTaxi(S& s) { return s.Rules->takeoffFlapsBeforeTaxi(s); }

// clang-format off
constexpr Step kBeforeTaxi[] = {
    wait(1000), call(setTakeoffFlapsBeforeTaxi),
    wait(2000), cmd(435, 2000), cmd(463, 1000), cmd(465, 1000), cmd(159, 1000), cmd(162, 1000),
    when(engineAntiIce), fo(cues::fo_engine_anti_ice_coming_on), wait(1500), cmd(165, 1000), cmd(168, 1000), end(),
    when(wingAndEngineAntiIce), fo(cues::fo_wing_and_engine_anti_ice_coming_on), wait(1500), cmd(165, 1000),
        cmd(168, 1000), cmd(171, 1000), end(),
    when(antiIceWithProbes), cmd(488, 1000), cmd(494, 1000), end(),
    when(bleedsOnForTakeoff), cmd(103, 1000), cmd(47, 1000), cmd(108, 1000), cmd(56, 1000), cmd(517, 1000),
        cmd(59, 1000), end(),
    when(bleedsOffWithAntiIce), cmd(103, 1000), cmd(47, 1000), cmd(108, 1000), cmd(59, 1000), end(),
    when(bleedsOffWithoutAntiIce), cmd(103, 1000), cmd(46, 1000), cmd(108, 1000), cmd(50, 1000), cmd(57, 1000),
        cmd(53, 1000), fo(cues::fo_engine_bleeds_off), wait(1000), cmd(118, 1000), cmd(170, 1000), end(),
    when(probesBeforeTaxi), cmd(488, 1000), cmd(494), end(),
    wait(1000), cmd(1219, 1000), cmd(1180, 1000),
    fo(cues::fo_ready_checklist_see_script),
    set(&S::BeforeTaxiFlowRequest, 0),
};
// clang-format on

// clang-format off
constexpr Step kTakeoffFlaps[] = {
    set(&S::TakeoffFlapsRequest, 0), cmd(aircraft::cmd::kFlaps5),
    when(fmcTakeoffFlaps<1>), cmd(aircraft::cmd::kFlaps1), end(),
    when(fmcTakeoffFlaps<2>), cmd(aircraft::cmd::kFlaps2), end(),
    when(fmcTakeoffFlaps<5>), cmd(aircraft::cmd::kFlaps5), end(),
    when(fmcTakeoffFlaps<10>), cmd(aircraft::cmd::kFlaps10), end(),
    when(fmcTakeoffFlaps<15>), cmd(aircraft::cmd::kFlaps15), end(),
    when(fmcTakeoffFlaps<25>), cmd(aircraft::cmd::kFlaps25), end(),
    wait(1500),
};
// clang-format on

// clang-format off
constexpr Step kCabinSeated[] = {
    wait(6000), cmd(348, 1000), fo(cues::fo_cabin_crew_take_your_seats), wait(2000),
    set(&S::BeforeTakeoffChecklistDone, 0), cmd(338),
};
// clang-format on

// clang-format off
constexpr Step kBeforeTakeoff[] = {
    fo(cues::fo_clear_on_the_approach), wait(1000),
    cmd(1198, 1000), cmd(14, 1000), cmd(1, 1000), cmd(4, 1000), cmd(8, 1000),
    when(centreTankPumpsOff), cmd(1121, 700), cmd(1124, 1000), fo(cues::fo_cfp_off), end(),
    when(highLandingField), cmd(127, 1000), end(),
    wait(1000), cmd(705, 1000), wait(1000), cmd(704, 1000), cmd(691, 1000),
    when(fdSingleSwitch), cmd(693, 1000), end(),
    when(fdBothSwitches), cmd(693, 500), cmd(693, 1000), end(),
    cmd(958, 1000), cmd(959, 1000),
    when(bleedsOffAtTakeoff), cmd(103, 1000), cmd(46, 1000), cmd(108, 1000), cmd(50, 1000),
        when(apuBleedOn), cmd(57), end(),
        wait(1000), cmd(53, 1000), fo(cues::fo_engine_bleeds_off), wait(1000), cmd(118, 1000), cmd(170, 1000), end(),
    fo(cues::fo_ready_to_go),
    set(&S::BeforeTakeoffFlowRequest, 0),
};
// clang-format on

static_assert(groupsBalanced(kPowerUp) && groupsBalanced(kPreliminary) && groupsBalanced(kBeforeStart) &&
              groupsBalanced(kBeforeTaxi) && groupsBalanced(kTakeoffFlaps) && groupsBalanced(kCabinSeated) &&
              groupsBalanced(kBeforeTakeoff));

// clang-format off
constexpr Block kDepartureFlows[] = {
    {powerUpDue, kPowerUp},           {preliminaryDue, kPreliminary}, {beforeStartDue, kBeforeStart},
    {beforeTaxiDue, kBeforeTaxi},     {takeoffFlapsDue, kTakeoffFlaps}, {cabinSeatedDue, kCabinSeated},
    {beforeTakeoffDue, kBeforeTakeoff},
};
// clang-format on

}  // namespace

// Runs the FMC flap table as a nested sequence and hands back its result. It sits outside the
// unnamed namespace so that code in other files can call it. In cold weather it finishes with the
// flaps up again, and the takeoff setting is left to the TakeoffFlapsRequest flow.
bool fmcTakeoffFlapsBeforeTaxi(CrewState& state) { return runSteps(state, kFmcTakeoffFlaps); }

// Exposes the table without copying it. The array is constant and lives as long as the program, so
// the span does not expire.
std::span<const Block> departureFlowBlocks() { return kDepartureFlows; }

}  // namespace crew::flows
