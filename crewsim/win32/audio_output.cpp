// crewsim.exe writes the WAV itself: a canonical 44-byte header, then the
// frames; the sizes are filled in at the end.
#include "crewsim/audio_output.h"

#include <cstdio>
#include <cstring>

namespace crewsim {
namespace {

// Shifts take the lowest byte first, so 0x01020304 is stored as 04 03 02 01 whatever the machine's
// own byte order.
void put32(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}
void put16(unsigned char* at, uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

constexpr int kChannels = 2;
constexpr int kHeaderBytes = 44;

// Seeks back to the start, so the file position afterwards is byte 44, where the frames begin. The
// RIFF size leaves out its own first eight bytes: 400 data bytes give 436.
void writeHeader(std::FILE* file, uint32_t dataBytes) {
  unsigned char header[kHeaderBytes];
  std::memcpy(header, "RIFF", 4);
  put32(header + 4, 36 + dataBytes);
  std::memcpy(header + 8, "WAVEfmt ", 8);
  put32(header + 16, 16);
  put16(header + 20, 1);  // PCM
  put16(header + 22, kChannels);
  put32(header + 24, kAudioOutputRate);
  put32(header + 28, kAudioOutputRate * kChannels * 2);
  put16(header + 32, kChannels * 2);
  put16(header + 34, 16);
  std::memcpy(header + 36, "data", 4);
  put32(header + 40, dataBytes);
  std::fseek(file, 0, SEEK_SET);
  std::fwrite(header, 1, sizeof header, file);
}

}  // namespace

bool AudioOutput::open(const std::string& path, std::string& error) {
  close();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot create the file";
    return false;
  }
  // Zero sizes hold the header's place until close() knows the real ones.
  writeHeader(file, 0);
  file_ = file;
  return true;
}

void AudioOutput::close() {
  auto* file = static_cast<std::FILE*>(file_);
  if (!file) return;
  // The end must be read before writeHeader moves the position: a file ending at byte 444 has 400
  // data bytes.
  long end = std::ftell(file);
  writeHeader(file, static_cast<uint32_t>(end > kHeaderBytes ? end - kHeaderBytes : 0));
  std::fclose(file);
  file_ = nullptr;
}

// `ctx` must be the AudioOutput itself. `count` is in stereo frames of four bytes, not in samples;
// frames that arrive while no file is open are dropped.
void AudioOutput::onMix(void* ctx, const int16_t* frames, uint32_t count) {
  auto* file = static_cast<std::FILE*>(static_cast<AudioOutput*>(ctx)->file_);
  // Little-endian like the WAV format on every Windows machine.
  if (file) std::fwrite(frames, sizeof(int16_t) * kChannels, count, file);
}

}  // namespace crewsim
