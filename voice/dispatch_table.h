// The shape of the voice dispatcher's tables: each row is one test of the
// ordered list (the phrases it answers, the state it needs, the reply, the
// words it sets and the request it raises). The first row whose phrase and
// conditions match acts and ends the dispatch. Used by the dispatcher, the
// voice checklists and the grammar of this folder.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "aircraft/sdk_view.h"
#include "core/relaxed.h"
#include "voice/fo_commands.h"

struct CrewState;

namespace voice::dispatch {

using Word = Relaxed<int> CrewState::*;

enum class Test : uint8_t {
  Always,
  PhaseIs,     // a
  PhaseIn,     // a or b
  PhaseAmong,  // bit `phase` of a
  PhaseBelow,  // a
  PhaseAbove,  // a
  WordIs,      // word = a
  WordNot,     // word != a
  SdkIs,       // field = a
  SdkNot,      // field != a
  Airborne,
  OnGround,
  Callable,  // `VoiceItem` 0, or `RepeatArmed`
};

struct Check {
  Test test = Test::Always;
  int a = 0;
  int b = 0;
  Word word = nullptr;
  aircraft::Field<int32_t> field{0};
};

constexpr Check phaseIs(int phase) { return {Test::PhaseIs, phase}; }
constexpr Check phaseIn(int first, int second) { return {Test::PhaseIn, first, second}; }
constexpr Check phaseAmong(std::initializer_list<int> phases) {
  int mask = 0;
  for (int phase : phases) mask |= 1 << phase;
  return {Test::PhaseAmong, mask};
}
constexpr Check phaseBelow(int phase) { return {Test::PhaseBelow, phase}; }
constexpr Check phaseAbove(int phase) { return {Test::PhaseAbove, phase}; }
constexpr Check wordIs(Word word, int value) { return {Test::WordIs, value, 0, word}; }
constexpr Check wordNot(Word word, int value) { return {Test::WordNot, value, 0, word}; }
constexpr Check sdkIs(aircraft::Field<int32_t> field, int value) { return {Test::SdkIs, value, 0, nullptr, field}; }
constexpr Check sdkNot(aircraft::Field<int32_t> field, int value) { return {Test::SdkNot, value, 0, nullptr, field}; }
constexpr Check airborne() { return {Test::Airborne}; }
constexpr Check onGround() { return {Test::OnGround}; }
constexpr Check callable() { return {Test::Callable}; }

bool holds(const CrewState& state, const Check& check);

// Who answers, and how the cue is named and placed.
enum class Voice : uint8_t {
  None,
  FirstOfficer,  // accent prefix, crew stream, FO seat, crew volume
  Ground,        // region prefix, crew stream, captain's side, volume 8
  Cabin,         // accent prefix, effects stream, ramp, crew volume
  CaptainSeat,   // accent prefix, crew stream, captain's side, crew volume
};

struct Reply {
  Voice who = Voice::None;
  const char* cue = nullptr;
};

constexpr Reply fo(const char* cue) { return {Voice::FirstOfficer, cue}; }
constexpr Reply ground(const char* cue) { return {Voice::Ground, cue}; }
constexpr Reply cabin(const char* cue) { return {Voice::Cabin, cue}; }
constexpr Reply captainSeat(const char* cue) { return {Voice::CaptainSeat, cue}; }

void say(const CrewState& state, const Reply& reply);

// Work beyond setting words.
enum class Extra : uint8_t {
  None,
  RejectedTakeoff,      // "abort abort"
  GoAround,             // "going around"
  BrakesReleased,       // reply by start air source, push begins
  BrakesSet,            // reply by tail direction, push ends
  ClearedToDisconnect,  // ground crew leaves, pin by tail direction
  BleedsAfterTakeoff,   // "climb thrust" with bleeds off for takeoff
  Takeoff,              // takeoff altitude and takeoff callouts
  AfterTakeoffCall,     // circuit training also runs the after-takeoff flow
  CabinServiceDone,     // the attendant leaves after the service
  RepeatLast,           // one item back, the next phrase replays it
  SpeedBrakeDoubt,      // landing item 2: doubted by the approach type
  LandingFlaps,         // landing item 3: the flaps challenge by the FMC and the lever
  LandingComplete,      // landing item 4: the phase stays
  RadioFrequency,       // the radio-frequency parser of the spoken values
};

struct Assign {
  Word word = nullptr;
  int value = 0;
};

constexpr int kKeepPhase = -1;
constexpr FoCommand kNoRequest = FoCommand::Count;

struct Row {
  // The phrases the row answers, separated by "|"; null matches any phrase.
  const char* phrases = nullptr;
  std::array<Check, 2> when{};
  // A checklist row also matches any phrase while `RepeatArmed` is set.
  bool repeats = false;
  // The FO doubts the answer when `doubtWhen` holds; the reply follows.
  const char* doubt = nullptr;
  Check doubtWhen{};
  Reply reply{};
  std::array<Assign, 5> sets{};
  int phase = kKeepPhase;
  FoCommand request = kNoRequest;
  int16_t sendNow = 0;  // an aircraft command sent at once
  Extra extra = Extra::None;
};

// Whether `phrase` is one of the "|"-separated `phrases`.
bool listed(std::string_view phrases, std::string_view phrase);

// Whether the row's phrase and conditions match.
bool matches(const CrewState& state, const Row& row, std::string_view phrase);

// The dispatcher's ordered list, and the phrases of the grammar that no row answers.
std::span<const Row> dispatchRows();
std::span<const char* const> unusedGrammarPhrases();

}  // namespace voice::dispatch
