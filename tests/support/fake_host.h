// A stand-in for the simulator in unit tests: a gauge-API table answering
// from dictionaries and recording what the module does, a recording audio
// engine, and desktop hooks that record message boxes and messages. One fake
// is active at a time (the host's C tables carry no context).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_engine.h"
#include "platform/gauge_abi.h"
#include "platform/host_api.h"

namespace testing_support {

struct KeyEvent {
  uint32_t id;
  uint32_t param;
  bool operator==(const KeyEvent&) const = default;
};

struct AudioCall {
  AudioCall(std::string op_, void* stream_ = nullptr, std::string name_ = {}, float x_ = 0, float y_ = 0, float z_ = 0,
            float volume_ = 0)
      : op(std::move(op_)), stream(stream_), name(std::move(name_)), x(x_), y(y_), z(z_), volume(volume_) {}
  std::string op;  // "queue", "play", "list", "create_stream", "destroy_stream", ...
  void* stream;
  std::string name;
  float x, y, z, volume;
  int device = 0;
};

struct MessageBoxCall {
  std::string caption;
  std::string text;
};

struct CopyData {
  uintptr_t window;
  uintptr_t wparam;
  uint32_t type;
  std::string data;
};

struct PostedMessage {
  uintptr_t window;
  uint32_t message;
  uintptr_t wparam;
  intptr_t lparam;
};

class FakeHost {
 public:
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  const gauge::GaugeApi* gaugeApi() const { return &api_; }
  // Installs the recording engine in `engine`, every slot.
  void installAudio(audio::AudioEngine& engine);

  // Gauge state the module reads.
  std::map<int32_t, double> tokens;
  std::map<std::string, double> calculator;
  std::set<uint32_t> visibleWindows;
  std::vector<std::string> lookupOrder;  // "token:N" or the calculator code, in read order

  // What the module did: lookups and audio calls are kept only while
  // `recording` is on, so a fuzzer's long input does not pile up records.
  bool recording = true;
  std::vector<KeyEvent> keyEvents;
  std::vector<AudioCall> audio;
  int listsQueued = 0;  // lists handed to the queue, kept when `audio` is cleared
  std::vector<MessageBoxCall> messageBoxes;
  std::vector<PostedMessage> posted;
  int registeredHandlers = 0;
  std::vector<CopyData> copied;
  uintptr_t hostWindow = 0x1234;
  // Windows found by title (the marshaller's player, the simulator's frame).
  std::map<std::string, uintptr_t> windowsByTitle;
  uint32_t sdkMessage = 0xC100;

  // Names of queued, listed and played cues, in order.
  std::vector<std::string> cueNames() const;

 private:
  gauge::GaugeApi api_{};
  CrewHostApi desktop_{};
  std::mutex mutex_;
  friend struct FakeHostAccess;
};

}  // namespace testing_support
