// The 31 engine exports a crew module binds, and the stand-in's own exports
// for its host. Every call goes to the one engine of the library.
#include "audio-standin/standin_engine.h"
#include "audio-standin/standin_host.h"

#if defined(_WIN32)
// extern "C" keeps C++ name mangling out of the exported symbol, so a module that looks an export
// up by its plain name finds it.
#define STANDIN_EXPORT extern "C" __declspec(dllexport)
#else
// Default visibility keeps the symbol exported even when the library is built with hidden symbols.
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

// Built on the first call from whichever export comes first; the language guarantees one
// construction even when several threads arrive together.
standin::Engine& engine() {
  static standin::Engine instance;
  return instance;
}

// Handles are the engine's own numbers carried in a pointer type, not addresses, so nobody may
// dereference them. With the counter starting at 0x10000 and stepping by 0x10, the first handle is
// 0x10010 and the next 0x10020. Null and 0 map to each other.
uintptr_t id(void* handle) { return reinterpret_cast<uintptr_t>(handle); }
void* handle(uintptr_t id) { return reinterpret_cast<void*>(id); }

}  // namespace

// The callbacks and contexts in the table are used long after this call returns, so they must stay
// valid until the host detaches with null.
STANDIN_EXPORT void STANDIN_ATTACH(const StandinHost* host) { engine().attach(host); }
STANDIN_EXPORT void STANDIN_TICK(uint64_t now_ms) { engine().tick(now_ms); }
STANDIN_EXPORT void STANDIN_LIVE_COUNTS(int* streams, int* lists) {
  // The counts go through locals because the engine takes references, while a caller may pass null
  // for a count it does not want.
  int s = 0, l = 0;
  engine().liveCounts(s, l);
  if (streams) *streams = s;
  if (lists) *lists = l;
}

// The three paths are ignored: cues are known by name alone here, so the bank files need not
// exist. Only the error callback is passed on.
STANDIN_EXPORT int PKN_AUDIO_INITIALIZE_AUDIO_ENGINE(const char16_t*, const char16_t*, const char16_t*,
                                                     PknErrorCallback on_error) {
  return engine().initialize(on_error);
}
STANDIN_EXPORT int PKN_AUDIO_GET_DEVICE_COUNT() { return engine().deviceCount(); }
STANDIN_EXPORT const char* PKN_AUDIO_GET_DEVICE_NAME_A(int device) { return engine().deviceName(device); }
STANDIN_EXPORT void* PKN_AUDIO_CREATE_STREAM(int device) { return handle(engine().createStream(device)); }
STANDIN_EXPORT void PKN_AUDIO_DESTROY_STREAM(void* stream) { engine().destroyStream(id(stream)); }
STANDIN_EXPORT float PKN_AUDIO_SET_STREAM_VOLUME(void* stream, float volume) {
  return engine().setStreamVolume(id(stream), volume);
}
// The braces fill a Placement by position, so x, y, z, volume must stay in the order of its
// fields.
STANDIN_EXPORT void* PKN_AUDIO_PLAY_SOUND(void* stream, const char* cue, float x, float y, float z, float volume) {
  return handle(engine().playSound(id(stream), cue, {x, y, z, volume}));
}
// The second argument is ignored. A null sound becomes handle 0, which the engine takes as "stop
// everything", so a caller must not pass on a failed play's null carelessly.
STANDIN_EXPORT void PKN_AUDIO_STOP_SOUND(void* sound, int) { engine().stopSound(id(sound)); }
STANDIN_EXPORT void PKN_AUDIO_ADD_TO_QUE(void* stream, const char* cue, float x, float y, float z, float volume) {
  engine().addToQueue(id(stream), cue, {x, y, z, volume});
}
// No stream is passed because each entry already carries the one it was appended with; one list
// can therefore feed several streams.
STANDIN_EXPORT void PKN_AUDIO_ADD_LIST_TO_QUE(void* list) { engine().addListToQueue(id(list)); }
STANDIN_EXPORT void PKN_AUDIO_EMPTY_QUE() { engine().emptyQueue(); }
STANDIN_EXPORT void* PKN_AUDIO_CREATE_LIST() { return handle(engine().createList()); }
STANDIN_EXPORT void PKN_AUDIO_DESTROY_LIST(void* list) { engine().destroyList(id(list)); }
STANDIN_EXPORT void PKN_AUDIO_APPEND_LIST(void* list, void* stream, const char* cue, float x, float y, float z,
                                          float volume) {
  engine().appendList(id(list), id(stream), cue, {x, y, z, volume});
}
STANDIN_EXPORT void PKN_AUDIO_CLEAR_LIST(void* list) { engine().clearList(id(list)); }

// Exports the crew binds but never calls: they answer "nothing".
STANDIN_EXPORT void* PKN_AUDIO_INITIALIZE_ENGINE_W_IMAGES() { return nullptr; }
STANDIN_EXPORT void* PKN_AUDIO_PAUSE_ENGINE() { return nullptr; }
STANDIN_EXPORT float PKN_AUDIO_GET_VOLUME() { return 0.0f; }
STANDIN_EXPORT void* PKN_AUDIO_SET_VOLUME() { return nullptr; }
STANDIN_EXPORT void* PKN_AUDIO_PAUSE_STREAM() { return nullptr; }
STANDIN_EXPORT float PKN_AUDIO_GET_STREAM_VOLUME() { return 0.0f; }
STANDIN_EXPORT void* PKN_AUDIO_SET_STREAM_POSITION() { return nullptr; }
STANDIN_EXPORT void* PKN_AUDIO_IS_SOUND_PLAYING() { return nullptr; }
STANDIN_EXPORT void* PKN_AUDIO_PAUSE_SOUND() { return nullptr; }
STANDIN_EXPORT float PKN_AUDIO_GET_SOUND_VOLUME() { return 0.0f; }
STANDIN_EXPORT void* PKN_AUDIO_SET_SOUND_VOLUME() { return nullptr; }
STANDIN_EXPORT float PKN_AUDIO_GET_CUE_VARIABLE() { return 0.0f; }
STANDIN_EXPORT void* PKN_AUDIO_SET_CUE_VARIABLE() { return nullptr; }
STANDIN_EXPORT void PKN_AUDIO_PRIORITY_ADD_TO_QUE() {}
STANDIN_EXPORT void PKN_AUDIO_PRIORITY_LIST_TO_QUE() {}
STANDIN_EXPORT void* PKN_AUDIO_IS_QUE_PLAYING() { return nullptr; }
