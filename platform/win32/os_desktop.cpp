/*
 * Wraps the window, message, shell and registry calls, converting the handles to and from
 * `WindowHandle`, and appends lines to a text log.
 */
#include "platform/os_desktop.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>

namespace platform::os {

void messageBox(const char* caption, const char* text) { MessageBoxA(nullptr, text, caption, MB_OK); }

WindowHandle findWindow(const char* window_class, const char* title) {
  return reinterpret_cast<WindowHandle>(FindWindowA(window_class, title));
}

// The null second argument starts the search at the parent's first child; only direct children are
// searched.
WindowHandle findChildWindow(WindowHandle parent, const char* window_class, const char* title) {
  return reinterpret_cast<WindowHandle>(FindWindowExA(reinterpret_cast<HWND>(parent), nullptr, window_class, title));
}

uint32_t registerWindowMessage(const char* name) { return RegisterWindowMessageA(name); }

void postMessage(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  PostMessageA(reinterpret_cast<HWND>(window), message, wparam, lparam);
}

// `SendMessageA` returns only after the receiver has handled the message, so `copy` and `data`
// need to live no longer than this call.
void sendCopyData(WindowHandle window, uintptr_t wparam, uint32_t data_type, const void* data, uint32_t length) {
  COPYDATASTRUCT copy{};
  copy.dwData = data_type;
  copy.cbData = length;
  copy.lpData = const_cast<void*>(data);
  SendMessageA(reinterpret_cast<HWND>(window), WM_COPYDATA, wparam, reinterpret_cast<LPARAM>(&copy));
}

bool launchProcess(const char* file, const char* verb, const char* parameters) {
  auto result = reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, verb, file, parameters, nullptr, SW_SHOWNORMAL));
  // ShellExecute reports success as a value above 32; 2, for example, means the file was not
  // found.
  return result > 32;
}

// Also false when the key exists but may not be read.
bool registryKeyExists(const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

void appendLog(const char* path, const char* line) {
  // Opening and closing for each line leaves nothing buffered between calls.
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\n", line);
    std::fclose(file);
  }
}

}  // namespace platform::os
