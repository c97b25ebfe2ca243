/*
 * Chooses the folder a module runs in: the given root itself for Prepar3d, otherwise a private
 * folder that mirrors the root's entries and gains an empty file named as the simulator's
 * executable.
 */
#include "crewsim/host_process.h"

#include <filesystem>
#include <fstream>

#include "crewsim/os_support.h"

namespace crewsim {
namespace {

namespace fs = std::filesystem;

const char* executableOf(HostKind host) {
  switch (host) {
    case HostKind::Fsx: return "fsx.exe";
    case HostKind::Fs9: return "fs9.exe";
    case HostKind::Prepar3d: break;
  }
  return nullptr;
}

}  // namespace

std::optional<HostKind> hostKindNamed(std::string_view word) {
  if (word == "p3d") return HostKind::Prepar3d;
  if (word == "fsx") return HostKind::Fsx;
  if (word == "fs9") return HostKind::Fs9;
  return std::nullopt;
}

SimulatorFolder::SimulatorFolder(const std::string& root, HostKind host) {
  const char* executable = executableOf(host);
  if (!executable) {
    path_ = root;
    return;
  }
  std::string pattern = os::makePrivateFolder("crewsim-simulator");
  if (pattern.empty()) return;
  private_ = pattern;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
    if (!os::mirrorEntry(entry.path(), fs::path(pattern) / entry.path().filename())) return;
  if (error || !std::ofstream(fs::path(pattern) / executable)) return;
  // Set last, so a failure on the way leaves path() empty, while private_ already lets the
  // destructor remove the partly filled folder.
  path_ = pattern;
}

SimulatorFolder::~SimulatorFolder() {
  std::error_code ignored;
  // Empty under Prepar3d, so the caller's root is not removed.
  if (!private_.empty()) fs::remove_all(private_, ignored);
}

}  // namespace crewsim
