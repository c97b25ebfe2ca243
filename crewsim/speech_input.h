// Spoken audio for the voice edition's recogniser: a phrase synthesised by
// Flite (voices slt, rms, awb, kal16) or espeak-ng (any of its voices by
// name), or a recording, as 16 kHz mono samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace crewsim {

inline constexpr int kSpeechSampleRate = 16000;
inline constexpr const char* kDefaultVoice = "slt";

using Samples = std::vector<int16_t>;

// Whether `voice` is one of Flite's voices built in here.
bool isFliteVoice(const std::string& voice);

// `phrase` spoken by `voice` at `rate` times the voice's own pace; false with
// `error` filled when the voice or the synthesiser is missing.
bool synthesise(const std::string& phrase, const std::string& voice, double rate, Samples& samples, std::string& error);

// A recording in any format sox reads, as 16 kHz mono.
bool loadRecording(const std::string& path, Samples& samples, std::string& error);

}  // namespace crewsim
