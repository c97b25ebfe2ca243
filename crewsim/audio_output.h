// The flight's sound as the stand-in engine mixes it (16-bit stereo at 16000
// frames a second, in simulated time) written to a WAV file.
#pragma once

#include <cstdint>
#include <string>

namespace crewsim {

constexpr int kAudioOutputRate = 16000;

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput() { close(); }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool open(const std::string& path, std::string& error);
  void close();
  // The engine's mix callback; `ctx` is the AudioOutput.
  static void onMix(void* ctx, const int16_t* frames, uint32_t count);

 private:
  void* file_ = nullptr;  // SNDFILE
};

}  // namespace crewsim
