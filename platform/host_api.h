// What a host emulator hands a crew module through the extra export
// `CrewHostAttach`: the clock every wait of the module goes through, thread start,
// and the desktop services the module would otherwise take from the OS. A real
// simulator never calls `CrewHostAttach`; the module then uses the real clock
// and the OS services. Every entry may be null: the module falls back to its own.
#pragma once

#include <cstdint>

extern "C" {

struct CrewHostApi {
  uint32_t size;  // sizeof(CrewHostApi) as the host knows it
  void* ctx;      // passed back as the first argument of every entry

  // Clock. `sleep_ms` returns when the host's clock has advanced by `ms`.
  uint64_t (*now_ms)(void* ctx);
  void (*sleep_ms)(void* ctx, uint32_t ms);
  // Starts `entry(arg)` on a new thread the host schedules; the host learns of
  // the thread before this returns. Returns 0 when the thread could not start.
  int (*start_thread)(void* ctx, void (*entry)(void*), void* arg);

  // Desktop services.
  void (*message_box)(void* ctx, const char* caption, const char* text);
  uintptr_t (*find_window)(void* ctx, const char* window_class, const char* title);
  uintptr_t (*find_child_window)(void* ctx, uintptr_t parent, const char* window_class, const char* title);
  uint32_t (*register_window_message)(void* ctx, const char* name);
  void (*post_message)(void* ctx, uintptr_t window, uint32_t message, uintptr_t wparam, intptr_t lparam);
  void (*send_copydata)(void* ctx, uintptr_t window, uintptr_t wparam, uint32_t data_type, const void* data,
                        uint32_t length);
  int (*launch_process)(void* ctx, const char* file, const char* verb, const char* parameters);
  int (*registry_key_exists)(void* ctx, const char* path);
  void (*screen_text)(void* ctx, const char* text);
  void (*append_log)(void* ctx, const char* file, const char* line);
  // Next recognised phrase for the voice edition; returns its length, 0 when none.
  int (*next_phrase)(void* ctx, char* buffer, int capacity);
  // HTTP form POST; returns the HTTP status, 0 when nothing was sent.
  int (*http_post)(void* ctx, const char* host, int port, const char* path, const char* body);
  // A panel drew `text` in colour `argb` into the field (x, y, w, h) of its
  // design space; called on every draw, the host keeps what changed.
  void (*panel_text)(void* ctx, const char* gauge_name, int x, int y, int w, int h, const char* text, uint32_t argb);

  // Voice edition. The recogniser's language id (0x0409 English US, ...).
  int (*recogniser_language)(void* ctx);
  // Registers the recogniser's notification (null: none); the host calls it
  // on the gauge thread between frames while phrases wait for `next_phrase`.
  void (*set_recognition_notify)(void* ctx, void (*notify)(void* context), void* context);
  // The key's state as the OS keyboard state gives it: high bit set while held.
  int (*key_state)(void* ctx, int virtual_key);
  // Simulator text on screen for `seconds`.
  void (*simulator_text)(void* ctx, const char* text, float seconds);
  // The recogniser's audio input: the host hands `sink` 16 kHz mono samples
  // as its time passes, on one thread of its own; a null `sink` detaches.
  void (*set_audio_input)(void* ctx, void (*sink)(void* context, const int16_t* samples, int count), void* context);
  // The recogniser hands `text`, heard in the audio input, to the module.
  void (*phrase_heard)(void* ctx, const char* text);
};

using CrewHostAttachFn = void (*)(const CrewHostApi* api);
}
