/*
 * Builds a log file's path, but only if its folder already exists as the application-data folder
 * or beneath it; otherwise the path is empty.
 */
#include "platform/log_file.h"

#include <climits>
#include <cstdlib>

#include "platform/files.h"

namespace platform {
namespace {

std::string realFolder(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The folder's real path when it exists inside the application-data folder.
std::string containedFolder(const std::string& folder) {
  std::string root = realFolder(appDataFolder());
  std::string real = realFolder(folder);
  if (root.empty() || real.empty()) return {};
  // Both paths are resolved, so links and ".." are gone; the slash test keeps "/home/database"
  // from passing as inside "/home/data".
  if (real.compare(0, root.size(), root) != 0 || (real.size() > root.size() && real[root.size()] != '/')) return {};
  return real;
}

}  // namespace

std::string logFilePath(const std::string& folder, const char* file_name) {
  std::string real = containedFolder(folder);
  return real.empty() ? std::string() : real + "/" + file_name;
}

}  // namespace platform
