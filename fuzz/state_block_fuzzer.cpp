// Any aircraft state block (NaN, infinities, huge and negative integers,
// unterminated text) through one frame of the gauge-thread engines and one
// pass of every worker body, in the button and the voice edition. The block
// is the input's first 4240 bytes (zero-padded); the next two bytes, when
// present, pick the flow requests raised before the passes, so the flows are
// reached without a whole flight of frames first.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "audio/cues.h"
#include "crew/workers/worker_bodies.h"
#include "frame/crew_state.h"
#include "fuzz/instant_clock.h"
#include "modules/common/frame_driver.h"
#include "modules/orvanta/button_edition.h"
#include "modules/orvelle/voice_edition.h"
#include "tests/support/fake_host.h"
#include "voice/voice_workers.h"

namespace {

// clang-format off
constexpr Relaxed<int> crew::FlowState::*kRequests[] = {
    &crew::FlowState::ElecPowerUpRequest,    &crew::FlowState::PreliminaryFlowRequest,
    &crew::FlowState::EngineOneStartRequest, &crew::FlowState::EngineTwoStartRequest,
    &crew::FlowState::BoardingDoorsRequest,  &crew::FlowState::RampDoorsRequest,
    &crew::FlowState::DoorsCloseRequest,     &crew::FlowState::ParkingItemsRequest,
    &crew::FlowState::ShutdownFlowRequest,   &crew::FlowState::DeiceSprayRequest,
    &crew::FlowState::LandingBleedsOffRequest, &crew::FlowState::FirstFlightSinceLoad,
};
// clang-format on

// Each edition's own frame; the voice crew switch stays off, so no recogniser starts.
template <class Edition>
void flyOnce(const unsigned char* block, unsigned requests) {
  testing_support::FakeHost host;
  host.recording = false;
  typename Edition::State state;
  fuzzing::InstantClock clock(state);
  unsigned char slot[aircraft::kCommandViewBytes] = {};
  state.VoiceCrewOn = 0;
  state.CrewClock = &clock;
  state.GaugeApi = host.gaugeApi();
  host.installAudio(state.Audio.Tables.front());
  audio::createStreams(state);
  state.CommandSlot = slot;
  state.HostWindow = host.hostWindow;
  state.SdkMessage = host.sdkMessage;
  state.VoicePrefix = "us";
  state.CrewPower = 1;
  state.Aircraft.copyFrom(block);

  modules::perFrameDriver<Edition>(state);
  modules::audioGaugeUpdate<Edition>(state);
  for (std::size_t i = 0; i < std::size(kRequests); ++i)
    if (requests & (1u << i)) state.*kRequests[i] = 1;
  for (auto pass : {&crew::foFlowPass, &crew::deicePass, &crew::engineStartPass, &voice::voiceCommandPass}) {
    clock.beginPass();
    pass(state);
  }
  modules::perFrameDriver<Edition>(state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static std::array<unsigned char, aircraft::kStateBlockBytes> block;
  block.fill(0);
  std::memcpy(block.data(), data, std::min(size, block.size()));
  unsigned requests = 0;
  if (size >= block.size() + 2) requests = data[block.size()] | (data[block.size() + 1] << 8);
  flyOnce<modules::ButtonEdition>(block.data(), requests);
  flyOnce<modules::VoiceEdition>(block.data(), requests);
  return 0;
}
