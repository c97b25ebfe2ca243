// The state of one loaded `Bayvo`: the host's tables, the aircraft's command
// slot, the player and the seven marshalling sequences. Everything runs on the
// host's gauge thread, so the words are plain.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "marshaller/player_window.h"
#include "platform/gauge_abi.h"
#include "platform/shared_memory.h"

namespace marshaller {

enum class Sequence : uint8_t { EngineOne, EngineTwo, WaveOff, ChocksIn, ChocksOut, GpuConnect, GpuDisconnect };
constexpr std::size_t kSequenceCount = 7;

struct SequenceState {
  int Request = 0;
  int Counter = 0;    // frames since the request, while it is set
  int Step = 0;       // the next step of the sequence's table
  int LightStep = 0;  // 0 to 4: the frame the button light shows
};

struct MarshallerState {
  const gauge::GaugeApi* GaugeApi = nullptr;
  platform::MappedView CommandMapping;  // the SDK's command object, 5 bytes
  marshaller::HostProcess HostProcess = marshaller::HostProcess::Other;

  bool Started = false;  // the first update has checked for the media player
  bool AutoCloseRunning = false;
  int AutoCloseFrames = 0;
  bool PlayerWindowOpen = false;
  int LightsToggle = 0;  // which of the two image states the button lights use

  // Read every update.
  int TimeOfDay = 0;
  double MaxGrossWeight = 0.0;
  double ExitOpen = 0.0;

  std::array<SequenceState, kSequenceCount> Sequences{};

  SequenceState& operator[](Sequence which) { return Sequences[static_cast<std::size_t>(which)]; }
};

}  // namespace marshaller
