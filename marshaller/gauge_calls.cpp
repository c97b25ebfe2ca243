/*
 * Carries the marshaller's requests to the simulator through the host's gauge function table, and
 * to the aircraft through a named shared-memory slot. The table is checked on each call, so a
 * reading made without it gives zero. The slot has to be mapped by `openCommandSlot` before
 * `sendCommand` has any effect.
 */
#include "marshaller/gauge_calls.h"

#include <atomic>
#include <cstdio>

namespace marshaller {
namespace {

constexpr char kCommandMappingName[] = "iFly737NG_SDK1_FileMappingObject";
constexpr std::size_t kCommandViewBytes = 5;

}  // namespace

void triggerKeyEvent(const MarshallerState& state, uint32_t event_id, uint32_t param) {
  if (state.GaugeApi && state.GaugeApi->trigger_key_event) state.GaugeApi->trigger_key_event(event_id, param);
}

int32_t readInteger(const MarshallerState& state, const char* code) {
  int32_t result = 0;
  if (state.GaugeApi && state.GaugeApi->execute_calculator_code)
    state.GaugeApi->execute_calculator_code(code, nullptr, &result, nullptr);
  return result;
}

double readNumber(const MarshallerState& state, const char* code) {
  double result = 0.0;
  if (state.GaugeApi && state.GaugeApi->execute_calculator_code)
    state.GaugeApi->execute_calculator_code(code, &result, nullptr, nullptr);
  return result;
}

void setLocal(const MarshallerState& state, const char* name, const char* type, int value) {
  if (!state.GaugeApi || !state.GaugeApi->execute_calculator_code) return;
  // Holds 96 bytes with the terminator; `snprintf` cuts longer code off rather than overrun it.
  // Value 1, name X and type bool give "1 (>L:X, bool)".
  char code[96];
  std::snprintf(code, sizeof code, "%d (>L:%s, %s)", value, name, type);
  state.GaugeApi->execute_calculator_code(code, nullptr, nullptr, nullptr);
}

void openCommandSlot(MarshallerState& state) {
  platform::openMapping(kCommandMappingName, true, kCommandViewBytes, state.CommandMapping);
}

void sendCommand(const MarshallerState& state, int32_t command) {
  if (!state.CommandMapping.address) return;
  // One whole store: the aircraft polls the slot on its own thread.
  std::atomic_ref<int32_t>(*static_cast<int32_t*>(state.CommandMapping.address))
      .store(command, std::memory_order_relaxed);
}

}  // namespace marshaller
