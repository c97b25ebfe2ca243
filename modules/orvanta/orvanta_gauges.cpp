#include "modules/orvanta/orvanta_gauges.h"

#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/crew_gauges.h"
#include "modules/common/gauge_glue.h"
#include "panels/main_panel.h"
#include "panels/panel_areas.h"

namespace modules {
namespace {

using gauge::GaugeHeader;

void mainPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) {
    frame::perFrameDriver(state);
    panels::updateInitializing(state);
  }
  if (service == gauge::kPreDraw) panels::drawMainPanel(state, gauge);
}

constexpr gauge::PixPoint kMainSize{1196, 56};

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

GaugeElements g_elements[10];

GaugeHeader g_gauges[10] = {
    makeGaugeHeader("Pelkin_Audio", kAudioSize, &callbackThunk<&audioGauge>, g_audioRects.data(), g_elements[0]),
    makeGaugeHeader("Pelkin_Icon", kIconSize, &emptyCallback, g_iconRects.data(), g_elements[1]),
    makeGaugeHeader("Pelkin_MainPanel", kMainSize, &callbackThunk<&mainPanel>, g_mainRects.data(), g_elements[2]),
    makeGaugeHeader("Pelkin_Preflight", kPreflightSize, &callbackThunk<&preflightPanel>, g_preflightRects.data(), g_elements[3]),
    makeGaugeHeader("Pelkin_AudioSetup", kAudioSetupSize, &callbackThunk<&refreshingPanel>, g_audioSetupRects.data(), g_elements[4]),
    makeGaugeHeader("Pelkin_Pushback", kPushbackSize, &callbackThunk<&pushbackPanel>, g_pushbackRects.data(), g_elements[5]),
    makeGaugeHeader("Pelkin_FlightData", kFlightDataSize, &callbackThunk<&flightDataPanel>, g_flightDataRects.data(), g_elements[6]),
    makeGaugeHeader("Pelkin_PAPanel", kPaPanelSize, &emptyCallback, g_paPanelRects.data(), g_elements[7]),
    makeGaugeHeader("Pelkin_BriefPanel", kBriefSize, &callbackThunk<&briefPanel>, g_briefRects.data(), g_elements[8]),
    makeGaugeHeader("Pelkin_FADialog", kFaDialogSize, &emptyCallback, g_faDialogRects.data(), g_elements[9]),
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
