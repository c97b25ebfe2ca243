/*
 * Turns Windows-style paths into paths for a case-sensitive file system and finds the per-user
 * data folder. A path is rebuilt one component at a time: each is tried as spelled, and only if
 * that does not exist is its folder listed for a name differing in case. The part found so far is
 * the folder searched for the next.
 */
#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>

namespace platform {
namespace {

bool exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `name` without regard to case.
std::string matchingEntry(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  // A missing or unreadable folder leaves the name as given, so a path to something not yet
  // created still comes out.
  if (!dir) return name;
  std::string found = name;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string nativePath(std::string_view windows_path) {
  std::string result;
  std::size_t pos = 0;
  if (!windows_path.empty() && (windows_path[0] == '/' || windows_path[0] == '\\')) {
    result = "/";
    pos = 1;
  }
  while (pos <= windows_path.size()) {
    std::size_t end = windows_path.find_first_of("\\/", pos);
    if (end == std::string_view::npos) end = windows_path.size();
    std::string component(windows_path.substr(pos, end - pos));
    pos = end + 1;
    // Doubled and trailing separators give empty components, which vanish: "a//b/" becomes "a/b".
    if (component.empty()) continue;
    std::string folder = result;
    std::string candidate = folder.empty() || folder.back() == '/' ? folder + component : folder + "/" + component;
    if (!exists(candidate) && component != "." && component != "..") {
      std::string base = folder.empty() ? "" : folder;
      std::string entry = matchingEntry(base, component);
      candidate = base.empty() || base.back() == '/' ? base + entry : base + "/" + entry;
    }
    result = candidate;
  }
  return result;
}

bool fileExists(const std::string& native_path) {
  struct stat info {};
  return stat(native_path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string appDataFolder() {
  std::string folder;
  // A variable set to nothing counts as unset; with none of the three the result is empty.
  if (const char* appdata = std::getenv("APPDATA"); appdata && *appdata) {
    folder = appdata;
    for (char& c : folder)
      if (c == '\\') c = '/';
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    folder = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::string(home) + "/.local/share";
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace platform
