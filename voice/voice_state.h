// Crew-state words of the voice edition: the speech engine, the voice
// switches, the voice crew's phase and checklist counters, the dialogue flags
// the dispatcher keeps and the requests it raises for the first-officer
// action worker. The dispatcher runs on the gauge thread; workers read and
// clear the requests, so every shared word is `Relaxed`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/relaxed.h"
#include "voice/dispatcher.h"
#include "voice/fo_commands.h"
#include "voice/status_line.h"
#include "voice/value_command_queue.h"

#include <string>

#include "platform/speech_recogniser.h"
#include "platform/voice_host.h"

namespace voice {

// A spoken frequency waiting for the first officer to set it on one radio.
struct RadioRequest {
  Relaxed<float> Frequency{0.0f};  // MHz
  Relaxed<int> ActiveSet{0};
  Relaxed<int> StandbySet{0};
};

// Makes the recogniser each start uses; tests put a fake in its place.
using RecogniserFactory = std::unique_ptr<platform::SpeechRecogniser> (*)();

struct VoiceState {
  // Speech engine (gauge thread only, except `StatusLine`).
  RecogniserFactory MakeRecogniser = &platform::makeSpeechRecogniser;
  std::unique_ptr<platform::SpeechRecogniser> Recogniser;
  std::string HeardPhrase;  // the recogniser's last phrase, reused
  int LoadedGrammar = 0;    // 1 US, 2 UK, 3 CA, 4 AU, 5 IN: the last grammar tried
  int EngineActive = 0;
  // Set from the control pass that begins a stop until the one that finds the workers ended.
  int EngineStopping = 0;
  uint64_t StopBeganMs = 0;  // crew clock
  int SimulatorKind = 0;  // 0 unknown, 1 FS2004, 2 FSX: for the set-up log only
  int SimulatorProbed = 0;
  StatusText StatusLine;
  std::unique_ptr<platform::SimConnectText> SimConnect;

  // Switches of the voice main panel strip; both start on.
  Relaxed<int> VoiceCrewOn{1};
  Relaxed<int> OnScreenTextOn{1};
  Relaxed<int> CrewPaused{0};
  Relaxed<int> TalkLockout{0};
  Relaxed<int> TalkLockoutTick{0};  // `TickCount` at the last raise
  // Push-to-talk (voice/listening.h): when the talk key was last seen held,
  // and the one phrase the talk event lets through until its time is up.
  Relaxed<uint64_t> TalkKeySeenMs{0};
  Relaxed<int> TalkKeySeen{0};
  Relaxed<uint64_t> OnePhraseUntilMs{0};
  Relaxed<int> OnePhraseOpen{0};
  // Blink counters of the strip's "M+" and "*" markers.
  Relaxed<int> PausedBlinkCount{0};
  Relaxed<int> ArmedBlinkCount{0};

  // The voice crew's checklists.
  Relaxed<int> VoiceItem{0};
  Relaxed<int> RepeatArmed{0};
  Relaxed<int> LandingFlapsAwaited{0};
  // "REJECT T/O" instead of "ROLL OUT" after "abort abort".
  Relaxed<int> RejectedTakeoffShown{0};

  // Commands and dialogue.
  Relaxed<int> TaxiFlaps{0};
  Relaxed<int> FlapCommand{0};  // 1..40 flap setting called in flight, 50 flaps up
  Relaxed<int> ValueCommandCancel{0};
  Relaxed<int> ReTaxiRequest{0};
  Relaxed<int> SlidesReported{0};
  Relaxed<int> EngineOneStartFlag{0};
  Relaxed<int> EngineTwoStartFlag{0};
  Relaxed<int> BoardingAnswered{0};
  Relaxed<int> FirstThanksGiven{0};
  Relaxed<int> CabinReadyAnswered{0};
  Relaxed<int> GoAheadAwaited{0};
  // Cabin service: `DrinksState` and `MealState` with the panels' words.
  Relaxed<int> AttendantPresent{0};

  // The spoken value commands' entry points.
  ValueCommandHooks ValueCommands;

  // One request word per command sequence of the first-officer action worker.
  std::array<Relaxed<int>, kFoCommandCount> FoCommandRequests{};

  // COM 1, COM 2, NAV 1, NAV 2.
  std::array<RadioRequest, 4> RadioRequests{};

  // Spoken value commands waiting for the voice command worker.
  ValueCommandQueue ValueCommandMessages;
};

}  // namespace voice
