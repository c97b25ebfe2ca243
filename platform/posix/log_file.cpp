#include "platform/log_file.h"

#include <unistd.h>
#include <climits>
#include <cstdio>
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
  if (real.compare(0, root.size(), root) != 0 || (real.size() > root.size() && real[root.size()] != '/')) return {};
  return real;
}

}  // namespace

bool appendLogRecord(const std::string& folder, const char* file_name, std::string_view record) {
  std::string real = containedFolder(folder);
  if (real.empty()) return false;
  std::FILE* file = std::fopen((real + "/" + file_name).c_str(), "ab");
  if (!file) return false;
  bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
  std::fclose(file);
  if (written) reportLogLines(file_name, record);
  return written;
}

void deleteLogFile(const std::string& folder, const char* file_name) {
  std::string real = containedFolder(folder);
  if (!real.empty()) unlink((real + "/" + file_name).c_str());
}

}  // namespace platform
