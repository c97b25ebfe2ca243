/*
 * Turns timed sounds into interleaved stereo blocks for the sink. Sounds become voices with a
 * start and an end frame, and rendering sums the voices that overlap each block, then drops those
 * that have ended. written_ only moves forward, so a sound must be added before its time is
 * rendered to start on time.
 */
#include "audio-standin/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace standin {
namespace {

constexpr float kEmitterReach = 6.0f;      // metres: fully left or right there
constexpr float kVolumeReference = 25.0f;  // stream volume x cue volume heard as recorded
constexpr uint64_t kBlockFrames = 4096;

}  // namespace

Gains gainsFor(float x, float streamVolume, float cueVolume) {
  // At x = 3 side is 0.5 and the angle 67.5 degrees, giving 0.38 left and 0.92 right.
  const float side = std::clamp(x / kEmitterReach, -1.0f, 1.0f);
  const float angle = (side + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  const float amplitude = std::max(0.0f, streamVolume) * std::max(0.0f, cueVolume) / kVolumeReference;
  return {amplitude * std::cos(angle), amplitude * std::sin(angle)};
}

void Mixer::add(uint64_t id, std::shared_ptr<const Samples> samples, uint64_t atMs, Gains gains) {
  if (!samples || samples->empty()) return;
  // A late sound starts at the next unwritten frame and is heard whole.
  const uint64_t first = std::max(frameAt(atMs), written_);
  voices_.push_back({id, samples, first, first + samples->size(), gains});
}

void Mixer::stop(uint64_t id, uint64_t atMs) {
  const uint64_t end = std::max(frameAt(atMs), written_);
  // The minimum lets a stop shorten a voice but never lengthen it.
  for (Voice& voice : voices_)
    if (voice.id == id) voice.endFrame = std::min(voice.endFrame, end);
}

void Mixer::renderUntil(uint64_t untilMs) {
  const uint64_t until = frameAt(untilMs);
  while (written_ < until) {
    const uint64_t count = std::min(kBlockFrames, until - written_);
    mix_.assign(count * 2, 0.0f);
    for (const Voice& voice : voices_) {
      const uint64_t from = std::max(voice.firstFrame, written_);
      const uint64_t to = std::min(voice.endFrame, written_ + count);
      for (uint64_t frame = from; frame < to; ++frame) {
        const float sample = (*voice.samples)[frame - voice.firstFrame];
        mix_[(frame - written_) * 2] += sample * voice.gains.left;
        mix_[(frame - written_) * 2 + 1] += sample * voice.gains.right;
      }
    }
    out_.resize(mix_.size());
    for (std::size_t i = 0; i < mix_.size(); ++i) {
      // Overlapping or loud sounds can sum past full scale, which would overflow the 16-bit value.
      const float scaled = std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f;
      out_[i] = static_cast<int16_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
    }
    written_ += count;
    std::erase_if(voices_, [this](const Voice& voice) { return voice.endFrame <= written_; });
    if (sink_) sink_(out_.data(), count);
  }
}

}  // namespace standin
