// When the voice crew obeys what the recogniser hears. Always listening, or
// push-to-talk: a phrase counts while the talk key is held (or was let go
// moments before the recogniser handed the phrase over), or as the one phrase
// the talk event opened the microphone for. Gauge thread only.
#pragma once

#include <cstdint>
#include <string_view>

struct CrewState;

namespace voice {

// The recogniser hands a phrase over only after the speech has ended, often
// after the captain has let go of the key.
constexpr uint64_t kTalkKeyGraceMs = 1500;
// How long the talk event keeps the microphone open for its one phrase.
constexpr uint64_t kOnePhraseMs = 5000;

enum class Hearing { Obeyed, KeyUp, OwnVoice };

// What the recorder log and the status line add to a phrase not obeyed.
std::string_view hearingMark(Hearing hearing);

// Every frame: when the talk key was last seen held.
void sampleTalkKey(CrewState& state);
// The talk event: the microphone opens for one phrase.
void openForOnePhrase(CrewState& state);
// Whether a phrase heard now gets through the microphone; a phrase heard
// through the talk event's opening closes it.
bool microphoneOpen(CrewState& state);

}  // namespace voice
