/*
 * Serves a pending cabin call as one timed run of steps: the attendant appears, the first officer
 * answers, and the request is cleared last.
 */
#include "voice/voice_cabin_call.h"

#include "audio/cue_names.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace voice {
namespace {

using namespace crew::flows;
using S = CrewState;
namespace phase = crew::phase;

// The steps hold CabinCallBusy at 1 until they finish, so a call under way is not due again.
bool cabinCallDue(const S& s) {
  return s.CabinCallPending == 1 && s.CabinCallBusy == 0 && s.CrewPhase < phase::kVoicePreShutdown;
}

// clang-format off
constexpr Step kCabinCall[] = {
    set(&S::DrinksState, 0), set(&S::MealState, 0), set(&S::CabinCallBusy, 1), set(&S::AttendantPresent, 1),
    wait(5000), fo(cues::yes), wait(1000),
    set(&S::CabinCallPending, 0), set(&S::CabinCallBusy, 0),
};
// clang-format on

constexpr Block kCabinCallService[] = {{cabinCallDue, kCabinCall}};

}  // namespace

bool cabinCall(CrewState& state) { return runBlocks(state, kCabinCallService); }

}  // namespace voice
