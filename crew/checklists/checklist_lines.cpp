// The checklist line sequence, from the preflight checklist to the securing
// checklist, with the captain's commands that come in a fixed order (engine
// start, takeoff flaps, takeoff and climb, approach, landing, clean-up).
#include "audio/cue_names.h"
#include "crew/checklists/step_table.h"
#include "frame/crew_state.h"

namespace crew::steps {
namespace {

using C = CrewState;

constexpr Say fo(const char* cue) { return firstOfficer(cue); }

// A plain checklist item: the captain's response, the FO's next challenge.
constexpr Action item(int line, const char* response, const char* challenge) {
  return {.index = line, .says = {captain(response), fo(challenge)}, .next = to(line + 1)};
}
constexpr Action item(int line, Say response, const char* challenge) {
  return {.index = line, .says = {response, fo(challenge)}, .next = to(line + 1)};
}
// An item whose response the FO doubts when `fails` holds.
constexpr Action checked(int line, const char* response, Condition fails, const char* doubt, const char* challenge) {
  return {.index = line,
          .says = {captain(response), fo(challenge)},
          .doubtWhen = fails,
          .doubt = doubt,
          .next = to(line + 1)};
}
// A command answered by the FO and raising one request.
constexpr Action command(int line, const char* call, const char* answer, Next next, Flag request) {
  return {.index = line, .says = {captain(call), fo(answer)}, .next = next, .raises = {{{request}}}};
}
// An approach or landing command: also phase 12 and the landing callouts armed.
constexpr Action approachCommand(int line, const char* call, const char* answer, Next next, Flag request) {
  return {.index = line,
          .says = {captain(call), fo(answer)},
          .next = next,
          .phase = 12,
          .calloutsArmed = 1,
          .raises = {{{request}}}};
}

// clang-format off
constexpr Action kLines[] = {
    // Preflight checklist.
    {.index = 0, .says = {captain(cues::capt_preflight_checklist), fo(cues::fo_oxygen)}, .next = to(1), .phase = 1},
    item(1, cues::capt_tested_100_percent, cues::fo_instrument_transfer_and_display_switches),
    item(2, cues::capt_normal__auto, cues::fo_window_heat),
    item(3, cues::capt_on, cues::fo_pressurization_mode_selector),
    item(4, cues::capt_auto, cues::fo_flight_instruments),
    item(5, cues::capt_set, cues::fo_parking_brake),
    checked(6, cues::capt_set, cond::parkingBrakeReleased, cues::fo_double_check_that_please, cues::fo_engine_start_levers),
    checked(7, cues::capt_cutoff, cond::startLeverNotCutoff, cues::fo_are_you_positive,
            cues::fo_preflight_checklist_complete),
    // Before start procedure and checklist.
    {.index = 8, .says = {captain(cues::capt_before_start_procedure), fo(cues::fo_check)}, .next = to(9),
     .other = to(4), .raises = {{{&C::BeforeStartFlowRequest}}}},
    {.index = 9, .says = {captain(cues::capt_before_start_checklist), fo(cues::fo_flight_deck_door)}, .next = to(10),
     .other = to(4)},
    item(10, cues::capt_closed_and_locked, cues::fo_fuel),
    {.index = 11, .next = to(12), .raises = {{{&C::FuelReadoutRequest}}}},
    item(12, cues::capt_on, cues::fo_windows),
    item(13, cues::capt_locked, cues::fo_mcp),
    item(14, cues::capt_set, cues::fo_takeoff_speeds),
    item(15, cues::capt_set, cues::fo_cdu_preflight),
    checked(16, cues::capt_completed, cond::fmcPreflightMissing, cues::fo_you_might_want_to_check_that_again,
            cues::fo_rudder_and_aileron_trim),
    item(17, cues::capt_free_and_zero, cues::fo_taxi_and_takeoff_briefing),
    checked(18, cues::capt_completed, cond::departureBriefMissing, cues::fo_are_you_positive, cues::fo_anti_collision_light),
    item(19, cues::capt_on, cues::fo_before_start_checklist_complete),
    // Engine start: 2 then 1 on APU air; 1 on the air cart, cart away, 2 by cross-bleed.
    {.index = 20, .when = cond::apuStart, .says = {captain(cues::capt_start_engine_two)}, .next = to(21),
     .raises = {{{&C::EngineTwoStartRequest}}}},
    {.index = 21, .when = cond::apuStart, .says = {captain(cues::capt_start_engine_one)}, .next = to(22),
     .raises = {{{&C::EngineOneStartRequest}}}},
    {.index = 20, .when = cond::externalAirStart, .says = {captain(cues::capt_start_engine_one)}, .next = to(76),
     .raises = {{{&C::EngineOneStartRequest}}}},
    {.index = 76, .when = cond::externalAirStart, .says = {captain(cues::capt_ground_disc_0), ground(cues::pb_roger)},
     .next = to(21), .raises = {{{&C::ExternalAirDisconnectRequest}}}},
    {.index = 21, .when = cond::externalAirStart, .says = {captain(cues::capt_start_engine2_cross)}, .next = to(22),
     .raises = {{{&C::EngineTwoStartRequest}}}},
    // Takeoff flaps, set now or deferred to the before-takeoff checklist.
    {.index = 22, .when = cond::deferredTakeoffFlaps,
     .says = {captain(cues::capt_leave_the_flaps_up_see_script), fo(cues::fo_check)}, .next = to(23), .other = to(0),
     .phase = 4, .raises = {{{&C::BeforeTaxiFlowRequest}}}},
    {.index = 22, .when = cond::undeferredTakeoffFlaps, .says = {captain(Pick::TakeoffFlaps), fo(cues::fo_check)},
     .next = to(23), .other = to(0), .phase = 4, .raises = {{{&C::BeforeTaxiFlowRequest}}}},
    {.index = 22, .next = to(23), .other = to(0)},
    // Before taxi checklist.
    item(23, cues::capt_before_taxi_checklist, cues::fo_generators),
    item(24, cues::capt_on, cues::fo_probe_heat),
    item(25, cues::capt_on, cues::fo_anti_ice),
    item(26, captain(Pick::AntiIce), cues::fo_isolation_valves),
    item(27, captain(Pick::IsolationValves), cues::fo_engine_start_switches),
    item(28, captain(Pick::StartSwitches), cues::fo_recall),
    item(29, cues::capt_checked, cues::fo_autobrake),
    checked(30, cues::capt_rto, cond::autobrakeNotRto, cues::fo_double_check_that_please, cues::fo_engine_start_levers),
    item(31, cues::capt_idle_detent, cues::fo_flight_controls),
    item(32, cues::capt_checked, cues::fo_ground_equipment),
    {.index = 33, .when = cond::deiceCalled,
     .says = {captain(cues::capt_clear), fo(cues::fo_before_taxi_checklist_complete)}, .next = to(34), .other = to(20)},
    item(33, cues::capt_clear, cues::fo_before_taxi_checklist_complete),
    // Before takeoff checklist.
    {.index = 34, .when = cond::deferredTakeoffFlaps,
     .says = {captain(Pick::FlapsSet), captain(cues::capt_before_takeoff_checklist), fo(cues::fo_flaps)}, .next = to(35),
     .raises = {{{&C::TakeoffFlapsRequest}}}},
    item(34, cues::capt_before_takeoff_checklist, cues::fo_flaps),
    item(35, captain(Pick::FlapsSet), cues::fo_stabilizer_trim),
    {.index = 36, .says = {captain(Pick::StabTrim), fo(cues::fo_before_takeoff_checklist_complete)}, .next = to(37),
     .raises = {{{&C::BeforeTakeoffChecklistDone}}}},
    // Takeoff and climb.
    {.index = 37, .says = {captain(cues::capt_cleared_for_takeoff), fo(cues::fo_check)}, .next = to(38),
     .calloutsArmed = 0, .raises = {{{&C::BeforeTakeoffFlowRequest}}}, .extra = Extra::TakeoffCleared},
    {.index = 38, .says = {captain(cues::capt_takeoff), fo(cues::fo_check)}, .next = to(39), .other = to(9), .phase = 6,
     .extra = Extra::TakeoffCalled},
    {.index = 39, .when = cond::commandADirect, .says = {captain(cues::capt_gear_up)}, .next = by(NextRule::GearUp),
     .other = to(12), .raises = {{{&C::GearUpRequest}}}},
    {.index = 39, .says = {captain(cues::capt_gear_up)}, .next = by(NextRule::GearUp), .other = to(10),
     .raises = {{{&C::GearUpRequest}}}},
    {.index = 40, .says = {captain(cues::capt_heading_select), fo(cues::fo_heading_select)}, .next = to(41),
     .other = to(11), .raises = {{{&C::HeadingSelectRequest}}}},
    {.index = 41, .says = {captain(cues::capt_climb_thrust), fo(cues::fo_climb_thrust_set)}, .next = to(42),
     .raises = {{{&C::BleedsOnAfterTakeoffRequest, cond::bleedsOffTakeoff}}}},
    {.index = 42, .when = cond::circuitTraining, .says = {captain(cues::capt_set_flaps_up_speed), fo(cues::fo_check)},
     .next = by(NextRule::RetractionB), .raises = {{{&C::FlapsUpSpeedRequest}, {&C::AfterTakeoffFlowRequest}}}},
    {.index = 42, .when = cond::departureProfileA, .says = {captain(cues::capt_level_change), fo(cues::fo_level_change)},
     .next = to(777), .raises = {{{&C::LevelChangeRequest}}}},
    {.index = 42, .when = cond::departureProfileB, .says = {captain(cues::capt_set_flaps_up_speed), fo(cues::fo_check)},
     .next = by(NextRule::RetractionA), .raises = {{{&C::FlapsUpSpeedRequest}}}},
    {.index = 777, .when = cond::notCircuitTraining,
     .says = {captain(cues::capt_set_flaps_up_speed), fo(cues::fo_check)}, .next = by(NextRule::RetractionA),
     .raises = {{{&C::FlapsUpSpeedRequest}}}},
    command(125, cues::capt_flaps_fifteen, cues::fo_flaps_fifteen, to(43), &C::FlapsFifteenRequest),
    {.index = 43, .when = cond::circuitTraining, .also = cond::touchAndGoMarked,
     .says = {captain(cues::capt_flaps_five), fo(cues::fo_flaps_five)}, .next = to(46),
     .raises = {{{&C::FlapsFiveRequest}}}},
    command(43, cues::capt_flaps_five, cues::fo_flaps_five, to(44), &C::FlapsFiveRequest),
    command(44, cues::capt_flaps_one, cues::fo_flaps_one, to(45), &C::FlapsOneRequest),
    command(45, cues::capt_flaps_up, cues::fo_flaps_up, to(46), &C::AfterTakeoffFlowRequest),
    // After takeoff, descent and approach checklists, read by the FO.
    {.index = 46, .says = {captain(cues::capt_after_takeoff_checklist), fo(cues::fo_standby)}, .next = to(47),
     .raises = {{{&C::AfterTakeoffChecklistRequest}, {&C::AfterTakeoffFlowRequest, cond::circuitTraining}}}},
    {.index = 47, .says = {captain(cues::capt_descent_checklist), fo(cues::fo_standby)}, .next = to(48), .phase = 11,
     .calloutsArmed = 1, .raises = {{{&C::DescentChecklistRequest}}}, .extra = Extra::DescentStarted},
    {.index = 48, .says = {captain(cues::capt_approach_checklist)}, .next = by(NextRule::ApproachFlaps), .phase = 11,
     .calloutsArmed = 1, .raises = {{{&C::ApproachChecklistRequest}}}},
    // Approach flaps and gear.
    approachCommand(49, cues::capt_flaps_one, cues::fo_flaps_one, to(50), &C::FlapsOneRequest),
    approachCommand(50, cues::capt_flaps_five, cues::fo_flaps_five, to(51), &C::FlapsFiveRequest),
    {.index = 51, .says = {captain(cues::capt_flaps_10), fo(cues::fo_flaps_10)}, .next = by(NextRule::GearLever),
     .calloutsArmed = 1, .raises = {{{&C::FlapsTenRequest}}}},
    approachCommand(52, cues::capt_gear_down, cues::fo_gear_down, to(53), &C::GearDownRequest),
    {.index = 53, .says = {captain(cues::capt_flaps_fifteen), fo(cues::fo_flaps_fifteen)}, .next = to(54),
     .other = to(15), .phase = 12, .calloutsArmed = 1, .raises = {{{&C::FlapsFifteenRequest}}}},
    // Landing checklist.
    {.index = 54, .says = {captain(cues::capt_landing_checklist), fo(cues::fo_engine_start_switches)}, .next = to(55),
     .phase = 12, .calloutsArmed = 1},
    item(55, captain(Pick::StartSwitches), cues::fo_speed_brake),
    {.index = 56, .when = cond::circuitTraining, .says = {captain(cues::capt_up), fo(cues::fo_landing_gear)},
     .doubtWhen = cond::speedBrakeArmed, .doubt = cues::fo_are_you_sure_about_that, .next = to(57)},
    checked(56, cues::capt_armed, cond::speedBrakeNotArmed, cues::fo_are_you_positive, cues::fo_landing_gear),
    {.index = 57, .when = cond::fmcLandingFlaps15,
     .says = {captain(cues::capt_down), fo(cues::fo_flaps), captain(cues::capt_flaps_fifteen__green_light),
              fo(cues::fo_landing_checklist_complete)},
     .next = to(60)},
    {.index = 57, .when = cond::fmcLandingFlapsUnset, .says = {captain(cues::capt_down)}, .next = to(58)},
    item(57, cues::capt_down, cues::fo_standing_by_for_the_flaps),
    // Landing flaps, landing and clean-up.
    {.index = 58, .says = {captain(cues::capt_flaps_thirty), fo(cues::fo_flaps_thirty)},
     .next = by(NextRule::FmcLandingFlaps), .phase = 12, .raises = {{{&C::FlapsThirtyRequest}}}},
    command(59, cues::capt_flaps_forty, cues::fo_flaps_forty, to(60), &C::FlapsFortyRequest),
    {.index = 60, .when = cond::circuitTraining,
     .says = {captain(cues::capt_cleared), fo(cues::fo_no_brakes_no_reverse_touch_and_go)}, .next = to(39), .phase = 12},
    {.index = 60, .says = {captain(cues::capt_cleared), fo(cues::fo_check)}, .next = to(61), .phase = 12},
    {.index = 61, .says = {captain(cues::capt_landing), fo(cues::fo_check)}, .next = to(62), .other = to(0), .phase = 12},
    {.index = 62, .when = cond::onGround, .also = cond::contaminatedLanding,
     .says = {captain(cues::capt_okay_to_clean_up_flaps_15_see_script), fo(cues::fo_check)}, .next = to(63),
     .calloutsArmed = 1, .raises = {{{&C::AfterLandingFlowRequest}}}},
    {.index = 62, .when = cond::onGround, .says = {captain(cues::capt_okay_to_clean_up), fo(cues::fo_check)},
     .next = to(63), .calloutsArmed = 1, .raises = {{{&C::AfterLandingFlowRequest}}}},
    {.index = 62, .extra = Extra::ConsumeOnly},
    // Shutdown and securing checklists.
    item(63, cues::capt_shutdown_checklist, cues::fo_fuel_pumps),
    item(64, cues::capt_off, cues::fo_probe_heat),
    item(65, cues::capt_off, cues::fo_hydraulic_panel),
    item(66, cues::capt_set, cues::fo_flaps),
    item(67, cues::capt_up, cues::fo_parking_brake),
    {.index = 68, .when = cond::parkingBrakeSet, .says = {captain(cues::capt_set), fo(cues::fo_engine_start_levers)},
     .next = to(69)},
    item(68, cues::capt_released, cues::fo_engine_start_levers),
    item(69, cues::capt_cutoff, cues::fo_weather_radar),
    item(70, cues::capt_off, cues::fo_shutdown_checklist_complete),
    {.index = 71, .says = {captain(cues::capt_securing_aircraft_checklist), fo(cues::fo_standby)}, .next = to(71),
     .raises = {{{&C::SecuringChecklistRequest}}}},
};
// clang-format on

}  // namespace

std::span<const Action> checklistLines() { return kLines; }

}  // namespace crew::steps
