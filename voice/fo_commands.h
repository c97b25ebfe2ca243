// The aircraft commands the captain's spoken flight commands ask the first
// officer to send: one request word each in `VoiceState::FoCommandRequests`,
// raised by the dispatcher and served by the first-officer action worker,
// which sends the sequence's commands in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace voice {

enum class FoCommand : uint8_t {
  TaxiLightOn,
  ThrustClimb,
  ThrustCruise,
  ThrustGoAround,
  ThrustMaxContinuous,
  FlapsOneSpeed,
  FlapsTwoSpeed,
  FlapsFiveSpeed,
  FlapsTenSpeed,
  FlapsFifteenSpeed,
  FlapsTwentyFiveSpeed,
  FlapsThirtySpeed,
  FlapsFortySpeed,
  CommandA,
  CommandB,
  NOne,
  SpeedIntervene,
  AltitudeIntervene,
  Localizer,
  Approach,
  ControlWheelSteeringA,
  ControlWheelSteeringB,
  AltitudeHold,
  VerticalSpeed,
  FlightDirectorOn,
  FlightDirectorOff,
  BankTen,
  BankFifteen,
  BankTwenty,
  BankTwentyFive,
  BankThirty,
  SeatBeltsOff,
  SeatBeltsAuto,
  SeatBeltsOn,
  WingAntiIceOn,
  WingAntiIceOff,
  EngineAntiIceOn,
  EngineAntiIceOff,
  PacksOff,
  PacksHigh,
  PacksAuto,
  EngineBleedsOff,
  EngineBleedsOn,
  EngineBleedOneOff,
  EngineBleedOneOn,
  EngineBleedTwoOff,
  EngineBleedTwoOn,
  ApuBleedOn,
  ApuBleedOff,
  RawData,
  DeleteSpeedRestrictions,
  WipersOn,
  WipersOff,
  LeftWiperPark,
  LeftWiperIntermittent,
  LeftWiperLow,
  LeftWiperHigh,
  RightWiperPark,
  RightWiperIntermittent,
  RightWiperLow,
  RightWiperHigh,
  IgnitionLeft,
  IgnitionRight,
  IgnitionBoth,
  StartSwitchOneGround,
  StartSwitchOneFlight,
  StartSwitchOneContinuous,
  StartSwitchOneAutoOrOff,
  StartSwitchTwoGround,
  StartSwitchTwoFlight,
  StartSwitchTwoContinuous,
  StartSwitchTwoAutoOrOff,
  BothStartSwitchesAutoOrOff,
  BothStartSwitchesGround,
  BothStartSwitchesFlight,
  BothStartSwitchesContinuous,
  CrossfeedCheck,
  ApuStart,
  ApuOff,
  GpwsFlapNormal,
  GpwsFlapInhibit,
  GpwsGearInhibit,
  GpwsGearNormal,
  GpwsTerrainInhibit,
  GpwsTerrainNormal,
  ApuOnTheBus,
  Count
};

constexpr std::size_t kFoCommandCount = static_cast<std::size_t>(FoCommand::Count);

// The commands of one request in the order sent; `follow` are the start-switch
// commands the anti-ice requests add when the start switches are to follow.
struct FoCommandSequence {
  FoCommand request;
  std::array<int16_t, 2> commands;
  std::array<int16_t, 2> follow{};
};

extern const std::array<FoCommandSequence, kFoCommandCount> kFoCommandSequences;

}  // namespace voice
