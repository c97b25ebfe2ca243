// Glue between the host's C gauge interface and the crew: thunks that find the
// module's `CrewState` and forward each call, and the mouse rectangles built
// from the panels' tables. No exception crosses into the host: each one caught
// goes to the fault log.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "frame/gauge_table.h"
#include "modules/common/gauge_records.h"
#include "platform/fault_log.h"
#include "platform/gauge_abi.h"

struct CrewState;

namespace modules {

// The state of the module being built (one per deliverable).
CrewState& moduleState();

template <const auto& Areas, std::size_t I>
int CREW_FSAPI areaThunk(const gauge::PixPoint*, uint32_t mouse_flags) noexcept {
  try {
    Areas[I].handler(moduleState(), mouse_flags);
  } catch (...) {
    platform::logCaughtFault("mouse area");
  }
  return 0;
}

template <frame::ServiceHandler Handler>
void CREW_FSAPI callbackThunk(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) noexcept {
  try {
    Handler(moduleState(), gauge, service);
  } catch (...) {
    platform::logCaughtFault("gauge service");
  }
}

template <const auto& Areas, std::size_t... I>
std::array<gauge::MouseRect, sizeof...(I) + 3> makeMouseRects(gauge::PixPoint size, std::index_sequence<I...>) {
  return {{
      gauge::parentRect(size),
      gauge::childRect(Areas[I].box, gauge::kAllMouseEvents, &areaThunk<Areas, I>)...,
      gauge::kParentEndRect,
      gauge::kListEndRect,
  }};
}

// Parent rectangle over the whole gauge, one child per area, then the end markers.
template <const auto& Areas>
auto mouseRects(gauge::PixPoint size) {
  return makeMouseRects<Areas>(size, std::make_index_sequence<std::size(Areas)>{});
}

// A gauge without mouse areas: the parent rectangle and the end markers.
inline std::array<gauge::MouseRect, 3> noMouseRects(gauge::PixPoint size) {
  return {{gauge::parentRect(size), gauge::kParentEndRect, gauge::kListEndRect}};
}

}  // namespace modules
