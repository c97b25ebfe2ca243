// The voice edition's two logs under the application-data folder: the speech
// engine's set-up log (one record per start step) and the cockpit voice
// recorder (every phrase heard and every value read back, stamped with the
// simulator's clock). Lines end in carriage return and line feed; a log whose
// folder is missing is skipped silently.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/voice_host.h"

struct CrewState;

namespace voice {

inline constexpr const char* kEngineLogFolder = "Pelkin2010\\Speech Engine Log";
inline constexpr const char* kEngineLogFile = "PelkinSpeechEngine.log";
inline constexpr const char* kRecorderFolder = "Pelkin2010\\Versions\\IFLY737\\CVR";
inline constexpr const char* kRecorderFile = "PelkinCVR.log";

// Set-up steps of the speech engine's start.
namespace step {
constexpr uint32_t kCriticalSection = 0x1000;
constexpr uint32_t kSystem = 0x1001;
constexpr uint32_t kRecogniser = 0x1002;
constexpr uint32_t kRecogniserName = 0x1003;
constexpr uint32_t kContext = 0x1004;
constexpr uint32_t kCallback = 0x1005;
constexpr uint32_t kInterest = 0x1006;
constexpr uint32_t kAudio = 0x1007;
constexpr uint32_t kAudioInput = 0x1008;
constexpr uint32_t kRecogniserState = 0x1009;
constexpr uint32_t kGrammar = 0x1010;
constexpr uint32_t kGrammarLoad = 0x1011;
constexpr uint32_t kRules = 0x1012;
}  // namespace step

// "Current Task: <step text>, SUCCEEDED!" or ", Error Code: 0x<hex>", line end;
// the grammar load has no task text.
std::string stepRecord(uint32_t step_code, int32_t result);
// The Windows edition (and service pack), or "[Unknown Operating System]",
// then the simulator's name, each ended.
std::string systemRecord(const platform::OsVersion& os, int simulator_kind);
std::string recogniserRecord(std::string_view description);
// "Sim Clock (hh:mm:ss) - Captain: <text>" (or "First Officer: "), ended;
// the text is cut so the record fits the 260-byte line.
std::string recorderRecord(int hours, int minutes, int seconds, bool captain, std::string_view text);

void writeEngineLog(std::string_view record);
// Reads the simulator's clock (tokens 3, 4, 5) and appends the line.
void appendRecorder(const CrewState& state, bool captain, std::string_view text);
// Each start of the speech engine empties both logs.
void deleteVoiceLogs();

}  // namespace voice
