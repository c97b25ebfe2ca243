/*
 * Answers questions about the Windows process it runs in: the system version, which simulator's
 * window module is loaded, whether a key is down, and how to show a line of text. Text and keys go
 * to an attached host when it offers the callbacks for them, and otherwise to SimConnect.dll and
 * the Windows key state. A text client starts closed: open picks the route, show follows it, and
 * close drops it.
 */
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "platform/host.h"
#include "platform/library.h"
#include "platform/voice_host.h"

namespace platform {
namespace {

constexpr int kKeyHeldBit = 0x8000;
constexpr WORD kFsxWindowOrdinal = 24;
constexpr std::size_t kFs2004LinkageWord = 200;
constexpr DWORD kPrintGreen = 0x103;
constexpr DWORD kTextEventId = 1;
constexpr DWORD kTextBytes = 260;

// Our own declarations of the three SimConnect client calls.
using SimConnectOpen = HRESULT(WINAPI*)(HANDLE* handle, LPCSTR name, HWND window, DWORD user_event, HANDLE event_handle,
                                        DWORD configuration);
using SimConnectTextCall = HRESULT(WINAPI*)(HANDLE handle, DWORD type, float seconds, DWORD event_id, DWORD size,
                                            void* data);
using SimConnectClose = HRESULT(WINAPI*)(HANDLE handle);

// The client library loaded at run time; without it (or a simulator) no text.
class ClientText final : public SimConnectText {
 public:
  ~ClientText() override { close(); }
  void open(const char* client_name) override {
    const CrewHostApi* host = attachedHost();
    if (host && (host->simulator_text || host->screen_text)) {
      host_ = host;
      return;
    }
    uint32_t error = 0;
    library_ = loadLibrary("SimConnect.dll", error);
    if (!library_) return;
    auto openCall = reinterpret_cast<SimConnectOpen>(findSymbol(library_, "SimConnect_Open"));
    text_ = reinterpret_cast<SimConnectTextCall>(findSymbol(library_, "SimConnect_Text"));
    close_ = reinterpret_cast<SimConnectClose>(findSymbol(library_, "SimConnect_Close"));
    if (openCall) openCall(&handle_, client_name, nullptr, 0, nullptr, 0);
  }
  bool isOpen() const override { return host_ || handle_; }
  void show(const char (&text)[260], float seconds) override {
    if (host_) {
      // One byte longer than the text and zeroed, so a text that fills all 260 bytes without a
      // terminator still reaches the host as a terminated string.
      char shown[261] = {};
      std::memcpy(shown, text, sizeof text);
      if (host_->simulator_text)
        host_->simulator_text(host_->ctx, shown, seconds);
      else
        host_->screen_text(host_->ctx, shown);
      return;
    }
    if (handle_ && text_) text_(handle_, kPrintGreen, seconds, kTextEventId, kTextBytes, const_cast<char*>(text));
  }
  void close() override {
    // Clearing handle_ afterwards keeps a second call from closing the connection twice, as when
    // the destructor follows an explicit close.
    if (handle_ && close_) close_(handle_);
    handle_ = nullptr;
    host_ = nullptr;
  }

 private:
  const CrewHostApi* host_ = nullptr;
  void* library_ = nullptr;
  HANDLE handle_ = nullptr;
  SimConnectTextCall text_ = nullptr;
  SimConnectClose close_ = nullptr;
};

}  // namespace

OsVersion osVersion() {
  OsVersion version;
  OSVERSIONINFOEXA info{};
  // GetVersionExA needs the size set beforehand; the EX size is what asks for the product type and
  // suite mask too.
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) return version;
  SYSTEM_INFO system{};
  // Reports the real processor even to a 32-bit process on 64-bit Windows, where GetSystemInfo
  // would name the emulated one.
  GetNativeSystemInfo(&system);
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.productType = info.wProductType;
  version.suiteMask = info.wSuiteMask;
  version.processorArchitecture = system.wProcessorArchitecture;
  std::snprintf(version.servicePack, sizeof version.servicePack, "%s", info.szCSDVersion);
  return version;
}

int probeSimulatorKind() {
  // Finds the module only if the process already has it, so probing never loads it.
  HMODULE window = GetModuleHandleA("WINDOW.DLL");
  if (!window) return 0;
  // The ordinal export is tried first and decides for 2; failing that, the 32-bit word 200 bytes
  // into Linkage separates 1 (non-zero) from 0.
  if (GetProcAddress(window, MAKEINTRESOURCEA(kFsxWindowOrdinal))) return 2;
  auto* linkage = reinterpret_cast<const unsigned char*>(GetProcAddress(window, "Linkage"));
  if (!linkage) return 0;
  uint32_t word = 0;
  std::memcpy(&word, linkage + kFs2004LinkageWord, sizeof word);
  return word != 0 ? 1 : 0;
}

bool keyHeld(int virtual_key) {
  const CrewHostApi* host = attachedHost();
  // Only the held bit counts: a toggled key that is up gives 0x0001, and 0x0001 & 0x8000 is 0.
  if (host && host->key_state) return (host->key_state(host->ctx, virtual_key) & kKeyHeldBit) != 0;
  return (GetKeyState(virtual_key) & kKeyHeldBit) != 0;
}

std::unique_ptr<SimConnectText> makeSimConnectText() { return std::make_unique<ClientText>(); }

}  // namespace platform
