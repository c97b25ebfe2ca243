// The platform's text-to-speech for the stand-in engine: Flite's diphone
// voice on Linux, the system's SAPI voice on Windows, each speaker at a pitch
// and pace of its own.
#pragma once

#include <string_view>

#include "audio-standin/mixer.h"
#include "audio/cue_catalogue.h"

namespace standin {

using Speaker = audio::Speaker;

// `words` spoken by `who` at `pace` (1 normal, 2 twice as fast), mono at
// kMixRate; empty when the platform has no voice. Not thread-safe: the engine
// calls it under its lock.
Samples speak(std::string_view words, Speaker who, double pace);

}  // namespace standin
