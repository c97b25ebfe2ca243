// A flight scenario: the module to load, the frame rate, the settings file
// written before load, the aircraft's reactions to commands, and the timeline
// of actions up to the scenario's end. Parsing stops at the first bad line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crewsim/fields.h"
#include "crewsim/host_process.h"

namespace crewsim {

constexpr int kDefaultRate = 18;
constexpr int kMaxRate = 1000;

struct Assignment {
  FieldRef field;
  Value value;
};

struct Action {
  // AudioLive: `audiolive`, the stand-in engine's live stream and list counts now.
  // Recogniser: `recogniser LANGUAGE`, the language of the voice edition's recogniser from now on.
  // HoldKey: `ctrl down|up` or `ptt down|up`, the Ctrl key or the push-to-talk
  // key (the `TalkKey` of the `ini` lines before it) held (`param` 1) or released.
  // Speak: `speak "PHRASE" [voice V] [rate R]`; Listen: `listen FILE`, audio for the recogniser.
  enum class Kind {
    Set,
    Ramp,
    Click,
    Key,
    Say,
    HostClose,
    HostOpen,
    Snapshot,
    Window,
    Registry,
    AudioLive,
    Recogniser,
    HoldKey,
    Speak,
    Listen
  };
  Kind kind = Kind::Set;
  int line = 0;
  uint64_t dueUs = 0;
  std::vector<Assignment> assignments;  // Set
  FieldRef field;                       // Ramp
  double from = 0, to = 0;
  uint64_t durationUs = 0;
  std::string gauge;  // Click, Snapshot
  int32_t x = 0, y = 0;
  uint32_t mouseFlags = 0;
  uint32_t id = 0, param = 0;  // Key, HoldKey; HostOpen and HostClose use `id`
  std::string text;            // Say phrase, Snapshot file, Window class, Registry path
  bool textOnly = false;       // Snapshot: the text surface alone
  std::string title;           // Window title
  std::string parent;          // Window parent class
  std::string voice;           // Speak
  double rate = 1.0;           // Speak
};

// "on sdk ID set ... after S": the aircraft's reaction to a command.
struct SdkRule {
  int32_t command = 0;
  std::vector<Assignment> assignments;
  uint64_t delayUs = 0;
};

struct IniEntry {
  std::string key;
  std::string value;  // as written to the settings file
};

struct StartupError {
  int type = 0;
  int code = 0;
};

struct Scenario {
  std::string path;
  std::string module;  // name or path, empty when not given
  HostKind host = HostKind::Prepar3d;
  int rate = kDefaultRate;
  std::vector<IniEntry> ini;
  std::optional<StartupError> audioError;
  std::vector<Action> actions;  // in file order
  std::vector<SdkRule> rules;
  uint64_t endUs = 0;  // the last `run`
};

struct ScenarioError {
  int line = 0;
  std::string message;
};

// Parses `text` (the content of the file `path`); nullopt with `error` filled
// at the first bad line.
std::optional<Scenario> parseScenario(const std::string& path, const std::string& text, ScenarioError& error);

}  // namespace crewsim
