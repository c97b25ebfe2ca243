// Flies a scenario: prepares the simulator folder, the settings folder and the
// aircraft, loads the module, plays the timeline frame by frame and unloads.
#pragma once

#include <optional>
#include <string>

#include "crewsim/scenario.h"
#include "crewsim/transcript.h"

namespace crewsim {

constexpr int kExitRan = 0;
constexpr int kExitNoModule = 1;
constexpr int kExitBadScenario = 2;

struct FlightOptions {
  std::string modulePath;     // absolute
  std::string rootFolder;     // absolute: the simulator folder the module runs in
  std::string appDataFolder;  // empty: a private folder, removed afterwards
  bool realtime = false;
  double speed = 1.0;         // with `realtime`: the simulated clock's pace over the wall clock's
  int laps = 1;               // the timeline flown this many times back to back, the module loaded throughout
  std::string audioFile;      // the flight's sound as WAV; empty: the engine stays silent
  std::string subtitlesFile;  // the crew's lines as SubRip subtitles; empty: none
  std::string soundFolder;    // recordings "<cue>.wav" played instead of speech
  // The microphone hears the crew's speakers this many dB below their mix
  // (the voice edition hearing its own lines); none: only what is spoken to it.
  std::optional<double> hearCrewDb;
  bool reportEvents = false;  // the aircraft's state each second it changes, and the snapshots taken
};

// The process's exit status: kExitRan, kExitNoModule or kExitBadScenario.
int flyScenario(const Scenario& scenario, const FlightOptions& options, Transcript& transcript);

}  // namespace crewsim
