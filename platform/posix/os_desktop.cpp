#include <cstdio>

#include "platform/os_desktop.h"

// Without a host there is no desktop on Linux: windows are never found and
// messages go nowhere; message boxes are written to stderr.
namespace platform::os {

void messageBox(const char* caption, const char* text) { std::fprintf(stderr, "%s\n%s\n", caption, text); }
WindowHandle findWindow(const char*, const char*) { return 0; }
WindowHandle findChildWindow(WindowHandle, const char*, const char*) { return 0; }
uint32_t registerWindowMessage(const char*) { return 0; }
void postMessage(WindowHandle, uint32_t, uintptr_t, intptr_t) {}
void sendCopyData(WindowHandle, uintptr_t, uint32_t, const void*, uint32_t) {}
bool launchProcess(const char*, const char*, const char*) { return false; }
bool registryKeyExists(const char*) { return false; }

void appendLog(const char* path, const char* line) {
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%s\n", line);
    std::fclose(file);
  }
}

}  // namespace platform::os
