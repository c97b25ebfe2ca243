// Desktop services of the OS the crew uses: message boxes, window lookup and
// messages, process launch, the registry check, log files. An attached host
// answers them; otherwise the OS does (on Linux without a host: windows are not
// found, message boxes go to stderr, the registry key is missing).
#pragma once

#include <cstdint>

namespace platform {

using WindowHandle = uintptr_t;

void messageBox(const char* caption, const char* text);
WindowHandle findWindow(const char* window_class, const char* title);
WindowHandle findChildWindow(WindowHandle parent, const char* window_class, const char* title);
uint32_t registerWindowMessage(const char* name);
void postMessage(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
// WM_COPYDATA with the given data type; the call waits for the receiver.
void sendCopyData(WindowHandle window, uintptr_t wparam, uint32_t data_type, const void* data, uint32_t length);
bool launchProcess(const char* file, const char* verb, const char* parameters);
bool registryKeyExists(const char* path);
void screenText(const char* text);
// Appends `line` and a line break to the log file at `path`.
void appendLog(const char* path, const char* line);

}  // namespace platform
