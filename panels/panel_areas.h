// The mouse areas of every crew gauge, in panel pixels (x, y, width, height).
#pragma once

#include <array>

#include "frame/gauge_table.h"

namespace panels {

extern const std::array<frame::MouseArea, 17> kMainPanelAreas;
extern const std::array<frame::MouseArea, 8> kPreflightAreas;
extern const std::array<frame::MouseArea, 5> kAudioSetupAreas;
extern const std::array<frame::MouseArea, 8> kPushbackAreas;
extern const std::array<frame::MouseArea, 6> kFlightDataAreas;
extern const std::array<frame::MouseArea, 20> kPaPanelAreas;
extern const std::array<frame::MouseArea, 29> kBriefPanelAreas;
extern const std::array<frame::MouseArea, 13> kFaDialogAreas;
extern const std::array<frame::MouseArea, 1> kIconAreas;

}  // namespace panels
