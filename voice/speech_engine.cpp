#include "voice/speech_engine.h"

#include <string>

#include "audio/cues.h"
#include "core/worker_runtime.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "platform/fault_log.h"
#include "platform/voice_host.h"
#include "voice/dispatcher.h"
#include "voice/grammar.h"
#include "voice/listening.h"
#include "voice/own_voice.h"
#include "voice/voice_logs.h"
#include "voice/voice_strip.h"
#include "voice/voice_workers.h"

namespace voice {
namespace {

constexpr std::string_view kCaptainPrefix = "Captain: ";

void logStep(uint32_t step_code, int32_t result) { writeEngineLog(stepRecord(step_code, result)); }

void notifyRecognition(void* context) noexcept {
  try {
    recognitionCallback(*static_cast<CrewState*>(context));
  } catch (...) {
    platform::logCaughtFault("recognition callback");
  }
}

int32_t loadGrammar(CrewState& state, platform::SpeechRecogniser& recogniser) {
  int32_t result = platform::kFailed;
  recogniser.setConfidence(state.VoiceConfidence);
  for (const GrammarLanguage& language : kGrammarLanguages) {
    result = recogniser.loadGrammar(commandGrammar(), language.languageId);
    state.LoadedGrammar = language.loadedValue;
    if (result >= 0) break;
  }
  return result;
}

// The steps from the recogniser to the rules; stops at the first failing step that counts.
int32_t setUpRecogniser(CrewState& state, platform::SpeechRecogniser& recogniser) {
  int32_t result = recogniser.createRecogniser();
  logStep(step::kRecogniser, result);
  if (result < 0) return result;
  writeEngineLog(recogniserRecord(recogniser.description()));
  result = recogniser.createContext();
  logStep(step::kContext, result);
  if (result < 0) return result;
  result = recogniser.setNotify(&notifyRecognition, &state);
  logStep(step::kCallback, result);
  if (result < 0) return result;
  result = recogniser.setRecognitionInterest();
  logStep(step::kInterest, result);
  if (result < 0) return result;
  // Without a microphone the engine still runs.
  logStep(step::kAudio, recogniser.createAudioInput());
  logStep(step::kAudioInput, recogniser.setAudioInput());
  result = recogniser.setActive();
  logStep(step::kRecogniserState, result);
  if (result < 0) return result;
  result = recogniser.createGrammar();
  logStep(step::kGrammar, result);
  if (result < 0) return result;
  result = loadGrammar(state, recogniser);
  logStep(step::kGrammarLoad, result);
  if (result < 0) return result;
  for (uint32_t rule : kRuleIds) result = recogniser.activateRule(rule);
  logStep(step::kRules, result);
  return result;
}

const char* regionOf(int loaded_grammar) {
  for (const GrammarLanguage& language : kGrammarLanguages)
    if (language.loadedValue == loaded_grammar) return language.region;
  return "";
}

void releaseRecogniser(CrewState& state) {
  if (!state.Recogniser) return;
  state.Recogniser->release();
  state.Recogniser.reset();
}

// The gauge thread's half of a stop: the recogniser goes, the workers are
// told to stop, and the value commands still queued are dropped: dialled
// after the crew is switched on again they would be stale.
void beginStop(CrewState& state) {
  releaseRecogniser(state);
  state.WorkerStop = 1;
  state.ValueCommandMessages.dropPosted();
  state.EngineStopping = 1;
  state.StopBeganMs = state.CrewClock->nowMs();
}

// True once the stop is finished: every worker has ended, or the time unload
// would wait for them has passed.
bool finishStop(CrewState& state) {
  bool ended = core::workersEnded(state);
  if (!ended && state.CrewClock->nowMs() - state.StopBeganMs < core::kWorkerAwaitMs) return false;
  core::forgetWorkers(state);
  state.EngineStopping = 0;
  state.EngineActive = 0;
  return true;
}

// Brings the engine to the switch without waiting on the gauge thread. The
// voice crew button raises `WorkerStop` on every click, so a running engine
// that finds it raised with the switch on was clicked off and on between two
// passes: its workers are ending, and it restarts like any other.
void followVoiceCrewSwitch(CrewState& state) {
  const bool on = state.VoiceCrewOn == 1;
  if (state.EngineActive && !state.EngineStopping && (!on || state.WorkerStop)) {
    beginStop(state);
    if (!on) state.StatusLine.write(kStoppedText);
  }
  if (state.EngineStopping && !finishStop(state)) return;
  if (!on || state.EngineActive) return;
  if (startEngine(state) < 0) {
    setVoiceCrew(state, false);
    state.StatusLine.write(kStartErrorText);
    releaseRecogniser(state);
  } else {
    std::string text = std::string(kActivatedText) + regionOf(state.LoadedGrammar) + " Setting";
    state.StatusLine.write(text);
  }
}

}  // namespace

int32_t startEngine(CrewState& state) {
  deleteVoiceLogs();
  state.StatusLine.clear();
  // The worker list's lock lives as long as the module; the step is logged as it always was.
  logStep(step::kCriticalSection, platform::kSucceeded);
  writeEngineLog(systemRecord(platform::osVersion(), state.SimulatorKind));
  state.Recogniser = state.MakeRecogniser();
  if (!state.Recogniser) {
    logStep(step::kRecogniser, platform::kOutOfMemory);
    return platform::kOutOfMemory;
  }
  int32_t result = setUpRecogniser(state, *state.Recogniser);
  if (result < 0) return result;
  startVoiceWorkers(state);
  state.EngineActive = 1;
  return result;
}

void stopEngine(CrewState& state) {
  releaseRecogniser(state);
  state.ValueCommandMessages.dropPosted();
  // The words of commands the stopped worker never took are freed here; if a
  // worker outlived the wait, the queue frees them when the module goes.
  if (core::stopAndAwaitWorkers(state)) state.ValueCommandMessages.discard();
  state.EngineActive = 0;
  state.EngineStopping = 0;
}

void probeSimulator(CrewState& state) {
  if (state.SimulatorProbed) return;
  state.SimulatorProbed = 1;
  state.SimulatorKind = platform::probeSimulatorKind();
}

void runVoiceCrew(CrewState& state) {
  advanceMarkerBlinks(state);
  followVoiceCrewSwitch(state);
  if (state.EngineActive && state.Recogniser) state.Recogniser->poll();
  if (state.OnScreenTextOn == 1 && state.StatusLine.pending()) {
    char line[kStatusLineBytes];
    if (state.StatusLine.take(line) && state.SimConnect && state.SimConnect->isOpen())
      state.SimConnect->show(line, kStatusLineSeconds);
  }
  audio::refreshVoicePrefix(state);
}

void preKill(CrewState& state) {
  if (state.EngineActive) stopEngine(state);
  audio::destroyStreams(state);
}

void recognitionCallback(CrewState& state) {
  if (!state.Recogniser) return;
  std::string& heard = state.HeardPhrase;
  while (state.Recogniser && state.Recogniser->nextPhrase(heard))
    hearPhrase(state, heard, state.Recogniser->lastPhraseTiming());
}

void hearPhrase(CrewState& state, std::string_view heard, platform::PhraseTiming timing) {
  char phrase[kStatusLineBytes];
  std::size_t length = cutOnCharacter(heard, kStatusLineBytes - 1);
  for (std::size_t i = 0; i < length; ++i) {
    char c = heard[i];
    phrase[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  phrase[length] = '\0';
  std::string_view text(phrase, length);
  Hearing hearing = microphoneOpen(state) ? Hearing::Obeyed : Hearing::KeyUp;
  if (hearing == Hearing::Obeyed && ownVoice(state, text, state.CrewClock->nowMs(), timing))
    hearing = Hearing::OwnVoice;
  std::string_view mark = hearingMark(hearing);
  char heardLine[kStatusLineBytes];
  std::size_t heardLength = cutOnCharacter(text, kStatusLineBytes - 1 - mark.size());
  text.copy(heardLine, heardLength);
  mark.copy(heardLine + heardLength, mark.size());
  heardLength += mark.size();
  std::string_view heardText(heardLine, heardLength);
  appendRecorder(state, true, heardText);
  char line[kStatusLineBytes];
  std::size_t lineLength = kCaptainPrefix.size();
  kCaptainPrefix.copy(line, lineLength);
  std::size_t room = cutOnCharacter(heardText, kStatusLineBytes - 1 - lineLength);
  heardText.copy(line + lineLength, room);
  lineLength += room;
  state.StatusLine.write(std::string_view(line, lineLength));
  if (hearing != Hearing::Obeyed) return;
  dispatchPhrase(state, text);
  if (state.ValueCommands.valueCommand && !state.CrewPaused && !state.TalkLockout)
    state.ValueCommands.valueCommand(state, text);
}

}  // namespace voice
