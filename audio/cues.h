// Cue naming and playback: how a cue's name is formed from the accent or
// ground-region prefix, where each kind of speaker is placed and how loud,
// and the three ways of playing (queue one cue, queue a list, play at once).
// None of these waits for the sound. Safe from any thread. Every cue queued or
// played is kept among the crew's recent lines.
#pragma once

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "audio/audio_engine.h"
#include "audio/cue_catalogue.h"
#include "audio/recent_lines.h"
#include "core/relaxed.h"

struct CrewState;

namespace audio {

struct Emitter {
  float x, y, z;
};

// Where and how loud a speaker is heard.
struct Voice {
  Emitter at;
  float volume;
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kCaptainAngle = kPi / 4;   // 45 degrees
constexpr double kBellAngle = kPi;          // 180 degrees
constexpr double kRampAngle = 7 * kPi / 4;  // 315 degrees
constexpr float kGroundVolume = 8.0f;
constexpr float kEffectVolume = 8.0f;
constexpr float kBellVolume = 12.0f;
constexpr float kCargoVolume = 14.0f;

// The point at `angle` on the 6 m circle around the listener.
Emitter emitterAt(double angle);

Voice firstOfficerVoice(const CrewState& state);  // ahead, or at 45 degrees with the headset
Voice captainVoice(const CrewState& state);
Voice groundVoice();
Voice cabinVoice(const CrewState& state);
Voice effectVoice();  // "button", "pushback_clank", "chime"
Voice bellVoice();
Voice cargoVoice();
Voice rampVoice(float volume);  // voices heard from the door or the ramp

constexpr std::size_t kCueNameBytes = 260;

struct CueName {
  char text[kCueNameBytes] = {};
  bool empty() const { return text[0] == '\0'; }
};

// `VoicePrefix` + suffix, for crew, crew-digit and cabin cues ("_fo_80_knots").
CueName crewCueName(const CrewState& state, std::string_view suffix);
// "us", "eu" or "uk" by `GroundRegion` + suffix ("_startcrew_go_ahead"); empty
// for a region outside 0..2.
CueName groundCueName(const CrewState& state, std::string_view suffix);
// A fixed name without prefix (effects).
CueName fixedCueName(std::string_view name);

void* streamHandle(const CrewState& state, Stream stream);

void queueCue(const CrewState& state, Stream stream, const CueName& name, Voice voice);
void playNow(const CrewState& state, Stream stream, const CueName& name, Voice voice);

struct ListEntry {
  CueName name;
  Voice voice;
};
// Queues the entries as one list on `stream`: the list is created, filled,
// handed to the queue, then cleared and destroyed (the engine keeps its own
// copy of what was queued). Nothing happens for an empty read-out.
void queueList(const CrewState& state, Stream stream, const ListEntry* entries, std::size_t count);

// The accent prefix for `Accent` (0 us, 1 uk, 2 eu, and 3 de in the voice
// edition); any other value keeps the prefix as it is.
void refreshVoicePrefix(CrewState& state);

// Creates the three streams on device 0 and sets their volumes.
void createStreams(CrewState& state);
// Destroys the three streams; none is created again until `createStreams`.
void destroyStreams(CrewState& state);
// Stops every sound and empties the playback queue.
void stopAllSounds(CrewState& state);
// Puts the crew stream on the headset device while `HeadsetMode` is 1, else on
// device 0. The stream is re-created only when that device changes, and the
// stream it replaces is destroyed.
void bindCrewStream(CrewState& state);
// The main panel's audio reset: headset off, engine bound again, fresh streams.
void resetAudio(CrewState& state);
void applyCrewVolume(CrewState& state);
void applyCabinVolume(CrewState& state);

struct AudioState {
  AudioBinding Audio;
  Relaxed<void*> CrewStream{nullptr};
  Relaxed<void*> EffectsStream{nullptr};
  Relaxed<void*> CabinStream{nullptr};
  // Always one of the fixed prefix texts, switched whole.
  std::atomic<const char*> VoicePrefix{""};
  Relaxed<int> GroundRegion{1};
  // The accents this crew speaks in, the first ones of the accent prefixes:
  // the voice crew has a fourth. Set when the module composes its crew.
  int AccentCount = 3;
  Relaxed<int> HeadsetMode{0};
  Relaxed<float> CabinVolume{2.0f};
  // `AudioDevice` as the audio gauge copied it this frame.
  Relaxed<int> HeadsetDevice{0};
  // The device the crew stream was last created on.
  Relaxed<int> CrewStreamDevice{0};
  // 1 once shutdown has destroyed the streams: a worker's last pass must not
  // create a crew stream that nothing would destroy.
  Relaxed<int> StreamsDestroyed{0};
  // What the crew said lately, recorded by the playing calls of a const state.
  mutable RecentLines CrewLines;
};

}  // namespace audio
