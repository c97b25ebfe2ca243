/*
 * Turns a spoken phrase into state changes and speech by walking the dispatch table and acting on
 * the first row that fits. `matches` tests a row's checks and phrase, with `holds` and `listed`
 * doing the comparing. The row then takes effect in a fixed order: doubting remark, special case
 * in `runExtra`, spoken reply, word assignments, crew phase, request mark, immediate command. Most
 * effects are words left in `CrewState` for the crew workers to act on. `VoiceItem` and
 * `RepeatArmed` carry the checklist position from one phrase to the next.
 */
#include "voice/dispatcher.h"

#include <cstring>

#include "aircraft/sdk_link.h"
#include "audio/cue_line.h"
#include "audio/cue_names.h"
#include "crew/monitor/flight_event_monitor.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"
#include "voice/dispatch_table.h"

namespace voice {
namespace dispatch {
namespace {

using C = CrewState;
namespace sdk = aircraft::sdk;

// Withdrawn by "abort abort"; "going around" withdraws the same but the flaps-ten request.
// clang-format off
constexpr Word kDepartureClears[] = {
    &C::SlidesReported,          &C::EngineOneStartFlag,           &C::EngineTwoStartFlag,
    &C::EngineOneStartRequest,   &C::EngineTwoStartRequest,        &C::ElecPowerUpRequest,
    &C::PreliminaryFlowRequest,  &C::BeforeStartFlowRequest,       &C::BeforeTaxiFlowRequest,
    &C::BeforeTakeoffFlowRequest, &C::GearUpRequest,               &C::AfterTakeoffFlowRequest,
    &C::AfterTakeoffChecklistRequest, &C::DescentChecklistRequest, &C::TenThousandDescentEvent,
    &C::ApproachChecklistRequest, &C::AfterLandingFlowRequest,     &C::FlapsOneRequest,
    &C::FlapsFiveRequest,        &C::FlapsFifteenRequest,          &C::GearDownRequest,
    &C::BeforeTakeoffChecklistDone, &C::CabinReadyTimer,
};
// clang-format on
// clang-format off
constexpr Word kGoAroundAlsoClears[] = {
    &C::ArrivalRouteOption,  &C::ApproachTypeOption, &C::LandingRunwayConditionOption,
    &C::LandingAntiIceOption, &C::LandingFlapsOption, &C::AutobrakeOption,
    &C::ApproachBriefReported, &C::HeadingSelectRequest, &C::LnavRequest,
    &C::VnavRequest,         &C::FlapsUpSpeedRequest, &C::TaxiLightOffRequest,
};
// clang-format on
constexpr crew::MonitorLatch kTakeoffCallouts[] = {crew::MonitorLatch::EightyKnots, crew::MonitorLatch::VeeOne,
                                                   crew::MonitorLatch::Rotate, crew::MonitorLatch::PositiveRate};

// The lists hold member pointers, so one list can be shared by several cases and applied to
// whichever state is passed in.
void clearAll(CrewState& state, std::span<const Word> words) {
  for (Word word : words) state.*word = 0;
}

bool speedBrakeArmed(const CrewState& state) { return state.Aircraft.get(sdk::StateWord1748) != 0; }

// Landing item 3 goes on by the FMC landing flaps and the flap lever.
void landingFlaps(CrewState& state) {
  int fmcFlaps = state.Aircraft.get(sdk::LandingFlaps);
  int lever = state.Aircraft.get(sdk::FlapLeverPosition);
  // With FMC flaps 30 and the lever at 5, the first officer says he is standing by and
  // `LandingFlapsAwaited` is raised. With the lever at 6 the flaps cue is spoken at once. An FMC
  // value of 0 with the lever elsewhere says nothing.
  bool leverAtLandingFlaps = lever == 6 || lever == 7;
  if (fmcFlaps == 15) {
    audio::sayFirstOfficer(state, cues::fo_flaps);
  } else if (fmcFlaps != 0 && !leverAtLandingFlaps) {
    audio::sayFirstOfficer(state, cues::fo_standing_by_for_the_flaps);
    state.LandingFlapsAwaited = 1;
  }
  if (leverAtLandingFlaps) audio::sayFirstOfficer(state, cues::fo_flaps);
  // The item moves on to 4 in each case, even while the flaps are still awaited.
  state.VoiceItem = 4;
}

// Runs before the row's own assignments, so a row can set a word again that a case here has just
// cleared.
void runExtra(CrewState& state, Extra extra) {
  switch (extra) {
    case Extra::None:
    // `dispatchPhrase` handles radio frequency rows before it gets this far; the label is here so
    // that the switch covers the value.
    case Extra::RadioFrequency: return;
    case Extra::RejectedTakeoff:
      crew::resetMonitor(state, crew::MonitorReset::RejectedTakeoff);
      clearAll(state, kDepartureClears);
      state.FlapsTenRequest = 0;
      return;
    case Extra::GoAround:
      crew::resetMonitor(state, crew::MonitorReset::MissedApproach);
      clearAll(state, kDepartureClears);
      clearAll(state, kGoAroundAlsoClears);
      return;
    case Extra::BrakesReleased:
      audio::sayGround(state, state.StartAirSource == 1 ? cues::startcrew_pushing_back_ext : cues::startcrew_pushing_back);
      // The stage is a number held in a float: 1 on brake release, 8 once the brakes are set, 0 on
      // disconnect.
      state.PushbackState = 1.0f;
      return;
    case Extra::BrakesSet:
      audio::sayGround(state, state.PushTailDirection == crew::tail::kRight ? cues::pin_right : cues::pin_left);
      state.PushbackState = 8.0f;
      return;
    case Extra::ClearedToDisconnect:
      state.PushbackState = 0.0f;
      // The request is raised for a right-hand tail only; for other directions the word keeps its
      // value.
      if (state.PushTailDirection == crew::tail::kRight) state.PinRightRequest = 1;
      return;
    case Extra::BleedsAfterTakeoff:
      if (state.TakeoffBleedsOption < 1) state.BleedsOnAfterTakeoffRequest = 1;
      return;
    case Extra::Takeoff:
      // The altitude at the moment of the call is kept as the takeoff reference, and just the
      // latches in `kTakeoffCallouts` are cleared, leaving the other monitor latches as they were.
      state.TakeoffAltitude = state.AltitudeFeet.get();
      for (crew::MonitorLatch latch : kTakeoffCallouts) state.MonitorLatches[static_cast<std::size_t>(latch)] = 0;
      return;
    case Extra::AfterTakeoffCall:
      if (state.ApproachTypeOption == crew::approach::kCircuitTraining) state.AfterTakeoffFlowRequest = 1;
      return;
    case Extra::CabinServiceDone:
      audio::queueCue(state, audio::Stream::Effects, audio::crewCueName(state, cues::leave),
                      {audio::emitterAt(0.0), state.CrewVolume});
      audio::queueCue(state, audio::Stream::Effects, audio::crewCueName(state, cues::door_close),
                      audio::rampVoice(audio::kEffectVolume));
      // The drinks and meal blocks of the first-officer action worker run on state 1, so 3
      // withdraws a request not yet served as well as closing one that was.
      state.DrinksState = 3;
      state.MealState = 3;
      return;
    case Extra::RepeatLast:
      // Before the first challenge there is nothing to repeat.
      if (state.VoiceItem <= 0) return;
      // Stepping back makes the previous item current again, for example 4 becomes 3. While
      // `RepeatArmed` is 1, a row marked `repeats` fits without its phrase being compared.
      state.VoiceItem = state.VoiceItem - 1;
      state.RepeatArmed = 1;
      return;
    case Extra::SpeedBrakeDoubt: {
      // Two of the four combinations speak: armed in circuit training, and not armed outside it.
      // The other two stay silent.
      bool circuit = state.ApproachTypeOption == crew::approach::kCircuitTraining;
      if (speedBrakeArmed(state) && circuit) audio::sayFirstOfficer(state, cues::fo_are_you_positive);
      if (!speedBrakeArmed(state) && !circuit) audio::sayFirstOfficer(state, cues::fo_you_might_want_to_check_that_again);
      return;
    }
    case Extra::LandingFlaps: landingFlaps(state); return;
    case Extra::LandingComplete: state.VoiceItem = state.VoiceItem + 1; return;
  }
}

}  // namespace

// Tests one condition of a row. `a` and `b` are the values compared with, and the word tests go
// through `check.word`, so a row using them has to supply that pointer.
bool holds(const CrewState& state, const Check& check) {
  int phase = state.CrewPhase;
  switch (check.test) {
    case Test::Always: return true;
    case Test::PhaseIs: return phase == check.a;
    case Test::PhaseIn: return phase == check.a || phase == check.b;
    // `a` is a bit mask of phases: 6, binary 110, accepts phases 1 and 2. The range test comes
    // first because shifting by a negative count is undefined, and it keeps the highest shift at
    // 30, within a signed int.
    case Test::PhaseAmong: return phase >= 0 && phase < 31 && (check.a & (1 << phase)) != 0;
    case Test::PhaseBelow: return phase < check.a;
    case Test::PhaseAbove: return phase > check.a;
    case Test::WordIs: return state.*check.word == check.a;
    case Test::WordNot: return state.*check.word != check.a;
    case Test::SdkIs: return state.Aircraft.get(check.field) == check.a;
    case Test::SdkNot: return state.Aircraft.get(check.field) != check.a;
    case Test::Airborne: return state.OnGround == 0;
    case Test::OnGround: return state.OnGround != 0;
    // A checklist can be called when none is under way (`VoiceItem` 0), or when a repeat has been
    // armed.
    case Test::Callable: return state.VoiceItem == 0 || state.RepeatArmed == 1;
  }
  return false;
}

// A reply without a cue is silent. The cabin's voice is queued on the effects stream at crew
// volume; the other speakers have their own helpers.
void say(const CrewState& state, const Reply& reply) {
  if (!reply.cue) return;
  switch (reply.who) {
    case Voice::None: return;
    case Voice::FirstOfficer: audio::sayFirstOfficer(state, reply.cue); return;
    case Voice::Ground: audio::sayGround(state, reply.cue); return;
    case Voice::Cabin:
      audio::queueCue(state, audio::Stream::Effects, audio::crewCueName(state, reply.cue),
                      audio::rampVoice(state.CrewVolume));
      return;
    case Voice::CaptainSeat: audio::sayCaptain(state, reply.cue); return;
  }
}

// Looks for an exact, case-sensitive match among phrases separated by '|'. For "gear up|flaps one"
// and the phrase "flaps one", the first candidate fails, eight characters are dropped, and the
// rest matches. Part of a phrase does not count.
bool listed(std::string_view phrases, std::string_view phrase) {
  while (!phrases.empty()) {
    std::size_t end = phrases.find('|');
    std::string_view candidate = phrases.substr(0, end);
    if (candidate == phrase) return true;
    if (end == std::string_view::npos) return false;
    phrases.remove_prefix(end + 1);
  }
  return false;
}

// All checks must hold, even for a repeat; only the phrase comparison is skipped while a repeat is
// armed. A row without phrases can therefore match through `repeats` alone.
bool matches(const CrewState& state, const Row& row, std::string_view phrase) {
  for (const Check& check : row.when)
    if (!holds(state, check)) return false;
  if (row.repeats && state.RepeatArmed == 1) return true;
  return row.phrases && listed(row.phrases, phrase);
}

}  // namespace dispatch

void dispatchPhrase(CrewState& state, std::string_view phrase) {
  using namespace dispatch;
  if (state.CrewPaused || state.TalkLockout) return;
  for (const Row& row : dispatchRows()) {
    // Such a row only marks the place in the table where the radio hook gets its turn; its checks
    // and effects are not used. With no hook, or when the hook declines the phrase, the walk goes
    // on to the next row.
    if (row.extra == Extra::RadioFrequency) {
      if (state.ValueCommands.radioFrequency && state.ValueCommands.radioFrequency(state, phrase)) return;
      continue;
    }
    if (!matches(state, row, phrase)) continue;
    // The doubt is judged before the row changes anything, so it sees the state the captain spoke
    // in.
    if (row.doubt && holds(state, row.doubtWhen)) audio::sayFirstOfficer(state, row.doubt);
    runExtra(state, row.extra);
    say(state, row.reply);
    for (const Assign& assign : row.sets)
      if (assign.word) state.*assign.word = assign.value;
    if (row.phase != kKeepPhase) state.CrewPhase = row.phase;
    // The mark is a flag and not a count: asking twice before the worker gets to it leads to one
    // service.
    if (row.request != kNoRequest) state.FoCommandRequests[static_cast<std::size_t>(row.request)] = 1;
    // This command goes out from the calling thread at once, without waiting for a worker pass.
    if (row.sendNow != 0) aircraft::sendCommand(state, row.sendNow);
    // Stopping here makes table order matter: where two rows would fit, the earlier one wins.
    return;
  }
}

}  // namespace voice
