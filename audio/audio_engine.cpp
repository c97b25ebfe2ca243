/*
 * Binds the audio engine library at run time into a table of function slots that starts out filled
 * with fallbacks, so calls through it work before a load and after a failed one. bindAndStartAudio
 * checks the bank paths, loads the library, fills a new table, publishes it and then initialises
 * the engine. Errors travel separately: a failed load or the engine's callback leaves a type and
 * code in an AudioErrorRecord, which showPendingAudioError later turns into a message box. The
 * record holds one error at a time, guarded by its pending flag.
 */
#include "audio/audio_engine.h"

#include <cstdio>
#include <string>

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/last_error.h"
#include "platform/library.h"

namespace audio {
namespace {

using platform::kErrorProcNotFound;
using platform::setLastError;

// Fallbacks: set the last error to "procedure not found" and return nothing,
// null, 0.0 or the unknown-device text.
int initializeFallback(const char16_t*, const char16_t*, const char16_t*, PknErrorCallback) {
  // Reached through bindAndStartAudio when the library loads but lacks the initialise export; the
  // start then returns 0, as it does for a failed load.
  setLastError(kErrorProcNotFound);
  return 0;
}
int deviceCountFallback() {
  setLastError(kErrorProcNotFound);
  return 0;
}
const char* deviceNameFallback(int) {
  setLastError(kErrorProcNotFound);
  return kDeviceNameUnknown;
}
void* createStreamFallback(int) {
  setLastError(kErrorProcNotFound);
  return nullptr;
}
// Stands in for four exports that take one handle and return nothing: destroying a stream, queuing
// a list, destroying a list and clearing a list.
void destroyFallback(void*) { setLastError(kErrorProcNotFound); }
float setStreamVolumeFallback(void*, float) {
  setLastError(kErrorProcNotFound);
  return 0.0f;
}
void* playSoundFallback(void*, const char*, float, float, float, float) {
  setLastError(kErrorProcNotFound);
  return nullptr;
}
void stopSoundFallback(void*, int) { setLastError(kErrorProcNotFound); }
void addToQueueFallback(void*, const char*, float, float, float, float) { setLastError(kErrorProcNotFound); }
void noArgumentFallback() { setLastError(kErrorProcNotFound); }
void* createListFallback() {
  setLastError(kErrorProcNotFound);
  return nullptr;
}
void appendListFallback(void*, void*, const char*, float, float, float, float) { setLastError(kErrorProcNotFound); }
void* uncalledNullFallback() {
  setLastError(kErrorProcNotFound);
  return nullptr;
}
float uncalledZeroFallback() {
  setLastError(kErrorProcNotFound);
  return 0.0f;
}

// Gives functions of different signatures one type so they fit in one array. A slot must be cast
// back to its true signature before it is called.
template <class F>
AudioEngine::RawFunction raw(F function) {
  return reinterpret_cast<AudioEngine::RawFunction>(function);
}

// The position in this table is the slot number, so its order must match Export and kExportNames.
// An entry out of place would be called with the wrong signature.
const std::array<AudioEngine::RawFunction, kExportCount>& fallbacks() {
  static const std::array<AudioEngine::RawFunction, kExportCount> table = {
      raw(&initializeFallback),   raw(&uncalledNullFallback), raw(&deviceCountFallback),  raw(&deviceNameFallback),
      raw(&uncalledNullFallback), raw(&uncalledZeroFallback), raw(&uncalledNullFallback), raw(&createStreamFallback),
      raw(&destroyFallback),      raw(&uncalledNullFallback), raw(&uncalledZeroFallback), raw(&setStreamVolumeFallback),
      raw(&uncalledNullFallback), raw(&playSoundFallback),    raw(&uncalledNullFallback), raw(&stopSoundFallback),
      raw(&uncalledNullFallback), raw(&uncalledZeroFallback), raw(&uncalledNullFallback), raw(&uncalledZeroFallback),
      raw(&uncalledNullFallback), raw(&addToQueueFallback),   raw(&destroyFallback),      raw(&noArgumentFallback),
      raw(&noArgumentFallback),   raw(&noArgumentFallback),   raw(&uncalledNullFallback), raw(&createListFallback),
      raw(&destroyFallback),      raw(&appendListFallback),   raw(&destroyFallback),
  };
  return table;
}

struct ErrorMessage {
  int type;
  const char* caption;
  const char* format;
};

constexpr const char* kContactFormat = "Please contact Pelkin.\n Error code 0x%x";
// clang-format off
constexpr ErrorMessage kErrorMessages[] = {
    {0, "PKNAUDIO.DLL Failed to Load.",
     "The PKNAUDIO.DLL Failed to load with Error Code 0x%x.\nBe sure the PKNAUDIO.DLL is in the "
     "\\Windows\\System32 folder.\n Then restart Flight Simulator."},
    {1, "Audio Create XACT Failure.", kContactFormat},
    {2, "XACT Audio Init Failed.", kContactFormat},
    {4, "XACT Audio Format Failed.", kContactFormat},
    {8, "XACT Audio Init X3D Failed.", kContactFormat},
    {16, "Audio Wavebank Failed.", kContactFormat},
    {32, "Audio Soundbank Failed.", kContactFormat},
    {64, "XACT.DLL Failed to Load.",
     "One or more DirectX DLL's failed to load with Error Code 0x%x.\nReinstall latest DirectX "
     "run-time.\n Then restart Flight Simulator."},
    {128, "Audio Com Init Failed.", "Please try re-booting your computer. \n Error code 0x%x"},
    {0x10000, "Invalid XGS Path.", kContactFormat},
    {0x20000, "Invalid XWB Path.", kContactFormat},
    {0x40000, "Invalid XBS Path.", kContactFormat},
    {0x80000, "Audio Que Failure.", kContactFormat},
    {0x4000000, "Audio Thread Error.", kContactFormat},
};
// clang-format on

constexpr std::size_t kMaxBankPath = 260;

// The ASCII path as UTF-16, character by character; false when too long.
bool widen(const std::string& path, std::u16string& wide) {
  // Exactly 260 characters still pass; 261 fail and stop the start before the library is loaded.
  if (path.size() > kMaxBankPath) return false;
  wide.assign(path.begin(), path.end());
  return true;
}

// The engine's callback carries only a type and a code, no context, so the record it writes to has
// to be reachable globally.
std::atomic<AudioErrorRecord*> g_errorRecord{nullptr};

void recordError(AudioErrorRecord& record, int type, int code) {
  // The first error wins: later ones are dropped until the pending one has been shown, so its type
  // and code do not change while they are read.
  if (record.AudioErrorPending) return;
  record.AudioErrorType = type;
  record.AudioErrorCode = code;
  // Published last, so a reader that sees the flag through acquire also sees the type and code
  // written above.
  record.AudioErrorPending.publish(1);
}

}  // namespace

AudioEngine::AudioEngine() : slots_(fallbacks()) {}

// Tells whether the loaded library lacked this export, since a slot that was never replaced still
// holds its fallback.
bool AudioEngine::isFallback(Export slot) const { return slots_[slot] == fallbacks()[slot]; }

// Installs a table of fallbacks at once, so Engine points to a usable table before any library is
// loaded.
AudioBinding::AudioBinding() {
  Tables.emplace_front();
  Engine.store(&Tables.front(), std::memory_order_release);
}

// The record must outlive its registration, as the callback writes through this pointer whenever
// the engine reports. With null set, reported errors are dropped.
void setErrorRecord(AudioErrorRecord* record) { g_errorRecord.store(record); }

int audioErrorCallback(int type, int code) {
  if (AudioErrorRecord* record = g_errorRecord.load()) recordError(*record, type, code);
  return 0;
}

int bindAndStartAudio(AudioBinding& binding) {
  std::u16string settings, waves, sounds;
  // Checked first, so a path that is too long leaves the current table in place and records no
  // error for the user; only the last error tells of it.
  if (!widen(platform::nativePath(kGlobalSettingsPath), settings) ||
      !widen(platform::nativePath(kWaveBankPath), waves) || !widen(platform::nativePath(kSoundBankPath), sounds)) {
    platform::setLastError(platform::kErrorInvalidParameter);
    return 0;
  }

  std::string libraryPath = std::string(kEngineFolder) + "\\" + kEngineFile;
  uint32_t loadError = 0;
  void* library = platform::loadLibrary(libraryPath.c_str(), loadError);
  if (!library) {
    // Type 0 selects the "failed to load" text, and the system's load error becomes the code shown
    // in it.
    recordError(binding.Errors, 0, static_cast<int>(loadError));
    return 0;
  }

  // A new table is added and the old one is kept, so a thread that already fetched the old pointer
  // can go on using it.
  AudioEngine& table = binding.Tables.emplace_front();
  // A symbol that is not found leaves its fallback in the slot, so a library with missing exports
  // still gives a complete table.
  for (int slot = 0; slot < kExportCount; ++slot)
    if (void* symbol = platform::findSymbol(library, kExportNames[slot]))
      table.setSlot(static_cast<Export>(slot), reinterpret_cast<AudioEngine::RawFunction>(symbol));
  // Stored only once every slot is set; the release order lets a reader that acquires the pointer
  // see the filled slots.
  binding.Engine.store(&table, std::memory_order_release);

  // Registered before the engine starts, because initialising may already report an error, which
  // would be lost without a record.
  setErrorRecord(&binding.Errors);
  return table.initialize(settings.c_str(), waves.c_str(), sounds.c_str(), &audioErrorCallback);
}

bool audioErrorMessage(int type, int code, const char*& caption, char* text, std::size_t capacity) {
  for (const ErrorMessage& message : kErrorMessages) {
    // The type is compared as a whole, not bit by bit: 3 does not match the entries for 1 and 2.
    // An unknown type returns false and leaves caption and text untouched.
    if (message.type != type) continue;
    caption = message.caption;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Text longer than the buffer is cut off but still terminated. Code 26 appears as 0x1a.
    std::snprintf(text, capacity, message.format, static_cast<unsigned>(code));
#pragma GCC diagnostic pop
    return true;
  }
  return false;
}

void showPendingAudioError(AudioErrorRecord& record) {
  // The acquire pairs with the publish in recordError, so the type and code read below are
  // complete.
  if (!record.AudioErrorPending.acquire()) return;
  const char* caption = nullptr;
  char text[1024];
  if (audioErrorMessage(record.AudioErrorType, record.AudioErrorCode, caption, text, sizeof text))
    platform::messageBox(caption, text);
  // Cleared only after the box has returned, and also for an unknown type, which would otherwise
  // block every later error.
  record.AudioErrorPending = 0;
}

}  // namespace audio
