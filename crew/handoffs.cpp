/*
 * Zeroes the crew's request words when the flight is interrupted, and moves the main panel's
 * checklist line and command step for the other engines. The interruption becomes a bit that is
 * matched against a table of words, while the panel moves first ask the crew's rules whether there
 * are panel steps at all. The two halves are independent: withdrawing requests changes neither the
 * line nor the step nor a pending press, so a caller that interrupts the flight has to move the
 * panel itself, as the touch-and-go does.
 */
#include "crew/handoffs.h"

#include "crew/crew_rules.h"
#include "frame/crew_state.h"

namespace crew {
namespace {

// Turns the enumerator's position into a mask: `TouchAndGo` gives 1, `RejectedTakeoff` 2 and
// `MissedApproach` 4, so one row can combine several. A row cleared by the last two holds 6.
constexpr unsigned bit(Interruption interruption) { return 1u << static_cast<unsigned>(interruption); }
constexpr unsigned kTouchAndGo = bit(Interruption::TouchAndGo);
constexpr unsigned kRejectedTakeoff = bit(Interruption::RejectedTakeoff);
constexpr unsigned kMissedApproach = bit(Interruption::MissedApproach);

// Which words each interruption of the flight clears, so that no flow, check
// or briefing started for the abandoned part runs into what follows.
struct Withdrawal {
  // A pointer to member, so one table serves whichever `CrewState` is passed in; the type admits
  // only `Relaxed<int>` words.
  Relaxed<int> CrewState::*word;
  unsigned clearedBy;
};

// clang-format off
constexpr Withdrawal kWithdrawals[] = {
    {&CrewState::BeforeStartFlowRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::BeforeTaxiFlowRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::BeforeTakeoffFlowRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::BeforeTakeoffChecklistDone, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::GearUpRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::AfterTakeoffFlowRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::AfterTakeoffChecklistRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::DescentChecklistRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::ApproachChecklistRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::AfterLandingFlowRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::FlapsOneRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::FlapsFiveRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::FlapsTenRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::FlapsFifteenRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::FlapsThirtyRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::FlapsFortyRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::GearDownRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::EngineOneStartRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::EngineTwoStartRequest, kTouchAndGo | kRejectedTakeoff | kMissedApproach},
    {&CrewState::ElecPowerUpRequest, kRejectedTakeoff | kMissedApproach},
    {&CrewState::PreliminaryFlowRequest, kRejectedTakeoff | kMissedApproach},
    {&CrewState::DeiceState, kRejectedTakeoff | kMissedApproach},
    {&CrewState::HeadingSelectRequest, kMissedApproach},
    {&CrewState::LevelChangeRequest, kMissedApproach},
    {&CrewState::FlapsUpSpeedRequest, kMissedApproach},
    {&CrewState::LnavRequest, kMissedApproach},
    {&CrewState::VnavRequest, kMissedApproach},
    {&CrewState::CommandARequest, kMissedApproach},
    {&CrewState::TaxiLightOffRequest, kMissedApproach},
    {&CrewState::SlidesDisarmedReportRequest, kMissedApproach},
    {&CrewState::ArrivalRouteOption, kMissedApproach},
    {&CrewState::ApproachTypeOption, kMissedApproach},
    {&CrewState::LandingRunwayConditionOption, kMissedApproach},
    {&CrewState::LandingAntiIceOption, kMissedApproach},
    {&CrewState::LandingFlapsOption, kMissedApproach},
    {&CrewState::AutobrakeOption, kMissedApproach},
    {&CrewState::ApproachBriefRequest, kMissedApproach},
    {&CrewState::ApproachBriefReported, kMissedApproach},
    {&CrewState::TenThousandDescentEvent, kTouchAndGo},
    {&CrewState::RolloutCallDone, kTouchAndGo},
    {&CrewState::CabinReadyTimer, kTouchAndGo},
};
// clang-format on

}  // namespace

// Clears the rows whose mask shares the interruption's bit. For a missed approach (4),
// `HeadingSelectRequest` with mask 4 is zeroed and `RolloutCallDone` with mask 1 is kept. Zero is
// a real choice in some option words: `ApproachTypeOption` 0 still counts as an approach type in
// the minimums rules.
void withdrawRequests(CrewState& state, Interruption interruption) {
  for (const Withdrawal& row : kWithdrawals)
    if (row.clearedBy & bit(interruption)) (state.*row.word) = 0;
}

void offerCommandStep(CrewState& state, int step, PendingPress press) {
  // Returns before either write, so without panel steps even a pending press stays as it was; a
  // caller that needs it gone must clear it itself.
  if (!state.Rules->panelSteps) return;
  // An unserved press was meant for the step offered before; left in place, it could be taken as a
  // press for the new one.
  if (press == PendingPress::Dropped) state.CommandStepRequest = 0;
  state.CommandStep = step;
}

// Passes `Kept`, so only the offer goes: a press already made stays in `CommandStepRequest`.
void withdrawCommandStep(CrewState& state) { offerCommandStep(state, command_step::kNone, PendingPress::Kept); }

// Leaves `ChecklistStepRequest` alone, so a caller that wants a pending checklist press dropped
// clears that word too.
void returnToChecklistLine(CrewState& state, int line) {
  if (!state.Rules->panelSteps) return;
  state.ChecklistLine = line;
}

}  // namespace crew
