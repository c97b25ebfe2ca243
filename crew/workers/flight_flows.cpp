// The first officer's actions in flight: pressure and FMC events, gear,
// autopilot modes, after-takeoff flow and checklist, the 10,000 ft items, the
// descent and approach checklists, approach flaps and the landing checklist.
#include <algorithm>
#include <string_view>

#include "audio/cue_names.h"
#include "crew/crew_rules.h"
#include "crew/workers/flow_blocks.h"
#include "frame/crew_state.h"

namespace crew::flows {
namespace {

using S = CrewState;
namespace sdk = aircraft::sdk;

// At 1000 this reaches the threshold where pause uses an interruptible wait; anything shorter
// would sleep to its end before a stop is noticed.
constexpr uint32_t kReadOutSpacingMs = 1000;

int word(const S& s, aircraft::Field<int32_t> field) { return s.Aircraft.get(field); }

// The due tests match exactly 1. The pressure steps write 2 instead of 0, which marks the event as
// served, and endOfFlightReset puts it back to 0 for the next sector.
bool pressureClimbDue(const S& s) { return s.PressureClimbEvent == 1; }
bool pressureDescentDue(const S& s) { return s.PressureDescentEvent == 1; }
bool bleedsAfterTakeoffDue(const S& s) { return s.BleedsOnAfterTakeoffRequest == 1; }
bool climbFmcDue(const S& s) { return s.ClimbFmcEvent == 1; }
bool approachBriefDue(const S& s) { return s.ApproachBriefDone == 1; }
// Only kCalled is due. kGearUp moves the word on to kLeverUp after the key event and the callout,
// so the lever is not worked again, and kGearRetracted later returns it to kIdle.
bool gearUpDue(const S& s) { return s.GearUpRequest == gear_up::kCalled; }
bool gearRetractedDue(const S& s) { return s.GearRetractedEvent == 1; }
bool headingSelect(const S& s) { return s.HeadingSelectRequest == 1; }
bool flapsUpSpeed(const S& s) { return s.FlapsUpSpeedRequest == 1; }
bool lnav(const S& s) { return s.LnavRequest == 1; }
bool vnav(const S& s) { return s.VnavRequest == 1; }
bool levelChange(const S& s) { return s.LevelChangeRequest == 1; }
// Must name every request that kModeRequests serves, because a mode missing here would wait until
// another one made the block due. Each group in the table tests its own word again, so with LNAV
// and VNAV both pending one run sends both, LNAV first.
bool modeRequestDue(const S& s) { return headingSelect(s) || flapsUpSpeed(s) || lnav(s) || vnav(s) || levelChange(s); }
bool afterTakeoffFlowDue(const S& s) { return s.AfterTakeoffFlowRequest == 1; }
bool afterTakeoffChecklistDue(const S& s) { return s.AfterTakeoffChecklistRequest == 1; }
bool tenThousandClimbDue(const S& s) { return s.TenThousandClimbEvent == 1; }
bool descentChecklistDue(const S& s) { return s.DescentChecklistRequest == 1; }
bool approachChecklistDue(const S& s) { return s.ApproachChecklistRequest == 1; }
bool tenThousandDescentDue(const S& s) { return s.TenThousandDescentEvent == 1; }
// Kept apart from approachFlapsDue because flaps one also brings the cabin call and the RNAV
// commands, each under its own condition.
bool flapsOneDue(const S& s) { return s.FlapsOneRequest == 1; }
bool flapsFive(const S& s) { return s.FlapsFiveRequest == 1; }
bool flapsTen(const S& s) { return s.FlapsTenRequest == 1; }
bool flapsFifteen(const S& s) { return s.FlapsFifteenRequest == 1; }
// As with the mode requests, this opens the block and the groups inside pick the setting. If five
// and fifteen are both pending, both commands go out in that order.
bool approachFlapsDue(const S& s) { return flapsFive(s) || flapsTen(s) || flapsFifteen(s); }
bool gearDownDue(const S& s) { return s.GearDownRequest == 1; }
// kFlapsThirty clears this right after the flap command and before its eight-second wait, so a
// stop during the wait does not send the command again.
bool flapsThirtyDue(const S& s) { return s.FlapsThirtyRequest == 1; }
bool flapsFortyDue(const S& s) { return s.FlapsFortyRequest == 1; }

bool antiIceWingToo(const S& s) { return s.AntiIceOption == 2; }
// In circuit training the after-takeoff flow leaves out the flaps-up command, and flaps one comes
// without the call to the cabin crew.
bool notCircuitTraining(const S& s) { return s.ApproachTypeOption != approach::kCircuitTraining; }
// A takeoff altitude of 5000 still counts as low and 5001 does not. From a higher field
// kTenThousandClimb skips the spoken call but still runs its commands.
bool lowTakeoffField(const S& s) { return s.TakeoffAltitude < 5001; }
// This and flightLevelCall read the same word and accept 0 and 1; with any other value neither
// call is made.
bool tenThousandCall(const S& s) { return word(s, sdk::StateWord2092) == 0; }
bool flightLevelCall(const S& s) { return word(s, sdk::StateWord2092) == 1; }
bool vorApproach(const S& s) { return s.ApproachTypeOption == approach::kVor; }
// A step group has no else branch, so the opposite case needs a test of its own: kDescentChecklist
// sends 665 for a VOR approach and 666 for every other type.
bool notVorApproach(const S& s) { return !vorApproach(s); }
bool rnavApproach(const S& s) { return s.ApproachTypeOption == approach::kRnav; }
bool landingBleedsOff(const S& s) { return s.LandingBleedsOption < 1; }
// The comparison is strict: while the checklist still stands on the descent checklist line, flaps
// one is set without the cabin call.
bool cabinCallOnApproach(const S& s) { return s.ChecklistLine > line::kDescentChecklist && notCircuitTraining(s); }
bool rnavOnApproach(const S& s) { return rnavApproach(s) && s.ChecklistLine > line::kDescentChecklist; }
bool landingFlapsFifteen(const S& s) { return word(s, sdk::LandingFlaps) == 15; }
bool landingFlapsForty(const S& s) { return word(s, sdk::LandingFlaps) == 40; }
// Decides which flap step ends the landing checklist. With 40 selected in the aircraft
// kFlapsThirty stays silent and kFlapsForty makes the call; with 30 or 15 selected the call comes
// at flaps thirty. The selection is read after the wait that follows the flap command, so a change
// made during the wait still counts.
bool landingFlapsNotForty(const S& s) { return !landingFlapsForty(s); }

// How many digits the first officer reads of a height: all it has, at least one.
int spokenDigits(int height) { return height > 999 ? 4 : height > 99 ? 3 : height > 9 ? 2 : 1; }

// Challenges and responses, one second apart, heard as one piece at the end.
bool readAfterTakeoffChecklist(S& s) {
  // The gear and flap answers are chosen here, before the first pause. A lever moved during the
  // nine seconds that follow does not change what is read out.
  const std::string_view items[] = {cues::fo_engine_bleeds,
                                    cues::fo_on,
                                    cues::fo_packs,
                                    cues::fo_auto,
                                    cues::fo_landing_gear,
                                    s.Token331 != 0 ? cues::fo_down : cues::fo_up_and_off,
                                    cues::fo_flaps,
                                    s.Token329 == 0 ? cues::fo_up_no_lights : cues::fo_down,
                                    cues::fo_after_takeoff_checklist_complete};
  audio::ReadOut readOut(s);
  for (std::string_view item : items) {
    readOut.add(audio::fo(item));
    // A stop returns before queue() is reached. The false also ends runSteps ahead of the step
    // that clears AfterTakeoffChecklistRequest, so the checklist stays due and would start again
    // from its first item.
    if (!pause(s, kReadOutSpacingMs)) return false;
  }
  readOut.queue();
  return true;
}

// Above 9,999 ft the last digit is dropped; below 100 ft the field reads zero.
void readLandingAltitude(audio::ReadOut& readOut, const S& s) {
  // The digit count comes from the elevation itself, not from the spoken value. 850 is passed as
  // 850 with three digits, 10250 as 1025 with four, and a field at -12 as 0 with one.
  int elevation = word(s, sdk::DestinationElevation);
  int spoken = elevation < 100 ? 0 : elevation > 9999 ? elevation / 10 : elevation;
  readOut.digits(audio::fo({}), cues::fo_digits, spoken, spokenDigits(elevation));
  if (elevation != 0) readOut.add(audio::fo(cues::fo_feet));
}

void readMinimums(audio::ReadOut& readOut, const S& s) {
  int minimums = s.MinimumsAltitude;
  // Zero stands for no minimums set, and the whole item is left out of the read-out, including the
  // word itself.
  if (minimums == 0) return;
  readOut.add(audio::fo(cues::fo_minimums));
  if (minimums > 0) readOut.digits(audio::fo({}), cues::fo_digits, minimums, spokenDigits(minimums));
  readOut.add(audio::fo(cues::fo_feet));
}

// Has no pauses and so always returns true; the bool is there because a call step expects one. It
// is the last step of kDescentChecklist, which clears its request first, so a stop during the
// commands before it means the checklist is not read for that request.
bool readDescentChecklist(S& s) {
  static constexpr std::string_view kAutobrake[] = {cues::fo_rto,     cues::fo_off,     cues::fo_level_1,
                                                    cues::fo_level_2, cues::fo_level_3, cues::fo_maximum};
  audio::ReadOut readOut(s);
  readOut.add(audio::fo(cues::fo_pressurization));
  readOut.add(audio::fo(cues::fo_landing_altitude));
  readLandingAltitude(readOut, s);
  readOut.add(audio::fo(cues::fo_recall));
  readOut.add(audio::fo(cues::fo_checked));
  readOut.add(audio::fo(cues::fo_autobrake));
  int autobrake = word(s, sdk::AutobrakeSelector);
  // The table follows the selector's values from 0 to 5, so 0 gives RTO and 3 gives level 2. A
  // value outside that range adds no answer, which keeps the index inside the array.
  if (autobrake >= 0 && autobrake < static_cast<int>(std::size(kAutobrake)))
    readOut.add(audio::fo(kAutobrake[autobrake]));
  readOut.add(audio::fo(cues::fo_landing_data));
  readOut.add(audio::fo(cues::fo_vref));
  int vref = word(s, sdk::StateWord3364);
  // 100 is the highest value that gets the request to double-check; from 101 on the speed is read
  // as three digits.
  if (vref >= 101)
    readOut.digits(audio::fo({}), cues::fo_digits, vref, 3);
  else
    readOut.add(audio::fo(cues::fo_double_check_that_please));
  readMinimums(readOut, s);
  readOut.add(audio::fo(cues::fo_approach_briefing));
  // Looks at ApproachBriefReported because ApproachBriefDone is no lasting record: kApproachBrief
  // resets it to 0 in its first step.
  readOut.add(audio::fo(s.ApproachBriefReported == 1 ? cues::fo_completed : cues::fo_not_completed));
  readOut.add(audio::fo(cues::fo_descent_checklist_complete));
  readOut.queue();
  return true;
}

// The FO reads the altimeter setting, the captain repeats it. Where the
// captain speaks for himself, the FO reads only his own setting.
bool readAltimeters(S& s) {
  // The fraction is dropped, so 1013.7 is read as 1013, and the clamp keeps the number within the
  // four digits asked for below.
  int setting = std::clamp(aircraft::truncToInt(s.AltimeterSetting), 0, 9999);
  audio::ReadOut readOut(s);
  readOut.digits(audio::fo({}), cues::fo_digits, setting, 4);
  // The closing call belongs to this branch too, so without a voiced captain the read-out ends
  // after the first officer's digits.
  if (s.Rules->captainVoiced) {
    readOut.digits(audio::captain({}), cues::capt_digits, setting, 4);
    readOut.add(audio::fo(cues::fo_approach_checklist_complete));
  }
  readOut.queue();
  return true;
}

// clang-format off
constexpr Step kPressureClimb[] = {
    set(&S::PressureClimbEvent, 2), cmd(1121, 700), cmd(1124, 1000), fo(cues::fo_cfp_off)};
// Sends the same commands and callout as the climb table; only the event word differs. Marking it
// 2 first means a stop halfway does not bring the block back.
constexpr Step kPressureDescent[] = {
    set(&S::PressureDescentEvent, 2), cmd(1121, 700), cmd(1124, 1000), fo(cues::fo_cfp_off)};
// The request is cleared first, so these steps run once per request even if a stop cuts them
// short. The waits up to the callout add up to 22 seconds: 5 before the first command, then 1, 15
// and 1.
constexpr Step kBleedsAfterTakeoff[] = {
    set(&S::BleedsOnAfterTakeoffRequest, 0), wait(5000), cmd(54, 1000), cmd(56, 15000), cmd(51, 1000),
    fo(cues::fo_engine_bleeds_on), wait(1000), cmd(47, 1000), cmd(517, 1000),
    when(antiIceWingToo), cmd(171), end(),
};
// clang-format on
// clang-format off
constexpr Step kClimbFmc[] = {
    set(&S::ClimbFmcEvent, 0), wait(25000), cmd(693, 3000), cmd(1066, 10000), cmd(1069, 10000),
    cmd(1063, 10000), cmd(1066, 10000),
};
// clang-format on
// clang-format off
constexpr Step kApproachBrief[] = {
    set(&S::ApproachBriefDone, 0), wait(10000), cmd(1060, 10000), cmd(1066, 10000),
};
// clang-format on
constexpr Step kGearUp[] = {key(66079), fo(cues::fo_gear_up), set(&S::GearUpRequest, gear_up::kLeverUp)};
// clang-format off
constexpr Step kGearRetracted[] = {
    set(&S::GearUpRequest, gear_up::kIdle), wait(2000), fo(cues::fo_gear_up_lights_out), wait(2000), cmd(5, 1000), cmd(8, 1000),
    set(&S::GearRetractedEvent, 0),
};
// clang-format on
// clang-format off
constexpr Step kModeRequests[] = {
    when(headingSelect), set(&S::HeadingSelectRequest, 0), cmd(aircraft::cmd::kHeadingSelect), end(),
    when(flapsUpSpeed), set(&S::FlapsUpSpeedRequest, 0), cmd(aircraft::cmd::kFlapsUpSpeed), end(),
    when(lnav), set(&S::LnavRequest, 0), cmd(aircraft::cmd::kLnav), end(),
    when(vnav), set(&S::VnavRequest, 0), cmd(aircraft::cmd::kVnav), end(),
    when(levelChange), set(&S::LevelChangeRequest, 0), cmd(aircraft::cmd::kLevelChange), end(),
};
// clang-format on
// clang-format off
constexpr Step kAfterTakeoffFlow[] = {
    wait(1000),
    when(notCircuitTraining), cmd(aircraft::cmd::kFlapsUp, 5000), end(),
    when(engineAntiIceOff), cmd(487, 1000), cmd(493, 1000), end(),
    cmd(8, 1000), message1199(), wait(1000), wait(1000), cmd(1172, 1000),
    set(&S::AfterTakeoffFlowRequest, 0),
};
// clang-format on
// clang-format off
constexpr Step kAfterTakeoffChecklist[] = {
    call(readAfterTakeoffChecklist), set(&S::AfterTakeoffChecklistRequest, 0)};
// The event is cleared last, so a stop on the way leaves it at 1 and the next run repeats
// everything, the altitude call included. The outer group encloses both inner ones, and a high
// takeoff field skips them together.
constexpr Step kTenThousandClimb[] = {
    when(lowTakeoffField),
        when(tenThousandCall), fo(cues::fo_ten_thousand), end(),
        when(flightLevelCall), fo(cues::fo_flight_level_100), end(),
    end(),
    wait(2000), cmd(2, 1000),
    when(notDay), cmd(11, 1000), end(),
    cmd(39, 2000), set(&S::TenThousandClimbEvent, 0),
};
// clang-format on
// clang-format off
constexpr Step kDescentChecklist[] = {
    set(&S::DescentChecklistRequest, 0),
    when(vorApproach), cmd(665), end(),
    wait(1000),
    when(notVorApproach), cmd(666), end(),
    wait(1000), cmd(1066, 2000),
    when(rnavApproach), cmd(1060, 500), cmd(1051, 500), cmd(1052, 500), cmd(1057, 1000), cmd(1049, 2000),
        cmd(1066, 2000), end(),
    cmd(691, 1000), cmd(693, 500), cmd(693, 1000),
    when(highLandingField), cmd(127, 1000), end(),
    cmd(1180, 1500), call(readDescentChecklist),
};
// clang-format on
// clang-format off
constexpr Step kApproachChecklist[] = {
    fo(cues::fo_altimeters), call(readAltimeters), set(&S::ApproachChecklistRequest, 0)};
// The event is cleared only after the last timed step, so an interrupted run starts over, cabin
// announcement included. The bleeds are not switched here: the closing group only raises
// LandingBleedsOffRequest, and no pause separates it from the clearing.
constexpr Step kTenThousandDescent[] = {
    wait(2000), cmd(1, 2000),
    when(notDay), cmd(10, 1000), end(),
    wait(4000), cmd(40, 1000), cmd(1069, 500), cmd(1057, 500), cmd(1057, 3000), cmd(1066, 3000), cmd(348, 1000),
    fo(cues::fo_cabin_crew_prepare_for_landing), wait(2000), cmd(338, 3000),
    set(&S::TenThousandDescentEvent, 0),
    when(landingBleedsOff), set(&S::LandingBleedsOffRequest, 1), end(),
};
// clang-format on
// clang-format off
constexpr Step kFlapsOne[] = {
    set(&S::FlapsOneRequest, 0), cmd(aircraft::cmd::kFlaps1, 3000),
    when(cabinCallOnApproach), wait(1000), cmd(348), fo(cues::fo_cabin_crew_take_your_seats), wait(2000), cmd(338), end(),
    when(rnavOnApproach), wait(1000), cmd(1069, 500), cmd(1057, 500), cmd(1057, 500), end(),
};
// clang-format on
// clang-format off
constexpr Step kApproachFlaps[] = {
    when(flapsFive), set(&S::FlapsFiveRequest, 0), cmd(aircraft::cmd::kFlaps5), end(),
    when(flapsTen), set(&S::FlapsTenRequest, 0), cmd(aircraft::cmd::kFlaps10), end(),
    when(flapsFifteen), set(&S::FlapsFifteenRequest, 0), cmd(aircraft::cmd::kFlaps15), end(),
};
// clang-format on
// clang-format off
constexpr Step kGearDown[] = {
    key(66080),
    when(notLongFuselage), wait(1000), cmd(488, 1000), cmd(494, 1000), end(),
    wait(1000), cmd(4, 1000),
    when(landingFlapsFifteen), cmd(1183), fo(cues::fo_gpws_flap_inhibit_to_inhibit), end(),
    set(&S::GearDownRequest, 0),
};
// clang-format on
// clang-format off
constexpr Step kFlapsThirty[] = {
    cmd(aircraft::cmd::kFlaps30), set(&S::FlapsThirtyRequest, 0), wait(8000),
    when(landingFlapsNotForty), fo(cues::fo_landing_checklist_complete), end(),
};
// clang-format on
// clang-format off
constexpr Step kFlapsForty[] = {
    cmd(aircraft::cmd::kFlaps40), set(&S::FlapsFortyRequest, 0), wait(6000),
    when(landingFlapsForty), fo(cues::fo_landing_checklist_complete), end(),
};
// clang-format on

static_assert(groupsBalanced(kBleedsAfterTakeoff) && groupsBalanced(kModeRequests) &&
              groupsBalanced(kAfterTakeoffFlow) && groupsBalanced(kTenThousandClimb) &&
              groupsBalanced(kDescentChecklist) && groupsBalanced(kTenThousandDescent) && groupsBalanced(kFlapsOne) &&
              groupsBalanced(kApproachFlaps) && groupsBalanced(kGearDown) && groupsBalanced(kFlapsThirty) &&
              groupsBalanced(kFlapsForty) && groupsBalanced(kAfterTakeoffChecklist) &&
              groupsBalanced(kApproachChecklist));

// clang-format off
constexpr Block kClimbEvents[] = {
    {pressureClimbDue, kPressureClimb}, {pressureDescentDue, kPressureDescent},
    {bleedsAfterTakeoffDue, kBleedsAfterTakeoff}, {climbFmcDue, kClimbFmc}, {approachBriefDue, kApproachBrief},
};
// clang-format on
// clang-format off
constexpr Block kGearAndModes[] = {
    {gearUpDue, kGearUp},
    {gearRetractedDue, kGearRetracted},
    {modeRequestDue, kModeRequests},
};
// clang-format on
// clang-format off
constexpr Block kAfterTakeoff[] = {
    {afterTakeoffFlowDue, kAfterTakeoffFlow},
    {afterTakeoffChecklistDue, kAfterTakeoffChecklist},
    {tenThousandClimbDue, kTenThousandClimb},
};
// clang-format on
// clang-format off
constexpr Block kApproach[] = {
    {descentChecklistDue, kDescentChecklist}, {approachChecklistDue, kApproachChecklist},
    {tenThousandDescentDue, kTenThousandDescent}, {flapsOneDue, kFlapsOne},
    {approachFlapsDue, kApproachFlaps}, {gearDownDue, kGearDown},
    {flapsThirtyDue, kFlapsThirty}, {flapsFortyDue, kFlapsForty},
};
// clang-format on

}  // namespace

std::span<const Block> climbEventBlocks() { return kClimbEvents; }
std::span<const Block> gearAndModeBlocks() { return kGearAndModes; }
// The flow stands before the checklist, so when both are requested in one pass the flaps and the
// other flow items are dealt with before their state is read out.
std::span<const Block> afterTakeoffBlocks() { return kAfterTakeoff; }
// The table's order is the order of service within a pass: if several flap requests are pending,
// they go from one up to forty, with gear down between fifteen and thirty.
std::span<const Block> approachBlocks() { return kApproach; }

void updateMinimums(CrewState& state) {
  // When the approach uses the captain's own minimums, the altitude already stored must survive,
  // so nothing below may write it.
  if (panels::flownToCaptainsMinimums(state.ApproachKind)) return;
  int mode = word(state, sdk::MinimumsMode);
  if (mode == 0) {
    // Taken as it is, zero included, and a zero makes readMinimums leave the item out.
    state.MinimumsAltitude = word(state, sdk::MinimumsValue1);
  } else if (mode == 1) {
    int second = word(state, sdk::MinimumsValue2);
    // Only a positive value replaces the stored one. With 200 stored and 0 read here, 200 stays; a
    // mode other than 0 or 1 also changes nothing.
    if (second > 0) state.MinimumsAltitude = second;
  }
}

}  // namespace crew::flows
