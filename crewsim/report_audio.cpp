// The flight's sound for the report page: the WAV re-encoded as Ogg Opus in
// memory through libsndfile's virtual I/O, then base64 for a data URL.
#include <sndfile.h>

#include <cstring>
#include <memory>
#include <vector>

#include "crewsim/report_parts.h"

namespace crewsim {
namespace {

// Speech at a low bit rate: the flight's words stay clear, the page small.
constexpr double kOpusCompression = 0.9;
constexpr sf_count_t kFramesAtOnce = 16384;

// The Ogg file as it grows in memory. The callbacks below get it as their user pointer and treat
// it as a file, with `position` as its offset.
struct MemoryFile {
  std::string bytes;
  sf_count_t position = 0;
};

sf_count_t memoryLength(void* file) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(file)->bytes.size()); }

// Moves the offset only, counted from the start, the current position or the end; memoryWrite
// grows the bytes when it needs to.
sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? memoryLength(user) : 0;
  file->position = base + offset;
  return file->position;
}

sf_count_t memoryRead(void*, sf_count_t, void*) { return 0; }

sf_count_t memoryWrite(const void* data, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  auto end = static_cast<std::size_t>(file->position + count);
  // Grows only when the write passes the end: after a seek back, bytes are overwritten in place
  // and those behind them stay.
  if (file->bytes.size() < end) file->bytes.resize(end);
  std::memcpy(file->bytes.data() + file->position, data, static_cast<std::size_t>(count));
  file->position += count;
  return count;
}

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

}  // namespace

// Three bytes become four digits, and a short last group is padded with `=`: the single byte `M`
// (0x4D) gives digits 19 and 16, so `TQ==`.
std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Goes through uint8_t because a plain char may be signed, and a byte from 0x80 up would then
    // set all the higher bits.
    uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 2]);
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

bool audioDataUrl(const std::string& wavFile, std::string& url, std::string& error) {
  SF_INFO wavInfo{};
  SoundFile wav(sf_open(wavFile.c_str(), SFM_READ, &wavInfo), &sf_close);
  if (!wav) {
    error = "cannot read " + wavFile + ": " + sf_strerror(nullptr);
    return false;
  }
  MemoryFile encoded;
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
  SF_INFO opusInfo{};
  opusInfo.samplerate = wavInfo.samplerate;
  opusInfo.channels = wavInfo.channels;
  opusInfo.format = SF_FORMAT_OGG | SF_FORMAT_OPUS;
  SoundFile opus(sf_open_virtual(&io, SFM_WRITE, &opusInfo, &encoded), &sf_close);
  if (!opus) {
    error = std::string("cannot encode the sound as Opus: ") + sf_strerror(nullptr);
    return false;
  }
  double compression = kOpusCompression;
  // libsndfile wants this setting before the first audio is written.
  sf_command(opus.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  // A frame holds one sample for each channel, so stereo needs 32768 shorts.
  std::vector<short> frames(static_cast<std::size_t>(kFramesAtOnce * wavInfo.channels));
  for (sf_count_t read; (read = sf_readf_short(wav.get(), frames.data(), kFramesAtOnce)) > 0;)
    sf_writef_short(opus.get(), frames.data(), read);
  // Closing writes out what the encoder still holds, so it must come before `encoded.bytes` is
  // read.
  opus.reset();
  url = "data:audio/ogg;codecs=opus;base64," + base64(encoded.bytes);
  return true;
}

}  // namespace crewsim
