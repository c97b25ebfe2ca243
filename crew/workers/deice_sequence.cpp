// The panel crew's de-ice, bleed and ground-service sequence: bleeds around
// de-icing and for a no-bleed landing, the de-icing time, ground power and
// air, the short ground exchanges, the slides-disarmed exchange, command A and
// the pushback tug. Each block clears its request before its first wait.
#include <algorithm>

#include "audio/cue_names.h"
#include "crew/workers/deice_steps.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace crew::flows {
namespace {

using S = CrewState;
namespace sdk = aircraft::sdk;

constexpr uint32_t kTugArrivesMs = 5000;
constexpr uint32_t kTugConnectsMs = 2000;
// Upper limit of the straight push. The length is multiplied by 1000, so a length above 100 is cut
// to this wait.
constexpr uint32_t kMaxPushMs = 100000;

int word(const S& s, aircraft::Field<int32_t> field) { return s.Aircraft.get(field); }

// Local to this file, as is the slides-disarmed test, while the other conditions of the block
// table are declared in the shared header for both crews.
bool commandADue(const S& s) { return s.CommandARequest == 1; }
bool slidesDisarmedDue(const S& s) { return s.SlidesDisarmedReportRequest == 1; }

void playTugEffect(const S& s, std::string_view name) { audio::say(s, audio::queuedEffect(name)); }

// The heading at which the turn ends, 0 to 360; false for an unknown direction.
bool pushTarget(const S& s, int& target) {
  // Token81 serves as the heading from which the turn is measured. It is read in the
  // brakes-released stage, before the straight push begins.
  double heading = s.Token81;
  double angle = s.PushTurnAngle;
  double raw;
  // Swinging the tail left turns the nose right, so the angle is added; tail right subtracts it.
  // With heading 100 and angle 90 the results are 190 for left, 100 for straight and 10 for right.
  switch (s.PushTailDirection) {
    case tail::kLeft: raw = heading + angle; break;
    case tail::kStraight: raw = heading; break;
    case tail::kRight: raw = heading - angle; break;
    // Leaves target untouched, so the caller must test the result before it stores a heading.
    default: return false;
  }
  // The fraction is dropped before the wrap below: 359.6 plus 90 gives 449.6, then 449, and
  // finally 89.
  target = aircraft::truncToInt(raw);
  // One correction is enough while heading and angle both lie between 0 and 360, because the raw
  // value then stays between -360 and 720. Heading 30 less 90 gives -60 and becomes 300. Exactly
  // 360 is kept, so north can come out as either 0 or 360.
  if (target < 0)
    target += 360;
  else if (target > 360)
    target -= 360;
  return true;
}

constexpr Step kCommandA[] = {set(&S::CommandARequest, 0), cmd(184)};
// clang-format off
constexpr Step kGroundAir[] = {
    set(&S::GroundAirConnectRequest, 0), wait(29000), cmd(1215, 1000), cmd(1213, 1000),
    groundToCaptain(cues::connectgpuext), wait(3000), captain(cues::capt_thanks), wait(1000), cmd(461, 1000),
};
// clang-format on
constexpr Step kDeicing[] = {set(&S::DeiceSprayRequest, 0), wait(kDeicingMs), set(&S::DeiceCompleteEvent, 1)};
// clang-format off
constexpr Step kBleedsAfterDeicing[] = {
    set(&S::DeiceDisconnectRequest, 0), wait(60000), fo(cues::fo_engine_bleeds_coming_on), wait(1000),
    cmd(54, 1000), cmd(51, 1000),
    when(apuBleedAfterDeicing), cmd(57, 1000), fo(cues::fo_apu_bleed_on), end(),
};
// clang-format on
// clang-format off
constexpr Step kDeiceChecks[] = {
    set(&S::DeiceChecksRequest, 0),
    when(wingAntiIceOn), cmd(170, 1000), end(),
    wait(1000), fo(cues::fo_engine_bleeds_coming_off), wait(1000), cmd(53, 1000), cmd(50, 1000),
    when(apuBleedOffForDeicing), cmd(56, 1000), fo(cues::fo_apu_bleed_off), end(),
    wait(1500), fo(cues::fo_deice_checks), fo(cues::fo_completed), set(&S::CommandStep, 21),
};
// clang-format on
// clang-format off
constexpr Step kLandingBleedsOff[] = {
    set(&S::LandingBleedsOffRequest, 0), wait(10000), cmd(519, 180000), cmd(170, 1000), cmd(108, 1000),
    cmd(46, 1000), cmd(103, 1000), cmd(50, 1000), cmd(57, 1000), cmd(53, 1000), fo(cues::fo_engine_bleeds_off),
};
// clang-format on
// clang-format off
constexpr Step kLoadSheet[] = {
    set(&S::LoadSheetRequest, 0), cue(audio::captain(cues::capt_thank_you).onStream(audio::Stream::Effects)),
    groundToCaptain(cues::ramp1, audio::Stream::Effects),
};
// clang-format on
// clang-format off
constexpr Step kArrivalGoAhead[] = {
    set(&S::ArrivalGoAheadRequest, 0), captain(cues::capt_yes),
    when(coldWeatherLanding), groundToCaptain(cues::eng_deice2), end(),
    when(normalLanding), groundToCaptain(cues::eng_chocks_in), end(),
    captain(cues::capt_thank_you),
};
// clang-format on
// clang-format off
constexpr Step kSlidesDisarmed[] = {
    set(&S::SlidesDisarmedReportRequest, 0), captain(cues::capt_yes), cue(audio::foAtCaptain(cues::slides_disarmed)),
    captain(cues::capt_thanks),
};
// clang-format on

static_assert(groupsBalanced(kGroundAir) && groupsBalanced(kBleedsAfterDeicing) && groupsBalanced(kDeiceChecks) &&
              groupsBalanced(kArrivalGoAhead) && groupsBalanced(kPushback));

// clang-format off
constexpr Block kButtonBlocks[] = {
    {commandADue, kCommandA},
    {groundAirDue, kGroundAir},
    {deiceSprayDue, kDeicing},
    {deiceDisconnectDue, kBleedsAfterDeicing},
    {deiceChecksDue, kDeiceChecks},
    {landingBleedsOffDue, kLandingBleedsOff},
    {loadSheetDue, kLoadSheet},
    {arrivalGoAheadDue, kArrivalGoAhead},
    {slidesDisarmedDue, kSlidesDisarmed},
    {pushbackDue, kPushback},
};
// clang-format on

}  // namespace

