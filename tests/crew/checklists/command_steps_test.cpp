/*
 * Drives the crew's command steps and a few checklist lines through the shared fixture, then
 * checks the cues played, the next step or line and the request flags raised or cleared. A test
 * writes options into the shared state, places a step or line, sets its request and runs an
 * update, directly or through the fixture helpers. Parameterised suites cover whole dialogues,
 * single steps, options that leave a step pending and the engine-start order, while plain tests
 * pin down sound placement and side effects. Played cues accumulate until they are taken or
 * cleared, so tests that compare several steps depend on when that happens.
 */
#include <string>
#include <vector>

#include "aircraft/sdk_view.h"
#include "crew/monitor/flight_event_monitor.h"
#include "crew_fixture.h"
#include "tests/support/aircraft_state.h"

namespace checklist_tests {
namespace {

namespace sdk = aircraft::sdk;
using Flag = Relaxed<int> CrewState::*;
using Cues = std::vector<std::string>;
using C = CrewState;

// Puts "us" in front of each suffix and keeps the order, so "_fo_check" becomes "us_fo_check". An
// empty list gives an empty result, which the tables use for silent steps.
Cues us(std::initializer_list<const char*> names) {
  Cues cues;
  for (const char* name : names) cues.push_back(std::string("us") + name);
  return cues;
}

// Adds nothing to the fixture. It gives the plain tests their suite name and the parameterised
// suites below a common base.
class StepTest : public CrewFixture {};

// ---- departure dialogue -----------------------------------------------------

struct DialogueCase {
  // Becomes the test's suffix through the generator lambda. GoogleTest needs these to be unique
  // within a suite and made of letters and digits, hence spellings such as "Minus1" further down.
  const char* name;
  int pushback;
  int air;
  int tail;
  std::vector<int> steps;  // offered one after another, ending at 0
  Cues cues;
  // Expected PinRightRequest once the dialogue is over: 1 only in the pushback rows with tail
  // direction 2.
  int pinRight;
};

// The base already supplies the GoogleTest fixture, so only the parameter interface is mixed in.
class DialogueTest : public StepTest, public ::testing::WithParamInterface<DialogueCase> {};

// Walks one dialogue from step 4 with one request and one update per step. Cues are taken once,
// after the loop, so the expected list is the whole conversation in order, not one step's share.
TEST_P(DialogueTest, EveryPathRunsToTheEnd) {
  const DialogueCase& c = GetParam();
  state.PushbackOption = c.pushback;
  state.StartAirSource = c.air;
  state.PushTailDirection = c.tail;
  state.CommandStep = 4;
  for (int step : c.steps) {
    // Stops at the first wrong step, because every later check would then be about a different
    // path.
    ASSERT_EQ(state.CommandStep, step);
    state.CommandStepRequest = 1;
    update();
    // A handled step consumes its request within the same update. A request still at 1 means the
    // step is pending, as in the OutsideOptionTest cases.
    EXPECT_EQ(state.CommandStepRequest, 0);
  }
  EXPECT_EQ(state.CommandStep, 0);
  EXPECT_EQ(takeCues(), c.cues);
  EXPECT_EQ(state.PinRightRequest, c.pinRight);
  // With a pushback the state leaves zero on the way, so this checks that the last step puts it
  // back.
  EXPECT_EQ(state.PushbackState, 0.0f);
}

// Without pushback the dialogue ends after step 6, and the tail direction has no effect: the
// external-air row passes 2 yet expects no right pin. With pushback, directions 0 and 1 both give
// "_pin_left", and only 2 gives "_pin_right" and raises the request. External air changes the
// wording at several points, including the closing ground call.
INSTANTIATE_TEST_SUITE_P(
    Paths, DialogueTest,
    ::testing::Values(
        DialogueCase{"NoPushbackApu",
                     0,
                     0,
                     0,
                     {4, 5, 6},
                     us({"_capt_ground_from_cockpit", "_startcrew_go_ahead", "_capt_we_are_ready_for_engine_start",
                         "_nongate", "_capt_roger", "_capt_ground_good_see_script", "_have_a_nice_flight"}),
                     0},
        DialogueCase{"NoPushbackExternalAir",
                     0,
                     1,
                     2,
                     {4, 5, 6},
                     us({"_capt_ground_from_cockpit", "_startcrew_go_ahead", "_capt_rdy_ext_eng_start", "_nongate_ext",
                         "_capt_roger", "_capt_ground_good_see_script", "_have_a_nice_flight"}),
                     0},
        DialogueCase{
            "PushbackApuTailLeft",
            1,
            0,
            0,
            {4, 5, 6, 7, 8},
            us({"_capt_ground_from_cockpit", "_startcrew_go_ahead", "_capt_we_are_ready_for_pushback_and_engine_start",
                "_startcrew_release_brakes", "_capt_brakes_released", "_startcrew_pushing_back", "_capt_roger",
                "_capt_brakes_set", "_pin_left", "_capt_ground_good_see_script", "_have_a_nice_flight"}),
            0},
        DialogueCase{
            "PushbackApuTailStraight",
            1,
            0,
            1,
            {4, 5, 6, 7, 8},
            us({"_capt_ground_from_cockpit", "_startcrew_go_ahead", "_capt_we_are_ready_for_pushback_and_engine_start",
                "_startcrew_release_brakes", "_capt_brakes_released", "_startcrew_pushing_back", "_capt_roger",
                "_capt_brakes_set", "_pin_left", "_capt_ground_good_see_script", "_have_a_nice_flight"}),
            0},
        DialogueCase{
            "PushbackApuTailRight",
            1,
            0,
            2,
            {4, 5, 6, 7, 8},
            us({"_capt_ground_from_cockpit", "_startcrew_go_ahead", "_capt_we_are_ready_for_pushback_and_engine_start",
                "_startcrew_release_brakes", "_capt_brakes_released", "_startcrew_pushing_back", "_capt_roger",
                "_capt_brakes_set", "_pin_right", "_capt_ground_good_see_script", "_have_a_nice_flight"}),
            1},
        DialogueCase{"PushbackExternalAirTailLeft",
                     1,
                     1,
                     0,
                     {4, 5, 6, 7, 8},
                     us({"_capt_ground_from_cockpit", "_startcrew_go_ahead", "_capt_rdy_ext_eng_start", "_nongate_ext",
                         "_capt_ground_we_are_now_ready_for_pushback", "_startcrew_release_brakes",
                         "_capt_brakes_released", "_startcrew_pushing_back_ext", "_capt_roger", "_capt_brakes_set",
                         "_pin_left", "_capt_ground_ext", "_have_a_nice_flight"}),
                     0},
        DialogueCase{"PushbackExternalAirTailRight",
                     1,
                     1,
                     2,
                     {4, 5, 6, 7, 8},
                     us({"_capt_ground_from_cockpit", "_startcrew_go_ahead", "_capt_rdy_ext_eng_start", "_nongate_ext",
                         "_capt_ground_we_are_now_ready_for_pushback", "_startcrew_release_brakes",
                         "_capt_brakes_released", "_startcrew_pushing_back_ext", "_capt_roger", "_capt_brakes_set",
                         "_pin_right", "_capt_ground_ext", "_have_a_nice_flight"}),
                     1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepTest, PushbackWithApuStartSetsThePushbackStateAlongTheDialogue) {
  state.PushbackOption = 1;
  state.StartAirSource = 0;
  state.CommandStep = 4;
  // Values after steps 4, 5, 6 and 7 in turn: the state is still 0 after step 5, turns 1 at step 6
  // and 8 at step 7. Step 8 is left unfired, since finishing it brings the state back to 0.
  const float expected[] = {0.0f, 0.0f, 1.0f, 8.0f};
  for (float pushback : expected) {
    state.CommandStepRequest = 1;
    update();
    EXPECT_EQ(state.PushbackState, pushback);
  }
  EXPECT_EQ(state.CommandStep, 8);
}

// The region changes only the ground crew's prefix: with region 2 the captain's cue keeps "us"
// while the reply becomes "uk".
TEST_F(StepTest, GroundCrewSpeaksWithTheRegionOfTheMomentAtGroundVolume) {
  state.PushbackOption = 0;
  state.GroundRegion = 2;
  fireStep(4);
  // Stops here if a cue is missing, since the lines below index both entries.
  ASSERT_EQ(cueCalls().size(), 2u);
  EXPECT_EQ(cueCalls()[0].name, "us_capt_ground_from_cockpit");
  EXPECT_EQ(cueCalls()[1].name, "uk_startcrew_go_ahead");
  EXPECT_EQ(cueCalls()[1].stream, kCrewStream);
  EXPECT_FLOAT_EQ(cueCalls()[1].volume, 8.0f);
  // 4.2426 is 6 divided by the square root of 2, so equal x and z place the voice at distance 6,
  // halfway between the two axes.
  EXPECT_NEAR(cueCalls()[1].x, 4.2426f, 1e-3);
  EXPECT_NEAR(cueCalls()[1].z, 4.2426f, 1e-3);
}

// A region with no voice drops the ground crew's reply but must not block the dialogue: the
// captain still speaks and step 4 still moves on to 5.
TEST_F(StepTest, RegionOutsideTheTableSilencesOnlyTheGroundCrew) {
  state.PushbackOption = 0;
  state.GroundRegion = 5;
  fireStep(4);
  EXPECT_EQ(takeCues(), us({"_capt_ground_from_cockpit"}));
  EXPECT_EQ(state.CommandStep, 5);
}

// The request needs both external air and Token165 at 1. Step 5 is fired three times, changing one
// condition at a time.
TEST_F(StepTest, ExternalAirPushbackRequestNeedsToken165) {
  state.PushbackOption = 1;
  state.StartAirSource = 1;
  fireStep(5);
  EXPECT_EQ(state.ExternalAirPushbackRequest, 0);
  state.Token165 = 1;
  fireStep(5);
  EXPECT_EQ(state.ExternalAirPushbackRequest, 1);
  // Lowered by hand, or the 1 from the previous firing would still be there. Token165 stays at 1,
  // so the last check depends on the air source alone.
  state.ExternalAirPushbackRequest = 0;
  state.StartAirSource = 0;
  fireStep(5);
  EXPECT_EQ(state.ExternalAirPushbackRequest, 0);
}

struct PendingCase {
  const char* name;
  int step;
  int pushback;
  int air;
  int tail;
};
class OutsideOptionTest : public StepTest, public ::testing::WithParamInterface<PendingCase> {};

// A step that cannot be carried out leaves everything as it was: no cue, the same step and the
// request still at 1.
TEST_P(OutsideOptionTest, StepStaysPending) {
  const PendingCase& c = GetParam();
  state.PushbackOption = c.pushback;
  state.StartAirSource = c.air;
  state.PushTailDirection = c.tail;
  fireStep(c.step);
  EXPECT_TRUE(takeCues().empty());
  EXPECT_EQ(state.CommandStep, c.step);
  EXPECT_EQ(state.CommandStepRequest, 1);
}

// The first five rows give an option a value its step does not handle, such as tail direction 3 at
// step 7. The others use ordinary options at steps that do not respond to a request. Steps 13 and
// 25 among them are where the LNAV to command A sequence and the ground power exchange come to
// rest.
INSTANTIATE_TEST_SUITE_P(
    Options, OutsideOptionTest,
    ::testing::Values(PendingCase{"PushbackOption2", 4, 2, 0, 0}, PendingCase{"PushbackAirSource2", 5, 1, 2, 0},
                      PendingCase{"PushbackOptionMinus1", 6, -1, 0, 0}, PendingCase{"Tail3", 7, 1, 0, 3},
                      PendingCase{"DisconnectAirSource2", 8, 1, 2, 0}, PendingCase{"InProgress", 22, 1, 0, 0},
                      PendingCase{"Hidden13", 13, 1, 0, 0}, PendingCase{"Hidden14", 14, 1, 0, 0},
                      PendingCase{"AfterGroundPower", 25, 1, 0, 0}, PendingCase{"Beyond", 26, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- each step on its paths ---------------------------------------------------

struct StepCase {
  const char* name;
  int step;
  // A plain function pointer, so a setup cannot capture values. The templates below carry the
  // value as a template argument instead.
  void (*setup)(CrewState&);
  Cues cues;
  // Step expected after firing; 0 means the sequence has ended.
  int next;
  // Pointer to the state member that the step should set to 1. Null skips that check.
  Flag raises;
};
class StepTableTest : public StepTest, public ::testing::WithParamInterface<StepCase> {};

// Setup runs before the step is fired, because steps 3 and 11 choose their successor from the
// state they find.
TEST_P(StepTableTest, CuesNextStepAndRequest) {
  const StepCase& c = GetParam();
  c.setup(state);
  fireStep(c.step);
  EXPECT_EQ(takeCues(), c.cues);
  EXPECT_EQ(state.CommandStep, c.next);
  EXPECT_EQ(state.CommandStepRequest, 0);
  // A null member pointer tests false, and going through one would be undefined behaviour, so the
  // guard has to stay.
  if (c.raises) {
    EXPECT_EQ(state.*c.raises, 1);
  }
}

void asIs(CrewState&) {}
template <int Value>
void deiceState(CrewState& s) {
  s.DeiceState = Value;
}
template <int Value>
void commandA(CrewState& s) {
  testing_support::put(s.Aircraft, sdk::AutopilotCmdA, Value);
}

// Two steps branch. Step 3 goes on to 20 when DeiceState is 2 but ends when it is 1. Step 11 goes
// to 12 with command A at 0, skips to 13 at 1, and stays at 11 for a value such as 2. In that last
// case the cues still play and the request is still consumed, unlike the pending steps above.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepTableTest,
    ::testing::Values(
        StepCase{"Boarding", 1, asIs, us({"_capt_yes", "_boarding1"}), 0, nullptr},
        StepCase{"LoadSheet", 2, asIs, {}, 0, &C::LoadSheetRequest},
        StepCase{"ReadyDeparture", 3, asIs, us({"_capt_thanks"}), 0, nullptr},
        StepCase{"ReadyDepartureDeiceCalledOnly", 3, deiceState<1>, us({"_capt_thanks"}), 0, nullptr},
        StepCase{"ReadyDepartureAfterDeiceCall", 3, deiceState<2>, us({"_capt_thanks"}), 20, nullptr},
        StepCase{"Abort", 9, asIs, us({"_capt_abort_abort", "_fo_check"}), 0, nullptr},
        StepCase{"Lnav", 10, asIs, us({"_capt_lnav", "_fo_lnav"}), 11, &C::LnavRequest},
        StepCase{"VnavCommandAToCall", 11, commandA<0>, us({"_capt_vnav", "_fo_vnav"}), 12, &C::VnavRequest},
        StepCase{"VnavCommandAEngaged", 11, commandA<1>, us({"_capt_vnav", "_fo_vnav"}), 13, &C::VnavRequest},
        StepCase{"VnavCommandAOdd", 11, commandA<2>, us({"_capt_vnav", "_fo_vnav"}), 11, &C::VnavRequest},
        StepCase{"CommandA", 12, asIs, us({"_capt_command_a", "_fo_command_a"}), 13, &C::CommandARequest},
        StepCase{"MissedApproach", 15, asIs, us({"_capt_missed_approach", "_fo_check"}), 16, nullptr},
        StepCase{"Flaps15Map", 16, asIs, us({"_capt_flaps_fifteen", "_fo_flaps_fifteen"}), 0, &C::FlapsFifteenRequest},
        StepCase{"TaxiLightOff", 17, asIs, us({"_capt_taxi_light_off", "_fo_taxi_light_off"}), 0,
                 &C::TaxiLightOffRequest},
        StepCase{"GoAhead", 18, asIs, {}, 0, &C::ArrivalGoAheadRequest},
        StepCase{"CallDeice", 19, asIs, {}, 0, &C::DeiceCalled},
        StepCase{"DeiceChecks", 20, asIs, us({"_capt_prepare_for_deice", "_fo_check"}), 0, &C::DeiceChecksRequest},
        StepCase{"ReadyDeice", 21, asIs, {}, 0, &C::DeiceReadyRequest},
        StepCase{"DisconnectDeice", 23, asIs, us({"_capt_thanks_for_your_help"}), 0, &C::DeiceDisconnectRequest},
        StepCase{"ConnectGroundPower", 24, asIs,
                 us({"_capt_cockpit_to_ground", "_startcrew_go_ahead", "_capt_connect1", "_pb_roger"}), 25,
                 &C::GroundAirConnectRequest}),
    [](const auto& info) { return std::string(info.param.name); });

// The two cues share a stream but differ in the sign of z, which tells the two places apart.
TEST_F(StepTest, BoardingIsHeardOnTheEffectsStreamFromCockpitAndRamp) {
  fireStep(1);
  ASSERT_EQ(cueCalls().size(), 2u);
  EXPECT_EQ(cueCalls()[0].stream, kEffectsStream);
  EXPECT_NEAR(cueCalls()[0].z, 4.2426f, 1e-3);
  EXPECT_EQ(cueCalls()[1].stream, kEffectsStream);
  EXPECT_NEAR(cueCalls()[1].x, 4.2426f, 1e-3);
  EXPECT_NEAR(cueCalls()[1].z, -4.2426f, 1e-3);
  EXPECT_FLOAT_EQ(cueCalls()[1].volume, 5.0f);
}

TEST_F(StepTest, ReadyForDepartureThanksOnTheEffectsStream) {
  fireStep(3);
  ASSERT_EQ(cueCalls().size(), 1u);
  EXPECT_EQ(cueCalls()[0].stream, kEffectsStream);
}

// Step 24 reuses the "_startcrew_go_ahead" cue that step 4 plays at volume 8, but here all four
// cues are expected at 5.
TEST_F(StepTest, GroundPowerExchangeUsesTheCrewVolume) {
  fireStep(24);
  ASSERT_EQ(cueCalls().size(), 4u);
  for (const CueCall& call : cueCalls()) {
    EXPECT_EQ(call.stream, kCrewStream);
    EXPECT_FLOAT_EQ(call.volume, 5.0f) << call.name;
    EXPECT_NEAR(call.z, 4.2426f, 1e-3) << call.name;
  }
}

TEST_F(StepTest, ModeCallsComeFromTheCaptainSideWhateverTheHeadset) {
  for (int step : {10, 11, 12, 17}) {
    // Empties the recorded calls so that the count of two below belongs to this step alone.
    clearAudio();
    fireStep(step);
    ASSERT_EQ(cueCalls().size(), 2u) << step;
    EXPECT_NEAR(cueCalls()[1].x, 4.2426f, 1e-3) << step;
    EXPECT_NEAR(cueCalls()[1].z, 4.2426f, 1e-3) << step;
  }
  clearAudio();
  fireStep(16);
  ASSERT_EQ(cueCalls().size(), 2u);
  // The flaps reply at step 16 is placed differently from the other four: x is the full 6 instead
  // of 4.2426.
  EXPECT_NEAR(cueCalls()[1].x, 6.0f, 1e-3);
}

// Step 19 raises DeiceCalled and moves DeiceState to 1, the value at which step 3 does not yet
// branch to the deice checks. Step 23 withdraws the call again.
TEST_F(StepTest, DeiceCallAndThanks) {
  fireStep(19);
  EXPECT_EQ(state.DeiceCalled, 1);
  EXPECT_EQ(state.DeiceState, 1);
  fireStep(23);
  EXPECT_EQ(state.DeiceCalled, 0);
}

TEST_F(StepTest, LnavMovesTheLineToClimbThrust) {
  state.ChecklistLine = 40;
  fireStep(10);
  EXPECT_EQ(state.ChecklistLine, 41);
}

// ---- rejected takeoff and missed approach -------------------------------------

// clang-format off
const Flag kRejectClears[] = {
    &C::BeforeStartFlowRequest,  &C::BeforeTaxiFlowRequest,        &C::BeforeTakeoffFlowRequest,
    &C::BeforeTakeoffChecklistDone, &C::GearUpRequest,             &C::AfterTakeoffFlowRequest,
    &C::AfterTakeoffChecklistRequest, &C::DescentChecklistRequest, &C::ApproachChecklistRequest,
    &C::AfterLandingFlowRequest, &C::FlapsOneRequest,              &C::FlapsFiveRequest,
    &C::FlapsTenRequest,         &C::FlapsFifteenRequest,          &C::FlapsThirtyRequest,
    &C::FlapsFortyRequest,       &C::GearDownRequest,              &C::EngineOneStartRequest,
    &C::EngineTwoStartRequest,   &C::ElecPowerUpRequest,           &C::PreliminaryFlowRequest,
    &C::DeiceState,
};
// clang-format on
// clang-format off
const Flag kMissedAlsoClears[] = {
    &C::HeadingSelectRequest, &C::LevelChangeRequest,  &C::FlapsUpSpeedRequest,
    &C::LnavRequest,          &C::VnavRequest,         &C::CommandARequest,
    &C::TaxiLightOffRequest,  &C::SlidesDisarmedReportRequest, &C::ApproachBriefRequest,
    &C::ApproachBriefReported, &C::ArrivalRouteOption, &C::ApproachTypeOption,
    &C::LandingRunwayConditionOption, &C::LandingAntiIceOption, &C::LandingFlapsOption,
    &C::AutobrakeOption,
};
// clang-format on

class ResetTest : public StepTest {
 protected:
  // Sets every listed flag to 1 so that a clear shows up as a change. The three members after the
  // loops are in neither list; they get distinct values that a missed approach must leave alone.
  void raiseAll() {
    for (Flag flag : kRejectClears) state.*flag = 1;
    for (Flag flag : kMissedAlsoClears) state.*flag = 1;
    state.LandingBleedsOption = -1;
    state.ApproachBriefDone = 1;
    state.TakeoffBleedsOption = 0;
  }
};

TEST_F(ResetTest, AbortRejectsTheTakeoffAndWithdrawsTheDepartureFlows) {
  raiseAll();
  state.ChecklistLine = 39;
  state.CrewPhase = 6;
  // Expected back as TouchdownSpeed, so the abort takes the speed from this token.
  state.Token61 = 97;
  fireStep(9);
  for (Flag flag : kRejectClears) EXPECT_EQ(state.*flag, 0);
  for (Flag flag : kMissedAlsoClears) EXPECT_EQ(state.*flag, 1);
  EXPECT_EQ(state.CrewPhase, 13);
  EXPECT_EQ(state.ChecklistLine, 62);
  EXPECT_EQ(state.LandingCalloutsArmed, 1);
  EXPECT_EQ(state.TouchdownSpeed, 97);
  EXPECT_EQ(state.CommandStep, 0);
}

TEST_F(ResetTest, AbortThenCleanUpOnTheGround) {
  state.OnGround = 1;
  fireStep(9);
  // Discards the abort's own cues, so the comparison below sees only the checklist reply.
  takeCues();
  state.ChecklistStepRequest = 1;
  update();
  EXPECT_EQ(takeCues(), us({"_capt_okay_to_clean_up", "_fo_check"}));
  // The abort clears this same flag, so the clean-up line has to raise it afterwards.
  EXPECT_EQ(state.AfterLandingFlowRequest, 1);
}

TEST_F(ResetTest, MissedApproachGoesAroundAndResetsTheApproachBriefing) {
  raiseAll();
  state.ChecklistLine = 54;
  state.CrewPhase = 12;
  state.TouchdownSpeed = 130;
  // Set beforehand to show that the latch is released, so the minimums call does not stay marked
  // from the abandoned approach.
  state.MonitorLatches[static_cast<std::size_t>(crew::MonitorLatch::Minimums)] = 1;
  fireStep(15);
  for (Flag flag : kRejectClears) EXPECT_EQ(state.*flag, 0);
  for (Flag flag : kMissedAlsoClears) EXPECT_EQ(state.*flag, 0);
  EXPECT_EQ(state.LandingBleedsOption, -1);
  // ApproachBriefReported is cleared through the list while ApproachBriefDone keeps its value; the
  // two are separate flags.
  EXPECT_EQ(state.ApproachBriefDone, 1);
  EXPECT_EQ(state.TakeoffBleedsOption, 0);
  EXPECT_EQ(state.CrewPhase, 8);
  EXPECT_EQ(state.ChecklistLine, 39);
  EXPECT_EQ(state.CommandStep, 16);
  EXPECT_EQ(state.TouchdownSpeed, 0);
  EXPECT_FALSE(crew::monitorLatchSet(state, crew::MonitorLatch::Minimums));
}

TEST_F(StepTest, ClearedForTakeoffRearmsTheTakeoffCalls) {
  state.TransitionLevelState = 2;
  state.LandingCalloutsArmed = 1;
  requestLine(37);
  update();
  EXPECT_EQ(state.TransitionLevelState, 0);
  EXPECT_EQ(state.LandingCalloutsArmed, 0);
}

// ---- engine-start lines ---------------------------------------------------------

struct StartCase {
  const char* name;
  int air;
  std::vector<int> lines;
  Cues cues;
};
class EngineStartTest : public StepTest, public ::testing::WithParamInterface<StartCase> {};

// Each request must lead to the next listed line, including the detour through 76 with external
// air. Both engines must have been requested by the end, whatever the order.
TEST_P(EngineStartTest, LinesInStartOrder) {
  const StartCase& c = GetParam();
  state.StartAirSource = c.air;
  state.ChecklistLine = 20;
  for (int line : c.lines) {
    ASSERT_EQ(state.ChecklistLine, line);
    state.ChecklistStepRequest = 1;
    update();
  }
  EXPECT_EQ(state.ChecklistLine, 22);
  EXPECT_EQ(takeCues(), c.cues);
  EXPECT_EQ(state.EngineOneStartRequest, 1);
  EXPECT_EQ(state.EngineTwoStartRequest, 1);
  // The source value doubles as the expected flag: 0 for the APU needs no disconnect, 1 for
  // external air does.
  EXPECT_EQ(state.ExternalAirDisconnectRequest, c.air);
}

INSTANTIATE_TEST_SUITE_P(
    AirSources, EngineStartTest,
    ::testing::Values(StartCase{"Apu", 0, {20, 21}, us({"_capt_start_engine_two", "_capt_start_engine_one"})},
                      StartCase{"ExternalAir",
                                1,
                                {20, 76, 21},
                                us({"_capt_start_engine_one", "_capt_ground_disc_0", "_pb_roger",
                                    "_capt_start_engine2_cross"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepTest, EngineStartRaisesOnlyItsOwnEngine) {
  requestLine(20);
  update();
  EXPECT_EQ(state.EngineTwoStartRequest, 1);
  EXPECT_EQ(state.EngineOneStartRequest, 0);
}

}  // namespace
}  // namespace checklist_tests
