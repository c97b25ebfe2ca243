/*
 * Reads and writes INI settings through the Win32 profile calls, which fall back to the given
 * default when a key is absent.
 */
#include "platform/ini.h"

#include <windows.h>

namespace platform {

int iniReadInt(const std::string& path, const char* section, const char* key, int default_value) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, default_value, path.c_str()));
}

std::string iniReadString(const std::string& path, const char* section, const char* key, const char* default_value) {
  // Holds at most 259 characters and the terminator; a longer value is cut.
  char value[260] = {};
  DWORD length = GetPrivateProfileStringA(section, key, default_value, value, sizeof value, path.c_str());
  return std::string(value, length);
}

// A null `value` deletes the key.
bool iniWriteString(const std::string& path, const char* section, const char* key, const char* value) {
  return WritePrivateProfileStringA(section, key, value, path.c_str()) != 0;
}

}  // namespace platform
