// The sound of each cue the stand-in engine plays: the recording of that name
// when a sound folder holds one ("<folder>/<cue>.wav"), else the cue's words
// spoken by its speaker's voice and fitted into the cue's time, else (effects)
// a short tone. Each cue is made once and kept: a flight repeats its lines.
// Any thread may ask; a sound is made outside the lock, so asking for one
// that is already made never waits for another being made.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "audio-standin/mixer.h"
#include "audio-standin/speech_voice.h"

namespace standin {

// What plays on a stream, as the crew creates them after each engine start:
// crew, effects, cabin; every later stream is a new crew stream.
enum class StreamRole { Crew, Effects, Cabin };

// Who says `cue` on a stream of `role`: the cue catalogue's speaker; for a
// name outside it, an effect for a name without prefix, else the cabin crew on
// the cabin and effects streams and the ground crew on the crew stream.
Speaker speakerOf(std::string_view cue, StreamRole role);

// A recording as mono samples at kMixRate; empty when there is none.
Samples readRecording(const std::string& path);

class CueSounds {
 public:
  void setSoundFolder(std::string folder);
  // Null for a cue with nothing to say.
  std::shared_ptr<const Samples> soundOf(std::string_view cue, Speaker who, uint64_t durationMs);
  bool isMade(std::string_view cue, Speaker who) const;
  std::size_t made() const;

 private:
  mutable std::mutex lock_;
  std::string folder_;
  std::map<std::pair<std::string, Speaker>, std::shared_ptr<const Samples>> sounds_;
};

}  // namespace standin
