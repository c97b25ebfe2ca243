#include "aircraft/gauge_api.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "platform/desktop.h"
#include "platform/files.h"

namespace frame {
namespace {

constexpr char kQuitCommand[] = "quit:";
constexpr uint32_t kTextDataType = 1;

}  // namespace

void determineHostProcess(CrewState& state) {
  if (platform::fileExists(platform::nativePath("fsx.exe")))
    state.HostProcess = HostProcess::Fsx;
  else if (platform::fileExists(platform::nativePath("fs9.exe")))
    state.HostProcess = HostProcess::Fs9;
  else
    state.HostProcess = HostProcess::Other;
}

void sendMarshallerQuit(CrewState& state) {
  aircraft::closePanelWindow(state, window::kMarshaller);
  aircraft::closePanelWindow(state, window::kMarshaller);

  platform::WindowHandle player = 0;
  uintptr_t sender = 0;
  if (state.HostProcess == HostProcess::Fs9) {
    if (platform::WindowHandle frame = platform::findWindow("BayvistaWND$", nullptr))
      player = platform::findChildWindow(frame, nullptr, "Bayvista");
    if (!player) player = platform::findWindow(nullptr, "Bayvista");
  } else if (state.HostProcess == HostProcess::Fsx) {
    player = platform::findWindow(nullptr, "Bayvista");
    sender = platform::findWindow(nullptr, "FS98Main");
  } else {
    return;
  }
  if (player) platform::sendCopyData(player, sender, kTextDataType, kQuitCommand, sizeof kQuitCommand - 1);
}

}  // namespace frame
