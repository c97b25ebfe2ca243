// `SdkCommand` identifiers whose meaning the crew's own tables show, by that
// meaning. Flows that send an identifier the crew only ever uses in one fixed
// place keep it as a number in their step table.
#pragma once

#include <cstdint>

namespace aircraft::cmd {

// The flap lever, one command per detent from UP to 40.
constexpr int32_t kFlapsUp = 606;
constexpr int32_t kFlaps1 = 607;
constexpr int32_t kFlaps2 = 608;
constexpr int32_t kFlaps5 = 609;
constexpr int32_t kFlaps10 = 610;
constexpr int32_t kFlaps15 = 611;
constexpr int32_t kFlaps25 = 612;
constexpr int32_t kFlaps30 = 613;
constexpr int32_t kFlaps40 = 614;
constexpr int32_t kFlapDetentCount = 9;
// The command for flap detent `detent` (0 = UP .. 8 = 40).
constexpr int32_t flapLever(int32_t detent) { return kFlapsUp + detent; }

// Autopilot mode control panel.
constexpr int32_t kAutothrottleOn = 202;
constexpr int32_t kAutothrottleOff = 203;
constexpr int32_t kSpeedIntervene = 204;
constexpr int32_t kVnav = 210;
constexpr int32_t kLevelChange = 211;
constexpr int32_t kVerticalSpeedDown = 217;
constexpr int32_t kVerticalSpeedUp = 218;
constexpr int32_t kLnav = 220;
constexpr int32_t kHeadingSelect = 222;
constexpr int32_t kAutopilotDisconnect = 232;
constexpr int32_t kFlapsUpSpeed = 1204;

// Engines.
constexpr int32_t kEngineOneStartSwitch = 486;
constexpr int32_t kEngineTwoStartSwitch = 492;
constexpr int32_t kShutdownEngineOne = 511;
constexpr int32_t kShutdownEngineTwo = 514;

// The FMC's thrust limit page and its limits.
constexpr int32_t kThrustLimitPage = 1070;
constexpr int32_t kGoAroundThrust = 1047;
constexpr int32_t kMaxContinuousThrust = 1048;
constexpr int32_t kClimbThrust = 1049;
constexpr int32_t kCruiseThrust = 1050;
constexpr int32_t kDeleteSpeedRestrictions = 1062;

// The altimeters to standard, with the transition altitude and level calls.
constexpr int32_t kBaroStandard = 675;

// Ground equipment.
constexpr int32_t kConnectGroundPower = 1213;
constexpr int32_t kAirCartStop = 1214;
constexpr int32_t kAirCartRemove = 1216;

// Sent as the registered window message instead of through the slot.
constexpr int32_t kMessageCommand = 1199;

}  // namespace aircraft::cmd
