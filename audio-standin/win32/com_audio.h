// Pieces the Windows engine's voice and output share: a COM reference that
// releases what it holds, and the 16-bit PCM format of the mix.
#pragma once

#include <windows.h>

#include <mmreg.h>

#include "audio-standin/mixer.h"

namespace standin {

template <typename T>
struct ComRef {
  T* p = nullptr;
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (p) p->Release();
  }
  T** out() { return &p; }
  // For the calls that hand back any interface by its id.
  void** outAny() { return reinterpret_cast<void**>(&p); }
};

// 16-bit PCM at the mix's rate, with `channels` channels.
inline WAVEFORMATEX pcmFormat(WORD channels) {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = channels;
  format.nSamplesPerSec = kMixRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(channels * 2);
  format.nAvgBytesPerSec = kMixRate * format.nBlockAlign;
  return format;
}

}  // namespace standin
