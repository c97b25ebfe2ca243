// The engine-start sequence: when the captain calls for a start the FO checks
// that the aircraft is configured, announces the start and moves the start
// switch; the monitor calls the starter cutout later.
#include "audio/cue_names.h"
#include "crew/crew_rules.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace crew::flows {
namespace {

using S = CrewState;
namespace sdk = aircraft::sdk;

int word(const S& s, aircraft::Field<int32_t> field) { return s.Aircraft.get(field); }
bool apuSideItemsNeeded(const S& s) { return apuAir(s) && word(s, sdk::StateWord0076) != 0; }

// clang-format off
constexpr Step kEngineOneAir[] = {
    when(apuSideItemsNeeded), cmd(102, 500), cmd(107, 500), end(),
    when(externalAir), cmd(56, 500), cmd(102, 500), cmd(107, 1000), cmd(47, 2000), end(),
};
// clang-format on
// clang-format off
constexpr Step kEngineTwoAir[] = {
    when(apuSideItemsNeeded), cmd(102, 500), cmd(107, 500), end(),
};
// clang-format on
static_assert(groupsBalanced(kEngineOneAir) && groupsBalanced(kEngineTwoAir));

void showFoAction(S& s, int shown) {
  if (s.Rules->foActionShown) s.FoActionShown = shown;
}

void reportNotConfigured(const S& s) { audio::sayFirstOfficer(s, cues::fo_were_not_configured_properly_for_engine_start); }

}  // namespace

bool startEngineOne(CrewState& s) {
  if (s.EngineOneStartRequest != engine_start::kRequested) return true;
  showFoAction(s, 1);
  if (!runSteps(s, kEngineOneAir)) return false;
  int notReady = word(s, sdk::StateWord3396);
  if (notReady == 1) reportNotConfigured(s);
  if (notReady != 0) {
    showFoAction(s, 0);
    return true;  // asked again on the next pass
  }
  audio::sayFirstOfficer(s, cues::fo_starting_number_one);
  if (!pause(s, 1000)) return false;
  aircraft::sendCommand(s, aircraft::cmd::kEngineOneStartSwitch);
  // The start switch has moved: once both seconds have begun the request
  // moves on even if the crew stops meanwhile.
  for (int second = 0; second < 2; ++second) {
    if (s.WorkerStop) return false;
    s.CrewClock->sleepMs(1000);
  }
  s.EngineOneStartRequest = engine_start::kStarterEngaged;
  showFoAction(s, 0);
  return true;
}

bool startEngineTwo(CrewState& s) {
  if (s.EngineTwoStartRequest != engine_start::kRequested) return true;
  showFoAction(s, 1);
  if (!runSteps(s, kEngineTwoAir)) return false;
  int notReady = word(s, sdk::StateWord3400);
  if (notReady == 1 || (notReady != 0 && s.Rules->anyEngineStartFaultReported)) reportNotConfigured(s);
  if (notReady != 0) return true;
  audio::sayFirstOfficer(s, cues::fo_starting_number_two);
  if (!pause(s, 1000)) return false;
  aircraft::sendCommand(s, aircraft::cmd::kEngineTwoStartSwitch);
  if (!pause(s, 2000)) return false;
  s.EngineTwoStartRequest = engine_start::kStarterEngaged;
  showFoAction(s, 0);
  return true;
}

}  // namespace crew::flows
