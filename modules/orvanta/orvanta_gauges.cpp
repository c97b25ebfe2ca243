#include "modules/orvanta/orvanta_gauges.h"

#include "crew/checklists/briefings.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/module_lifecycle.h"
#include "modules/common/element_glue.h"
#include "modules/common/gauge_glue.h"
#include "panels/audio_setup_panel.h"
#include "panels/brief_panel.h"
#include "panels/drawing_library.h"
#include "panels/flight_data_panel.h"
#include "panels/main_panel.h"
#include "panels/panel_areas.h"
#include "panels/panel_elements.h"
#include "panels/preflight_panel.h"
#include "panels/pushback_panel.h"

namespace modules {
namespace {

using gauge::GaugeHeader;

void audioGauge(CrewState& state, GaugeHeader*, int32_t service) {
  if (service == gauge::kPreUpdate) modules::audioGaugeUpdate(state);
  if (service == gauge::kConnectToWindow) modules::registerKeyHandler(state, state.KeyHandler);
}

void mainPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) {
    modules::perFrameDriver(state);
    panels::updateInitializing(state);
  }
  if (service == gauge::kPreDraw) panels::drawMainPanel(state, gauge);
}

void audioSetupPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) modules::refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawAudioSetupPanel(state, gauge);
}

void preflightPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) modules::refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawPreflightPanel(state, gauge);
}

void pushbackPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) modules::refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawPushbackPanel(state, gauge);
}

void flightDataPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate && state.DrawingStarted) modules::refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawFlightDataPanel(state, gauge);
}

void briefPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  // A briefing asked for by a brief button waits for the panel's next call, whatever its service.
  crew::queuePendingBriefings(state);
  if (service == gauge::kPreUpdate && state.DrawingStarted) modules::refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawBriefPanel(state, gauge);
  if (service == gauge::kConnectToWindow) {
    bool wasStarted = state.DrawingStarted != 0;
    panels::acquireDrawing(state);
    if (!wasStarted) frame::determineHostProcess(state);
  }
}

constexpr gauge::PixPoint kAudioSize{47, 47};
constexpr gauge::PixPoint kIconSize{47, 47};
constexpr gauge::PixPoint kMainSize{1196, 56};
constexpr gauge::PixPoint kPreflightSize{866, 62};
constexpr gauge::PixPoint kAudioSetupSize{709, 62};
constexpr gauge::PixPoint kPushbackSize{866, 84};
constexpr gauge::PixPoint kFlightDataSize{709, 76};
constexpr gauge::PixPoint kPaPanelSize{284, 500};
constexpr gauge::PixPoint kBriefSize{330, 681};
constexpr gauge::PixPoint kFaDialogSize{309, 162};

void CREW_FSAPI emptyCallback(GaugeHeader*, int32_t, uintptr_t) noexcept {}

auto g_audioRects = noMouseRects(kAudioSize);
auto g_iconRects = mouseRects<panels::kIconAreas>(kIconSize);
auto g_mainRects = mouseRects<panels::kMainPanelAreas>(kMainSize);
auto g_preflightRects = mouseRects<panels::kPreflightAreas>(kPreflightSize);
auto g_audioSetupRects = mouseRects<panels::kAudioSetupAreas>(kAudioSetupSize);
auto g_pushbackRects = mouseRects<panels::kPushbackAreas>(kPushbackSize);
auto g_flightDataRects = mouseRects<panels::kFlightDataAreas>(kFlightDataSize);
auto g_paPanelRects = mouseRects<panels::kPaPanelAreas>(kPaPanelSize);
auto g_briefRects = mouseRects<panels::kBriefPanelAreas>(kBriefSize);
auto g_faDialogRects = mouseRects<panels::kFaDialogAreas>(kFaDialogSize);

GaugeElements g_audioElements;
GaugeElements g_iconElements;
StackedElements<panels::kMainPanelIcons, panels::kMainPanelNeedles> g_mainElements;
StackedElements<panels::kPreflightIcons> g_preflightElements;
StackedElements<panels::kAudioSetupIcons> g_audioSetupElements;
StackedElements<panels::kPushbackIcons> g_pushbackElements;
StackedElements<panels::kFlightDataIcons> g_flightDataElements;
StackedElements<panels::kPaPanelIcons> g_paPanelElements;
GaugeElements g_briefElements;
StackedElements<panels::kFaDialogIcons> g_faDialogElements;

GaugeHeader g_gauges[10] = {
    makeGaugeHeader("Pelkin_Audio", kAudioSize, &callbackThunk<&audioGauge>, g_audioRects.data(), g_audioElements),
    makeGaugeHeader("Pelkin_Icon", kIconSize, &emptyCallback, g_iconRects.data(), g_iconElements),
    makeGaugeHeader("Pelkin_MainPanel", kMainSize, &callbackThunk<&mainPanel>, g_mainRects.data(), g_mainElements),
    makeGaugeHeader("Pelkin_Preflight", kPreflightSize, &callbackThunk<&preflightPanel>, g_preflightRects.data(), g_preflightElements),
    makeGaugeHeader("Pelkin_AudioSetup", kAudioSetupSize, &callbackThunk<&audioSetupPanel>, g_audioSetupRects.data(), g_audioSetupElements),
    makeGaugeHeader("Pelkin_Pushback", kPushbackSize, &callbackThunk<&pushbackPanel>, g_pushbackRects.data(), g_pushbackElements),
    makeGaugeHeader("Pelkin_FlightData", kFlightDataSize, &callbackThunk<&flightDataPanel>, g_flightDataRects.data(), g_flightDataElements),
    makeGaugeHeader("Pelkin_PAPanel", kPaPanelSize, &emptyCallback, g_paPanelRects.data(), g_paPanelElements),
    makeGaugeHeader("Pelkin_BriefPanel", kBriefSize, &callbackThunk<&briefPanel>, g_briefRects.data(), g_briefElements),
    makeGaugeHeader("Pelkin_FADialog", kFaDialogSize, &emptyCallback, g_faDialogRects.data(), g_faDialogElements),
};

}  // namespace

gauge::Linkage orvantaLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)()) {
  gauge::Linkage linkage{};
  linkage.module_id = gauge::kLinkageModuleId;
  linkage.module_init = init;
  linkage.module_deinit = deinit;
  linkage.module_version = gauge::kLinkageVersion;
  for (std::size_t i = 0; i < std::size(g_gauges); ++i) linkage.gauges[i] = &g_gauges[i];
  return linkage;
}

}  // namespace modules
