// The marshaller's video player `Bayvista` as both the marshaller gauge and
// the crew modules reach it: which simulator runs the module, where the
// player's window is under that simulator, and the text commands it takes.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/desktop.h"

namespace marshaller {

// `HostProcess`: which simulator executable is in the host's current folder.
enum class HostProcess : int32_t { Other = -1, Fs9 = 9, Fsx = 10 };

// Fsx when "fsx.exe" is in the current folder (the simulator's own), Fs9 for
// "fs9.exe", else Other.
HostProcess hostProcessOfCurrentFolder();

struct PlayerWindow {
  platform::WindowHandle window = 0;  // 0 when the player is not found
  uintptr_t sender = 0;               // the message's first parameter
};

// Under FS2004 the child window "Bayvista" of the player's frame (window class
// "BayvistaWND$"), else its top-level window "Bayvista"; under FSX the
// top-level "Bayvista", sent as from the window "FS98Main"; under any other
// host no window at all.
PlayerWindow findPlayerWindow(HostProcess hostProcess);

// Sends `text` (without terminator) to the player as WM_COPYDATA of data
// type 1, waiting for it; nothing when the player is not found.
void sendToPlayer(HostProcess hostProcess, std::string_view text);

}  // namespace marshaller
