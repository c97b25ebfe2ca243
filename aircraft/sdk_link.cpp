/*
 * Opens and closes the shared-memory link, copies the state block and sends commands by two
 * routes: a record in the command view or a posted window message. Opening publishes the mapped
 * command address as CommandSlot, the only pointer the record writers use, and they read it under
 * CommandSlotLock. Closing clears it under that lock before unmapping, so a sender either finishes
 * its copy first or finds null.
 */
#include "aircraft/sdk_link.h"

#include <cstring>

namespace aircraft {

void openSdkLink(SdkLinkState& link) {
  // The window and message survive closeSdkLink, so a reopen looks up only what was not found
  // before.
  if (!link.HostWindow) link.HostWindow = platform::findWindow(kHostWindowClass, nullptr);
  if (!link.SdkMessage) link.SdkMessage = platform::registerWindowMessage(kSdkMessageName);
  platform::openMapping(kCommandMappingName, true, kCommandViewBytes, link.CommandMapping);
  platform::openMapping(kStateMappingName, false, kStateViewBytes, link.StateMapping);
  link.CommandSlot = link.CommandMapping.address;
}

void closeSdkLink(SdkLinkState& link) {
  {
    std::lock_guard<std::mutex> slotGuard(link.CommandSlotLock);
    link.CommandSlot = nullptr;
  }
  platform::closeMapping(link.StateMapping);
  platform::closeMapping(link.CommandMapping);
}

void refreshStateCopy(SdkLinkState& link) {
  if (link.StateMapping.handle && link.StateMapping.address) link.Aircraft.copyFrom(link.StateMapping.address);
}

namespace {

// Under the slot lock.
void writeRecord(const SdkLinkState& link, int32_t command) {
  unsigned char record[kCommandRecordBytes] = {};
  std::memcpy(record, &command, sizeof command);
  void* slot = link.CommandSlot;
  if (!slot) return;
  std::memcpy(slot, record, sizeof record);
}

}  // namespace

void sendCommand(const SdkLinkState& link, int32_t command) {
  std::lock_guard<std::mutex> slotGuard(link.CommandSlotLock);
  writeRecord(link, command);
}

bool sendSpacedCommand(const SdkLinkState& link, int32_t command, Relaxed<uint64_t>& last_ms, uint64_t now_ms,
                       uint64_t spacing_ms) {
  std::lock_guard<std::mutex> slotGuard(link.CommandSlotLock);
  // With spacing 500 and a last send at 10000, 10499 is refused and 10500 passes. The sentinel is
  // tested first because adding the spacing to UINT64_MAX would wrap.
  uint64_t last = last_ms;
  // A sender that read the clock just before another sent sees a time before
  // the last one: that is too soon as well.
  if (last != kNoSpacedCommandYet && now_ms < last + spacing_ms) return false;
  writeRecord(link, command);
  last_ms = now_ms;
  return true;
}

void postCommandMessage(const SdkLinkState& link, double value) {
  platform::WindowHandle window = link.HostWindow;
  uint32_t message = link.SdkMessage;
  if (!window || !message) return;
  // 0.25 goes out as 25, while 40 is sent unscaled; the cast below drops decimals.
  if (value > 0.0 && value < 1.0) value *= 100.0;
  if (!(value > -2147483648.0 && value < 2147483648.0)) value = 0.0;  // NaN or out of range
  platform::postMessage(window, message, static_cast<uintptr_t>(cmd::kMessageCommand),
                        static_cast<intptr_t>(static_cast<int32_t>(value)));
}

}  // namespace aircraft
