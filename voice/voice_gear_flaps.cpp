// The voice crew's gear and flap calls in flight, served at the head of each
// de-ice pass: the gear lever, the gear-up report once the monitor sees the
// gear retracted, and the flap lever to the setting called, with the
// approach calls of flaps one and the landing checklist the first officer
// held open for the flaps.
#include "voice/voice_gear_flaps.h"

#include "audio/cue_names.h"
#include "frame/crew_state.h"

namespace voice {
namespace {

using namespace crew::flows;
namespace approach = crew::approach;
namespace gear_up = crew::gear_up;

using S = CrewState;
namespace sdk = aircraft::sdk;

constexpr int kFlapsUpCalled = 50;

bool gearUpCalled(const S& s) { return s.GearUpRequest == gear_up::kCalled; }
bool gearRetracted(const S& s) { return s.GearRetractedEvent == 1; }
template <int Called>
bool flapsCalled(const S& s) {
  return s.FlapCommand == Called;
}

bool cabinCallOnApproach(const S& s) {
  return s.LandingCalloutsArmed == 1 && s.ApproachTypeOption != approach::kCircuitTraining;
}
bool rnavApproach(const S& s) { return s.ApproachTypeOption == approach::kRnav; }
bool landingFlapsForty(const S& s) { return s.Aircraft.get(sdk::LandingFlaps) == 40; }
bool checklistAwaitsFlapsThirty(const S& s) { return !landingFlapsForty(s) && s.LandingFlapsAwaited == 1; }
bool checklistAwaitsFlapsForty(const S& s) { return landingFlapsForty(s) && s.LandingFlapsAwaited == 1; }

// The dispatcher has already answered the gear-up call.
constexpr Step kGearUpLever[] = {key(66079), set(&S::GearUpRequest, gear_up::kLeverUp)};
// clang-format off
constexpr Step kGearUpReport[] = {
    set(&S::GearUpRequest, gear_up::kIdle), set(&S::FoActionShown, 1), wait(2000), fo(cues::fo_gear_up_lights_out),
    wait(2000), cmd(5, 1000), cmd(8, 1000), set(&S::GearRetractedEvent, 0), set(&S::FoActionShown, 0),
};
// clang-format on
constexpr Step kFlapsUp[] = {set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlapsUp)};
// clang-format off
constexpr Step kFlapsOne[] = {
    set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps1, 1000),
    when(cabinCallOnApproach), wait(1000), cmd(348), fo(cues::fo_cabin_crew_take_your_seats), wait(2000), cmd(338), end(),
    when(rnavApproach), wait(1000), cmd(1069, 500), cmd(1057, 500), cmd(1057, 500), end(),
};
// clang-format on
constexpr Step kFlapsTwo[] = {set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps2)};
constexpr Step kFlapsFive[] = {set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps5)};
constexpr Step kFlapsTen[] = {set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps10)};
constexpr Step kFlapsFifteen[] = {set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps15)};
constexpr Step kFlapsTwentyFive[] = {set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps25)};
// clang-format off
constexpr Step kFlapsThirty[] = {
    set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps30),
    when(checklistAwaitsFlapsThirty), wait(8000), fo(cues::fo_landing_checklist_complete), end(),
};
constexpr Step kFlapsForty[] = {
    set(&S::FlapCommand, 0), cmd(aircraft::cmd::kFlaps40),
    when(checklistAwaitsFlapsForty), wait(6000), fo(cues::fo_landing_checklist_complete), end(),
};
// clang-format on

static_assert(groupsBalanced(kFlapsOne) && groupsBalanced(kFlapsThirty) && groupsBalanced(kFlapsForty));

// A flap setting no row names is left as called.
// clang-format off
constexpr Block kGearAndFlaps[] = {
    {gearUpCalled, kGearUpLever},               {gearRetracted, kGearUpReport},
    {flapsCalled<kFlapsUpCalled>, kFlapsUp},    {flapsCalled<1>, kFlapsOne},
    {flapsCalled<2>, kFlapsTwo},                {flapsCalled<5>, kFlapsFive},
    {flapsCalled<10>, kFlapsTen},               {flapsCalled<15>, kFlapsFifteen},
    {flapsCalled<25>, kFlapsTwentyFive},        {flapsCalled<30>, kFlapsThirty},
    {flapsCalled<40>, kFlapsForty},
};
// clang-format on

}  // namespace

std::span<const crew::flows::Block> gearAndFlapBlocks() { return kGearAndFlaps; }

}  // namespace voice
