// The voice dispatcher's ordered list of tests: the always-valid commands,
// the abnormal procedures, the ground and cabin dialogue, the briefings, the
// de-ice dialogue, the checklists of each phase, the flight commands and the
// cabin service. The first row that matches acts and ends the dispatch.
#include "audio/cue_names.h"
#include "frame/crew_state.h"
#include "voice/dispatch_table.h"

namespace voice::dispatch {
namespace {

using C = CrewState;
using F = FoCommand;
namespace sdk = aircraft::sdk;

// The first officer's plain acknowledgement, held as a finished `Reply` so that rows written out
// in full can assign it to `.reply`. The helpers below take a bare cue and call `fo()` themselves,
// so a row built with `flight` passes `cues::fo_check` instead; handing them this constant would
// not compile.
constexpr Reply kCheck = fo(cues::fo_check);
// One list for both restart rows, so the accepted wording is the same in each phase that allows a
// restart. The compiler joins adjacent literals without a separator, so the bar at the end of the
// first literal is needed: without it two phrases would fuse into "restart the checklistlets
// restart the checklist from the beginning" and neither would be recognised. The last phrase takes
// no bar, as nothing follows it.
constexpr const char* kRestart =
    "start again|lets start again|restart the checklist|lets restart the checklist|"
    "lets restart the checklist from the beginning";
// The 30 spoken trim values from 1.0 to 15.5 in steps of 0.5, accepted as the answer to the
// stabilizer trim challenge, item 2 of phase 6. The number itself is not kept: "four point five
// units" and "nine point zero units" set the same words and lead to phase 7 alike. A value between
// the steps, such as 5.2, is not on the list. Keep the bar at the end of each literal except the
// last, or the phrases on both sides of the join merge into one.
constexpr const char* kTrimUnits =
    "one point zero units|one point five units|two point zero units|two point five units|"
    "three point zero units|three point five units|four point zero units|four point five units|"
    "five point zero units|five point five units|six point zero units|six point five units|"
    "seven point zero units|seven point five units|eight point zero units|eight point five units|"
    "nine point zero units|nine point five units|ten point zero units|ten point five units|"
    "eleven point zero units|eleven point five units|twelve point zero units|twelve point five units|"
    "thirteen point zero units|thirteen point five units|fourteen point zero units|"
    "fourteen point five units|fifteen point zero units|fifteen point five units";

// A flight command: only in the air.
constexpr Row flight(const char* phrase, const char* reply, F request) {
  // The command goes out through `request`, while `sets` and `phase` keep their defaults, so the
  // row writes no state word and leaves the phase alone. "select command a" in the air, for
  // example, gives the reply `fo_command_a` and the request `F::CommandA`. Several phrases may
  // share a request and differ in the spoken cue, as the "auto" and "off" calls of a start switch
  // do. Designated initialisers must follow the order in which `Row` declares its fields. A
  // command that needs a second condition or has no reply is written out as a full row.
  return {.phrases = phrase, .when = {airborne()}, .reply = fo(reply), .request = request};
}
// The overload for commands raised through a word of `CrewState` instead of an `FoCommand`. The
// type of the third argument picks it: `&C::LnavRequest` is a pointer to a member and comes here,
// `F::Localizer` goes to the overload above. Moving a command from one mechanism to the other
// therefore only changes that argument in the table, but the code that acts on the request has to
// change with it.
constexpr Row flight(const char* phrase, const char* reply, Word raised) {
  // The three opening braces are the `std::array`, the plain array inside it and the one `Assign`;
  // the other four slots keep a null word. "gear up" in the air thus writes 1 to `GearUpRequest`
  // and nothing else. The row only raises the word and never lowers it, so saying the command
  // again while the word is still 1 changes nothing in it.
  return {.phrases = phrase, .when = {airborne()}, .reply = fo(reply), .sets = {{{raised, 1}}}};
}
// The captain's taxi-flap call in phase 4: the before-taxi flow follows.
constexpr Row taxiFlaps(const char* phrase, int flaps) {
  // "flaps five" in phase 4 stores 5 in `TaxiFlaps`, raises the flow request and moves to phase 5,
  // where the before taxi checklist can be called. The row has no reply of its own. Because the
  // phase moves on at once, the call works a single time: a second flap call in phase 5 finds
  // neither this row nor the one for changed flaps, which waits for phase 6. "leave the flaps up
  // for taxi" stores 0 and still starts the flow, so the captain has to make one of these calls to
  // leave phase 4 this way.
  return {.phrases = phrase,
          .when = {phaseIs(4)},
          .sets = {{{&C::TaxiFlaps, flaps}, {&C::BeforeTaxiFlowRequest, 1}, {&C::FoActionShown, 1}}},
          .phase = 5};
}
// Takeoff flaps changed during taxi.
constexpr Row changedTaxiFlaps(const char* phrase, int flaps) {
  // Only the stored setting changes: no flow is requested again, nothing is said and the phase
  // stays 6, so the call can be repeated and the last value stands. "flaps five" followed by
  // "flaps fifteen" leaves 15. `VoiceItem` is untouched, so a before takeoff checklist in progress
  // keeps its place. These rows stand above the checklist rows, which accept any phrase while
  // `RepeatArmed` is set; placed below them, a flap change could be swallowed as an answer.
  return {.phrases = phrase, .when = {phaseIs(6)}, .sets = {{{&C::TaxiFlaps, flaps}}}};
}
// `flaps` is the lever setting as spoken, 1 to 40 in the table, and has to agree with both the
// phrase and the cue, since nothing checks the three against each other. Retraction does not use
// this helper: "flaps up" has its own row, which writes 50 to `FlapCommand`, not 0, and also
// requests the after takeoff flow and moves to phase 11.
constexpr Row inFlightFlaps(const char* phrase, const char* reply, int flaps) {
  // The value goes to `FlapCommand`, not to the `TaxiFlaps` word of the ground calls, although
  // phrases such as "flaps five" are the same. The taxi rows stand earlier in the list and test
  // phases 4 and 6, so in those phases they win; otherwise the phrase passes them by and is
  // answered here once airborne. The phase is kept, so flaps may be called in steps, such as 1, 5,
  // 15, 30, without disturbing the sequence of the flight.
  return {.phrases = phrase, .when = {airborne()}, .reply = fo(reply), .sets = {{{&C::FlapCommand, flaps}}}};
}
// Takes a whole `Check` because the row is placed twice, with one set of phases above the
// checklists and with phase 6 below them. The place matters while `RepeatArmed` is set, when a
// checklist row matches any phrase: above them, the restart is heard first; below them, the
// checklist row takes the phrase. The first placement uses a bit mask: phases 0, 2, 5, 12, 13, 14
// and 18 give 1 + 4 + 32 + 4096 + 8192 + 16384 + 262144 = 290853. Phase numbers must therefore
// stay below the width of an `int`.
constexpr Row restart(Check phases) {
  // Setting `VoiceItem` to 0 lets the start row of the phase match again; it reads nothing by
  // itself, so the captain calls the checklist once more after the "okay". At item 7 of phase 2,
  // "start again" goes back to 0, and "before start checklist" then reads the first challenge and
  // sets 1. `RepeatArmed` must be cleared too, or the start row would take the next phrase,
  // whatever it was, as the call. The phase and words such as `DepartureBriefDone` are kept.
  return {.phrases = kRestart,
          .when = {phases},
          .reply = fo(cues::fo_okay),
          .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 0}}}};
}

