/*
 * Path and folder helpers over Win32: paths pass through unchanged, a folder or an unreadable path
 * does not count as a file, and a failed application-data lookup gives an empty string.
 */
#include "platform/files.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <shlobj.h>

namespace platform {

std::string nativePath(std::string_view windows_path) { return std::string(windows_path); }

bool fileExists(const std::string& native_path) {
  DWORD attributes = GetFileAttributesA(native_path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string appDataFolder() {
  char folder[MAX_PATH] = {};
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder) != S_OK) return {};
  return folder;
}

}  // namespace platform
