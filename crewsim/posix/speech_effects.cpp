/*
 * Processes speech samples and makes background noise, with sox doing the filtering and synthesis
 * in a process of its own. applyEffects hands its samples to sox in a temporary file and reads the
 * answer from a pipe; cockpitNoise has sox make two sounds and adds them. speechRms measures a
 * voice, and mixNoise takes a speech level to work out how loud the noise is laid under it.
 */
#include "crewsim/speech_effects.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace crewsim {
namespace {

constexpr double kNoiseRms = 1000.0;
constexpr double kHumShare = 1.0 / 3;
constexpr const char* kRawFormat = "-t raw -r 16000 -c 1 -e signed -b 16";

double rms(const Samples& samples) {
  double energy = 0;
  for (int16_t sample : samples) energy += static_cast<double>(sample) * sample;
  return samples.empty() ? 0.0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

// Limits before the cast: 40000 becomes 32767 instead of wrapping to a negative value.
int16_t clipped(double value) {
  return static_cast<int16_t>(std::lround(std::clamp(value, double{std::numeric_limits<int16_t>::min()},
                                                     double{std::numeric_limits<int16_t>::max()})));
}

// Runs a sox command line and reads its raw 16-bit output; -R seeds its dither and noise alike every run.
bool soxOutput(const std::string& command, Samples& out) {
  FILE* pipe = popen(("sox -R " + command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return false;
  out.clear();
  int16_t buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, sizeof(int16_t), std::size(buffer), pipe)) > 0)
    out.insert(out.end(), buffer, buffer + got);
  // The exit status decides: output already read does not count when sox failed.
  return pclose(pipe) == 0;
}

}  // namespace

bool applyEffects(const Samples& samples, const std::vector<std::string>& effects, Samples& out, std::string& error) {
  char path[] = "/tmp/crewsim-effects-XXXXXX";
  int file = mkstemp(path);
  if (file < 0) {
    error = "no room for the audio";
    return false;
  }
  std::size_t bytes = samples.size() * sizeof(int16_t);
  bool written = write(file, samples.data(), bytes) == static_cast<ssize_t>(bytes);
  close(file);
  std::string command = std::string(kRawFormat) + " " + path + " " + kRawFormat + " -";
  for (const std::string& effect : effects) command += " " + effect;
  bool ran = written && soxOutput(command, out);
  std::remove(path);
  if (!ran) error = "sox cannot apply the effects";
  // Keeps the length of the input: a longer result is cut, a shorter one is filled up with
  // silence.
  out.resize(samples.size(), 0);
  return ran;
}

bool cockpitNoise(double seconds, Samples& noise, std::string& error) {
  std::string length = std::to_string(seconds);
  std::string format = std::string("-n ") + kRawFormat + " - synth " + length;
  Samples brown, hum;
  if (!soxOutput(format + " brownnoise", brown) || !soxOutput(format + " sawtooth 95 lowpass 600", hum)) {
    error = "sox cannot make the noise";
    return false;
  }
  // Each sound is scaled from its measured level to its target; the floor of 1.0 keeps a silent
  // one from dividing by zero.
  double brownGain = kNoiseRms / std::max(1.0, rms(brown)), humGain = kHumShare * kNoiseRms / std::max(1.0, rms(hum));
  noise.resize(std::min(brown.size(), hum.size()));
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = clipped(brownGain * brown[i] + humGain * hum[i]);
  return !noise.empty();
}

// Measures only samples that reach `level`, so pauses do not pull the figure down; 0 when none
// does.
double speechRms(const Samples& samples, int level) {
  Samples loud;
  for (int16_t sample : samples)
    if (std::abs(sample) >= level) loud.push_back(sample);
  return rms(loud);
}

void mixNoise(Samples& samples, const Samples& noise, std::size_t offset, double speech, double snrDb) {
  if (noise.empty()) return;
  // With speech 2000 and snrDb 20 the noise should have an RMS of 200, so noise measured at 1000
  // gets a gain of 0.2.
  double gain = speech / std::pow(10.0, snrDb / 20) / std::max(1.0, rms(noise));
  // Noise shorter than the speech starts again from its beginning.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = clipped(samples[i] + gain * noise[(offset + i) % noise.size()]);
}

}  // namespace crewsim
