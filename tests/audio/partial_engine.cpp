// An audio engine library with only a few exports; it reports the start-up
// errors it is told to through the callback.
#include <cstdlib>

#include "audio/audio_engine_abi.h"

#define ENGINE_EXPORT extern "C" __attribute__((visibility("default")))

ENGINE_EXPORT int PKN_AUDIO_INITIALIZE_AUDIO_ENGINE(const char16_t*, const char16_t* wave_bank, const char16_t*,
                                                    PknErrorCallback on_error) {
  if (const char* errors = std::getenv("PARTIAL_ENGINE_ERRORS")) {
    // "type,code;type,code"
    char* cursor = const_cast<char*>(errors);
    while (*cursor) {
      int type = static_cast<int>(std::strtol(cursor, &cursor, 0));
      if (*cursor == ',') ++cursor;
      int code = static_cast<int>(std::strtol(cursor, &cursor, 0));
      if (*cursor == ';') ++cursor;
      on_error(type, code);
    }
  }
  return wave_bank && wave_bank[0] ? 7 : 0;
}

ENGINE_EXPORT void* PKN_AUDIO_CREATE_STREAM(int device) {
  static int streams[8];
  return &streams[device & 7];
}
