/*
 * Stores the host process found from the current folder, which `sendMarshallerQuit` later passes
 * along with its quit text to reach the marshaller's player.
 */
#include "aircraft/gauge_api.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "marshaller/player_window.h"

namespace frame {

void determineHostProcess(CrewState& state) { state.HostProcess = marshaller::hostProcessOfCurrentFolder(); }

void sendMarshallerQuit(CrewState& state) {
  aircraft::closePanelWindow(state, window::kMarshaller);
  aircraft::closePanelWindow(state, window::kMarshaller);
  marshaller::sendToPlayer(state.HostProcess, "quit:");
}

}  // namespace frame
