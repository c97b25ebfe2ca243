// Files of the host's folder and of the user's profile.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Turns a path written with "\" separators into this platform's form. On
// Linux each component is matched case-insensitively against what exists, as
// Windows does, so "IFLY737" and "IFly737" find the same installed folder; a
// component that does not exist is kept as written.
std::string nativePath(std::string_view windows_path);

bool fileExists(const std::string& native_path);

// The user's roaming application-data folder without a trailing separator, or
// empty when it cannot be determined.
std::string appDataFolder();

}  // namespace platform
