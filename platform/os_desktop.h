// The OS side of the desktop services, one implementation per platform
// (posix/, win32/); used when no host is attached.
#pragma once

#include "platform/desktop.h"

namespace platform::os {

void messageBox(const char* caption, const char* text);
WindowHandle findWindow(const char* window_class, const char* title);
WindowHandle findChildWindow(WindowHandle parent, const char* window_class, const char* title);
uint32_t registerWindowMessage(const char* name);
void postMessage(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
void sendCopyData(WindowHandle window, uintptr_t wparam, uint32_t data_type, const void* data, uint32_t length);
bool launchProcess(const char* file, const char* verb, const char* parameters);
bool registryKeyExists(const char* path);
void appendLog(const char* path, const char* line);

}  // namespace platform::os
