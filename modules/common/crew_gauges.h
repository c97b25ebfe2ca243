// The gauges both crew editions share: their service handlers and sizes. Each
// edition's gauge table places them with its own main panel.
#pragma once

#include <cstdint>

#include "platform/gauge_abi.h"

struct CrewState;

namespace modules {

constexpr gauge::PixPoint kAudioSize{47, 47};
constexpr gauge::PixPoint kIconSize{47, 47};
constexpr gauge::PixPoint kPreflightSize{866, 62};
// Wide enough for its accent and close buttons, which sit right of x 709.
constexpr gauge::PixPoint kAudioSetupSize{866, 62};
constexpr gauge::PixPoint kPushbackSize{866, 84};
constexpr gauge::PixPoint kFlightDataSize{709, 76};
constexpr gauge::PixPoint kPaPanelSize{284, 500};
constexpr gauge::PixPoint kBriefSize{330, 681};
constexpr gauge::PixPoint kFaDialogSize{309, 162};

// The first bitmap resource of each gauge (see kTextSurfaceResource): a
// hundred apart, room for every image a gauge has.
constexpr int32_t kAudioBitmaps = 100;
constexpr int32_t kIconBitmaps = 200;
constexpr int32_t kMainPanelBitmaps = 300;
constexpr int32_t kVoiceMainBitmaps = 400;
constexpr int32_t kPreflightBitmaps = 500;
constexpr int32_t kAudioSetupBitmaps = 600;
constexpr int32_t kPushbackBitmaps = 700;
constexpr int32_t kFlightDataBitmaps = 800;
constexpr int32_t kPaPanelBitmaps = 900;
constexpr int32_t kBriefBitmaps = 1000;
constexpr int32_t kFaDialogBitmaps = 1100;

void audioGauge(CrewState& state, gauge::GaugeHeader* gauge, int32_t service);
void audioSetupPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service);
void preflightPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service);
void pushbackPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service);
void flightDataPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service);
void briefPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service);
void CREW_FSAPI emptyCallback(gauge::GaugeHeader*, int32_t, uintptr_t) noexcept;

// The headers of the gauges both editions place, with their mouse rectangles
// and element lists (one set per module).
struct SharedGauges {
  gauge::GaugeHeader audio, icon, preflight, audioSetup, pushback, flightData, paPanel, brief, faDialog;
};
SharedGauges sharedGauges();

}  // namespace modules