// Checklist rows: the start, an item answered and the next challenge read,
// and the last item with the completion call and the next phase.
constexpr Row start(int phase, const char* call, const char* challenge) {
  // `VoiceItem` is 0 while no checklist runs and n while the answer to item n is awaited, so this
  // row reads the challenge of item 1 and leaves 1. The test for 0 keeps a second call in
  // mid-checklist from jumping back to the top; that takes a restart. `repeats` is set for "repeat
  // last" said at item 1: the count steps back to 0, and the next phrase matches here and reads
  // the first challenge again. Clearing `RepeatArmed` limits that to one replay.
  return {.phrases = call,
          .when = {phaseIs(phase), wordIs(&C::VoiceItem, 0)},
          .repeats = true,
          .reply = fo(challenge),
          .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 1}}}};
}
// `answers`, `doubt` and `doubtWhen` belong to item n, but `challenge` is the question of item n +
// 1, read once n is answered. In phase 0, item 3 takes "on" for the window heat, doubts it by
// `StateWord0320`, and then reads the pressurization mode selector. To insert an item, give the
// row before it the new challenge, move the old challenge to the new row and renumber those that
// follow. The numbers must run without a gap up to the `last` row, or the checklist stops at a
// value no row tests.
constexpr Row item(int phase, int n, const char* answers, const char* challenge, const char* doubt = nullptr,
                   Check doubtWhen = {}) {
  // Answers such as "set|next|checked" recur in many rows; the phase and `VoiceItem` tests tell
  // them apart, and they fill both slots of `when`, so a third condition does not fit. A doubt
  // does not hold the checklist back: the row has one reply and one list of words, so the count
  // goes from n to n + 1 either way. The default `doubtWhen` is `Test::Always`, and it is the null
  // `doubt` that marks a row without one, so pass the two together.
  return {.phrases = answers,
          .when = {phaseIs(phase), wordIs(&C::VoiceItem, n)},
          .repeats = true,
          .doubt = doubt,
          .doubtWhen = doubtWhen,
          .reply = fo(challenge),
          .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, n + 1}}}};
}
// Closes the chain begun by `start`: `n` must be one more than the number of the final `item` row,
// as in phase 0, where the items run from 1 to 6 and this row takes 7. `completion` is spoken in
// place of a next challenge. `nextPhase` decides what can be called afterwards, so it has to be a
// phase whose rows carry the flight on: 0 leads to 1, 2 to 3, 5 to 6 and 18 to 19.
constexpr Row last(int phase, int n, const char* answers, const char* completion, int nextPhase,
                   const char* doubt = nullptr, Check doubtWhen = {}, Word raised = nullptr) {
  // `VoiceItem` has to return to 0 along with the change of phase, because the following rows test
  // for it. After the preflight checklist the phase is 1, and "before start procedure" needs
  // `VoiceItem` 0; left at 7, it would not match. The same holds between the before taxi and
  // before takeoff checklists. A null `raised` leaves the third entry with a null word, just like
  // the unfilled slots of `sets`. As with `item`, a doubted answer still completes the checklist.
  return {.phrases = answers,
          .when = {phaseIs(phase), wordIs(&C::VoiceItem, n)},
          .repeats = true,
          .doubt = doubt,
          .doubtWhen = doubtWhen,
          .reply = fo(completion),
          .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 0}, {raised, 1}}},
          .phase = nextPhase};
}

