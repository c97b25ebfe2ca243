/*
 * Builds a log file's path, but only for an existing folder at or below the user's
 * application-data folder; otherwise the path is empty. Both folders are made absolute first, so
 * `..` is resolved before they are compared.
 */
#include "platform/log_file.h"

#include <windows.h>

#include "platform/files.h"

namespace platform {
namespace {

std::string fullPath(const std::string& path) {
  char full[MAX_PATH] = {};
  DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  // For a path that does not fit, the call returns the size it needs.
  return length > 0 && length < MAX_PATH ? std::string(full, length) : std::string();
}

// The folder when it exists inside the application-data folder and is no link.
std::string containedFolder(const std::string& folder) {
  std::string root = fullPath(appDataFolder());
  std::string full = fullPath(folder);
  if (root.empty() || full.empty() || _strnicmp(full.c_str(), root.c_str(), root.size()) != 0) return {};
  // The match must end at a separator: under root `C:\A`, `C:\A\logs` passes and `C:\AB` does not.
  if (full.size() > root.size() && full[root.size()] != '\\') return {};
  DWORD attributes = GetFileAttributesA(full.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return {};
  return full;
}

}  // namespace

std::string logFilePath(const std::string& folder, const char* file_name) {
  std::string full = containedFolder(folder);
  return full.empty() ? std::string() : full + "\\" + file_name;
}

}  // namespace platform
