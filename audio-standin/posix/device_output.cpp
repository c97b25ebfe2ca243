#include "audio-standin/device_output.h"

namespace standin {

// On Linux the engine runs in crewsim, which takes the mix (`on_mix`).
std::unique_ptr<DeviceOutput> openDeviceOutput(std::function<void(uint64_t)>) { return nullptr; }

}  // namespace standin
