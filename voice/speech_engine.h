// The `SpeechEngine`: sets up the recogniser with the command grammar, starts
// the voice crew's workers, hands every recognised phrase to the recorder, the
// screen and the dispatcher, and shuts it all down again. Driven by the frame
// of "Pelkin_VoiceMain" on the gauge thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/speech_recogniser.h"

struct CrewState;

namespace voice {

// The manual is the README shipped with the modules ("Voice edition").
inline constexpr const char* kStartErrorText =
    "ERROR - Ensure Speech Recognition set to 'English - US, UK, AU, CA or IN' -Check manual at "
    "README.md";
inline constexpr const char* kActivatedText = "Pelkin Voice Recognition Activated - ";
inline constexpr const char* kStoppedText = "Pelkin Voice Recognition -> STOPPED!";
inline constexpr float kStatusLineSeconds = 2.0f;

// Runs the start steps, logging each; the result of the last step (negative: failed).
int32_t startEngine(CrewState& state);
// Releases the recogniser and stops and awaits the workers (bounded), for
// pre-kill and unload; the control pass stops the engine without waiting.
void stopEngine(CrewState& state);

// PRE_INITIALIZE of the voice main gauge: the simulator kind, once.
void probeSimulator(CrewState& state);
// The voice crew's part of each frame, after the monitor: the strip's
// markers, the voice crew switch, the recogniser, the status line and the
// voice prefix.
void runVoiceCrew(CrewState& state);
// PRE_KILL of the voice main gauge.
void preKill(CrewState& state);

// The recogniser's notification: every queued phrase in turn.
void recognitionCallback(CrewState& state);
// One phrase as the recogniser heard it: lower-cased, cut to 259 bytes,
// logged, shown and dispatched, with when it was heard when the recogniser says.
void hearPhrase(CrewState& state, std::string_view heard, platform::PhraseTiming timing = {});

}  // namespace voice
