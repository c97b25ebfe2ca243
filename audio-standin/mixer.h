// The stand-in engine's mix: the sounds that play, each placed left or right
// by its emitter and scaled by its stream's and its own volume, summed into
// 16-bit stereo as the host's clock advances (never in real time).
//
// Volume law: the stream volume and the cue volume are both on the engine's
// 0..10 scale; their product over 25 is the sound's amplitude (5 and 5 give
// the sound as recorded). Pan law: constant power by the emitter's x, from
// -6 m (left only) through 0 (both at 0.707) to 6 m (right only); y and z,
// height and front or back, are not heard in stereo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace standin {

constexpr int kMixRate = 16000;  // frames a second

using Samples = std::vector<float>;  // mono, -1..1, at kMixRate

struct Gains {
  float left, right;
};

Gains gainsFor(float x, float streamVolume, float cueVolume);

class Mixer {
 public:
  using Sink = std::function<void(const int16_t* frames, std::size_t count)>;
  // The mix begins at `startMs`: nothing is written for the time before.
  explicit Mixer(Sink sink, uint64_t startMs = 0) : sink_(std::move(sink)), written_(frameAt(startMs)) {}

  // Plays `samples` from `atMs` on. `id` names the sound for `stop`.
  void add(uint64_t id, std::shared_ptr<const Samples> samples, uint64_t atMs, Gains gains);
  // Cuts the sound off at `atMs`.
  void stop(uint64_t id, uint64_t atMs);
  // Mixes every frame before `untilMs` and hands them to the sink.
  void renderUntil(uint64_t untilMs);
  uint64_t framesWritten() const { return written_; }

 private:
  struct Voice {
    uint64_t id;
    std::shared_ptr<const Samples> samples;
    uint64_t firstFrame;
    uint64_t endFrame;
    Gains gains;
  };
  static uint64_t frameAt(uint64_t ms) { return ms * kMixRate / 1000; }

  Sink sink_;
  uint64_t written_;
  std::vector<Voice> voices_;
  std::vector<float> mix_;
  std::vector<int16_t> out_;
};

}  // namespace standin
