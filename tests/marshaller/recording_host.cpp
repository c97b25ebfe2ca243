/*
 * Implements the fake simulator and desktop behind the marshaller tests. The constructor fills
 * both function tables with static functions and attaches the desktop one to the platform; those
 * functions reach the current host through one static pointer. Calls are then answered from the
 * declared windows and readings, or appended to the host's lists.
 */
#include "tests/marshaller/recording_host.h"

#include <cstring>

#include "platform/host.h"

namespace marshaller_tests {

struct RecordingAccess {
  static RecordingHost* active;

  static uint32_t trigger(uint32_t id, uint32_t param) {
    active->actions.push_back("key " + std::to_string(id) + " " + std::to_string(param));
    return 0;
  }
  static int32_t calculate(const char* code, double* number, int32_t* integer, const char**) {
    std::string text = code;
    // Code that assigns a local variable is recorded and leaves the outputs alone; other code is a
    // lookup in readings.
    if (text.find("(>L:") != std::string::npos) {
      active->actions.push_back(text);
      return 1;
    }
    auto found = active->readings.find(text);
    // A reading the test did not declare counts as 0, so a misspelled code gives no error.
    double value = found == active->readings.end() ? 0.0 : found->second;
    if (number) *number = value;
    // The cast drops the fraction: 12590.5 comes back as 12590 here but whole through the double.
    if (integer) *integer = static_cast<int32_t>(value);
    return 1;
  }

  // A null class or title matches anything, while an empty string matches only an empty one.
  static bool same(const std::string& declared, const char* wanted) { return !wanted || declared == wanted; }
  static uintptr_t find(uintptr_t parent, const char* window_class, const char* title) {
    // The first match in declaration order wins, and the parent must be equal, so a top-level
    // search with parent 0 skips child windows.
    for (const DeclaredWindow& window : active->windows)
      if (window.parent == parent && same(window.windowClass, window_class) && same(window.title, title))
        return window.handle;
    return 0;
  }
  static uintptr_t findWindow(void*, const char* window_class, const char* title) {
    return find(0, window_class, title);
  }
  static uintptr_t findChild(void*, uintptr_t parent, const char* window_class, const char* title) {
    // Without this check a parent of 0 would search the top-level windows.
    return parent ? find(parent, window_class, title) : 0;
  }
  static void sendCopyData(void*, uintptr_t window, uintptr_t sender, uint32_t type, const void* data,
                           uint32_t length) {
    // Built from the given length, so a terminator sent by mistake would show up in the text.
    std::string text(static_cast<const char*>(data), length);
    active->messages.push_back({window, sender, type, text});
    // Also listed here to keep its order relative to key events and assignments.
    active->actions.push_back(text);
  }
  static int launch(void*, const char* file, const char* verb, const char*) {
    active->launches.push_back(std::string(file) + " " + verb);
    return 1;
  }
  static int registry(void*, const char* path) {
    active->registryQueries.push_back(path);
    return active->mediaPlayerInstalled ? 1 : 0;
  }
  static void messageBox(void*, const char* caption, const char* text) {
    // Keeps a null caption apart from an empty one in the record.
    active->messageBoxes.push_back(std::string(caption ? caption : "(null)") + "|" + text);
  }
};

RecordingHost* RecordingAccess::active = nullptr;

RecordingHost::RecordingHost() {
  RecordingAccess::active = this;
  api_.trigger_key_event = &RecordingAccess::trigger;
  api_.execute_calculator_code = &RecordingAccess::calculate;
  desktop_.size = sizeof desktop_;
  desktop_.find_window = &RecordingAccess::findWindow;
  desktop_.find_child_window = &RecordingAccess::findChild;
  desktop_.send_copydata = &RecordingAccess::sendCopyData;
  desktop_.launch_process = &RecordingAccess::launch;
  desktop_.registry_key_exists = &RecordingAccess::registry;
  desktop_.message_box = &RecordingAccess::messageBox;
  platform::attachHost(&desktop_);
}

RecordingHost::~RecordingHost() {
  // Detaches the tables before clearing the pointer, as the hooks dereference it unchecked.
  platform::attachHost(nullptr);
  RecordingAccess::active = nullptr;
}

// The state only borrows these addresses, so the host must outlive its use of them.
void RecordingHost::attach(marshaller::MarshallerState& state) {
  state.GaugeApi = &api_;
  state.CommandMapping.address = slot;
  state.CommandMapping.size = sizeof slot;
}

int32_t RecordingHost::takeCommand() {
  int32_t command;
  std::memcpy(&command, slot, sizeof command);
  // Clears four of the five bytes, so a command is seen once and the last byte stays as it was. A
  // result of 0 reads as no command.
  std::memset(slot, 0, sizeof command);
  return command;
}

}  // namespace marshaller_tests
