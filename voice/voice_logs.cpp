/*
 * Builds the text for the set-up log and the cockpit voice recorder and passes it to the
 * platform's log functions. The record functions build strings and end their own lines, so their
 * result can go to writeEngineLog unchanged, while appendRecorder reads the simulator clock and
 * composes its line itself. Nothing is kept between calls: the folder is looked up afresh for each
 * write and delete. Writers and deleteVoiceLogs must go on using the same folder and file
 * constants to reach the same logs.
 */
#include "voice/voice_logs.h"

#include <cstdio>
#include <string_view>

#include "aircraft/gauge_api.h"
#include "aircraft/sim_vars.h"
#include "frame/crew_state.h"
#include "platform/files.h"
#include "platform/log_file.h"
#include "voice/status_line.h"

namespace voice {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kRecordBytes = 260;
constexpr uint8_t kWorkstation = 1;
constexpr uint16_t kSuiteStorageServer = 0x2000;
constexpr uint16_t kSuitePersonal = 0x0200;
constexpr uint16_t kSuiteDataCenter = 0x0080;
constexpr uint16_t kSuiteEnterprise = 0x0002;
constexpr uint16_t kArchitectureX64 = 9;
constexpr int32_t kHourToken = 3;
constexpr int32_t kMinuteToken = 4;
constexpr int32_t kSecondToken = 5;

// kSystem, kRecogniserName and kGrammarLoad have no case. stepRecord leaves out the task part for
// kGrammarLoad before asking for a text; the other two would read "[Unknown]".
const char* stepText(uint32_t step_code) {
  switch (step_code) {
    case step::kCriticalSection: return "Creating the Critical Section Object...";
    case step::kRecogniser: return "Creating the ISpRecognizer object...";
    case step::kContext: return "Creating the ISpRecoContext object...";
    case step::kCallback: return "Setting the CallBack Function...";
    case step::kInterest: return "Setting the Notifications Interest...";
    case step::kAudio: return "Creating the ISpAudio object...";
    case step::kAudioInput: return "Setting the Audio Input...";
    case step::kRecogniserState: return "Setting the Recognizer State...";
    case step::kGrammar: return "Creating the ISpRecoGrammar object...";
    case step::kRules: return "Setting the rule with id 1 to ACTIVE...";
    default: return "[Unknown]";
  }
}

// Major and minor fold into one number: 6.1 becomes 6 * 10 + 1 = 61. A version without a case,
// such as 10.0 (100), gives an empty string, which systemRecord replaces with its unknown text.
std::string editionText(const platform::OsVersion& os) {
  bool workstation = os.productType == kWorkstation;
  uint32_t version = os.major * 10 + os.minor;
  switch (version) {
    case 61: return workstation ? "Windows 7 " : "Windows Server 2008 R2 ";
    case 60: return workstation ? "Windows Vista " : "Windows Server 2008 ";
    case 52:
      // The storage suite bit wins over the workstation test. The 64-bit XP shares version 5.2
      // with Server 2003, so product type and processor are both needed to tell them apart.
      if (os.suiteMask & kSuiteStorageServer) return "Windows Storage Server 2003";
      if (workstation && os.processorArchitecture == kArchitectureX64) return "Windows XP Professional x64 Edition";
      return "Windows Server 2003, ";
    case 51: return std::string("Windows XP ") + ((os.suiteMask & kSuitePersonal) ? "Home Edition" : "Professional");
    case 50:
      if (workstation) return "Windows 2000 Professional";
      // A mask with both suite bits set reads as Datacenter, because that bit is tested first.
      if (os.suiteMask & kSuiteDataCenter) return "Windows 2000 Datacenter Server";
      if (os.suiteMask & kSuiteEnterprise) return "Windows 2000 Advanced Server";
      return "Windows 2000 Server";
    default: return {};
  }
}

std::string folderOf(const char* windows_folder) {
  std::string appData = platform::appDataFolder();
  // Without this return an empty base would give a path that starts at the root of the current
  // drive.
  if (appData.empty()) return {};
  return platform::nativePath(appData + "\\" + windows_folder);
}

void twoDigits(std::string& out, int value) {
  char digits[16];
  // Two is a minimum width: 7 gives "07", but 123 stays "123".
  std::snprintf(digits, sizeof digits, "%02d", value);
  out += digits;
}

}  // namespace

