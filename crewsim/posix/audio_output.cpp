/*
 * Writes the mixed sound to a stereo 16-bit WAV file: open starts it, onMix appends each block to
 * the object passed as `ctx`, and close ends it.
 */
#include "crewsim/audio_output.h"

#include <sndfile.h>

namespace crewsim {

bool AudioOutput::open(const std::string& path, std::string& error) {
  close();
  SF_INFO info{};
  info.samplerate = kAudioOutputRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = sf_strerror(nullptr);
    return false;
  }
  file_ = file;
  return true;
}

void AudioOutput::close() {
  if (file_) sf_close(static_cast<SNDFILE*>(file_));
  file_ = nullptr;
}

// `count` is in frames of two samples each; blocks that arrive with no file open are dropped.
void AudioOutput::onMix(void* ctx, const int16_t* frames, uint32_t count) {
  auto* self = static_cast<AudioOutput*>(ctx);
  if (self->file_) sf_writef_short(static_cast<SNDFILE*>(self->file_), frames, count);
}

}  // namespace crewsim
