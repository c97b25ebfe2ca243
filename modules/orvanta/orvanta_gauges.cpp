/*
 * Builds the button edition's gauge table from static objects and gives the host a linkage that
 * points into it. The main panel's header holds pointers to the rectangles and elements defined
 * above it, so these must live as long as the module. Its callback drives the crew on each update
 * and paints on each draw.
 */
#include "modules/orvanta/orvanta_gauges.h"

#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/crew_gauges.h"
#include "modules/common/element_glue.h"
#include "modules/common/frame_driver.h"
#include "modules/common/gauge_glue.h"
#include "modules/orvanta/button_edition.h"
#include "panels/main_panel.h"
#include "panels/panel_areas.h"
#include "panels/panel_elements.h"
#include "panels/text_areas.h"

namespace modules {
namespace {

using gauge::GaugeHeader;

// The driver reads the simulator, then runs the monitor, the step engine and the main panel's
// frame; the initialising display is updated after all of them.
void mainPanel(CrewState& state, GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) {
    perFrameDriver<ButtonEdition>(state);
    panels::updateInitializing(state);
  }
  if (service == gauge::kPreDraw) panels::drawMainPanel(state, gauge);
}

constexpr gauge::PixPoint kMainSize{1196, 56};

auto g_mainRects = mouseRects<panels::kMainPanelAreas>(kMainSize);
StackedElements<panels::kMainPanelIcons, panels::kMainPanelNeedles> g_mainElements{kMainPanelBitmaps,
                                                                                   panels::kMainPanelTextArea};
const SharedGauges g_shared = sharedGauges<ButtonEdition>();

// A gauge's position here is also the index its standard routines use to find its element list.
GaugeHeader g_gauges[] = {
    g_shared.audio,
    g_shared.icon,
    makeGaugeHeader("Pelkin_MainPanel", kMainSize, &callbackThunk<&mainPanel>, g_mainRects.data(), g_mainElements),
    g_shared.preflight,
    g_shared.audioSetup,
    g_shared.pushback,
    g_shared.flightData,
    g_shared.paPanel,
    g_shared.brief,
    g_shared.faDialog,
};
// Must stay below the table: statics in one file are initialised in order, and filling the headers
// later would wipe the routines set here.
[[maybe_unused]] const bool g_prepared = (prepareGauges(g_gauges), true);

}  // namespace

gauge::Linkage orvantaLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)()) {
  return makeLinkage(init, deinit, g_gauges);
}

}  // namespace modules
