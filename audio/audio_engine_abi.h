// The exports of the external audio engine library, as the crew calls them.
// Shared by the crew's binding and by the stand-in engine built for crewsim.
// Handles are opaque pointer-sized values; cue names are zero-terminated ASCII;
// the bank paths are UTF-16.
#pragma once

#include <cstdint>

extern "C" {

using PknErrorCallback = int (*)(int type, int code);

using PknInitializeAudioEngine = int (*)(const char16_t* global_settings, const char16_t* wave_bank,
                                         const char16_t* sound_bank, PknErrorCallback on_error);
using PknGetDeviceCount = int (*)();
using PknGetDeviceNameA = const char* (*)(int device);
using PknCreateStream = void* (*)(int device);
using PknDestroyStream = void (*)(void* stream);
using PknSetStreamVolume = float (*)(void* stream, float volume);
using PknPlaySound = void* (*)(void* stream, const char* cue, float x, float y, float z, float volume);
using PknStopSound = void (*)(void* sound, int flag);
using PknAddToQue = void (*)(void* stream, const char* cue, float x, float y, float z, float volume);
using PknAddListToQue = void (*)(void* list);
using PknEmptyQue = void (*)();
using PknCreateList = void* (*)();
using PknDestroyList = void (*)(void* list);
using PknAppendList = void (*)(void* list, void* stream, const char* cue, float x, float y, float z, float volume);
using PknClearList = void (*)(void* list);
// Exports the crew resolves but never calls.
using PknUncalled = void* (*)();
}

namespace audio {

// Export names in the order the binding resolves them.
inline constexpr const char* kExportNames[] = {
    "PKN_AUDIO_INITIALIZE_AUDIO_ENGINE",
    "PKN_AUDIO_INITIALIZE_ENGINE_W_IMAGES",
    "PKN_AUDIO_GET_DEVICE_COUNT",
    "PKN_AUDIO_GET_DEVICE_NAME_A",
    "PKN_AUDIO_PAUSE_ENGINE",
    "PKN_AUDIO_GET_VOLUME",
    "PKN_AUDIO_SET_VOLUME",
    "PKN_AUDIO_CREATE_STREAM",
    "PKN_AUDIO_DESTROY_STREAM",
    "PKN_AUDIO_PAUSE_STREAM",
    "PKN_AUDIO_GET_STREAM_VOLUME",
    "PKN_AUDIO_SET_STREAM_VOLUME",
    "PKN_AUDIO_SET_STREAM_POSITION",
    "PKN_AUDIO_PLAY_SOUND",
    "PKN_AUDIO_IS_SOUND_PLAYING",
    "PKN_AUDIO_STOP_SOUND",
    "PKN_AUDIO_PAUSE_SOUND",
    "PKN_AUDIO_GET_SOUND_VOLUME",
    "PKN_AUDIO_SET_SOUND_VOLUME",
    "PKN_AUDIO_GET_CUE_VARIABLE",
    "PKN_AUDIO_SET_CUE_VARIABLE",
    "PKN_AUDIO_ADD_TO_QUE",
    "PKN_AUDIO_ADD_LIST_TO_QUE",
    "PKN_AUDIO_PRIORITY_ADD_TO_QUE",
    "PKN_AUDIO_PRIORITY_LIST_TO_QUE",
    "PKN_AUDIO_EMPTY_QUE",
    "PKN_AUDIO_IS_QUE_PLAYING",
    "PKN_AUDIO_CREATE_LIST",
    "PKN_AUDIO_DESTROY_LIST",
    "PKN_AUDIO_APPEND_LIST",
    "PKN_AUDIO_CLEAR_LIST",
};
inline constexpr int kExportCount = 31;
static_assert(sizeof(kExportNames) / sizeof(kExportNames[0]) == kExportCount);

// Slot of each export in that order.
enum Export : int {
  kInitializeAudioEngine = 0,
  kInitializeEngineWImages,
  kGetDeviceCount,
  kGetDeviceNameA,
  kPauseEngine,
  kGetVolume,
  kSetVolume,
  kCreateStream,
  kDestroyStream,
  kPauseStream,
  kGetStreamVolume,
  kSetStreamVolume,
  kSetStreamPosition,
  kPlaySound,
  kIsSoundPlaying,
  kStopSound,
  kPauseSound,
  kGetSoundVolume,
  kSetSoundVolume,
  kGetCueVariable,
  kSetCueVariable,
  kAddToQue,
  kAddListToQue,
  kPriorityAddToQue,
  kPriorityListToQue,
  kEmptyQue,
  kIsQuePlaying,
  kCreateList,
  kDestroyList,
  kAppendList,
  kClearList,
};

}  // namespace audio
