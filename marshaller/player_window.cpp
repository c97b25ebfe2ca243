/*
 * Looks the video player's window up afresh for each text command, so that no window handle is
 * kept here while the player closes or restarts.
 */
#include "marshaller/player_window.h"

#include "platform/files.h"

namespace marshaller {
namespace {

constexpr char kPlayerFrameClass[] = "BayvistaWND$";
constexpr char kPlayerTitle[] = "Bayvista";
constexpr char kSimulatorTitle[] = "FS98Main";
constexpr uint32_t kTextDataType = 1;

}  // namespace

HostProcess hostProcessOfCurrentFolder() {
  // Tested first, so a folder holding both executables counts as Fsx.
  if (platform::fileExists(platform::nativePath("fsx.exe"))) return HostProcess::Fsx;
  if (platform::fileExists(platform::nativePath("fs9.exe"))) return HostProcess::Fs9;
  return HostProcess::Other;
}

PlayerWindow findPlayerWindow(HostProcess hostProcess) {
  PlayerWindow player;
  if (hostProcess == HostProcess::Fs9) {
    if (platform::WindowHandle frame = platform::findWindow(kPlayerFrameClass, nullptr))
      player.window = platform::findChildWindow(frame, nullptr, kPlayerTitle);
    // Reached when there is no frame, and also when the frame has no child of that title.
    if (!player.window) player.window = platform::findWindow(nullptr, kPlayerTitle);
  } else if (hostProcess == HostProcess::Fsx) {
    player.window = platform::findWindow(nullptr, kPlayerTitle);
    // Looked up apart from the player: the sender can be 0 while the player is found, and the text
    // still goes out.
    player.sender = platform::findWindow(nullptr, kSimulatorTitle);
  }
  return player;
}

void sendToPlayer(HostProcess hostProcess, std::string_view text) {
  PlayerWindow player = findPlayerWindow(hostProcess);
  if (!player.window) return;
  platform::sendCopyData(player.window, player.sender, kTextDataType, text.data(), static_cast<uint32_t>(text.size()));
}

}  // namespace marshaller
