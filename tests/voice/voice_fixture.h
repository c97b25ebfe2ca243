// A fresh voice-edition crew with a recording audio engine, a fake gauge API
// and an SDK state block the test fills, for the dispatcher and engine tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "aircraft/sdk_view.h"
#include "frame/crew_state.h"
#include "tests/support/fake_host.h"
#include "voice/voice_crew_rules.h"

namespace voice_tests {

class VoiceFixture : public ::testing::Test {
 protected:
  VoiceFixture() {
    voice::composeVoiceCrew(state);
    host.installAudio(state.Audio.Tables.front());
    state.GaugeApi = host.gaugeApi();
    state.CrewStream = kCrewStream;
    state.EffectsStream = kEffectsStream;
    state.CabinStream = kCabinStream;
    state.VoicePrefix = "us";
    state.GroundRegion = 0;
    state.CrewVolume = 5.0f;
    state.CrewPower = 1;
    state.OnGround = 1;
    state.CommandSlot = commandRecord.data();
  }

  // Writes an int32 field of the SDK state block and takes the copy.
  void setSdk(aircraft::Field<int32_t> field, int32_t value) {
    std::memcpy(block.data() + field.offset, &value, sizeof value);
    state.Aircraft.copyFrom(block.data());
  }

  // Names of the cues queued, listed or played since the last call.
  std::vector<std::string> takeCues() {
    std::vector<std::string> names = host.cueNames();
    host.audio.clear();
    return names;
  }

  int32_t sentCommand() const {
    int32_t command = 0;
    std::memcpy(&command, commandRecord.data(), sizeof command);
    return command;
  }

  static inline void* const kCrewStream = reinterpret_cast<void*>(0x100);
  static inline void* const kEffectsStream = reinterpret_cast<void*>(0x200);
  static inline void* const kCabinStream = reinterpret_cast<void*>(0x300);

  testing_support::FakeHost host;
  std::unique_ptr<CrewState> owned = std::make_unique<CrewState>();
  CrewState& state = *owned;
  std::array<unsigned char, aircraft::kStateBlockBytes> block{};
  std::array<unsigned char, aircraft::kCommandViewBytes> commandRecord{};
};

}  // namespace voice_tests
