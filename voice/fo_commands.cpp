#include "voice/fo_commands.h"

namespace voice {
namespace {

using F = FoCommand;

constexpr std::array<FoCommandSequence, kFoCommandCount> kSequences{{
    {F::TaxiLightOn, {7}},
    {F::ThrustClimb, {1070, 1049}},
    {F::ThrustCruise, {1070, 1050}},
    {F::ThrustGoAround, {1070, 1047}},
    {F::ThrustMaxContinuous, {1070, 1048}},
    {F::FlapsOneSpeed, {1205}},
    {F::FlapsTwoSpeed, {1206}},
    {F::FlapsFiveSpeed, {1207}},
    {F::FlapsTenSpeed, {1208}},
    {F::FlapsFifteenSpeed, {1209}},
    {F::FlapsTwentyFiveSpeed, {1210}},
    {F::FlapsThirtySpeed, {1211}},
    {F::FlapsFortySpeed, {1212}},
    {F::CommandA, {184}},
    {F::CommandB, {185}},
    {F::NOne, {205}},
    {F::SpeedIntervene, {204, 209}},
    {F::AltitudeIntervene, {219}},
    {F::Localizer, {221}},
    {F::Approach, {212}},
    {F::ControlWheelSteeringA, {186}},
    {F::ControlWheelSteeringB, {187}},
    {F::AltitudeHold, {213}},
    {F::VerticalSpeed, {216}},
    {F::FlightDirectorOn, {189, 192}},
    {F::FlightDirectorOff, {190, 193}},
    {F::BankTen, {227}},
    {F::BankFifteen, {228}},
    {F::BankTwenty, {229}},
    {F::BankTwentyFive, {230}},
    {F::BankThirty, {231}},
    {F::SeatBeltsOff, {38}},
    {F::SeatBeltsAuto, {39}},
    {F::SeatBeltsOn, {40}},
    {F::WingAntiIceOn, {171}, {488, 494}},
    {F::WingAntiIceOff, {170}, {487, 493}},
    {F::EngineAntiIceOn, {165, 168}, {488, 494}},
    {F::EngineAntiIceOff, {164, 166}, {487, 493}},
    {F::PacksOff, {102, 107}},
    {F::PacksHigh, {104, 109}},
    {F::PacksAuto, {103, 108}},
    {F::EngineBleedsOff, {50, 53}},
    {F::EngineBleedsOn, {51, 54}},
    {F::EngineBleedOneOff, {50}},
    {F::EngineBleedOneOn, {51}},
    {F::EngineBleedTwoOff, {53}},
    {F::EngineBleedTwoOn, {54}},
    {F::ApuBleedOn, {57}},
    {F::ApuBleedOff, {56}},
    {F::RawData, {689}},
    {F::DeleteSpeedRestrictions, {1062, 1048}},
    {F::WipersOn, {177, 183}},
    {F::WipersOff, {174, 180}},
    {F::LeftWiperPark, {174}},
    {F::LeftWiperIntermittent, {175}},
    {F::LeftWiperLow, {176}},
    {F::LeftWiperHigh, {177}},
    {F::RightWiperPark, {180}},
    {F::RightWiperIntermittent, {181}},
    {F::RightWiperLow, {182}},
    {F::RightWiperHigh, {183}},
    {F::IgnitionLeft, {498}},
    {F::IgnitionRight, {500}},
    {F::IgnitionBoth, {499}},
    {F::StartSwitchOneGround, {486}},
    {F::StartSwitchOneFlight, {489}},
    {F::StartSwitchOneContinuous, {488}},
    {F::StartSwitchOneAutoOrOff, {487}},
    {F::StartSwitchTwoGround, {492}},
    {F::StartSwitchTwoFlight, {495}},
    {F::StartSwitchTwoContinuous, {494}},
    {F::StartSwitchTwoAutoOrOff, {493}},
    {F::BothStartSwitchesAutoOrOff, {487, 493}},
    {F::BothStartSwitchesGround, {486, 492}},
    {F::BothStartSwitchesFlight, {489, 495}},
    {F::BothStartSwitchesContinuous, {488, 494}},
    {F::CrossfeedCheck, {1119, 1118}},
    {F::ApuStart, {519}},
    {F::ApuOff, {517}},
    {F::GpwsFlapNormal, {1184}},
    {F::GpwsFlapInhibit, {1183}},
    {F::GpwsGearInhibit, {1186}},
    {F::GpwsGearNormal, {1187}},
    {F::GpwsTerrainInhibit, {1189}},
    {F::GpwsTerrainNormal, {1190}},
    {F::ApuOnTheBus, {470, 472}},
}};

constexpr bool inRequestOrder() {
  for (std::size_t i = 0; i < kSequences.size(); ++i)
    if (static_cast<std::size_t>(kSequences[i].request) != i) return false;
  return true;
}
static_assert(inRequestOrder(), "one sequence per request, in the order of FoCommand");

}  // namespace

const std::array<FoCommandSequence, kFoCommandCount> kFoCommandSequences = kSequences;

}  // namespace voice