// clang-format off
constexpr Row kRows[] = {
    // Always valid.
    {.phrases = "select taxi light on", .request = F::TaxiLightOn},
    {.phrases = "shutdown engine number one", .reply = kCheck, .sendNow = 511},
    {.phrases = "shutdown engine number two", .reply = kCheck, .sendNow = 514},
    {.phrases = "cancel last command", .reply = kCheck, .sets = {{{&C::ValueCommandCancel, 1}}}},
    // Abnormal procedures.
    {.phrases = "lets taxi back to the runway", .when = {phaseIn(15, 16)}, .reply = kCheck,
     .sets = {{{&C::ReTaxiRequest, 1}, {&C::FoActionShown, 1}}}, .phase = 6},
    {.phrases = "abort abort", .when = {phaseIs(9)}, .reply = kCheck,
     .sets = {{{&C::LandingCalloutsArmed, 1}, {&C::RejectedTakeoffShown, 1}}}, .phase = 15,
     .extra = Extra::RejectedTakeoff},
    // After landing: the slides, then the ground calls.
    {.phrases = "yes", .when = {phaseAbove(17), wordIs(&C::SlidesReported, 0)},
     .reply = captainSeat(cues::slides_disarmed),
     .sets = {{{&C::SlidesReported, 1}, {&C::CabinCallPending, 0}, {&C::DrinksState, 0}, {&C::MealState, 0}}}},
    {.phrases = "ground from cockpit|cockpit to ground", .when = {phaseAbove(16)},
     .reply = ground(cues::startcrew_go_ahead)},
    {.phrases = "please connect the g p u and external air now", .when = {phaseAbove(16)},
     .reply = ground(cues::pb_roger), .sets = {{{&C::GroundAirConnectRequest, 1}}}},
    // Cabin boarding.
    {.phrases = "yes", .when = {wordIs(&C::CabinState, 5), wordIs(&C::BoardingAnswered, 0)},
     .reply = cabin(cues::boarding1), .sets = {{{&C::BoardingAnswered, 1}}}},
    {.phrases = "thank you", .when = {wordIs(&C::CabinState, 6), wordIs(&C::FirstThanksGiven, 0)},
     .sets = {{{&C::FirstThanksGiven, 1}, {&C::LoadSheetRequest, 1}}}},
    {.phrases = "thank you", .when = {wordIs(&C::CabinState, 8), wordIs(&C::CabinReadyAnswered, 0)},
     .reply = cabin(cues::cabin_ready_pushback1), .sets = {{{&C::CabinReadyAnswered, 1}}}},
    // Briefings.
    {.phrases = "are you ready for the departure brief", .when = {phaseBelow(3)},
     .reply = fo(cues::fo_i_am_ready_for_the_brief), .sets = {{{&C::DepartureBriefDone, 1}}}},
    {.phrases = "any questions", .when = {phaseBelow(2)}, .reply = fo(cues::fo_no_questions),
     .sets = {{{&C::DepartureBriefDone, 1}}}},
    {.phrases = "are you ready for the approach brief", .when = {phaseAbove(11)},
     .reply = fo(cues::fo_i_am_ready_for_the_brief), .sets = {{{&C::ApproachBriefReported, 1}}}},
    {.phrases = "any questions", .when = {phaseAbove(11)}, .reply = fo(cues::fo_no_questions),
     .sets = {{{&C::ApproachBriefReported, 1}}}},
    {.phrases = "repeat last|say last", .extra = Extra::RepeatLast},
    {.phrases = "select taxi light off", .when = {phaseAbove(15)}, .sets = {{{&C::TaxiLightOffRequest, 1}}}},
    // De-ice dialogue.
    {.phrases = "go ahead", .when = {wordIs(&C::GoAheadAwaited, 1)},
     .sets = {{{&C::GoAheadAwaited, 0}, {&C::ArrivalGoAheadRequest, 1}}}},
    {.phrases = "cockpit to de ice coordinator", .when = {phaseBelow(3)}, .reply = ground(cues::di_1_see_script)},
    {.phrases = "zulu time", .when = {phaseBelow(8)}, .reply = ground(cues::di_2_see_script)},
    {.phrases = "prepare for de ice", .when = {phaseBelow(8)}, .reply = kCheck,
     .sets = {{{&C::DeiceChecksRequest, 1}, {&C::FoActionShown, 1}}}},
    {.phrases = "de ice coordinator we are ready for de icing", .when = {phaseBelow(8)},
     .reply = ground(cues::di_3_see_script), .sets = {{{&C::DeiceSprayRequest, 1}}}},
    {.phrases = "thank you for your help", .when = {phaseBelow(8)}, .sets = {{{&C::DeiceDisconnectRequest, 1}}}},
    {.phrases = "going around", .when = {phaseIs(14)}, .reply = kCheck, .sets = {{{&C::LandingCalloutsArmed, 0}}},
     .phase = 10, .extra = Extra::GoAround},

    // Engine start and pushback, phases 3 and 4.
    {.phrases = "start engine two|start engine two cross bleed start",
     .when = {phaseIs(3), wordIs(&C::EngineTwoStartFlag, 0)},
     .sets = {{{&C::EngineTwoStartFlag, 1}, {&C::EngineTwoStartRequest, 1}}}},
    {.phrases = "start engine one", .when = {phaseIs(3), wordIs(&C::EngineOneStartFlag, 0)},
     .sets = {{{&C::EngineOneStartFlag, 1}, {&C::EngineOneStartRequest, 1}}}},
    {.phrases = "ground from cockpit|cockpit to ground", .when = {phaseIn(3, 4)}, .reply = ground(cues::startcrew_go_ahead)},
    {.phrases = "we are ready for engine start", .when = {phaseIn(3, 4)}, .reply = ground(cues::nongate)},
    {.phrases = "we are ready for an external air engine start", .when = {phaseIn(3, 4)},
     .reply = ground(cues::nongate_ext)},
    {.phrases = "we are ready for pushback and engine start|we are ready for pushback", .when = {phaseIn(3, 4)},
     .reply = ground(cues::startcrew_release_brakes)},
    {.phrases = "you can disconnect the external air and g p u now", .when = {phaseIn(3, 4)},
     .reply = ground(cues::pb_roger), .sets = {{{&C::ExternalAirDisconnectRequest, 1}}}},
    {.phrases = "brakes released", .when = {phaseIn(3, 4)}, .extra = Extra::BrakesReleased},
    {.phrases = "brakes set", .when = {phaseIn(3, 4)}, .extra = Extra::BrakesSet},
    {.phrases = "you are cleared to disconnect and go to hand signals", .when = {phaseIn(3, 4)},
     .reply = ground(cues::have_a_nice_flight), .phase = 4, .extra = Extra::ClearedToDisconnect},
    // Taxi flaps.
    taxiFlaps("leave the flaps up for taxi", 0),
    taxiFlaps("flaps one", 1),
    taxiFlaps("flaps two", 2),
    taxiFlaps("flaps five", 5),
    taxiFlaps("flaps ten", 10),
    taxiFlaps("flaps fifteen", 15),
    taxiFlaps("flaps twenty five", 25),
    changedTaxiFlaps("flaps one", 1),
    changedTaxiFlaps("flaps two", 2),
    changedTaxiFlaps("flaps five", 5),
    changedTaxiFlaps("flaps ten", 10),
    changedTaxiFlaps("flaps fifteen", 15),
    changedTaxiFlaps("flaps twenty five", 25),

    // Checklists; the restart comes first except in phase 6.
    restart(phaseAmong({0, 2, 5, 12, 13, 14, 18})),

    start(0, "preflight checklist", cues::fo_oxygen),
    item(0, 1, "tested one hundred percent|tested hundred percent|next|checked",
         cues::fo_instrument_transfer_and_display_switches),
    item(0, 2, "normal auto|set|next|checked", cues::fo_window_heat),
    item(0, 3, "on|set|next|checked", cues::fo_pressurization_mode_selector, cues::fo_are_you_sure_about_that,
         sdkIs(sdk::StateWord0320, 0)),
    item(0, 4, "auto|set|next|checked", cues::fo_flight_instruments, cues::fo_you_might_want_to_check_that_again,
         sdkNot(sdk::StateWord0196, 0)),
    item(0, 5, "set|next|checked", cues::fo_parking_brake),
    item(0, 6, "set|set to park|next|checked", cues::fo_engine_start_levers, cues::fo_are_you_positive,
         wordIs(&C::Token323, 0)),
    last(0, 7, "cutoff|next|checked", cues::fo_preflight_checklist_complete, 1, cues::fo_double_check_that_please,
         sdkIs(sdk::StateWord1492, 1)),

    {.phrases = "before start procedure", .when = {phaseIs(1), wordIs(&C::VoiceItem, 0)}, .reply = kCheck,
     .sets = {{{&C::FoActionShown, 1}, {&C::BeforeStartFlowRequest, 1}, {&C::VoiceItem, 0}}}, .phase = 2},

    start(2, "before start checklist", cues::fo_flight_deck_door),
    item(2, 1, "closed and locked|set|next|checked", cues::fo_fuel),
    item(2, 2,
         "pumps on|kilograms pumps on|tons pumps on|pounds pumps on|tons|pounds|kilograms|set|next|checked",
         cues::fo_passenger_signs, cues::fo_are_you_sure_about_that, sdkIs(sdk::StateWord2924, 0)),
    item(2, 3, "on|set|next|checked", cues::fo_windows, cues::fo_you_might_want_to_check_that_again,
         sdkNot(sdk::StateWord3352, 2)),
    item(2, 4, "locked|set|next|checked", cues::fo_mcp),
    item(2, 5, "set|next|checked", cues::fo_takeoff_speeds),
    item(2, 6, "set|next|checked", cues::fo_cdu_preflight),
    item(2, 7, "completed|set|next|checked", cues::fo_rudder_and_aileron_trim, cues::fo_are_you_positive,
         sdkIs(sdk::StateWord3416, 0)),
    item(2, 8, "free and zero|set|next|checked", cues::fo_taxi_and_takeoff_briefing),
    item(2, 9, "completed|set|next|checked", cues::fo_anti_collision_light, cues::fo_double_check_that_please,
         wordIs(&C::DepartureBriefDone, 0)),
    last(2, 10, "on|set|next|checked", cues::fo_before_start_checklist_complete, 3, cues::fo_are_you_sure_about_that,
         sdkIs(sdk::StateWord3260, 0)),

    start(5, "before taxi checklist", cues::fo_generators),
    item(5, 1, "on|next|checked", cues::fo_probe_heat),
    item(5, 2, "on|set|next|checked", cues::fo_anti_ice),
    item(5, 3, "on|off|engine anti ice on|both on|set|next|checked", cues::fo_isolation_valves),
    item(5, 4, "auto|closed|open|set|next|checked", cues::fo_engine_start_switches),
    item(5, 5, "continuous|auto|set|next|checked", cues::fo_recall),
    item(5, 6, "set|next|checked", cues::fo_autobrake),
    item(5, 7, "r t o|set|next|checked", cues::fo_engine_start_levers, cues::fo_are_you_sure_about_that,
         sdkNot(sdk::AutobrakeSelector, 0)),
    item(5, 8, "idle detent|set|next|checked", cues::fo_flight_controls, cues::fo_are_you_positive,
         wordIs(&C::Token130, 0)),
    item(5, 9, "checked|next|set", cues::fo_ground_equipment),
    last(5, 10, "clear|set|next|checked", cues::fo_before_taxi_checklist_complete, 6),

    start(6, "before takeoff checklist", cues::fo_flaps),
    item(6, 1,
         "flaps one green light|flaps five green light|flaps ten green light|flaps fifteen green light|"
         "flaps twenty five green light|set|next|checked",
         cues::fo_stabilizer_trim),
    {.phrases = kTrimUnits, .when = {phaseIs(6), wordIs(&C::VoiceItem, 2)}, .repeats = true,
     .reply = fo(cues::fo_before_takeoff_checklist_complete),
     .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 0}, {&C::BeforeTakeoffChecklistDone, 1}}}, .phase = 7},
    {.phrases = "set|next|checked", .when = {phaseIs(6), wordIs(&C::VoiceItem, 2)},
     .reply = fo(cues::fo_before_takeoff_checklist_complete),
     .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 0}, {&C::BeforeTakeoffChecklistDone, 1}}}, .phase = 7},

    {.phrases = "runway entry procedure", .when = {phaseIs(7), callable()}, .reply = kCheck,
     .sets = {{{&C::FoActionShown, 1}, {&C::BeforeTakeoffFlowRequest, 1}, {&C::RepeatArmed, 0},
               {&C::LandingCalloutsArmed, 0}, {&C::VoiceItem, 0}}},
     .phase = 8},
    {.phrases = "takeoff", .when = {phaseIs(8), callable()}, .reply = kCheck,
     .sets = {{{&C::RepeatArmed, 0}, {&C::LandingCalloutsArmed, 0}, {&C::VoiceItem, 0},
               {&C::RejectedTakeoffShown, 0}}},
     .phase = 9, .extra = Extra::Takeoff},
    {.phrases = "after takeoff checklist", .when = {phaseIs(11)}, .reply = fo(cues::fo_standby),
     .sets = {{{&C::RepeatArmed, 0}, {&C::AfterTakeoffChecklistRequest, 1}, {&C::VoiceItem, 0}}}, .phase = 12,
     .extra = Extra::AfterTakeoffCall},
    {.phrases = "descent checklist", .when = {phaseIs(12)}, .reply = fo(cues::fo_standby),
     .sets = {{{&C::LandingCalloutsArmed, 1}, {&C::DescentChecklistRequest, 1}, {&C::VoiceItem, 0}}},
     .phase = 13},
    {.phrases = "approach checklist", .when = {phaseIs(13)},
     .sets = {{{&C::RepeatArmed, 0}, {&C::LandingCalloutsArmed, 1}, {&C::ApproachChecklistRequest, 1}}}},
    {.phrases = "set", .when = {phaseIs(13)}, .reply = fo(cues::fo_approach_checklist_complete),
     .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 0}}}, .phase = 14},

    {.phrases = "landing checklist", .when = {phaseIs(14), wordIs(&C::VoiceItem, 0)}, .repeats = true,
     .reply = fo(cues::fo_engine_start_switches),
     .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 1}, {&C::LandingCalloutsArmed, 1}}}},
    item(14, 1, "continuous|auto|set|next|checked", cues::fo_speed_brake),
    {.phrases = "armed|up|set|next|checked", .when = {phaseIs(14), wordIs(&C::VoiceItem, 2)}, .repeats = true,
     .reply = fo(cues::fo_landing_gear), .sets = {{{&C::RepeatArmed, 0}, {&C::VoiceItem, 3}}},
     .extra = Extra::SpeedBrakeDoubt},
    {.phrases = "down|set|next|checked", .when = {phaseIs(14), wordIs(&C::VoiceItem, 3)}, .repeats = true,
     .doubt = cues::fo_double_check_that_please, .doubtWhen = sdkIs(sdk::StateWord3056, 0),
     .sets = {{{&C::RepeatArmed, 0}}}, .extra = Extra::LandingFlaps},
    {.phrases = "flaps fifteen green light|flaps thirty green light|flaps forty green light|next",
     .when = {phaseIs(14)}, .reply = fo(cues::fo_landing_checklist_complete), .sets = {{{&C::RepeatArmed, 0}}},
     .extra = Extra::LandingComplete},
    {.when = {phaseIs(14), wordIs(&C::VoiceItem, 4)}, .repeats = true,
     .reply = fo(cues::fo_landing_checklist_complete), .sets = {{{&C::RepeatArmed, 0}}},
     .extra = Extra::LandingComplete},
    {.phrases = "cleared", .when = {phaseIs(14), wordNot(&C::ApproachTypeOption, 6)}, .reply = kCheck},
    {.phrases = "cleared", .when = {phaseIs(14), wordIs(&C::ApproachTypeOption, 6)},
     .reply = fo(cues::fo_no_brakes_no_reverse_touch_and_go)},
    {.phrases = "landing", .when = {phaseIs(14)}, .reply = kCheck},

    {.phrases = "okay to clean up", .when = {phaseIn(15, 16), onGround()}, .reply = kCheck,
     .sets = {{{&C::FoActionShown, 1}, {&C::AfterLandingFlowRequest, 1}, {&C::LandingCalloutsArmed, 1}}},
     .phase = 17},

    start(18, "shutdown checklist", cues::fo_fuel_pumps),
    item(18, 1, "off|set|next|checked", cues::fo_probe_heat, cues::fo_are_you_sure_about_that,
         sdkIs(sdk::StateWord2924, 1)),
    item(18, 2, "off|set|next|checked", cues::fo_hydraulic_panel, cues::fo_double_check_that_please,
         sdkIs(sdk::StateWord0368, 1)),
    item(18, 3, "set|next|checked", cues::fo_flaps),
    item(18, 4, "up|set|next|checked", cues::fo_parking_brake, cues::fo_are_you_positive, wordNot(&C::Token329, 0)),
    item(18, 5, "released|set|set to park|next|checked", cues::fo_engine_start_levers),
    item(18, 6, "cutoff|set|next|checked", cues::fo_weather_radar, cues::fo_you_might_want_to_check_that_again,
         sdkIs(sdk::StateWord1492, 1)),
    last(18, 7, "off|set|next|checked", cues::fo_shutdown_checklist_complete, 19),

    {.phrases = "securing aircraft checklist|secure the aircraft please", .when = {phaseIs(19)},
     .reply = fo(cues::fo_standby), .sets = {{{&C::SecuringChecklistRequest, 1}}}},

    restart(phaseIs(6)),

    // Flight commands.
    {.phrases = "climb thrust", .when = {airborne()}, .reply = fo(cues::fo_climb_thrust_set),
     .extra = Extra::BleedsAfterTakeoff},
    {.phrases = "set climb thrust", .when = {airborne()}, .request = F::ThrustClimb},
    {.phrases = "set cruise thrust", .when = {airborne()}, .request = F::ThrustCruise},
    {.phrases = "set go around thrust", .when = {airborne()}, .request = F::ThrustGoAround},
    {.phrases = "set maximum continuous thrust", .when = {airborne()}, .request = F::ThrustMaxContinuous},
    flight("gear up", cues::fo_gear_up, &C::GearUpRequest),
    {.phrases = "gear down", .when = {airborne(), phaseAbove(13)}, .reply = fo(cues::fo_gear_down),
     .sets = {{{&C::GearDownRequest, 1}}}},
    {.phrases = "flaps up", .when = {airborne()}, .reply = fo(cues::fo_flaps_up),
     .sets = {{{&C::FlapCommand, 50}, {&C::AfterTakeoffFlowRequest, 1}, {&C::VoiceItem, 0}}}, .phase = 11},
    inFlightFlaps("flaps one", cues::fo_flaps_one, 1),
    inFlightFlaps("flaps two", cues::fo_flaps_two, 2),
    inFlightFlaps("flaps five", cues::fo_flaps_five, 5),
    inFlightFlaps("flaps ten", cues::fo_flaps_10, 10),
    inFlightFlaps("flaps fifteen", cues::fo_flaps_fifteen, 15),
    inFlightFlaps("flaps twenty five", cues::fo_flaps_twenty_five, 25),
    inFlightFlaps("flaps thirty", cues::fo_flaps_thirty, 30),
    inFlightFlaps("flaps forty", cues::fo_flaps_forty, 40),
    flight("select heading select", cues::fo_heading_select, &C::HeadingSelectRequest),
    flight("select l nav", cues::fo_lnav, &C::LnavRequest),
    flight("set flaps up speed", cues::fo_flaps_up_speed, &C::FlapsUpSpeedRequest),
    flight("set flaps one speed", cues::fo_flaps_one_speed, F::FlapsOneSpeed),
    flight("set flaps two speed", cues::fo_flaps_two_speed, F::FlapsTwoSpeed),
    flight("set flaps five speed", cues::fo_flaps_five_speed, F::FlapsFiveSpeed),
    flight("set flaps ten speed", cues::fo_flaps_ten_speed, F::FlapsTenSpeed),
    flight("set flaps fifteen speed", cues::fo_flaps_fifteen_speed, F::FlapsFifteenSpeed),
    flight("set flaps twenty five speed", cues::fo_flaps_twenty_five_speed, F::FlapsTwentyFiveSpeed),
    flight("set flaps thirty speed", cues::fo_flaps_thirty_speed, F::FlapsThirtySpeed),
    flight("set flaps forty speed", cues::fo_flaps_forty_speed, F::FlapsFortySpeed),
    flight("select level change", cues::fo_level_change, &C::LevelChangeRequest),
    flight("select v nav", cues::fo_vnav, &C::VnavRequest),
    flight("select command a", cues::fo_command_a, F::CommandA),
    flight("select command b", cues::fo_command_b, F::CommandB),
    flight("select n one", cues::fo_n1, F::NOne),
    flight("select speed intervene", cues::fo_speed_intervene_set, F::SpeedIntervene),
    flight("select altitude intervene", cues::fo_altitude_intervene_set, F::AltitudeIntervene),
    {.phrases = "speed intervene|altitude intervene", .when = {airborne()}, .reply = kCheck},
    flight("arm localizer", cues::fo_localizer, F::Localizer),
    flight("arm approach", cues::fo_approach, F::Approach),
    flight("select control wheel steering a", cues::fo_control_wheel_steering_a, F::ControlWheelSteeringA),
    flight("select control wheel steering b", cues::fo_control_wheel_steering_b, F::ControlWheelSteeringB),
    flight("select alt hold", cues::fo_alt_hold, F::AltitudeHold),
    {.phrases = "select autopilot off", .when = {airborne()}, .reply = fo(cues::fo_autopilot_off), .sendNow = 232},
    {.phrases = "select auto throttle off", .when = {airborne()}, .reply = fo(cues::fo_autothrottle_off),
     .sendNow = 203},
    {.phrases = "select auto throttle on", .when = {airborne()}, .reply = fo(cues::fo_autothrottle_on),
     .sendNow = 202},
    flight("select altitude hold", cues::fo_altitude_hold, F::AltitudeHold),
    flight("select vertical speed", cues::fo_vertical_speed, F::VerticalSpeed),
    flight("select flight director on", cues::fo_flight_director_on, F::FlightDirectorOn),
    flight("select flight director off", cues::fo_flight_director_off, F::FlightDirectorOff),
    flight("select bank selector ten", cues::fo_bank_selector_ten, F::BankTen),
    flight("select bank selector fifteen", cues::fo_bank_selector_fifteen, F::BankFifteen),
    flight("select bank selector twenty", cues::fo_bank_selector_twenty, F::BankTwenty),
    flight("select bank selector twenty five", cues::fo_bank_selector_twenty_five, F::BankTwentyFive),
    flight("select bank selector thirty", cues::fo_bank_selector_thirty, F::BankThirty),
    flight("select seat belts off", cues::fo_seat_belts_off, F::SeatBeltsOff),
    flight("select seat belts auto", cues::fo_seat_belts_auto, F::SeatBeltsAuto),
    flight("select seat belts on", cues::fo_seat_belts_on, F::SeatBeltsOn),
    flight("select wing anti ice on", cues::fo_wing_anti_ice_on, F::WingAntiIceOn),
    flight("select wing anti ice off", cues::fo_wing_anti_ice_off, F::WingAntiIceOff),
    flight("select engine anti ice on", cues::fo_engine_anti_ice_on, F::EngineAntiIceOn),
    flight("select engine anti ice off", cues::fo_engine_anti_ice_off, F::EngineAntiIceOff),
    flight("select packs off", cues::fo_packs_off, F::PacksOff),
    flight("select packs high", cues::fo_packs_high, F::PacksHigh),
    flight("select packs auto", cues::fo_packs_auto, F::PacksAuto),
    flight("select engine bleeds off", cues::fo_engine_bleeds_off, F::EngineBleedsOff),
    flight("select engine bleeds on", cues::fo_engine_bleeds_on, F::EngineBleedsOn),
    flight("select engine bleed one off", cues::fo_engine_bleed_one_off, F::EngineBleedOneOff),
    flight("select engine bleed one on", cues::fo_engine_bleeds_one_on, F::EngineBleedOneOn),
    flight("select engine bleed two off", cues::fo_engine_bleed_two_off, F::EngineBleedTwoOff),
    flight("select engine bleed two on", cues::fo_engine_bleeds_two_on, F::EngineBleedTwoOn),
    flight("select a p u bleed on", cues::fo_apu_bleed_coming_on, F::ApuBleedOn),
    flight("select a p u bleed off", cues::fo_apu_bleed_coming_off, F::ApuBleedOff),
    flight("select raw data on your side", cues::fo_check, F::RawData),
    flight("delete the speed restrictions", cues::fo_check, F::DeleteSpeedRestrictions),
    flight("select wipers on", cues::fo_check, F::WipersOn),
    flight("select wipers off", cues::fo_check, F::WipersOff),
    flight("select left wiper to park", cues::fo_check, F::LeftWiperPark),
    flight("select left wiper to intermittent", cues::fo_check, F::LeftWiperIntermittent),
    flight("select left wiper to low", cues::fo_check, F::LeftWiperLow),
    flight("select left wiper to high", cues::fo_check, F::LeftWiperHigh),
    flight("select right wiper to park", cues::fo_check, F::RightWiperPark),
    flight("select right wiper to intermittent", cues::fo_check, F::RightWiperIntermittent),
    flight("select right wiper to low", cues::fo_check, F::RightWiperLow),
    flight("select right wiper to high", cues::fo_check, F::RightWiperHigh),
    flight("select ignition selector to left", cues::fo_ignition_left, F::IgnitionLeft),
    flight("select ignition selector to right", cues::fo_ignition_right, F::IgnitionRight),
    flight("select ignition selector to both", cues::fo_ignition_both, F::IgnitionBoth),
    flight("select engine one start switch to ground", cues::fo_engine_one_start_switch_ground, F::StartSwitchOneGround),
    flight("select engine one start switch to flight", cues::fo_engine_one_start_switch_flight, F::StartSwitchOneFlight),
    flight("select engine one start switch to continuous", cues::fo_engine_one_start_switch_continuous,
           F::StartSwitchOneContinuous),
    flight("select engine one start switch to auto", cues::fo_engine_one_start_switch_auto, F::StartSwitchOneAutoOrOff),
    flight("select engine one start switch to off", cues::fo_engine_one_start_switch_off, F::StartSwitchOneAutoOrOff),
    flight("select engine two start switch to off", cues::fo_engine_two_start_switch_off, F::StartSwitchTwoAutoOrOff),
    flight("select engine two start switch to ground", cues::fo_engine_two_start_switch_ground, F::StartSwitchTwoGround),
    flight("select engine two start switch to flight", cues::fo_engine_two_start_switch_flight, F::StartSwitchTwoFlight),
    flight("select engine two start switch to continuous", cues::fo_engine_two_start_switch_continuous,
           F::StartSwitchTwoContinuous),
    flight("select engine two start switch to auto", cues::fo_engine_two_start_switch_auto, F::StartSwitchTwoAutoOrOff),
    flight("select both start switches to auto", cues::fo_auto, F::BothStartSwitchesAutoOrOff),
    flight("select both start switches to off", cues::fo_both_start_switches_off, F::BothStartSwitchesAutoOrOff),
    flight("select both start switches to ground", cues::fo_set, F::BothStartSwitchesGround),
    flight("select both start switches to flight", cues::fo_both_start_switches_flight, F::BothStartSwitchesFlight),
    flight("select both start switches to continuous", cues::fo_both_start_switches_continuous,
           F::BothStartSwitchesContinuous),
    flight("fuel crossfeed valve check", cues::fo_check, F::CrossfeedCheck),
    flight("start the a p u", cues::fo_starting_apu, F::ApuStart),
    flight("turn off the a p u", cues::fo_apu_off, F::ApuOff),
    flight("select ground proximity flap inhibit switch to normal", cues::fo_gpws_flap_inhibit_to_normal,
           F::GpwsFlapNormal),
    flight("select ground proximity flap inhibit switch to inhibit", cues::fo_gpws_flap_inhibit_to_inhibit,
           F::GpwsFlapInhibit),
    flight("select ground proximity gear inhibit switch to inhibit", cues::fo_gpws_gear_inhibit_to_inhibit,
           F::GpwsGearInhibit),
    flight("select ground proximity gear inhibit switch to normal", cues::fo_gpws_gear_inhibit_to_normal,
           F::GpwsGearNormal),
    flight("select ground proximity terrain inhibit switch to inhibit", cues::fo_gpws_terrain_inhibit_to_inhibit,
           F::GpwsTerrainInhibit),
    flight("select ground proximity terrain inhibit switch to normal", cues::fo_gpws_terrain_inhibit_to_normal,
           F::GpwsTerrainNormal),

    // On the ground or in the air.
    {.phrases = "a p u on the bus", .reply = fo(cues::fo_apu_going_on_the_bus), .request = F::ApuOnTheBus},
    {.extra = Extra::RadioFrequency},
    // Cabin service.
    {.phrases = "one coffee please|one tea please|a coffee and a tea please|one juice please|one water please",
     .when = {wordIs(&C::AttendantPresent, 1)}, .reply = fo(cues::bring),
     .sets = {{{&C::DrinksState, 1}, {&C::AttendantPresent, 0}}}},
    {.phrases = "some lunch please|some dinner please|some breakfast please",
     .when = {wordIs(&C::AttendantPresent, 1)}, .reply = fo(cues::bring),
     .sets = {{{&C::MealState, 1}, {&C::AttendantPresent, 0}}}},
    {.phrases = "i will keep you updated|i will keep you in the loop|i will keep you informed|"
                "i'll keep you updated|i'll keep you in the loop|i'll keep you informed",
     .when = {wordIs(&C::AttendantPresent, 1)}, .reply = fo(cues::thanks_info), .sets = {{{&C::AttendantPresent, 0}}}},
    {.phrases = "thank you", .when = {wordIs(&C::DrinksState, 2)}, .extra = Extra::CabinServiceDone},
    {.phrases = "thank you", .when = {wordIs(&C::MealState, 2)}, .extra = Extra::CabinServiceDone},
};
// clang-format on

