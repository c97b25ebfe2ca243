// The voice crew's de-ice, bleed and ground-service blocks: the captain
// speaks his own lines, and the main panel shows the first officer's longer
// actions while they run. The de-icing clears its request only after its wait.
#include "voice/voice_deice.h"

#include "audio/cue_names.h"
#include "crew/workers/deice_steps.h"
#include "frame/crew_state.h"

namespace voice {
namespace {

using namespace crew::flows;
using S = CrewState;

// clang-format off
constexpr Step kGroundAir[] = {
    set(&S::GroundAirConnectRequest, 0), wait(29000), cmd(1215, 1000), cmd(1213, 1000),
    groundToCaptain(cues::connectgpuext), wait(3000), wait(1000), cmd(461, 1000),
};
// clang-format on
constexpr Step kDeicing[] = {wait(kDeicingMs), set(&S::DeiceSprayRequest, 0), set(&S::DeiceCompleteEvent, 1)};
// clang-format off
constexpr Step kBleedsAfterDeicing[] = {
    set(&S::FoActionShown, 1), set(&S::DeiceDisconnectRequest, 0), wait(60000), fo(cues::fo_engine_bleeds_coming_on),
    wait(1000), cmd(54, 1000), cmd(51, 1000),
    when(apuBleedAfterDeicing), cmd(57, 1000), fo(cues::fo_apu_bleed_on), end(),
    set(&S::FoActionShown, 0),
};
// clang-format on
// clang-format off
constexpr Step kDeiceChecks[] = {
    set(&S::FoActionShown, 1), set(&S::DeiceChecksRequest, 0),
    when(wingAntiIceOn), cmd(170, 1000), end(),
    wait(1000), fo(cues::fo_engine_bleeds_coming_off), wait(1000), cmd(53, 1000), cmd(50, 1000),
    when(apuBleedOffForDeicing), cmd(56, 1000), fo(cues::fo_apu_bleed_off), end(),
    wait(1500), fo(cues::fo_deice_checks), fo(cues::fo_completed), set(&S::FoActionShown, 0),
};
// clang-format on
// clang-format off
constexpr Step kLandingBleedsOff[] = {
    set(&S::FoActionShown, 1), set(&S::LandingBleedsOffRequest, 0), wait(10000), cmd(519, 180000), cmd(170, 1000),
    cmd(108, 1000), cmd(46, 1000), cmd(103, 1000), cmd(50, 1000), cmd(57, 1000), cmd(53, 1000),
    fo(cues::fo_engine_bleeds_off), set(&S::FoActionShown, 0),
};
// clang-format on
// clang-format off
constexpr Step kLoadSheet[] = {
    set(&S::LoadSheetRequest, 0), groundToCaptain(cues::ramp1, audio::Stream::Effects)};
constexpr Step kArrivalGoAhead[] = {
    set(&S::ArrivalGoAheadRequest, 0),
    when(coldWeatherLanding), groundToCaptain(cues::eng_deice2), end(),
    when(normalLanding), groundToCaptain(cues::eng_chocks_in), end(),
};
// clang-format on

static_assert(groupsBalanced(kBleedsAfterDeicing) && groupsBalanced(kDeiceChecks) && groupsBalanced(kArrivalGoAhead));

// clang-format off
constexpr Block kDeiceBlocks[] = {
    {groundAirDue, kGroundAir},
    {deiceSprayDue, kDeicing},
    {deiceDisconnectDue, kBleedsAfterDeicing},
    {deiceChecksDue, kDeiceChecks},
    {landingBleedsOffDue, kLandingBleedsOff},
    {loadSheetDue, kLoadSheet},
    {arrivalGoAheadDue, kArrivalGoAhead},
    {pushbackDue, kPushback},
};
// clang-format on

}  // namespace

std::span<const crew::flows::Block> deiceBlocks() { return kDeiceBlocks; }

}  // namespace voice
