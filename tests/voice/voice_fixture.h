// A fresh powered voice-edition crew on the ground, for the dispatcher and
// engine tests.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/crew_harness.h"

namespace voice_tests {

using testing_support::kCabinStream;
using testing_support::kCrewStream;
using testing_support::kEffectsStream;

class VoiceFixture : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  VoiceFixture() {
    useVoiceCrew();
    powerOn();
    state.OnGround = 1;
  }
};

}  // namespace voice_tests
