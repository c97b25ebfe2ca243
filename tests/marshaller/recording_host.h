// The simulator and desktop as the marshaller tests play them: a gauge-API
// table answering the marshaller's readings and recording key events and
// local-variable assignments, desktop hooks with declared windows that record
// player messages, launches and message boxes, and a 5-byte command slot.
// One recording host is active at a time (the host's tables carry no context).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "marshaller/marshaller_state.h"
#include "platform/host_api.h"

namespace marshaller_tests {

struct DeclaredWindow {
  uintptr_t handle;
  std::string windowClass, title;
  uintptr_t parent = 0;
};

struct PlayerMessage {
  uintptr_t window;
  uintptr_t sender;
  uint32_t type;
  std::string text;
};

class RecordingHost {
 public:
  RecordingHost();
  ~RecordingHost();
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  // Points `state` at this host's gauge API and command slot.
  void attach(marshaller::MarshallerState& state);

  // Readings by calculator code.
  std::map<std::string, double> readings;
  std::vector<DeclaredWindow> windows;
  bool mediaPlayerInstalled = true;

  // What the module did, in order: "key ID PARAM", the assignment's code,
  // player texts; `messages`, `launches` and `messageBoxes` in full.
  std::vector<std::string> actions;
  std::vector<PlayerMessage> messages;
  std::vector<std::string> launches;      // "FILE VERB"
  std::vector<std::string> messageBoxes;  // "CAPTION|TEXT"
  std::vector<std::string> registryQueries;
  // The command slot: the aircraft's 5 bytes.
  alignas(4) uint8_t slot[5] = {};

  // The command word in the slot, cleared as the aircraft takes it; 0 when none.
  int32_t takeCommand();

 private:
  gauge::GaugeApi api_{};
  CrewHostApi desktop_{};
  friend struct RecordingAccess;
};

}  // namespace marshaller_tests
