// Spoken audio as a cockpit gives it: steady noise mixed in at a signal to
// noise ratio, or the band of a headset or a telephone line, made with sox.
// Linux only: the recognition benchmark and the decoder tests use them.
#pragma once

#include <string>
#include <vector>

#include "crewsim/speech_input.h"

namespace crewsim {

// `samples` through sox's `effects` (e.g. {"sinc", "300-3400"}), same rate and length.
bool applyEffects(const Samples& samples, const std::vector<std::string>& effects, Samples& out, std::string& error);

// `seconds` of cockpit noise: brown noise with an engine's hum at a third of its level, RMS 1000.
bool cockpitNoise(double seconds, Samples& noise, std::string& error);

// The RMS of the samples louder than `level`: the speech in a phrase's audio, not its pauses.
double speechRms(const Samples& samples, int level);

// `noise`, from `offset` on and wrapping round, added to `samples` scaled
// so that the speech (RMS `speech`) stands `snrDb` above it.
void mixNoise(Samples& samples, const Samples& noise, std::size_t offset, double speech, double snrDb);

}  // namespace crewsim
