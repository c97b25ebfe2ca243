// The desktop on Windows: the simulator's main window (class "FS98MAIN") and
// every window a scenario declares are real windows of crewsim's gauge
// thread. The module finds them, registers the SDK message and posts or
// copies to them through the OS; crewsim records what the windows receive
// when it pumps their messages, after each frame and each worker's turn.
#include <windows.h>

#include <algorithm>
#include <cctype>

#include "aircraft/sdk_link.h"
#include "crewsim/host.h"

namespace crewsim {
namespace {

LRESULT CALLBACK recordingWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto handle = reinterpret_cast<uintptr_t>(window);
  if (message == WM_COPYDATA) {
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    if (copy) Host::current().sendCopyData(handle, copy->lpData, copy->cbData);
    return TRUE;
  }
  // Messages of the application's own ranges: what a module posts.
  if (message >= WM_USER) {
    Host::current().postMessage(handle, message, wparam, lparam);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

bool registerClass(const std::string& name) {
  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  info.lpfnWndProc = &recordingWindowProc;
  info.hInstance = GetModuleHandleA(nullptr);
  info.lpszClassName = name.c_str();
  return RegisterClassExA(&info) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

void Host::connectOsDesktop() {
  hostApi_.find_window = nullptr;
  hostApi_.find_child_window = nullptr;
  hostApi_.register_window_message = nullptr;
  hostApi_.post_message = nullptr;
  hostApi_.send_copydata = nullptr;
  std::string sdkKey = aircraft::kSdkMessageName;
  std::transform(sdkKey.begin(), sdkKey.end(), sdkKey.begin(), [](unsigned char c) { return std::toupper(c); });
  messages_[sdkKey] = RegisterWindowMessageA(aircraft::kSdkMessageName);
}

uintptr_t Host::osWindow(const DesktopWindow& window) {
  std::string windowClass = window.windowClass.empty() ? "CrewsimWindow" : window.windowClass;
  if (!registerClass(windowClass)) return 0;
  HWND parent = nullptr;
  if (!window.parentClass.empty()) parent = FindWindowA(window.parentClass.c_str(), nullptr);
  DWORD style = parent ? WS_CHILD : WS_OVERLAPPEDWINDOW;
  HWND created = CreateWindowExA(0, windowClass.c_str(), window.title.c_str(), style, 0, 0, 640, 480, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  return reinterpret_cast<uintptr_t>(created);
}

void Host::pumpOsMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace crewsim
