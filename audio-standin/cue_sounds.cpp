/*
 * Picks the speaker of a cue and produces its samples, which are kept under the pair of cue and
 * speaker. A request that finds nothing kept tries a recording first, then falls back to a
 * synthesised tone or to speech. The lock guards the folder name and the kept sounds, and is
 * released while a sound is being made.
 */
#include "audio-standin/cue_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/cue_catalogue.h"
#include "audio/cue_prefixes.h"
#include "audio/cue_words.h"

namespace standin {
namespace {

constexpr float kSpeechLevel = 0.9f;
// Speech is hurried no further than this; a line that needs more is cut short instead.
constexpr double kFastestPace = 2.0;
constexpr std::size_t kFadeFrames = kMixRate / 100;  // 10 ms

struct Tone {
  std::string_view cue;
  double hertz;
  double seconds;
  double secondHertz;  // a second tone after the first half; 0: none
};
// clang-format off
constexpr Tone kTones[] = {
    {"button", 2000.0, 0.04, 0.0},
    {"chime",  880.0,  0.8,  660.0},
    {"bell",   1200.0, 1.0,  0.0},
};
// clang-format on
constexpr Tone kOtherEffect = {"", 0.0, 0.4, 0.0};  // a burst of noise

// A tone that dies away within the cue's time, or noise for effects without
// a tone of their own.
Samples effectSound(std::string_view cue, uint64_t durationMs) {
  Tone tone = kOtherEffect;
  for (const Tone& entry : kTones)
    if (entry.cue == cue) tone = entry;
  // The change of tone moves with the shortened length: a chime cut to 400 ms drops to 660 Hz
  // after 200 ms. A time of 0 gives no samples, so the loop that divides by tone.seconds does not
  // run.
  tone.seconds = std::min(tone.seconds, durationMs / 1000.0);
  Samples samples(static_cast<std::size_t>(tone.seconds * kMixRate));
  uint32_t noise = 12345;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kMixRate;
    // Falls to exp(-3), about 5 % of the start, at the end of any length.
    const double decay = std::exp(-3.0 * t / tone.seconds);
    double hertz = tone.secondHertz > 0 && t > tone.seconds / 2 ? tone.secondHertz : tone.hertz;
    double wave;
    if (hertz > 0) {
      wave = std::sin(2 * std::numbers::pi * hertz * t);
    } else {
      noise = noise * 1664525u + 1013904223u;
      // The upper 24 bits are mapped to -1 up to just below 1.
      wave = static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
    }
    samples[i] = static_cast<float>(0.5 * decay * wave);
  }
  return samples;
}

void normalise(Samples& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  // Silence has no peak to scale by, and dividing by it would spoil the samples.
  if (peak <= 0.0f) return;
  for (float& sample : samples) sample *= kSpeechLevel / peak;
}

// The words spoken, faster when they would overrun the cue's time; what still
// overruns is faded out at its end.
Samples speechSound(std::string_view words, Speaker who, uint64_t durationMs) {
  // 1500 ms has room for 24000 frames; a line of 30000 is spoken again at pace 1.25.
  const std::size_t fits = static_cast<std::size_t>(durationMs * kMixRate / 1000);
  Samples samples = speak(words, who, 1.0);
  if (samples.size() > fits && fits > 0)
    samples = speak(words, who, std::min(kFastestPace, static_cast<double>(samples.size()) / fits));
  if (samples.size() > fits) {
    samples.resize(fits);
    const std::size_t fade = std::min(kFadeFrames, samples.size());
    // Runs backwards from the last sample, which becomes 0, so the cut does not click.
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  normalise(samples);
  return samples;
}

}  // namespace

Speaker speakerOf(std::string_view cue, StreamRole role) {
  // Indexed by StreamRole, so the order must match that enum.
  constexpr audio::Stream kStreams[] = {audio::Stream::Crew, audio::Stream::Effects, audio::Stream::Cabin};
  if (const audio::CatalogueCue* entry = audio::findCue(cue, kStreams[static_cast<int>(role)])) return entry->speaker;
  // A name with a leading underscore is spoken even though it has no prefix.
  if (audio::cuePrefix(cue).empty() && !cue.starts_with('_')) return Speaker::Effect;
  return role == StreamRole::Crew ? Speaker::GroundCrew : Speaker::CabinCrew;
}

// Sounds already kept stay as they are; the new folder counts only for cues not made yet.
void CueSounds::setSoundFolder(std::string folder) {
  std::lock_guard<std::mutex> guard(lock_);
  folder_ = std::move(folder);
}

bool CueSounds::isMade(std::string_view cue, Speaker who) const {
  std::lock_guard<std::mutex> guard(lock_);
  return sounds_.count({std::string(cue), who}) != 0;
}

std::size_t CueSounds::made() const {
  std::lock_guard<std::mutex> guard(lock_);
  return sounds_.size();
}

// The duration is not part of the key, so the first request settles the length for later ones.
std::shared_ptr<const Samples> CueSounds::soundOf(std::string_view cue, Speaker who, uint64_t durationMs) {
  auto key = std::make_pair(std::string(cue), who);
  std::string folder;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = sounds_.find(key);
    if (found != sounds_.end()) return found->second;
    folder = folder_;
  }
  Samples samples;
  if (!folder.empty()) samples = readRecording(folder + "/" + std::string(cue) + ".wav");
  // A name that is an accent prefix alone says nothing.
  const bool prefixAlone = audio::isAccentPrefix(cue);
  if (samples.empty() && !prefixAlone)
    samples =
        who == Speaker::Effect ? effectSound(cue, durationMs) : speechSound(audio::cueWords(cue), who, durationMs);
  auto sound = samples.empty() ? nullptr : std::make_shared<const Samples>(std::move(samples));
  std::lock_guard<std::mutex> guard(lock_);
  // If another thread stored the same cue meanwhile, its sound is kept and returned. Null is
  // stored too, so a silent cue is not tried again.
  return sounds_.emplace(std::move(key), sound).first->second;
}

}  // namespace standin
