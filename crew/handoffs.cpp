#include "crew/handoffs.h"

#include <string_view>

#include "frame/crew_state.h"

namespace crew {
namespace {

// Which words each interruption of the flight clears, so that no flow, check
// or briefing started for the abandoned part runs into what follows. Columns:
// touch-and-go, rejected takeoff, missed approach ("X" clears, "-" keeps).
struct Withdrawal {
  Relaxed<int> CrewState::*word;
  std::string_view clearedBy;
};

// clang-format off
constexpr Withdrawal kWithdrawals[] = {
    {&CrewState::BeforeStartFlowRequest,        "XXX"},
    {&CrewState::BeforeTaxiFlowRequest,         "XXX"},
    {&CrewState::BeforeTakeoffFlowRequest,      "XXX"},
    {&CrewState::BeforeTakeoffChecklistDone,    "XXX"},
    {&CrewState::GearUpRequest,                 "XXX"},
    {&CrewState::AfterTakeoffFlowRequest,       "XXX"},
    {&CrewState::AfterTakeoffChecklistRequest,  "XXX"},
    {&CrewState::DescentChecklistRequest,       "XXX"},
    {&CrewState::ApproachChecklistRequest,      "XXX"},
    {&CrewState::AfterLandingFlowRequest,       "XXX"},
    {&CrewState::FlapsOneRequest,               "XXX"},
    {&CrewState::FlapsFiveRequest,              "XXX"},
    {&CrewState::FlapsTenRequest,               "XXX"},
    {&CrewState::FlapsFifteenRequest,           "XXX"},
    {&CrewState::FlapsThirtyRequest,            "XXX"},
    {&CrewState::FlapsFortyRequest,             "XXX"},
    {&CrewState::GearDownRequest,               "XXX"},
    {&CrewState::EngineOneStartRequest,         "XXX"},
    {&CrewState::EngineTwoStartRequest,         "XXX"},
    {&CrewState::ElecPowerUpRequest,            "-XX"},
    {&CrewState::PreliminaryFlowRequest,        "-XX"},
    {&CrewState::DeiceState,                    "-XX"},
    {&CrewState::HeadingSelectRequest,          "--X"},
    {&CrewState::LevelChangeRequest,            "--X"},
    {&CrewState::FlapsUpSpeedRequest,           "--X"},
    {&CrewState::LnavRequest,                   "--X"},
    {&CrewState::VnavRequest,                   "--X"},
    {&CrewState::CommandARequest,               "--X"},
    {&CrewState::TaxiLightOffRequest,           "--X"},
    {&CrewState::SlidesDisarmedReportRequest,   "--X"},
    {&CrewState::ArrivalRouteOption,            "--X"},
    {&CrewState::ApproachTypeOption,            "--X"},
    {&CrewState::LandingRunwayConditionOption,  "--X"},
    {&CrewState::LandingAntiIceOption,          "--X"},
    {&CrewState::LandingFlapsOption,            "--X"},
    {&CrewState::AutobrakeOption,               "--X"},
    {&CrewState::ApproachBriefRequest,          "--X"},
    {&CrewState::ApproachBriefReported,         "--X"},
    {&CrewState::TenThousandDescentEvent,       "X--"},
    {&CrewState::RolloutCallDone,               "X--"},
    {&CrewState::CabinReadyTimer,               "X--"},
};
// clang-format on

constexpr bool wellFormed() {
  for (const Withdrawal& row : kWithdrawals) {
    if (row.clearedBy.size() != 3) return false;
    for (char mark : row.clearedBy)
      if (mark != 'X' && mark != '-') return false;
  }
  return true;
}
static_assert(wellFormed());

}  // namespace

void withdrawRequests(CrewState& state, Interruption interruption) {
  const auto column = static_cast<std::size_t>(interruption);
  for (const Withdrawal& row : kWithdrawals)
    if (row.clearedBy[column] == 'X') (state.*row.word) = 0;
}

void offerCommandStep(CrewState& state, int step, PendingPress press) {
  if (state.CrewEdition == frame::Edition::Voice) return;
  if (press == PendingPress::Dropped) state.CommandStepRequest = 0;
  state.CommandStep = step;
}

void withdrawCommandStep(CrewState& state) { offerCommandStep(state, command_step::kNone, PendingPress::Kept); }

void returnToChecklistLine(CrewState& state, int line) {
  if (state.CrewEdition == frame::Edition::Voice) return;
  state.ChecklistLine = line;
}

}  // namespace crew