std::string stepRecord(uint32_t step_code, int32_t result) {
  std::string record;
  if (step_code != step::kGrammarLoad) record = std::string("Current Task: ") + stepText(step_code);
  // Follows the COM convention: zero and positive codes, S_FALSE among them, are success; negative
  // codes are failures.
  if (result >= 0) {
    record += ", SUCCEEDED!";
  } else {
    char code[32];
    // The cast prints the bit pattern, so -2147467259 appears as 0x80004005. The longest text
    // takes 16 + 8 + 1 = 25 of the 32 bytes.
    std::snprintf(code, sizeof code, ", Error Code: 0x%x", static_cast<unsigned>(result));
    record += code;
  }
  record += kLineEnd;
  return record;
}

std::string systemRecord(const platform::OsVersion& os, int simulator_kind) {
  std::string record = editionText(os);
  if (record.empty()) {
    record = "[Unknown Operating System]";
  } else if (os.servicePack[0] != '\0') {
    record += " ";
    record += os.servicePack;
  }
  record += kLineEnd;
  static constexpr const char* kSimulators[] = {"[Unknown Flight Simulator]", "Microsoft Flight Simulator 2004",
                                                "Microsoft Flight Simulator X"};
  // The range test guards the array index: a kind of -1 or 3 falls back to entry 0.
  record += simulator_kind >= 0 && simulator_kind <= 2 ? kSimulators[simulator_kind] : kSimulators[0];
  record += kLineEnd;
  return record;
}

std::string recogniserRecord(std::string_view description) {
  // kRecordBytes limits the description alone; the line end is added after the cut.
  std::string record(description.empty() ? std::string_view("[Unknown Speech Recognizer]")
                                         : description.substr(0, cutOnCharacter(description, kRecordBytes)));
  record += kLineEnd;
  return record;
}

std::string recorderRecord(int hours, int minutes, int seconds, bool captain, std::string_view text) {
  std::string record = "Sim Clock (";
  twoDigits(record, hours);
  record += ":";
  twoDigits(record, minutes);
  record += ":";
  twoDigits(record, seconds);
  record += ") - ";
  record += captain ? "Captain: " : "First Officer: ";
  // Room for prefix and text is 260 - 1 - 2 = 257 bytes. With two-digit clock values the captain's
  // prefix takes 32, leaving 225 for the text; the first officer's takes 38, leaving 219.
  std::size_t room = kRecordBytes - 1 - kLineEnd.size();
  // The sizes are unsigned, so subtracting a longer prefix would wrap to a huge room; the
  // comparison gives 0 instead.
  room = record.size() < room ? room - record.size() : 0;
  record += text.substr(0, cutOnCharacter(text, room));
  record += kLineEnd;
  return record;
}

void writeEngineLog(std::string_view record) {
  platform::appendLogRecord(folderOf(kEngineLogFolder), kEngineLogFile, record);
}

void appendRecorder(const CrewState& state, bool captain, std::string_view text) {
  std::string folder = folderOf(kRecorderFolder);
  gauge::ModuleVar hour{kHourToken, nullptr, 0, 0.0, 0.0};
  gauge::ModuleVar minute{kMinuteToken, nullptr, 0, 0.0, 0.0};
  gauge::ModuleVar second{kSecondToken, nullptr, 0, 0.0, 0.0};
  int hh = aircraft::truncToInt(aircraft::lookupToken(state, hour));
  int mm = aircraft::truncToInt(aircraft::lookupToken(state, minute));
  int ss = aircraft::truncToInt(aircraft::lookupToken(state, second));
  platform::appendLogRecord(folder, kRecorderFile, recorderRecord(hh, mm, ss, captain, text));
}

void deleteVoiceLogs() {
  platform::deleteLogFile(folderOf(kRecorderFolder), kRecorderFile);
  platform::deleteLogFile(folderOf(kEngineLogFolder), kEngineLogFile);
}

}  // namespace voice
