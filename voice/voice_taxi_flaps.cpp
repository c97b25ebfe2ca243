/*
 * Runs the taxi flap call as a table of steps, with groups chosen by TaxiFlaps. A call of 5
 * matches two groups, the flaps 5 command and then the closing "takeoff flaps set" cue; 0 matches
 * just the first, which moves the flaps to 40 and back up.
 */
#include "voice/voice_taxi_flaps.h"

#include "audio/cue_names.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace voice {
namespace {

using namespace crew::flows;
using S = CrewState;

// The taxi flaps called: 0 is the flaps movement check of "leave the flaps up".
template <int Degrees>
bool taxiFlaps(const S& s) {
  return s.TaxiFlaps == Degrees;
}
// Keeps the closing cue silent after the movement check, where no takeoff setting was called.
bool taxiFlapsCalled(const S& s) { return s.TaxiFlaps != 0; }

// clang-format off
constexpr Step kTaxiFlaps[] = {
    when(taxiFlaps<0>), wait(3500), fo(cues::fo_flaps_movement_check), wait(2000),
        cmd(aircraft::cmd::kFlaps40, 30000), cmd(aircraft::cmd::kFlapsUp, 1000), end(),
    when(taxiFlaps<1>), cmd(aircraft::cmd::kFlaps1, 4000), end(),
    when(taxiFlaps<2>), cmd(aircraft::cmd::kFlaps2, 6000), end(),
    when(taxiFlaps<5>), cmd(aircraft::cmd::kFlaps5, 8000), end(),
    when(taxiFlaps<10>), cmd(aircraft::cmd::kFlaps10, 11000), end(),
    when(taxiFlaps<15>), cmd(aircraft::cmd::kFlaps15, 14000), end(),
    when(taxiFlaps<25>), cmd(aircraft::cmd::kFlaps25, 17000), end(),
    when(taxiFlapsCalled), fo(cues::fo_takeoff_flaps_set), end(),
};
// clang-format on
static_assert(groupsBalanced(kTaxiFlaps));

}  // namespace

bool takeoffFlapsBeforeTaxi(CrewState& state) { return runSteps(state, kTaxiFlaps); }

}  // namespace voice
