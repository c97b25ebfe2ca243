// The crew never obeys itself: the microphone also hears the crew's lines, and
// the recogniser may make a command of them. A phrase that sounds like a line
// the crew is saying, or finished saying moments ago, is the crew's own voice.
// Gauge thread, once per heard phrase.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/speech_recogniser.h"

struct CrewState;

namespace voice {

// How long after a crew line ends the recogniser may still hand it over.
constexpr uint64_t kOwnVoiceAfterMs = 1500;
// A phrase that began while the crew was speaking (or a chime or click was
// playing) and ended no later than this after it fell silent was made of the
// crew's own sound: the captain's own phrases start after the line they answer.
constexpr uint64_t kOverCrewVoiceMs = 300;
// How much earlier than the sound itself a recogniser may place a phrase's start.
constexpr uint64_t kPhraseOnsetMs = 250;

// Whether the heard phrase (lower-case words) sounds like what the crew said:
// its words, in order and side by side, among the said words, each the same
// word or one letter off a word of four letters or more. A one-word phrase
// must be the whole line, since one-word answers follow the crew's lines.
bool soundsLike(std::string_view heard, std::string_view said);

// Whether `heard`, handed over at `now_ms`, sounds like a line the crew's
// recent lines place around that moment, or (when the recogniser gave its
// `timing`) lies within one of the crew's lines, the cabin's or a sound
// effect's (a chime heard as a word). Lines queued one after another on a
// stream are heard as one speech.
bool ownVoice(const CrewState& state, std::string_view heard, uint64_t now_ms, platform::PhraseTiming timing = {});

}  // namespace voice
