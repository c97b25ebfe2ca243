// The two gauges of `Bayvo`: "Icon", which shuts the player when the panel
// goes away, and "Marshaller", the panel whose buttons start the marshalling
// sequences and whose first update starts the player.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "marshaller/marshaller_state.h"
#include "platform/gauge_abi.h"

namespace marshaller {

void marshallerService(MarshallerState& state, int32_t service);
void iconService(MarshallerState& state, int32_t service);

struct MouseArea {
  gauge::PixBox box;
  void (*press)(MarshallerState& state);
};
extern const std::array<MouseArea, 10> kMarshallerAreas;

// A mouse event on area `area` of the marshaller gauge: a left click presses it.
void clickArea(MarshallerState& state, std::size_t area, uint32_t mouse_flags);

// The frame the light of `which` shows in image state `image_state`, the one
// `LightsToggle` selects; -1 (hidden) in the other.
double lightFrame(const MarshallerState& state, Sequence which, int image_state);

}  // namespace marshaller
