// The link to the aircraft's SDK: the two shared-memory views, the per-frame
// state copy and the two ways a command reaches the aircraft.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "aircraft/sdk_commands.h"
#include "aircraft/sdk_view.h"
#include "core/relaxed.h"
#include "platform/desktop.h"
#include "platform/shared_memory.h"

namespace aircraft {

inline constexpr const char* kStateMappingName = "iFly737NG_SDK_FileMappingObject";
inline constexpr const char* kCommandMappingName = "iFly737NG_SDK1_FileMappingObject";
inline constexpr const char* kSdkMessageName = "iFly737NG_MSG_SDK";
inline constexpr const char* kHostWindowClass = "FS98MAIN";

inline constexpr uint64_t kNoSpacedCommandYet = UINT64_MAX;

struct SdkLinkState {
  Relaxed<platform::WindowHandle> HostWindow{0};
  Relaxed<uint32_t> SdkMessage{0};
  platform::MappedView StateMapping;
  platform::MappedView CommandMapping;
  // The command view as the senders see it; null while unlinked.
  Relaxed<void*> CommandSlot{nullptr};
  // Held for each 16-byte record and while the view goes away: the gauge
  // thread and the workers send at the same time, and a record must land
  // whole, one after the other, never into a closed view.
  mutable std::mutex CommandSlotLock;
  AircraftSdkView Aircraft;
};

// Each step only if not already done; failures leave that item absent.
void openSdkLink(SdkLinkState& link);
// Releases whatever is present; a later open maps both views afresh.
void closeSdkLink(SdkLinkState& link);
// Copies the state block from the read-only view while that view is open.
void refreshStateCopy(SdkLinkState& link);
// Writes a 16-byte command record (identifier, then zeros) over the command
// view under the slot lock; nothing when the view is absent.
void sendCommand(const SdkLinkState& link, int32_t command);
// Worker threads: writes the command unless `last_ms` (the clock time of the
// last command sent this way, `kNoSpacedCommandYet` before any) lies less than
// `spacing_ms` before `now_ms`, and then records `now_ms` there. The test and
// the write are one step under the slot lock, so two senders in one instant
// never both write; false when it was too soon and nothing was written. The
// lock is never held across a wait: the gauge thread's `sendCommand` only
// ever waits for one record to be copied.
bool sendSpacedCommand(const SdkLinkState& link, int32_t command, Relaxed<uint64_t>& last_ms, uint64_t now_ms,
                       uint64_t spacing_ms);
// Posts command 1199 with `value` (a fraction between 0 and 1 as a percentage).
void postCommandMessage(const SdkLinkState& link, double value);

}  // namespace aircraft
