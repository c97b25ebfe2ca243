/*
 * Under push-to-talk, weighs two marks kept in the crew state, the time the key was last seen held
 * and the one-phrase deadline, to settle whether a phrase arriving now counts.
 */
#include "voice/listening.h"

#include "frame/crew_state.h"
#include "platform/voice_host.h"

namespace voice {
namespace {

bool pushToTalk(const CrewState& state) { return state.ListenMode == frame::kListenPushToTalk; }

uint64_t now(const CrewState& state) { return state.CrewClock->nowMs(); }

}  // namespace

std::string_view hearingMark(Hearing hearing) {
  switch (hearing) {
    case Hearing::Obeyed: return {};
    case Hearing::KeyUp: return " [unheard]";
    case Hearing::OwnVoice: return " [own voice]";
  }
  return {};
}

void sampleTalkKey(CrewState& state) {
  if (!pushToTalk(state) || !platform::keyHeld(state.TalkKey)) return;
  state.TalkKeySeenMs = now(state);
  state.TalkKeySeen = 1;
}

void openForOnePhrase(CrewState& state) {
  state.OnePhraseUntilMs = now(state) + kOnePhraseMs;
  state.OnePhraseOpen = 1;
}

bool microphoneOpen(CrewState& state) {
  if (!pushToTalk(state)) return true;
  uint64_t at = now(state);
  if (state.OnePhraseOpen == 1) {
    // Used up even past the deadline; a late phrase then needs the key.
    state.OnePhraseOpen = 0;
    if (at <= state.OnePhraseUntilMs) return true;
  }
  if (platform::keyHeld(state.TalkKey)) return true;
  // Without the flag, an unset time could pass for a press in the clock's first 1500 ms.
  return state.TalkKeySeen == 1 && at - state.TalkKeySeenMs <= kTalkKeyGraceMs;
}

}  // namespace voice
