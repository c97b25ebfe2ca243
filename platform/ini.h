// INI files read and written as Windows' private-profile functions do: section
// and key names match without regard to case, integers are read as decimal
// text with a default when the key is missing, and a write replaces the key's
// value in place or appends the key to its section (the section to the file).
#pragma once

#include <string>

namespace platform {

int iniReadInt(const std::string& path, const char* section, const char* key, int default_value);
// The key's text without surrounding quotes; `default_value` when the key is missing.
std::string iniReadString(const std::string& path, const char* section, const char* key, const char* default_value);
// False when the file could not be written (for example a missing folder).
bool iniWriteString(const std::string& path, const char* section, const char* key, const char* value);

}  // namespace platform
