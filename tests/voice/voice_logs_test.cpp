// The set-up log's records and the recorder's line, as text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "voice/voice_logs.h"

namespace voice_tests {
namespace {

// Input and expected text of one system record. The record is compared whole, so the two spaces in
// "Windows 7  Service Pack 1" and the space left before the line end when there is no service pack
// are part of the format.
struct SystemCase {
  uint32_t major, minor;
  uint8_t productType;
  uint16_t suiteMask, architecture;
  const char* servicePack;
  int simulator;
  const char* record;
};

TEST(VoiceLogsTest, TheSystemRecordNamesTheWindowsEditionAndTheSimulator) {
  const SystemCase cases[] = {
      {6, 1, 1, 0, 9, "Service Pack 1", 2, "Windows 7  Service Pack 1\r\nMicrosoft Flight Simulator X\r\n"},
      {6, 1, 3, 0, 9, "", 0, "Windows Server 2008 R2 \r\n[Unknown Flight Simulator]\r\n"},
      {6, 0, 1, 0, 0, "", 1, "Windows Vista \r\nMicrosoft Flight Simulator 2004\r\n"},
      {5, 2, 1, 0, 9, "", 0, "Windows XP Professional x64 Edition\r\n[Unknown Flight Simulator]\r\n"},
      {5, 2, 3, 0x2000, 0, "", 0, "Windows Storage Server 2003\r\n[Unknown Flight Simulator]\r\n"},
      {5, 1, 1, 0x0200, 0, "Service Pack 3", 0,
       "Windows XP Home Edition Service Pack 3\r\n[Unknown Flight Simulator]\r\n"},
      {5, 0, 3, 0x0080, 0, "", 0, "Windows 2000 Datacenter Server\r\n[Unknown Flight Simulator]\r\n"},
      {10, 0, 1, 0, 9, "", 2, "[Unknown Operating System]\r\nMicrosoft Flight Simulator X\r\n"},
  };
  for (const SystemCase& c : cases) {
    platform::OsVersion os;
    os.major = c.major;
    os.minor = c.minor;
    os.productType = c.productType;
    os.suiteMask = c.suiteMask;
    os.processorArchitecture = c.architecture;
    std::strncpy(os.servicePack, c.servicePack, sizeof os.servicePack - 1);
    EXPECT_EQ(voice::systemRecord(os, c.simulator), c.record) << c.major << "." << c.minor;
  }
}

TEST(VoiceLogsTest, StepRecords) {
  EXPECT_EQ(voice::stepRecord(voice::step::kContext, 0),
            "Current Task: Creating the ISpRecoContext object..., SUCCEEDED!\r\n");
  EXPECT_EQ(voice::stepRecord(voice::step::kRules, 1),
            "Current Task: Setting the rule with id 1 to ACTIVE..., SUCCEEDED!\r\n");
  // The cast makes the code negative, which is what turns a record into an error record. This step
  // adds no "Current Task" text of its own, so its record starts at the comma.
  EXPECT_EQ(voice::stepRecord(voice::step::kGrammarLoad, static_cast<int32_t>(0x80045052)),
            ", Error Code: 0x80045052\r\n");
  EXPECT_EQ(voice::stepRecord(0x1013, -1), "Current Task: [Unknown], Error Code: 0xffffffff\r\n");
  EXPECT_EQ(voice::recogniserRecord(""), "[Unknown Speech Recognizer]\r\n");
}

TEST(VoiceLogsTest, RecorderLines) {
  EXPECT_EQ(voice::recorderRecord(9, 5, 31, true, "before taxi checklist"),
            "Sim Clock (09:05:31) - Captain: before taxi checklist\r\n");
  EXPECT_EQ(voice::recorderRecord(14, 0, 7, false, "speed one two zero set"),
            "Sim Clock (14:00:07) - First Officer: speed one two zero set\r\n");
  // The 300 letters must be cut: the prefix takes 32 characters and CR LF two, so 225 letters fit
  // in 259, and one byte of the 260 is left for the closing zero.
  std::string longest = voice::recorderRecord(23, 59, 59, true, std::string(300, 'x'));
  EXPECT_EQ(longest.size(), 259u) << "the record and its line end fit the 260-byte line";
}

}  // namespace
}  // namespace voice_tests