bool groundAirDue(const S& s) { return s.GroundAirConnectRequest == 1; }
bool deiceSprayDue(const S& s) { return s.DeiceSprayRequest == 1; }
bool deiceDisconnectDue(const S& s) { return s.DeiceDisconnectRequest == 1; }
bool deiceChecksDue(const S& s) { return s.DeiceChecksRequest == 1; }
bool landingBleedsOffDue(const S& s) { return s.LandingBleedsOffRequest == 1; }
bool loadSheetDue(const S& s) { return s.LoadSheetRequest == 1; }
bool arrivalGoAheadDue(const S& s) { return s.ArrivalGoAheadRequest == 1; }
// True for the three stages that pushbackTug can advance, so a push stopped halfway is still due.
// From kTurning on it is false, which keeps the block from starting again during the turn. Exact
// float comparison works because the stages are small whole numbers, which a float holds exactly.
bool pushbackDue(const S& s) {
  float stage = s.PushbackState;
  return stage == pushback::kBrakesReleased || stage == pushback::kTugConnected || stage == pushback::kPushingStraight;
}
// Reads a different state word from apuBleedOffForDeicing: this one decides on command 57 after
// de-icing, the other on command 56 before it.
bool apuBleedAfterDeicing(const S& s) { return word(s, sdk::StateWord1500) == 1; }
// Gives the shared reading the signature that a when step needs. The reading:: prefix selects the
// version that takes the aircraft view instead of this function.
bool wingAntiIceOn(const S& s) { return reading::wingAntiIceOn(s.Aircraft); }
bool apuBleedOffForDeicing(const S& s) { return word(s, sdk::StateWord0116) == 1; }

// The stages are separate ifs, not an else chain, so one call carries a push from brakes released
// through to the turn. A wait that fails returns false before the stage is written, and the next
// call repeats that stage's wait from its start.
bool pushbackTug(S& s) {
  if (s.PushbackState == pushback::kBrakesReleased) {
    int target = 0;
    // With an unknown tail direction the earlier PushTargetHeading stays as it was and the push
    // still goes ahead. A repeat of this stage computes the target again from the current heading.
    if (pushTarget(s, target)) s.PushTargetHeading = target;
    if (!pause(s, kTugArrivesMs)) return false;
    s.PushbackState = pushback::kTugConnected;
    playTugEffect(s, cues::effect_tug_sound);
  }
  if (s.PushbackState == pushback::kTugConnected) {
    if (!pause(s, kTugConnectsMs)) return false;
    s.PushbackState = pushback::kPushingStraight;
    playTugEffect(s, cues::effect_pushback_clank);
    aircraft::triggerKeyEvent(s, aircraft::key::kPushbackTug, 0);
  }
  if (s.PushbackState == pushback::kPushingStraight) {
    // The length becomes milliseconds in double and is clamped while still signed. Without the
    // lower bound a negative length would turn into a huge unsigned wait. A length of 45 waits
    // 45000 ms, -3 waits 0 and 150 waits 100000.
    double lengthMs = static_cast<double>(s.PushbackLength) * 1000.0;
    int pushMs = std::clamp(aircraft::truncToInt(lengthMs), 0, static_cast<int>(kMaxPushMs));
    if (!pause(s, static_cast<uint32_t>(pushMs))) return false;
    // The last stage set here. The end of the turn is recognised elsewhere, by comparing the
    // heading with the target.
    s.PushbackState = pushback::kTurning;
    playTugEffect(s, cues::effect_pushback_clank);
    aircraft::triggerKeyEvent(s, aircraft::key::kPushbackTug, 0);
    aircraft::triggerKeyEvent(s, aircraft::key::kPushbackTug, 0);
    // The tail events follow the tug events. A straight push, or an unknown direction, sends
    // neither of them.
    if (s.PushTailDirection == tail::kLeft) aircraft::triggerKeyEvent(s, aircraft::key::kPushbackTailLeft, 0);
    if (s.PushTailDirection == tail::kRight) aircraft::triggerKeyEvent(s, aircraft::key::kPushbackTailRight, 0);
  }
  // Also reached when no stage matched, so a call outside the three push stages does nothing and
  // reports success.
  return true;
}

// The span points at a constant table with static lifetime, so callers may keep it.
std::span<const Block> buttonDeiceBlocks() { return kButtonBlocks; }

}  // namespace crew::flows
