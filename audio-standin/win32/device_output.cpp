// WASAPI in shared mode: the engine's 16 kHz stereo mix converted by the
// system to the device's own format, written ahead of the device by a lead
// of 100 ms from a thread of its own.
#include <windows.h>

#include <audioclient.h>
#include <mmdeviceapi.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "audio-standin/device_output.h"
#include "audio-standin/mixer.h"
#include "audio-standin/win32/com_audio.h"

namespace standin {
namespace {

// The engine is run 100 ms ahead of real time, which is 1600 frames at 16000 a second. With a pass
// about every 20 ms, some passes can come late before the device runs dry, and the 200 ms buffer
// has room for twice the lead.
constexpr uint64_t kLeadMs = 100;
constexpr DWORD kPeriodMs = 20;
constexpr REFERENCE_TIME kBufferHns = 2'000'000;  // 200 ms

// The steady clock does not jump when the system time is set, so the time given to the engine
// never runs backwards.
uint64_t steadyMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class WasapiOutput final : public DeviceOutput {
 public:
  explicit WasapiOutput(std::function<void(uint64_t)> advance)
      : advance_(std::move(advance)), thread_([this] { run(); }) {}
  ~WasapiOutput() override {
    // The flag is set before the join, or the loop would never end. The wait lasts until the
    // current pass and its sleep are over.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  void push(const int16_t* frames, std::size_t count) override {
    std::lock_guard<std::mutex> guard(lock_);
    // A frame is two samples, left and right: 320 frames add 640 values.
    pending_.insert(pending_.end(), frames, frames + count * 2);
  }

 private:
  // Frames the device can take now, filled from what the engine mixed.
  void fill(IAudioClient* client, IAudioRenderClient* render, UINT32 bufferFrames) {
    // Padding is what the device has not played yet, so the rest of the buffer is free. With 3200
    // frames in the buffer, 1600 of them unplayed and 320 pending, 320 are written.
    UINT32 padding = 0;
    if (FAILED(client->GetCurrentPadding(&padding))) return;
    std::lock_guard<std::mutex> guard(lock_);
    UINT32 frames = std::min<UINT32>(bufferFrames - padding, static_cast<UINT32>(pending_.size() / 2));
    BYTE* data = nullptr;
    // A successful GetBuffer must be matched by ReleaseBuffer, so nothing may return between the
    // two.
    if (frames == 0 || FAILED(render->GetBuffer(frames, &data))) return;
    auto* out = reinterpret_cast<int16_t*>(data);
    std::copy(pending_.begin(), pending_.begin() + frames * 2, out);
    pending_.erase(pending_.begin(), pending_.begin() + frames * 2);
    render->ReleaseBuffer(frames, 0);
  }

  void run() {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    ComRef<IMMDeviceEnumerator> devices;
    ComRef<IMMDevice> device;
    ComRef<IAudioClient> client;
    ComRef<IAudioRenderClient> render;
    WAVEFORMATEX format = pcmFormat(2);
    UINT32 bufferFrames = 0;
    // Each step uses the interface the step before it obtained; the first failure ends the chain
    // and leaves the output unheard.
    const bool playing =
        SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, __uuidof(IMMDeviceEnumerator),
                                   devices.outAny())) &&
        SUCCEEDED(devices.p->GetDefaultAudioEndpoint(eRender, eConsole, &device.p)) &&
        SUCCEEDED(device.p->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, client.outAny())) &&
        SUCCEEDED(client.p->Initialize(AUDCLNT_SHAREMODE_SHARED,
                                       AUDCLNT_STREAMFLAGS_AUTOCONVERTPCM | AUDCLNT_STREAMFLAGS_SRC_DEFAULT_QUALITY,
                                       kBufferHns, 0, &format, nullptr)) &&
        SUCCEEDED(client.p->GetBufferSize(&bufferFrames)) &&
        SUCCEEDED(client.p->GetService(__uuidof(IAudioRenderClient), render.outAny())) && SUCCEEDED(client.p->Start());
    // Without a device the engine's queues still play, unheard.
    while (!stop_) {
      // lock_ is not held here, so the callback may call push on this same thread without
      // deadlock.
      advance_(steadyMs() + kLeadMs);
      if (playing) {
        fill(client.p, render.p, bufferFrames);
      } else {
        // Nothing drains the samples without a device, so they are dropped each pass to keep the
        // deque from growing.
        std::lock_guard<std::mutex> guard(lock_);
        pending_.clear();
      }
      Sleep(kPeriodMs);
    }
    if (playing) client.p->Stop();
    if (SUCCEEDED(com)) CoUninitialize();
  }

  std::function<void(uint64_t)> advance_;
  std::atomic<bool> stop_{false};
  std::mutex lock_;
  std::deque<int16_t> pending_;
  // Declared last so that the members run() uses exist before the thread starts.
  std::thread thread_;
};

}  // namespace

// The thread starts inside the constructor, so `advance` may be called before the caller has the
// returned pointer.
std::unique_ptr<DeviceOutput> openDeviceOutput(std::function<void(uint64_t)> advance) {
  return std::make_unique<WasapiOutput>(std::move(advance));
}

}  // namespace standin
