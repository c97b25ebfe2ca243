/*
 * Answers the host's service calls for the gauges the crew editions share and builds their
 * headers. Pre-update calls refresh the crew state, pre-draw calls hand the panel to its drawing
 * routine, and connecting to a window registers the key handler or acquires the drawing. The
 * handlers work on the CrewState passed in, whose DrawingStarted flag holds back the refresh of
 * the flight data and brief panels. sharedGauges ties callbacks, mouse rectangles and element
 * lists together and keeps the last two alive for the host.
 */
#include "modules/common/crew_gauges.h"

#include "crew/checklists/briefings.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/element_glue.h"
#include "modules/common/gauge_glue.h"
#include "modules/common/module_lifecycle.h"
#include "panels/audio_setup_panel.h"
#include "panels/brief_panel.h"
#include "panels/drawing_library.h"
#include "panels/flight_data_panel.h"
#include "panels/panel_areas.h"
#include "panels/panel_elements.h"
#include "panels/preflight_panel.h"
#include "panels/pushback_panel.h"
#include "panels/text_areas.h"

namespace modules {

// Draws nothing: this gauge drives the audio update and, on connecting, registers the handler that
// state.KeyHandler holds at that time.
void audioGauge(CrewState& state, gauge::GaugeHeader*, int32_t service) {
  if (service == gauge::kPreUpdate) audioGaugeUpdate(state);
  if (service == gauge::kConnectToWindow) registerKeyHandler(state, state.KeyHandler);
}

void audioSetupPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawAudioSetupPanel(state, gauge);
}

void preflightPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawPreflightPanel(state, gauge);
}

void pushbackPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawPushbackPanel(state, gauge);
}

// Only the refresh waits for DrawingStarted; the draw call goes out either way, so
// drawFlightDataPanel can run before any refresh from here.
void flightDataPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate && state.DrawingStarted) refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawFlightDataPanel(state, gauge);
}

void briefPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  // A briefing asked for by a brief button waits for the panel's next call, whatever its service.
  crew::queuePendingBriefings(state);
  if (service == gauge::kPreUpdate && state.DrawingStarted) refreshForPanel(state);
  if (service == gauge::kPreDraw) panels::drawBriefPanel(state, gauge);
  if (service == gauge::kConnectToWindow) {
    // Read before acquireDrawing, so that a change it makes to the flag does not affect the test
    // below: the host process is determined on a connect that found drawing not started, and not
    // again on later ones while the flag stays set.
    bool wasStarted = state.DrawingStarted != 0;
    panels::acquireDrawing(state);
    if (!wasStarted) frame::determineHostProcess(state);
  }
}

// Given to the host directly, without callbackThunk, since it needs neither the crew state nor the
// header.
void CREW_FSAPI emptyCallback(gauge::GaugeHeader*, int32_t, uintptr_t) noexcept {}

// The rectangles and elements are static because the returned headers point to them; ordinary
// locals would be gone once this returns. They are made on the first call, and a later call
// returns new headers over the same lists.
SharedGauges sharedGauges() {
  static auto audioRects = noMouseRects(kAudioSize);
  static auto iconRects = mouseRects<panels::kIconAreas>(kIconSize);
  static auto preflightRects = mouseRects<panels::kPreflightAreas>(kPreflightSize);
  static auto audioSetupRects = mouseRects<panels::kAudioSetupAreas>(kAudioSetupSize);
  static auto pushbackRects = mouseRects<panels::kPushbackAreas>(kPushbackSize);
  static auto flightDataRects = mouseRects<panels::kFlightDataAreas>(kFlightDataSize);
  static auto paPanelRects = mouseRects<panels::kPaPanelAreas>(kPaPanelSize);
  static auto briefRects = mouseRects<panels::kBriefPanelAreas>(kBriefSize);
  static auto faDialogRects = mouseRects<panels::kFaDialogAreas>(kFaDialogSize);

  static GaugeElements audioElements{kAudioBitmaps};
  static GaugeElements iconElements{kIconBitmaps};
  static StackedElements<panels::kPreflightIcons> preflightElements{kPreflightBitmaps, panels::kPreflightTextArea};
  static StackedElements<panels::kAudioSetupIcons> audioSetupElements{kAudioSetupBitmaps, panels::kAudioSetupTextArea};
  static StackedElements<panels::kPushbackIcons> pushbackElements{kPushbackBitmaps, panels::kPushbackTextArea};
  static StackedElements<panels::kFlightDataIcons> flightDataElements{kFlightDataBitmaps, panels::kFlightDataTextArea};
  static StackedElements<panels::kPaPanelIcons> paPanelElements{kPaPanelBitmaps};
  static GaugeElements briefElements{kBriefBitmaps, panels::kBriefTextArea};
  static StackedElements<panels::kFaDialogIcons> faDialogElements{kFaDialogBitmaps};

  using gauge::GaugeHeader;
  // Filled by position, so the order must stay that of the fields of SharedGauges.
  return {
      makeGaugeHeader("Pelkin_Audio", kAudioSize, &callbackThunk<&audioGauge>, audioRects.data(), audioElements),
      makeGaugeHeader("Pelkin_Icon", kIconSize, &emptyCallback, iconRects.data(), iconElements),
      makeGaugeHeader("Pelkin_Preflight", kPreflightSize, &callbackThunk<&preflightPanel>, preflightRects.data(),
                      preflightElements),
      makeGaugeHeader("Pelkin_AudioSetup", kAudioSetupSize, &callbackThunk<&audioSetupPanel>, audioSetupRects.data(),
                      audioSetupElements),
      makeGaugeHeader("Pelkin_Pushback", kPushbackSize, &callbackThunk<&pushbackPanel>, pushbackRects.data(),
                      pushbackElements),
      makeGaugeHeader("Pelkin_FlightData", kFlightDataSize, &callbackThunk<&flightDataPanel>, flightDataRects.data(),
                      flightDataElements),
      makeGaugeHeader("Pelkin_PAPanel", kPaPanelSize, &emptyCallback, paPanelRects.data(), paPanelElements),
      makeGaugeHeader("Pelkin_BriefPanel", kBriefSize, &callbackThunk<&briefPanel>, briefRects.data(), briefElements),
      makeGaugeHeader("Pelkin_FADialog", kFaDialogSize, &emptyCallback, faDialogRects.data(), faDialogElements),
  };
}

}  // namespace modules
