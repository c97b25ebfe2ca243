// The system's sound output for the engine when no host takes its mix (the
// simulator loaded the DLL): a thread of its own keeps the device's buffer
// filled from the engine's mix and so drives the engine's clock. Windows:
// WASAPI in shared mode on the default device, which every Windows since
// Vista has. Linux has none: there the engine runs in crewsim, which takes
// the mix itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace standin {

class DeviceOutput {
 public:
  virtual ~DeviceOutput() = default;
  // Frames of the engine's mix, played in turn.
  virtual void push(const int16_t* frames, std::size_t count) = 0;
};

// Calls `advance(nowMs)` on the output's thread whenever the device wants
// sound, `nowMs` on the engine's steady clock. Null where there is no output.
std::unique_ptr<DeviceOutput> openDeviceOutput(std::function<void(uint64_t nowMs)> advance);

}  // namespace standin
