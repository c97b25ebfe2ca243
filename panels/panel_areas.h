// The mouse areas of every crew gauge, in panel pixels (x, y, width, height).
#pragma once

#include "frame/gauge_table.h"

namespace panels {

extern const frame::MouseArea kMainPanelAreas[17];
extern const frame::MouseArea kPreflightAreas[8];
extern const frame::MouseArea kAudioSetupAreas[5];
extern const frame::MouseArea kPushbackAreas[8];
extern const frame::MouseArea kFlightDataAreas[6];
extern const frame::MouseArea kPaPanelAreas[20];
extern const frame::MouseArea kBriefPanelAreas[29];
extern const frame::MouseArea kFaDialogAreas[13];
extern const frame::MouseArea kIconAreas[1];

}  // namespace panels
