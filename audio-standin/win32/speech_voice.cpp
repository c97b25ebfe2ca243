// SAPI's text-to-speech into memory: the system's voice, spoken at a pitch
// and rate of each speaker's own, as 16 kHz mono. Without a voice (a bare
// Wine prefix) every cue is silent and the engine goes on.
#include <windows.h>

#include <objidl.h>
#include <sapi.h>

#include <cmath>
#include <string>

#include "audio-standin/speech_voice.h"
#include "audio-standin/win32/com_audio.h"

namespace standin {
namespace {

// SAPI's format id for a stream of a WAVEFORMATEX format.
constexpr GUID kWaveFormatExFormat = {0xC31ADBAE, 0x527F, 0x4FF5, {0xA2, 0x30, 0xF6, 0x2B, 0xB6, 0x1F, 0xF7, 0x0C}};

struct Character {
  int pitch;  // SAPI's relative pitch, -10..10
  int rate;   // SAPI's rate, -10..10
};
// clang-format off
constexpr Character kCharacters[] = {  // by Speaker
    {0,  0},   // first officer
    {-6, -1},  // captain
    {3,  1},   // ground crew
    {8,  0},   // cabin crew
};
// clang-format on

std::wstring spokenXml(std::string_view words, int pitch) {
  std::wstring xml = L"<pitch middle=\"" + std::to_wstring(pitch) + L"\">";
  for (char c : words) {
    if (c == '&')
      xml += L"&amp;";
    else if (c == '<')
      xml += L"&lt;";
    else if (c == '>')
      xml += L"&gt;";
    else
      xml += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  return xml + L"</pitch>";
}

// SAPI's rate steps: 10 is three times as fast.
int rateFor(double pace) { return static_cast<int>(std::lround(10.0 * std::log(pace) / std::log(3.0))); }

class ComScope {
 public:
  ComScope() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT result_;
};

}  // namespace

Samples speak(std::string_view words, Speaker who, double pace) {
  const auto index = static_cast<std::size_t>(who);
  if (words.empty() || index >= std::size(kCharacters)) return {};
  const Character& character = kCharacters[index];
  ComScope com;
  ComRef<ISpVoice> voice;
  ComRef<ISpStream> stream;
  ComRef<IStream> memory;
  if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, voice.outAny())) ||
      FAILED(CoCreateInstance(CLSID_SpStream, nullptr, CLSCTX_ALL, IID_ISpStream, stream.outAny())) ||
      FAILED(CreateStreamOnHGlobal(nullptr, TRUE, memory.out())))
    return {};
  WAVEFORMATEX format = pcmFormat(1);
  if (FAILED(stream.p->SetBaseStream(memory.p, kWaveFormatExFormat, &format)) ||
      FAILED(voice.p->SetOutput(stream.p, TRUE)))
    return {};
  voice.p->SetRate(std::max(-10, std::min(10, character.rate + rateFor(pace))));
  if (FAILED(voice.p->Speak(spokenXml(words, character.pitch).c_str(), SPF_IS_XML, nullptr))) return {};
  LARGE_INTEGER start{};
  ULARGE_INTEGER end{};
  HGLOBAL global = nullptr;
  if (FAILED(memory.p->Seek(start, STREAM_SEEK_CUR, &end)) || FAILED(GetHGlobalFromStream(memory.p, &global)))
    return {};
  Samples samples;
  if (const auto* pcm = static_cast<const int16_t*>(GlobalLock(global))) {
    samples.resize(static_cast<std::size_t>(end.QuadPart / 2));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = pcm[i] / 32768.0f;
    GlobalUnlock(global);
  }
  return samples;
}

}  // namespace standin
