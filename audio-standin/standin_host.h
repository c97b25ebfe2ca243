// The stand-in audio engine's link to the program that hosts it (crewsim): an
// extra export, `STANDIN_ATTACH`, hands the engine a clock and the callbacks it
// reports every call and every start and end of a sound through. A crew module
// never calls these exports; it sees only the 31 engine exports.
#pragma once

#include <cstdint>

extern "C" {

enum StandinCallOp : int {
  kStandinQueue = 0,  // one cue handed to a stream's queue
  kStandinList = 1,   // one entry of a list handed to the queue
  kStandinPlay = 2,   // a cue played at once
};

enum StandinEdge : int {
  kStandinStart = 0,
  kStandinEnd = 1,
};

enum StandinStreamEvent : int {
  kStandinEngineStarted = 0,  // the engine was (re)initialised
  kStandinStreamCreated = 1,
  kStandinStreamDestroyed = 2,
};

struct StandinHost {
  uint32_t size;  // sizeof(StandinHost) as the host knows it
  void* ctx;      // passed back as the first argument of every callback
  // Milliseconds on the host's clock; null: the steady wall clock.
  uint64_t (*now_ms)(void* ctx);
  // Every queue, list entry and play call, as the module made it.
  void (*on_call)(void* ctx, int op, uintptr_t stream, const char* name, float x, float y, float z, float volume);
  // A sound started or ended at `at_ms` on the host's clock.
  void (*on_audio)(void* ctx, uint64_t at_ms, int edge, uintptr_t stream, const char* name);
  // Engine start and stream creation and destruction, in call order.
  void (*on_stream)(void* ctx, int event, uintptr_t stream, int device);
  // When `report_startup_error` is non-zero, every engine start reports this
  // error through the module's error callback.
  int report_startup_error;
  int startup_error_type;
  int startup_error_code;
  // When set, the engine speaks: every cue it plays is mixed into 16-bit
  // stereo at 16000 frames a second, handed over as the clock advances.
  void (*on_mix)(void* mix_ctx, const int16_t* frames, uint32_t count);
  void* mix_ctx;
  // A folder of recordings "<cue>.wav" that play instead of speech; may be null.
  const char* sound_folder;
};

using StandinAttachFn = void (*)(const StandinHost* host);
// Reports every start and end of a sound up to `now_ms`, in time order.
using StandinTickFn = void (*)(uint64_t now_ms);
// Streams and lists created and not yet destroyed.
using StandinLiveCountsFn = void (*)(int* streams, int* lists);
}
