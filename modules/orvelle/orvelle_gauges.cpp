/*
 * Builds the voice edition's gauge table, in which the crew's work is split between two gauges
 * that share one state. The main panel refreshes the values it shows and draws the voice strip,
 * while "Pelkin_VoiceMain" runs the per-frame driver. The rectangles, elements and headers are
 * statics that point at one another, so their order of definition matters.
 */
#include "modules/orvelle/orvelle_gauges.h"

#include "aircraft/sdk_link.h"
#include "aircraft/sim_vars.h"
#include "frame/crew_state.h"
#include "frame/crew_windows.h"
#include "frame/ground_region.h"
#include "frame/module_frame.h"
#include "modules/common/crew_gauges.h"
#include "modules/common/element_glue.h"
#include "modules/common/frame_driver.h"
#include "modules/common/gauge_glue.h"
#include "modules/orvelle/voice_edition.h"
#include "panels/main_panel.h"
#include "panels/panel_areas.h"
#include "panels/panel_elements.h"
#include "panels/text_areas.h"
#include "voice/speech_engine.h"
#include "voice/voice_strip.h"
#include "voice/voice_strip_buttons.h"
#include "voice/voice_strip_elements.h"

namespace modules {
namespace {

using gauge::GaugeHeader;

// The voice strip's frame: the aircraft's state block and values for its
// text, pinned windows; the crew runs in "Pelkin_VoiceMain".
void voiceStripFrame(CrewState& state) {
  aircraft::refreshStateCopy(state);
  // Only the simulator read and the edition's hook after it: the full driver here would run the
  // monitor a second time beside "Pelkin_VoiceMain".
  refreshForPanel<VoiceEdition>(state);
  aircraft::readAircraftPosition(state, state);
  state.GroundRegion = frame::groundRegionPerFrame(state.AircraftLatitude, state.AircraftLongitude, state.GroundRegion);
  frame::advanceFade(state);
  frame::pinWindows(state);
  panels::updateInitializing(state);
}

void voiceMainPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) voiceStripFrame(state);
  if (service == gauge::kPreDraw) voice::drawVoiceStrip(state, gauge);
}

// "Pelkin_VoiceMain": drives the speech engine, the monitor and the voice crew.
void voiceMain(CrewState& state, GaugeHeader*, int32_t service) {
  if (service == gauge::kPreInitialize) voice::probeSimulator(state);
  if (service == gauge::kPreUpdate) perFrameDriver<VoiceEdition>(state);
  if (service == gauge::kPreKill) voice::preKill(state);
}

constexpr gauge::PixPoint kMainSize{972, 56};
constexpr gauge::PixPoint kVoiceMainSize{47, 47};

// The array's length follows from the table at compile time: three areas, say, would give six
// entries, namely the parent, three children and two end markers.
auto g_mainRects = mouseRects<voice::kVoiceStripAreas>(kMainSize);
auto g_voiceMainRects = noMouseRects(kVoiceMainSize);
// The object holds pointers into itself and cannot be copied, so it is built in place. Two icons
// and one needle, for example, would need five list slots: the text surface, the three elements
// and the closing null.
StackedElements<voice::kVoiceStripIcons, voice::kVoiceStripNeedles> g_mainElements{kMainPanelBitmaps,
                                                                                   panels::kVoiceStripTextArea};
// No text area is given, so the text surface covers the whole background, and it is the only
// element stacked there.
GaugeElements g_voiceMainElements{kVoiceMainBitmaps};
const SharedGauges g_shared = sharedGauges<VoiceEdition>();

GaugeHeader g_gauges[] = {
    g_shared.audio,
    g_shared.icon,
    makeGaugeHeader("Pelkin_MainPanel", kMainSize, &callbackThunk<&voiceMainPanel>, g_mainRects.data(), g_mainElements),
    makeGaugeHeader("Pelkin_VoiceMain", kVoiceMainSize, &callbackThunk<&voiceMain>, g_voiceMainRects.data(),
                    g_voiceMainElements),
    g_shared.preflight,
    g_shared.audioSetup,
    g_shared.pushback,
    g_shared.flightData,
    g_shared.paPanel,
    g_shared.brief,
    g_shared.faDialog,
};
// Runs after the headers are filled, because each element is pointed back at its header's final
// address in this array, not at the shared copy.
[[maybe_unused]] const bool g_prepared = (prepareGauges(g_gauges), true);

}  // namespace

// Takes only the addresses of the headers, so another file's static initialiser may call it before
// the table is filled.
gauge::Linkage orvelleLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)()) {
  return makeLinkage(init, deinit, g_gauges);
}

}  // namespace modules
