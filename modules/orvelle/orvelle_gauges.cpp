#include "modules/orvelle/orvelle_gauges.h"

#include "frame/crew_state.h"
#include "modules/common/crew_gauges.h"
#include "modules/common/element_glue.h"
#include "modules/common/gauge_glue.h"
#include "panels/panel_areas.h"
#include "panels/panel_elements.h"
#include "voice/speech_engine.h"
#include "voice/voice_strip.h"

namespace modules {
namespace {

using gauge::GaugeHeader;

void voiceMainPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) voice::voiceMainPanelUpdate(state);
  if (service == gauge::kPreDraw) voice::drawVoiceStrip(state, gauge);
}

// "Pelkin_VoiceMain": drives the speech engine, the monitor and the voice crew.
void voiceMain(CrewState& state, GaugeHeader*, int32_t service) {
  if (service == gauge::kPreInitialize) voice::probeSimulator(state);
  if (service == gauge::kPreUpdate) voice::controlPass(state);
  if (service == gauge::kPreKill) voice::preKill(state);
}

constexpr gauge::PixPoint kMainSize{972, 56};
constexpr gauge::PixPoint kVoiceMainSize{47, 47};

auto g_audioRects = noMouseRects(kAudioSize);
auto g_iconRects = mouseRects<panels::kIconAreas>(kIconSize);
auto g_mainRects = mouseRects<voice::kVoiceStripAreas>(kMainSize);
auto g_voiceMainRects = noMouseRects(kVoiceMainSize);
auto g_preflightRects = mouseRects<panels::kPreflightAreas>(kPreflightSize);
auto g_audioSetupRects = mouseRects<panels::kAudioSetupAreas>(kAudioSetupSize);
auto g_pushbackRects = mouseRects<panels::kPushbackAreas>(kPushbackSize);
auto g_flightDataRects = mouseRects<panels::kFlightDataAreas>(kFlightDataSize);
auto g_paPanelRects = mouseRects<panels::kPaPanelAreas>(kPaPanelSize);
auto g_briefRects = mouseRects<panels::kBriefPanelAreas>(kBriefSize);
auto g_faDialogRects = mouseRects<panels::kFaDialogAreas>(kFaDialogSize);

GaugeElements g_audioElements;
GaugeElements g_iconElements;
GaugeElements g_mainElements;
GaugeElements g_voiceMainElements;
StackedElements<panels::kPreflightIcons> g_preflightElements;
StackedElements<panels::kAudioSetupIcons> g_audioSetupElements;
StackedElements<panels::kPushbackIcons> g_pushbackElements;
StackedElements<panels::kFlightDataIcons> g_flightDataElements;
StackedElements<panels::kPaPanelIcons> g_paPanelElements;
GaugeElements g_briefElements;
StackedElements<panels::kFaDialogIcons> g_faDialogElements;

GaugeHeader g_gauges[11] = {
    makeGaugeHeader("Pelkin_Audio", kAudioSize, &callbackThunk<&audioGauge>, g_audioRects.data(), g_audioElements),
    makeGaugeHeader("Pelkin_Icon", kIconSize, &emptyCallback, g_iconRects.data(), g_iconElements),
    makeGaugeHeader("Pelkin_MainPanel", kMainSize, &callbackThunk<&voiceMainPanel>, g_mainRects.data(), g_mainElements),
    makeGaugeHeader("Pelkin_VoiceMain", kVoiceMainSize, &callbackThunk<&voiceMain>, g_voiceMainRects.data(),
                    g_voiceMainElements),
    makeGaugeHeader("Pelkin_Preflight", kPreflightSize, &callbackThunk<&preflightPanel>, g_preflightRects.data(),
                    g_preflightElements),
    makeGaugeHeader("Pelkin_AudioSetup", kAudioSetupSize, &callbackThunk<&audioSetupPanel>, g_audioSetupRects.data(),
                    g_audioSetupElements),
    makeGaugeHeader("Pelkin_Pushback", kPushbackSize, &callbackThunk<&pushbackPanel>, g_pushbackRects.data(),
                    g_pushbackElements),
    makeGaugeHeader("Pelkin_FlightData", kFlightDataSize, &callbackThunk<&flightDataPanel>, g_flightDataRects.data(),
                    g_flightDataElements),
    makeGaugeHeader("Pelkin_PAPanel", kPaPanelSize, &emptyCallback, g_paPanelRects.data(), g_paPanelElements),
    makeGaugeHeader("Pelkin_BriefPanel", kBriefSize, &callbackThunk<&briefPanel>, g_briefRects.data(), g_briefElements),
    makeGaugeHeader("Pelkin_FADialog", kFaDialogSize, &emptyCallback, g_faDialogRects.data(), g_faDialogElements),
};

}  // namespace

gauge::Linkage orvelleLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)()) {
  gauge::Linkage linkage{};
  linkage.module_id = gauge::kLinkageModuleId;
  linkage.module_init = init;
  linkage.module_deinit = deinit;
  linkage.module_version = gauge::kLinkageVersion;
  for (std::size_t i = 0; i < std::size(g_gauges); ++i) linkage.gauges[i] = &g_gauges[i];
  return linkage;
}

}  // namespace modules