// In the grammar so the recogniser hears them, answered by no row.
constexpr const char* kUnusedPhrases[] = {
    "roger",
    "transition altitude altimeters two niner niner two",
    "transition altitude altimeters one zero one three",
    "transition altitude altimeters standard",
    "transition level altimeters",
};

}  // namespace

// Returns a view of the constant table, which lives as long as the program, so callers may keep
// the span and own nothing. The order is part of the meaning. "thank you" is tested for boarding
// before the drinks and meal service, so the boarding row wins if both states hold. In phase 14
// the row that takes "next" without testing `VoiceItem` must stay below landing items 1 to 3,
// which accept "next" too; moved above them, it would announce the checklist complete at the first
// "next". Check the same phrase in other rows before moving or adding one.
std::span<const Row> dispatchRows() { return kRows; }
// Each element is one whole phrase, unlike `Row::phrases`, which packs several between bars. No
// row lists these phrases, yet saying one can still have an effect: a row that accepts any phrase,
// such as a checklist row while `RepeatArmed` is set, may take "roger" like any other words. When
// a row is added for one of them, remove it here so that the two lists stay separate. The span
// views constant data and stays valid for the whole run.
std::span<const char* const> unusedGrammarPhrases() { return kUnusedPhrases; }

}  // namespace voice::dispatch
