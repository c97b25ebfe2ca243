// The mouse areas of every crew gauge, in panel pixels (x, y, width, height).
#pragma once

#include "frame/gauge_table.h"

namespace panels {

extern const frame::MouseArea kMainPanelAreas[2];
extern const frame::MouseArea kIconAreas[1];

}  // namespace panels
