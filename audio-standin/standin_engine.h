// The stand-in audio engine: real streams, queues and lists, played in the
// host's time. Each stream plays its queue one cue after another; a cue played
// at once overlaps whatever plays. A cue lasts as long as its name has words
// (0.4 s a word, at least 0.5 s). Handles are numbers the engine hands out and
// never reuses; an unknown or destroyed handle is ignored. Any thread may call.
// When a host takes the mix (crewsim --audio), or without a host at all (the
// simulator), the engine also speaks: each cue is heard in its time (cue_sounds.h,
// mixer.h), and the transcript's timing stays as it is.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "audio-standin/cue_sounds.h"
#include "audio-standin/device_output.h"
#include "audio-standin/mixer.h"
#include "audio-standin/standin_host.h"
#include "audio/audio_engine_abi.h"

namespace standin {

struct Placement {
  float x = 0, y = 0, z = 0, volume = 0;
};

constexpr int kDeviceCount = 2;

class Engine {
 public:
  // Copies the host's table; null detaches.
  void attach(const StandinHost* host);

  int initialize(PknErrorCallback on_error);
  int deviceCount() const { return kDeviceCount; }
  const char* deviceName(int device) const;

  uintptr_t createStream(int device);
  void destroyStream(uintptr_t stream);
  float setStreamVolume(uintptr_t stream, float volume);

  uintptr_t playSound(uintptr_t stream, const char* cue, Placement at);
  // A null sound stops every sound that plays, queued or not.
  void stopSound(uintptr_t sound);
  void addToQueue(uintptr_t stream, const char* cue, Placement at);
  void addListToQueue(uintptr_t list);
  // Drops every cue that waits in a queue; the ones playing go on.
  void emptyQueue();

  uintptr_t createList();
  void destroyList(uintptr_t list);
  void appendList(uintptr_t list, uintptr_t stream, const char* cue, Placement at);
  void clearList(uintptr_t list);

  // Reports every start and end up to `now_ms`.
  void tick(uint64_t now_ms);
  void liveCounts(int& streams, int& lists) const;

 private:
  struct Cue {
    uintptr_t stream;
    std::string name;
    Placement at;
  };
  struct Waiting {
    Cue cue;
    uint64_t readyAt;
  };
  struct Sound {
    uintptr_t handle;
    uintptr_t stream;
    std::string name;
    uint64_t start;
    uint64_t end;
    bool started = false;
    Placement at{};
    uint64_t voice = 0;  // in the mix, once started
  };
  struct Stream {
    int device = 0;
    float volume = 1.0f;
    StreamRole role = StreamRole::Crew;
    std::deque<Waiting> queue;
    std::vector<Sound> playing;  // the queue's current cue, at most one
    uint64_t freeAt = 0;
  };

  uint64_t now() const;
  uintptr_t nextHandle() { return next_ += 0x10; }
  void report(int op, const Cue& cue) const;
  void reportEdge(uint64_t at, int edge, const Sound& sound) const;
  // A sound starts: reported, and mixed when the engine speaks.
  void startSound(uint64_t at, Sound& sound);
  struct Unmade {
    std::string name;
    Speaker who;
    uint64_t durationMs;
  };
  // The sounds of the cues waiting to start that are not made yet.
  std::vector<Unmade> unmadeSounds() const;
  void advance(uint64_t now_ms);
  void cut(Sound& sound, uint64_t at) const;
  void enqueue(Cue cue, int op);

  mutable std::mutex lock_;
  StandinHost host_{};
  bool attached_ = false;
  uintptr_t next_ = 0x10000;
  std::map<uintptr_t, Stream> streams_;
  std::map<uintptr_t, std::vector<Cue>> lists_;
  std::vector<Sound> sounds_;  // played at once
  int streamsSinceStart_ = 0;
  std::unique_ptr<Mixer> mixer_;  // while the host or the device takes the mix
  // Without a host, the system's output. It lives as long as the process: the
  // DLL is never freed, and its thread may not be joined while the loader
  // unloads the DLL.
  DeviceOutput* device_ = nullptr;
  CueSounds cueSounds_;
  uint64_t voices_ = 0;
};

}  // namespace standin
