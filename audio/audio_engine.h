// The binding of the external audio engine: its 31 exports resolved into a
// table (each missing one replaced by a harmless fallback), the engine start
// with the three sound banks, and the start-up error shown once.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <forward_list>

#include "audio/audio_engine_abi.h"
#include "core/relaxed.h"

namespace audio {

inline constexpr const char* kEngineFolder = "Pelkin2010\\Versions\\IFLY737\\DLLs\\x64";
inline constexpr const char* kEngineFile = "PKNAUDIO64.dll";
inline constexpr const char* kGlobalSettingsPath = "Pelkin2010\\Versions\\IFly737\\AudioXACT\\IFly737.xgs";
inline constexpr const char* kWaveBankPath = "Pelkin2010\\Versions\\IFly737\\AudioXACT\\Wave Bank.xwb";
inline constexpr const char* kSoundBankPath = "Pelkin2010\\Versions\\IFly737\\AudioXACT\\Sound Bank.xsb";
inline constexpr const char* kDeviceNameUnknown = "Could not be determined";

// One resolved set of exports. Typed calls below; slots hold the raw pointers.
class AudioEngine {
 public:
  using RawFunction = void (*)();
  AudioEngine();  // all fallbacks

  int initialize(const char16_t* settings, const char16_t* waves, const char16_t* sounds,
                 PknErrorCallback on_error) const {
    return as<PknInitializeAudioEngine>(kInitializeAudioEngine)(settings, waves, sounds, on_error);
  }
  int deviceCount() const { return as<PknGetDeviceCount>(kGetDeviceCount)(); }
  const char* deviceName(int device) const { return as<PknGetDeviceNameA>(kGetDeviceNameA)(device); }
  void* createStream(int device) const { return as<PknCreateStream>(kCreateStream)(device); }
  void destroyStream(void* stream) const { as<PknDestroyStream>(kDestroyStream)(stream); }
  void setStreamVolume(void* stream, float volume) const { as<PknSetStreamVolume>(kSetStreamVolume)(stream, volume); }
  void* playSound(void* stream, const char* cue, float x, float y, float z, float volume) const {
    return as<PknPlaySound>(kPlaySound)(stream, cue, x, y, z, volume);
  }
  void stopSound(void* sound, int flag) const { as<PknStopSound>(kStopSound)(sound, flag); }
  void addToQueue(void* stream, const char* cue, float x, float y, float z, float volume) const {
    as<PknAddToQue>(kAddToQue)(stream, cue, x, y, z, volume);
  }
  void addListToQueue(void* list) const { as<PknAddListToQue>(kAddListToQue)(list); }
  void emptyQueue() const { as<PknEmptyQue>(kEmptyQue)(); }
  void* createList() const { return as<PknCreateList>(kCreateList)(); }
  void destroyList(void* list) const { as<PknDestroyList>(kDestroyList)(list); }
  void appendList(void* list, void* stream, const char* cue, float x, float y, float z, float volume) const {
    as<PknAppendList>(kAppendList)(list, stream, cue, x, y, z, volume);
  }
  void clearList(void* list) const { as<PknClearList>(kClearList)(list); }

  // Replaces one slot, for the binding and for tests that record calls.
  void setSlot(Export slot, RawFunction function) { slots_[slot] = function; }
  bool isFallback(Export slot) const;

 private:
  template <class F>
  F as(Export slot) const {
    return reinterpret_cast<F>(slots_[slot]);
  }
  std::array<RawFunction, kExportCount> slots_;
};

// The start-up error the engine reported, until the audio gauge shows it.
struct AudioErrorRecord {
  Relaxed<int> AudioErrorPending{0};
  Relaxed<int> AudioErrorType{0};
  Relaxed<int> AudioErrorCode{0};
};

struct AudioBinding {
  // The table in use; replaced whole by each bind, so a worker calling through
  // the old one never sees a half-written table. Old tables are kept alive.
  std::atomic<const AudioEngine*> Engine;
  std::forward_list<AudioEngine> Tables;
  AudioErrorRecord Errors;

  AudioBinding();
  const AudioEngine& engine() const { return *Engine.load(std::memory_order_acquire); }
};

// The engine's error callback writes into this record (the callback carries no
// context, and a module has one binding). Set by `bindAndStartAudio`.
void setErrorRecord(AudioErrorRecord* record);
int audioErrorCallback(int type, int code);

// Loads the engine library, resolves the exports and starts the engine.
// Returns the engine's start result, or 0 when the library did not load.
int bindAndStartAudio(AudioBinding& binding);

// Caption and text of a pending error, or false for a type not in the table.
bool audioErrorMessage(int type, int code, const char*& caption, char* text, std::size_t capacity);
// The audio gauge's last step: shows a pending error once, then clears it.
void showPendingAudioError(AudioErrorRecord& record);

}  // namespace audio
