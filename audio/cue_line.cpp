/*
 * Turns a `CueLine` into sound: the role decides how the name is formed, the place decides the
 * voice, and the delivery decides between playing and queueing. `ReadOut` does the same work in
 * two stages, fixing name and voice in `add` and handing the whole list over in `queue`. It holds
 * a reference to the crew state, which must outlive it.
 */
#include "audio/cue_line.h"

#include "frame/crew_state.h"

namespace audio {

CueName nameOf(const CrewState& state, const CueLine& line) {
  switch (line.who) {
    case Role::GroundCrew: return groundCueName(state, line.text);
    case Role::Effect: return fixedCueName(line.text);
    case Role::FirstOfficer:
    case Role::Captain:
    case Role::CabinCrew:
    case Role::RampCrew: break;
  }
  return crewCueName(state, line.text);
}

Voice voiceOf(const CrewState& state, Place place) {
  switch (place) {
    case Place::FirstOfficerSeat: return firstOfficerVoice(state);
    case Place::CaptainSeat: return captainVoice(state);
    case Place::Interphone: return groundVoice();
    case Place::Cabin: return cabinVoice(state);
    case Place::Cockpit: return effectVoice();
    case Place::Door: return Voice{emitterAt(0.0), state.CrewVolume};
    case Place::Bell: return bellVoice();
    case Place::Cargo: return cargoVoice();
    case Place::RampAtCrewVolume: return rampVoice(state.CrewVolume);
    case Place::RampAtGroundVolume: return rampVoice(kGroundVolume);
  }
  return effectVoice();
}

void say(const CrewState& state, const CueLine& line) {
  if (line.text.empty()) return;
  CueName name = nameOf(state, line);
  Voice voice = voiceOf(state, line.at);
  if (line.how == Delivery::PlayNow)
    playNow(state, line.on, name, voice);
  else
    queueCue(state, line.on, name, voice);
}

void ReadOut::add(const CueLine& line) {
  CueName name = nameOf(state_, line);
  // A full list or a name that cannot be formed drops the piece silently; the rest of the read-out
  // goes on.
  if (count_ == kCapacity || name.empty()) return;
  entries_[count_++] = {name, voiceOf(state_, line.at)};
}

void ReadOut::digits(const CueLine& speaker, const std::array<std::string_view, 10>& names, long long value,
                     int count) {
  // Value 1013 with count 3 reads 0, 1, 3, and value 7 with count 3 reads 0, 0, 7.
  if (value < 0) return;
  for (int position = count - 1; position >= 0; --position) {
    long long rest = value;
    for (int i = 0; i < position; ++i) rest /= 10;
    add(speaker.with(names[static_cast<std::size_t>(rest % 10)]));
  }
}

// The entries are not cleared, so a second call would queue the same list again.
void ReadOut::queue() const {
  if (!streamHandle(state_, Stream::Crew)) return;
  queueList(state_, Stream::Crew, entries_, count_);
}

}  // namespace audio
