// How a panel declares its mouse areas and services; the module entry points
// turn these tables into the host's gauge headers and mouse rectangles.
#pragma once

#include <cstdint>

#include "platform/gauge_abi.h"

struct CrewState;

namespace frame {

using AreaHandler = void (*)(CrewState& state, uint32_t mouse_flags);

struct MouseArea {
  gauge::PixBox box;
  AreaHandler handler;
};

using ServiceHandler = void (*)(CrewState& state, gauge::GaugeHeader* gauge, int32_t service);

}  // namespace frame
