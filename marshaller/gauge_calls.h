// What the marshaller does to the simulator and the aircraft: host key
// events, calculator code (readings and local-variable assignments) and the
// aircraft SDK's command word. Each call does nothing while its table or view
// is missing.
#pragma once

#include <cstdint>

#include "marshaller/marshaller_state.h"

namespace marshaller {

namespace key {
constexpr uint32_t kClosePanelWindow = 66508;
// Sent at the end of a wave-off while an exit is open.
constexpr uint32_t kWaveOffEvent = 66389;
// Sent with the chocks when the aircraft's maximum gross weight is 12590 pounds.
constexpr uint32_t kChocksEvent = 66390;
}  // namespace key

constexpr uint32_t kMarshallerWindow = 2777;

void triggerKeyEvent(const MarshallerState& state, uint32_t event_id, uint32_t param);
int32_t readInteger(const MarshallerState& state, const char* code);
double readNumber(const MarshallerState& state, const char* code);
// Runs "VALUE (>L:NAME, TYPE)".
void setLocal(const MarshallerState& state, const char* name, const char* type, int value);

// Opens and maps the SDK's command object when not yet mapped. The state
// object is neither opened nor mapped: the marshaller reads nothing from it.
void openCommandSlot(MarshallerState& state);
// Writes the 32-bit command word at the start of the slot and nothing else;
// skipped when the slot is not mapped.
void sendCommand(const MarshallerState& state, int32_t command);

}  // namespace marshaller
