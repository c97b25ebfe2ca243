// A recording read with the system's multimedia file functions: 16-bit PCM
// WAV files, mono or stereo, at any rate.
#include <windows.h>

#include <mmsystem.h>

#include <vector>

#include "audio-standin/cue_sounds.h"

namespace standin {

// Any failure, from a missing file to a short read, gives an empty result, never a partial
// recording.
Samples readRecording(const std::string& path) {
  HMMIO file = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ | MMIO_ALLOCBUF);
  if (!file) return {};
  Samples samples;
  MMCKINFO riff{}, chunk{};
  riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
  PCMWAVEFORMAT format{};
  std::vector<int16_t> pcm;
  bool read = mmioDescend(file, &riff, nullptr, MMIO_FINDRIFF) == MMSYSERR_NOERROR;
  chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
  // Only the common 16 bytes of the format chunk are read; the ascend skips any extra ones, so the
  // search for the data chunk starts at a chunk boundary.
  read = read && mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) == MMSYSERR_NOERROR &&
         mmioRead(file, reinterpret_cast<HPSTR>(&format), sizeof format) == static_cast<LONG>(sizeof format) &&
         format.wf.wFormatTag == WAVE_FORMAT_PCM && format.wBitsPerSample == 16 && format.wf.nChannels > 0 &&
         format.wf.nSamplesPerSec > 0 && mmioAscend(file, &chunk, 0) == MMSYSERR_NOERROR;
  chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
  read = read && mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) == MMSYSERR_NOERROR;
  if (read) {
    pcm.resize(chunk.cksize / 2);
    read = mmioRead(file, reinterpret_cast<HPSTR>(pcm.data()), static_cast<LONG>(pcm.size() * 2)) ==
           static_cast<LONG>(pcm.size() * 2);
  }
  // Closed before the result is checked, so a failed read does not leak the file.
  mmioClose(file, 0);
  if (!read) return {};
  // Channels averaged; the rate brought to the mix's by the nearest frame.
  const std::size_t channels = format.wf.nChannels;
  // Source frames per output sample: 48000 Hz gives a step of 3, so sample 2 comes from frame 6;
  // 8000 Hz gives 0.5, so each frame is used twice. Rounding the length down keeps the last index
  // inside the recording.
  const double step = static_cast<double>(format.wf.nSamplesPerSec) / kMixRate;
  samples.resize(static_cast<std::size_t>((pcm.size() / channels) / step));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::size_t frame = static_cast<std::size_t>(i * step);
    float sum = 0.0f;
    for (std::size_t c = 0; c < channels; ++c) sum += pcm[frame * channels + c];
    // Scaled to -1..1: a stereo frame of 16384 and 0 averages 8192 and becomes 0.25.
    samples[i] = sum / static_cast<float>(channels) / 32768.0f;
  }
  return samples;
}

}  // namespace standin
