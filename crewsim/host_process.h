// The simulator a scenario plays (`host p3d|fsx|fs9`). A module tells its
// host by the executable in the simulator's folder, its current folder: under
// FSX and FS2004 crewsim runs the module in a private folder that mirrors its
// own and also holds "fsx.exe" or "fs9.exe".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crewsim {

enum class HostKind { Prepar3d, Fsx, Fs9 };

// "p3d", "fsx" or "fs9"; nullopt for anything else.
std::optional<HostKind> hostKindNamed(std::string_view word);

class SimulatorFolder {
 public:
  SimulatorFolder(const std::string& root, HostKind host);
  ~SimulatorFolder();
  SimulatorFolder(const SimulatorFolder&) = delete;
  SimulatorFolder& operator=(const SimulatorFolder&) = delete;

  // The folder the module runs in; empty when it could not be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string private_;  // removed at the end
};

}  // namespace crewsim
