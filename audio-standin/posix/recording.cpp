/*
 * Reads a whole sound file through libsndfile and reduces it to one channel at the mix's rate.
 */
#include <sndfile.h>

#include "audio-standin/cue_sounds.h"

namespace standin {

Samples readRecording(const std::string& path) {
  // libsndfile expects a cleared info when it opens a file for reading.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return {};
  std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
  sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);
  if (read <= 0 || info.channels <= 0 || info.samplerate <= 0) return {};
  // Channels averaged; the rate brought to the mix's by the nearest frame.
  const double step = static_cast<double>(info.samplerate) / kMixRate;
  // Sized by the frames really read: 44100 at 44100 Hz have a step of 2.75625 and give 16000
  // samples, sample 100 coming from frame 275.
  Samples samples(static_cast<std::size_t>(read / step));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::size_t frame = static_cast<std::size_t>(i * step);
    float sum = 0.0f;
    for (int c = 0; c < info.channels; ++c) sum += frames[frame * info.channels + c];
    samples[i] = sum / info.channels;
  }
  return samples;
}

}  // namespace standin
