#include "platform/fault_log.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>

#include "platform/files.h"
#include "platform/log_file.h"

namespace platform {
namespace {

std::atomic<const char*> g_module{"crew module"};

// Kinds already logged, by a hash of entry point and message. Once the table
// is full, new kinds are no longer logged: a module throwing that many
// different faults has said enough.
constexpr std::size_t kKindsLogged = 32;
std::array<std::atomic<uint64_t>, kKindsLogged> g_loggedKinds{};

uint64_t kindOf(std::string_view entry_point, std::string_view what) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  auto mix = [&hash](std::string_view text) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  };
  mix(entry_point);
  mix("\n");
  mix(what);
  return hash == 0 ? 1 : hash;
}

// True for the first caller with this kind.
bool firstOfKind(uint64_t kind) {
  for (std::atomic<uint64_t>& slot : g_loggedKinds) {
    uint64_t seen = slot.load(std::memory_order_relaxed);
    while (seen == 0) {
      if (slot.compare_exchange_weak(seen, kind, std::memory_order_relaxed)) return true;
    }
    if (seen == kind) return false;
  }
  return false;
}

std::string caughtMessage() {
  try {
    throw;
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "an exception that is not a standard one";
  }
}

}  // namespace

void nameFaultLogModule(const char* module) noexcept { g_module.store(module, std::memory_order_relaxed); }

std::string faultRecord(std::string_view module, std::string_view entry_point, std::string_view what) {
  std::string record(module);
  record += ' ';
  record += entry_point;
  record += ": ";
  record += what;
  record += "\r\n";
  return record;
}

void logCaughtFault(const char* entry_point) noexcept {
  try {
    std::string what = caughtMessage();
    if (!firstOfKind(kindOf(entry_point, what))) return;
    std::string appData = appDataFolder();
    if (appData.empty()) return;
    appendLogRecord(nativePath(appData + "\\" + kFaultLogFolder), kFaultLogFile,
                    faultRecord(g_module.load(std::memory_order_relaxed), entry_point, what));
  } catch (...) {
    // Out of memory while reporting: the entry point still returns normally.
  }
}

}  // namespace platform
