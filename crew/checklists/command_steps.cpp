// The command steps: the interphone dialogue with the gate and ground crew,
// the de-ice calls, and the commands that can come at any time of a phase.
#include "audio/cue_names.h"
#include "crew/checklists/step_table.h"
#include "frame/crew_state.h"

namespace crew::steps {
namespace {

using C = CrewState;

// Shorthand for the replies of steps 9, 15, 16 and 20, which keeps their table rows short. It has
// to stay constexpr because kSteps is built at compile time. Replies the table takes from
// firstOfficerAtCaptain, such as those for LNAV, VNAV and COMMAND A, don't go through it.
constexpr Say fo(const char* cue) { return firstOfficer(cue); }

// clang-format off
constexpr Action kSteps[] = {
    // Gate: boarding, load sheet, ready for departure.
    {.index = 1, .says = {captainOnEffects(cues::capt_yes), rampOnEffects(cues::boarding1)}, .next = to(0)},
    {.index = 2, .next = to(0), .raises = {{{&C::LoadSheetRequest}}}},
    {.index = 3, .says = {captainOnEffects(cues::capt_thanks)}, .next = by(NextRule::AfterReadyDeparture)},
    // Departure dialogue: ground from cockpit.
    {.index = 4, .when = cond::noPushback, .says = {captain(cues::capt_ground_from_cockpit), ground(cues::startcrew_go_ahead)},
     .next = to(5)},
    {.index = 4, .when = cond::pushback, .also = cond::apuStart,
     .says = {captain(cues::capt_ground_from_cockpit), ground(cues::startcrew_go_ahead)}, .next = to(5)},
    {.index = 4, .when = cond::pushback, .also = cond::externalAirStart,
     .says = {captain(cues::capt_ground_from_cockpit), ground(cues::startcrew_go_ahead), captain(cues::capt_rdy_ext_eng_start),
              ground(cues::nongate_ext)},
     .next = to(5)},
    // Ready for engine start, or for pushback.
    {.index = 5, .when = cond::noPushback, .also = cond::apuStart,
     .says = {captain(cues::capt_we_are_ready_for_engine_start), ground(cues::nongate), captain(cues::capt_roger)},
     .next = to(6)},
    {.index = 5, .when = cond::noPushback, .also = cond::externalAirStart,
     .says = {captain(cues::capt_rdy_ext_eng_start), ground(cues::nongate_ext), captain(cues::capt_roger)}, .next = to(6)},
    {.index = 5, .when = cond::pushback, .also = cond::apuStart,
     .says = {captain(cues::capt_we_are_ready_for_pushback_and_engine_start), ground(cues::startcrew_release_brakes)},
     .next = to(6)},
    {.index = 5, .when = cond::pushback, .also = cond::externalAirStart,
     .says = {captain(cues::capt_ground_we_are_now_ready_for_pushback), ground(cues::startcrew_release_brakes)},
     .next = to(6), .raises = {{{&C::ExternalAirPushbackRequest, cond::token165Set}}}},
    // Cleared to disconnect without a push; brakes released for the push.
    {.index = 6, .when = cond::noPushback,
     .says = {captain(cues::capt_ground_good_see_script), ground(cues::have_a_nice_flight)}, .next = to(0)},
    {.index = 6, .when = cond::pushback, .also = cond::apuStart,
     .says = {captain(cues::capt_brakes_released), ground(cues::startcrew_pushing_back), captain(cues::capt_roger)},
     .next = to(7), .pushbackState = 1.0f},
    {.index = 6, .when = cond::pushback, .also = cond::externalAirStart,
     .says = {captain(cues::capt_brakes_released), ground(cues::startcrew_pushing_back_ext), captain(cues::capt_roger)},
     .next = to(7), .pushbackState = 1.0f},
    // Brakes set after the push: the pin is shown on the side the tail went.
    {.index = 7, .when = cond::tailLeftOrStraight, .says = {captain(cues::capt_brakes_set), ground(cues::pin_left)},
     .next = to(8), .pushbackState = 8.0f},
    {.index = 7, .when = cond::tailRight, .says = {captain(cues::capt_brakes_set), ground(cues::pin_right)}, .next = to(8),
     .pushbackState = 8.0f},
    {.index = 8, .when = cond::apuStart,
     .says = {captain(cues::capt_ground_good_see_script), ground(cues::have_a_nice_flight)}, .next = to(0),
     .raises = {{{&C::PinRightRequest, cond::tailRight}}}, .pushbackState = 0.0f},
    {.index = 8, .when = cond::externalAirStart,
     .says = {captain(cues::capt_ground_ext), ground(cues::have_a_nice_flight)}, .next = to(0),
     .raises = {{{&C::PinRightRequest, cond::tailRight}}}, .pushbackState = 0.0f},
    // Commands of the takeoff and climb.
    {.index = 9, .says = {captain(cues::capt_abort_abort), fo(cues::fo_check)}, .next = to(0), .other = to(62), .phase = 13,
     .calloutsArmed = 1, .extra = Extra::RejectedTakeoff},
    {.index = 10, .says = {captain(cues::capt_lnav), firstOfficerAtCaptain(cues::fo_lnav)}, .next = to(11), .other = to(41),
     .raises = {{{&C::LnavRequest}}}},
    {.index = 11, .says = {captain(cues::capt_vnav), firstOfficerAtCaptain(cues::fo_vnav)}, .next = by(NextRule::AfterVnav),
     .raises = {{{&C::VnavRequest}}}},
    {.index = 12, .says = {captain(cues::capt_command_a), firstOfficerAtCaptain(cues::fo_command_a)}, .next = to(13),
     .raises = {{{&C::CommandARequest}}}},
    // Go-around.
    {.index = 15, .says = {captain(cues::capt_missed_approach), fo(cues::fo_check)}, .next = to(16), .other = to(39),
     .phase = 8, .extra = Extra::MissedApproach},
    {.index = 16, .says = {captain(cues::capt_flaps_fifteen), fo(cues::fo_flaps_fifteen)}, .next = to(0),
     .raises = {{{&C::FlapsFifteenRequest}}}},
    // After landing.
    {.index = 17, .says = {captain(cues::capt_taxi_light_off), firstOfficerAtCaptain(cues::fo_taxi_light_off)},
     .next = to(0), .raises = {{{&C::TaxiLightOffRequest}}}},
    {.index = 18, .next = to(0), .raises = {{{&C::ArrivalGoAheadRequest}}}},
    // De-icing.
    {.index = 19, .next = to(0), .extra = Extra::DeiceCalledNow},
    {.index = 20, .says = {captain(cues::capt_prepare_for_deice), fo(cues::fo_check)}, .next = to(0),
     .raises = {{{&C::DeiceChecksRequest}}}},
    {.index = 21, .next = to(0), .raises = {{{&C::DeiceReadyRequest}}}},
    {.index = 23, .says = {captain(cues::capt_thanks_for_your_help)}, .next = to(0),
     .raises = {{{&C::DeiceDisconnectRequest}}}, .extra = Extra::DeiceThanked},
    // Ground power or air after arrival.
    {.index = 24,
     .says = {captain(cues::capt_cockpit_to_ground), groundAtCrewVolume(cues::startcrew_go_ahead), captain(cues::capt_connect1),
              groundAtCrewVolume(cues::pb_roger)},
     .next = to(25), .raises = {{{&C::GroundAirConnectRequest}}}},
};
// clang-format on

}  // namespace

// The span points at static storage, so a row found in it stays valid. With a push the dialogue
// runs 4, 5, 6, 7, 8, 0, and PushbackState gets 1.0 at step 6, 8.0 at step 7 and 0.0 at step 8;
// without one it goes from 6 straight to 0. Steps 0, 13, 22 and 25 have no row, so the engine does
// nothing for them and the machine waits there until CommandStep is set elsewhere. Rows sharing an
// index differ only by their conditions: step 6 without a push takes the noPushback row, whichever
// start source is chosen.
std::span<const Action> commandSteps() { return kSteps; }

}  // namespace crew::steps
