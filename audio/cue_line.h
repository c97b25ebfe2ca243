// One crew line as the engines describe it: who says it (which names its
// prefix), where it is heard, on which stream, and whether it is queued behind
// the stream's other lines or played at once. Every engine's cues go through
// `say`, and every read-out through `ReadOut`. Safe from any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "audio/cue_names.h"
#include "audio/cues.h"

struct CrewState;

namespace audio {

enum class Role : std::uint8_t {
  FirstOfficer,  // `VoicePrefix` + suffix
  Captain,       // `VoicePrefix` + suffix
  CabinCrew,     // `VoicePrefix` + suffix
  RampCrew,      // `VoicePrefix` + suffix, heard from the door or the ramp
  GroundCrew,    // ground-region prefix + suffix
  Effect,        // the name as it stands
};

// Where a line is heard, and how loud.
enum class Place : std::uint8_t {
  FirstOfficerSeat,  // ahead, or at 45 degrees with the headset; `CrewVolume`
  CaptainSeat,       // 45 degrees, `CrewVolume`
  Interphone,        // 45 degrees, ground volume
  Cabin,             // 45 degrees, `CabinVolume`
  Cockpit,           // 45 degrees, effect volume
  Door,              // ahead, `CrewVolume`
  Bell,              // behind the listener
  Cargo,             // the ramp, cargo-door volume
  RampAtCrewVolume,
  RampAtGroundVolume,
};

enum class Delivery : std::uint8_t { Queue, PlayNow };

struct CueLine {
  Role who = Role::FirstOfficer;
  Place at = Place::FirstOfficerSeat;
  Stream on = Stream::Crew;
  Delivery how = Delivery::Queue;
  std::string_view text{};  // empty: nothing is said

  constexpr CueLine with(std::string_view otherText) const { return {who, at, on, how, otherText}; }
  constexpr CueLine onStream(Stream stream) const { return {who, at, stream, how, text}; }
};

// The usual lines.
constexpr CueLine fo(std::string_view suffix) {
  return {Role::FirstOfficer, Place::FirstOfficerSeat, Stream::Crew, Delivery::Queue, suffix};
}
constexpr CueLine captain(std::string_view suffix) {
  return {Role::Captain, Place::CaptainSeat, Stream::Crew, Delivery::Queue, suffix};
}
// The first officer heard from the captain's side, whatever the headset.
constexpr CueLine foAtCaptain(std::string_view suffix) {
  return {Role::FirstOfficer, Place::CaptainSeat, Stream::Crew, Delivery::Queue, suffix};
}
constexpr CueLine ground(std::string_view suffix) {
  return {Role::GroundCrew, Place::Interphone, Stream::Crew, Delivery::Queue, suffix};
}
// The ground crew at the captain's place and crew volume.
constexpr CueLine groundAtCaptain(std::string_view suffix) {
  return {Role::GroundCrew, Place::CaptainSeat, Stream::Crew, Delivery::Queue, suffix};
}
// The ground crew calling from the ramp over the interphone, heard at once.
constexpr CueLine groundAtRamp(std::string_view suffix) {
  return {Role::GroundCrew, Place::RampAtGroundVolume, Stream::Crew, Delivery::PlayNow, suffix};
}
constexpr CueLine cabin(std::string_view suffix) {
  return {Role::CabinCrew, Place::Cabin, Stream::Cabin, Delivery::PlayNow, suffix};
}
constexpr CueLine rampCrew(std::string_view suffix) {
  return {Role::RampCrew, Place::RampAtCrewVolume, Stream::Effects, Delivery::Queue, suffix};
}
constexpr CueLine effect(std::string_view name) {
  return {Role::Effect, Place::Cockpit, Stream::Effects, Delivery::PlayNow, name};
}
constexpr CueLine queuedEffect(std::string_view name) {
  return {Role::Effect, Place::Cockpit, Stream::Effects, Delivery::Queue, name};
}
constexpr CueLine bell() { return {Role::Effect, Place::Bell, Stream::Effects, Delivery::PlayNow, cues::effect_bell}; }
constexpr CueLine cargo(std::string_view name) {
  return {Role::Effect, Place::Cargo, Stream::Effects, Delivery::PlayNow, name};
}

CueName nameOf(const CrewState& state, const CueLine& line);
Voice voiceOf(const CrewState& state, Place place);

// Says the line: nothing for an empty text or a name that cannot be formed.
void say(const CrewState& state, const CueLine& line);

// Shorthands for the usual lines.
inline void sayFirstOfficer(const CrewState& state, std::string_view suffix) { say(state, fo(suffix)); }
inline void sayCaptain(const CrewState& state, std::string_view suffix) { say(state, captain(suffix)); }
inline void sayGround(const CrewState& state, std::string_view suffix) { say(state, ground(suffix)); }
inline void playEffect(const CrewState& state, std::string_view name) { say(state, effect(name)); }
inline void playButtonClick(const CrewState& state) { playEffect(state, cues::effect_button); }

// Lines built up piece by piece and queued on the crew stream as one list.
class ReadOut {
 public:
  explicit ReadOut(const CrewState& state) : state_(state) {}
  void add(const CueLine& line);
  // The last `count` decimal digits of `value`, most significant first, each
  // said by `speaker` as its name in `names` (`cues::fo_digits`); a negative
  // value has no digits to read.
  void digits(const CueLine& speaker, const std::array<std::string_view, 10>& names, long long value, int count);
  // Hands the list to the crew stream's queue, when there is one.
  void queue() const;
  std::size_t size() const { return count_; }

  static constexpr std::size_t kCapacity = 32;

 private:
  const CrewState& state_;
  ListEntry entries_[kCapacity]{};
  std::size_t count_ = 0;
};

}  // namespace audio
