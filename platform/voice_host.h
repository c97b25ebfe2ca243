// What the voice edition asks of the machine besides the recogniser: the
// Windows version and the simulator kind for the set-up log, the Ctrl key,
// and the simulator's on-screen text through SimConnect.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// The extended version information; all zero where there is no Windows.
struct OsVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint8_t productType = 0;  // 1 workstation
  uint16_t suiteMask = 0;
  uint16_t processorArchitecture = 0;  // 9 x64
  char servicePack[128] = {};
};
OsVersion osVersion();

// 0 unknown, 1 Flight Simulator 2004, 2 Flight Simulator X, from the host's
// "WINDOW.DLL" already loaded in the process.
int probeSimulatorKind();

// The push-to-talk key unless the settings name another: the right Shift key.
constexpr int kDefaultTalkKey = 0xA1;

// True while the virtual key is held down: the attached host's keyboard, else the OS's.
bool keyHeld(int virtual_key);

// One SimConnect client connection used for on-screen text only. Without the
// client library or a simulator the connection stays closed and text is dropped.
class SimConnectText {
 public:
  virtual ~SimConnectText() = default;
  virtual void open(const char* client_name) = 0;
  virtual bool isOpen() const = 0;
  // Green printed text for `seconds`; `text` is the whole 260-byte buffer.
  virtual void show(const char (&text)[260], float seconds) = 0;
  virtual void close() = 0;
};
std::unique_ptr<SimConnectText> makeSimConnectText();

}  // namespace platform
