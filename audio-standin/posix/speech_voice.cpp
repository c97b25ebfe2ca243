#include "audio-standin/speech_voice.h"

#include <flite/flite.h>

#include <string>

extern "C" {
cst_voice* register_cmu_us_kal16(const char* folder);
}

namespace standin {
namespace {

// Flite's diphone voice speaks a flight's lines in a fraction of a second, where
// its larger voices take seconds; each speaker is that voice at a pitch and pace
// of its own.
struct Character {
  float pitchHertz;
  float pitchSpread;
  float pace;
};
// clang-format off
constexpr Character kCharacters[] = {  // by Speaker
    {110.0f, 14.0f, 1.0f},   // first officer
    {82.0f,  10.0f, 0.95f},  // captain
    {128.0f, 20.0f, 1.1f},   // ground crew
    {195.0f, 28.0f, 1.05f},  // cabin crew
};
// clang-format on

cst_voice* voice() {
  static cst_voice* const kVoice = (flite_init(), register_cmu_us_kal16(nullptr));
  return kVoice;
}

// Sets a feature for one synthesis and puts the voice back as it was after,
// for the voice is shared with whoever else in the process uses Flite.
class FeatureScope {
 public:
  FeatureScope(cst_features* features, const char* name, float value) : features_(features), name_(name) {
    had_ = feat_present(features, name);
    if (had_) old_ = feat_float(features, name);
    feat_set_float(features, name, value);
  }
  ~FeatureScope() {
    if (had_)
      feat_set_float(features_, name_, old_);
    else
      feat_remove(features_, name_);
  }
  FeatureScope(const FeatureScope&) = delete;
  FeatureScope& operator=(const FeatureScope&) = delete;

 private:
  cst_features* features_;
  const char* name_;
  bool had_ = false;
  float old_ = 0.0f;
};

}  // namespace

Samples speak(std::string_view words, Speaker who, double pace) {
  const auto index = static_cast<std::size_t>(who);
  cst_voice* kal = voice();
  if (!kal || words.empty() || index >= std::size(kCharacters)) return {};
  const Character& character = kCharacters[index];
  FeatureScope mean(kal->features, "int_f0_target_mean", character.pitchHertz);
  FeatureScope spread(kal->features, "int_f0_target_stddev", character.pitchSpread);
  FeatureScope stretch(kal->features, "duration_stretch", static_cast<float>(1.0 / (pace * character.pace)));
  cst_wave* wave = flite_text_to_wave(std::string(words).c_str(), kal);
  if (!wave) return {};
  Samples samples;
  if (wave->num_channels == 1 && wave->sample_rate > 0) {
    // Brought to the mix's rate by the nearest sample.
    const double step = static_cast<double>(wave->sample_rate) / kMixRate;
    samples.resize(static_cast<std::size_t>(wave->num_samples / step));
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = wave->samples[static_cast<std::size_t>(i * step)] / 32768.0f;
  }
  delete_wave(wave);
  return samples;
}

}  // namespace standin
