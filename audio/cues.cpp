/*
 * Builds cue names, pairs them with a position and loudness, and hands them to the audio engine
 * held in the crew state. A caller makes a `CueName` and a `Voice`, then passes both to
 * `queueCue`, `playNow` or `queueList`, which note the name in `CrewLines` before the engine gets
 * it. The stream handles also live in the crew state: `createStreams` fills them, `bindCrewStream`
 * swaps the crew's, and `destroyStreams` clears them and blocks rebinding until `createStreams`
 * runs again.
 */
#include "audio/cues.h"

#include <cmath>

#include "audio/cue_prefixes.h"
#include "frame/crew_state.h"

namespace audio {
namespace {

constexpr double kEmitterRadius = 6.0;

void appendText(CueName& name, std::size_t& length, std::string_view text) {
  for (char c : text) {
    // Keeps the last byte free: the text starts zeroed, so a name cut at 259 characters still ends
    // in '\0'.
    if (length + 1 >= kCueNameBytes) break;
    name.text[length++] = c;
  }
}

const AudioEngine& engineOf(const CrewState& state) { return state.Audio.engine(); }

void remember(const CrewState& state, Stream stream, const CueName& name, bool queued) {
  state.CrewLines.record(name.text, static_cast<int>(stream), queued, state.CrewClock->nowMs());
}

}  // namespace

Emitter emitterAt(double angle) {
  // The circle lies flat at y = 0: angle 0 gives (6, 0, 0), and 45 degrees about (4.24, 0, 4.24).
  return {static_cast<float>(kEmitterRadius * std::cos(angle)), 0.0f,
          static_cast<float>(kEmitterRadius * std::sin(angle))};
}

Voice firstOfficerVoice(const CrewState& state) {
  return {emitterAt(state.HeadsetMode == 1 ? kCaptainAngle : 0.0), state.CrewVolume};
}
Voice captainVoice(const CrewState& state) { return {emitterAt(kCaptainAngle), state.CrewVolume}; }
Voice groundVoice() { return {emitterAt(kCaptainAngle), kGroundVolume}; }
Voice cabinVoice(const CrewState& state) { return {emitterAt(kCaptainAngle), state.CabinVolume}; }
Voice effectVoice() { return {emitterAt(kCaptainAngle), kEffectVolume}; }
Voice bellVoice() { return {emitterAt(kBellAngle), kBellVolume}; }
Voice cargoVoice() { return {emitterAt(kRampAngle), kCargoVolume}; }
Voice rampVoice(float volume) { return {emitterAt(kRampAngle), volume}; }

CueName crewCueName(const CrewState& state, std::string_view suffix) {
  CueName name;
  std::size_t length = 0;
  // One load takes the whole prefix, so a switch by `refreshVoicePrefix` meanwhile cannot mix two
  // accents in a name.
  appendText(name, length, state.VoicePrefix.load(std::memory_order_relaxed));
  appendText(name, length, suffix);
  return name;
}

CueName groundCueName(const CrewState& state, std::string_view suffix) {
  CueName name;
  // Copied once, so the value checked is the value used as index even if the region changes in
  // between.
  int region = state.GroundRegion;
  if (region < 0 || region > 2) return name;
  std::size_t length = 0;
  appendText(name, length, kGroundRegionPrefixes[static_cast<std::size_t>(region)]);
  appendText(name, length, suffix);
  return name;
}

CueName fixedCueName(std::string_view text) {
  CueName name;
  std::size_t length = 0;
  appendText(name, length, text);
  return name;
}

void* streamHandle(const CrewState& state, Stream stream) {
  switch (stream) {
    case Stream::Crew: return state.CrewStream;
    case Stream::Effects: return state.EffectsStream;
    case Stream::Cabin: return state.CabinStream;
  }
  return nullptr;
}

void queueCue(const CrewState& state, Stream stream, const CueName& name, Voice voice) {
  // Tested before `remember`, so a name left empty by `groundCueName` leaves no trace among the
  // recent lines.
  if (name.empty()) return;
  remember(state, stream, name, true);
  engineOf(state).addToQueue(streamHandle(state, stream), name.text, voice.at.x, voice.at.y, voice.at.z, voice.volume);
}

void playNow(const CrewState& state, Stream stream, const CueName& name, Voice voice) {
  if (name.empty()) return;
  remember(state, stream, name, false);
  engineOf(state).playSound(streamHandle(state, stream), name.text, voice.at.x, voice.at.y, voice.at.z, voice.volume);
}

void queueList(const CrewState& state, Stream stream, const ListEntry* entries, std::size_t count) {
  if (count == 0) return;
  const AudioEngine& engine = engineOf(state);
  void* list = engine.createList();
  void* handle = streamHandle(state, stream);
  for (std::size_t i = 0; i < count; ++i) {
    const ListEntry& entry = entries[i];
    remember(state, stream, entry.name, true);
    engine.appendList(list, handle, entry.name.text, entry.voice.at.x, entry.voice.at.y, entry.voice.at.z,
                      entry.voice.volume);
  }
  engine.addListToQueue(list);
  engine.clearList(list);
  engine.destroyList(list);
}

void refreshVoicePrefix(CrewState& state) {
  int accent = state.Accent;
  // With an `AccentCount` of 3, accent 3 stops here and the current prefix stays.
  if (accent < 0 || accent >= state.AccentCount) return;
  const char* wanted = kAccentPrefixes[static_cast<std::size_t>(accent)];
  // The prefix is always one of the fixed texts, so the pointer tells the text.
  if (state.VoicePrefix.load(std::memory_order_relaxed) != wanted)
    state.VoicePrefix.store(wanted, std::memory_order_relaxed);
}

void createStreams(CrewState& state) {
  const AudioEngine& engine = engineOf(state);
  state.StreamsDestroyed = 0;
  state.CrewStream = engine.createStream(0);
  state.EffectsStream = engine.createStream(0);
  state.CabinStream = engine.createStream(0);
  // Must match the device used above: `bindCrewStream` compares against it, so headset device 2
  // differs from 0 and gets a new stream.
  state.CrewStreamDevice = 0;
  engine.setStreamVolume(state.CrewStream, state.CrewVolume);
  engine.setStreamVolume(state.EffectsStream, state.CrewVolume);
  engine.setStreamVolume(state.CabinStream, state.CabinVolume);
}

void destroyStreams(CrewState& state) {
  const AudioEngine& engine = engineOf(state);
  // Set before the handles become null, because `bindCrewStream` takes a null crew stream as a
  // reason to create one.
  state.StreamsDestroyed = 1;
  for (Relaxed<void*>* stream : {&state.CrewStream, &state.EffectsStream, &state.CabinStream}) {
    // The handle is taken out of the state before it is destroyed, so later lookups get null, and
    // a second call finds nothing to destroy.
    void* handle = stream->get();
    *stream = nullptr;
    if (handle) engine.destroyStream(handle);
  }
}

void stopAllSounds(CrewState& state) {
  const AudioEngine& engine = engineOf(state);
  engine.stopSound(nullptr, 1);
  engine.emptyQueue();
}

void bindCrewStream(CrewState& state) {
  if (state.StreamsDestroyed) return;
  int device = state.HeadsetMode == 1 ? state.HeadsetDevice.get() : 0;
  // A null crew stream is created even when the device is unchanged.
  if (state.CrewStream && device == state.CrewStreamDevice) return;
  const AudioEngine& engine = engineOf(state);
  void* previous = state.CrewStream;
  // The new handle replaces the old one before that is destroyed, so the state does not keep a
  // dead handle.
  state.CrewStream = engine.createStream(device);
  state.CrewStreamDevice = device;
  if (previous) engine.destroyStream(previous);
}

void resetAudio(CrewState& state) {
  state.HeadsetMode = 0;
  bindAndStartAudio(state.Audio);
  // Has to come before `createStreams`, which overwrites the handles without destroying them and
  // clears `StreamsDestroyed`.
  destroyStreams(state);
  createStreams(state);
}

void applyCrewVolume(CrewState& state) { engineOf(state).setStreamVolume(state.CrewStream, state.CrewVolume); }

void applyCabinVolume(CrewState& state) { engineOf(state).setStreamVolume(state.CabinStream, state.CabinVolume); }

}  // namespace audio
