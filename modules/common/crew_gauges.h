// The gauges both crew editions share: their service handlers and sizes,
// made for an edition's frame hooks (see frame_driver.h). Each edition's
// gauge table places them with its own main panel.
#pragma once

#include <cstdint>

#include "crew/checklists/briefings.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/element_glue.h"
#include "modules/common/frame_driver.h"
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

// Each size goes both to the gauge's mouse rectangles and to its header in sharedGauges, so a
// change here keeps the two in step.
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
// Neither this number nor the next is used by the shared gauges, which leave 300 to 499 clear.
constexpr int32_t kMainPanelBitmaps = 300;
constexpr int32_t kVoiceMainBitmaps = 400;
// Preflight images thus run from 500 to 599 at most; a hundred-and-first would take the number of
// the first audio setup image.
constexpr int32_t kPreflightBitmaps = 500;
constexpr int32_t kAudioSetupBitmaps = 600;
constexpr int32_t kPushbackBitmaps = 700;
constexpr int32_t kFlightDataBitmaps = 800;
constexpr int32_t kPaPanelBitmaps = 900;
constexpr int32_t kBriefBitmaps = 1000;
constexpr int32_t kFaDialogBitmaps = 1100;

// Edition matters only to the update; the registration on connecting takes whatever handler the
// state holds.
template <class Edition>
void audioGauge(CrewState& state, gauge::GaugeHeader*, int32_t service) {
  if (service == gauge::kPreUpdate) audioGaugeUpdate<Edition>(state);
  if (service == gauge::kConnectToWindow) registerKeyHandler(state, state.KeyHandler);
}

// A call carries one service, so it either refreshes or draws, and a draw shows what earlier calls
// left in the state.
template <class Edition>
void audioSetupPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) refreshForPanel<Edition>(state);
  if (service == gauge::kPreDraw) panels::drawAudioSetupPanel(state, gauge);
}

// Refreshes on each pre-update call without looking at DrawingStarted, unlike flightDataPanel and
// briefPanel.
template <class Edition>
void preflightPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) refreshForPanel<Edition>(state);
  if (service == gauge::kPreDraw) panels::drawPreflightPanel(state, gauge);
}

template <class Edition>
void pushbackPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate) refreshForPanel<Edition>(state);
  if (service == gauge::kPreDraw) panels::drawPushbackPanel(state, gauge);
}

// While DrawingStarted is 0 an update does nothing here, but a draw is passed on all the same.
template <class Edition>
void flightDataPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  if (service == gauge::kPreUpdate && state.DrawingStarted) refreshForPanel<Edition>(state);
  if (service == gauge::kPreDraw) panels::drawFlightDataPanel(state, gauge);
}

// Pending briefings are queued before the service is looked at, so a refresh or draw in the same
// call comes after the queuing. The refresh depends on DrawingStarted, the draw does not.
template <class Edition>
void briefPanel(CrewState& state, gauge::GaugeHeader* gauge, int32_t service) {
  // A briefing asked for by a brief button waits for the panel's next call, whatever its service.
  crew::queuePendingBriefings(state);
  if (service == gauge::kPreUpdate && state.DrawingStarted) refreshForPanel<Edition>(state);
  if (service == gauge::kPreDraw) panels::drawBriefPanel(state, gauge);
  if (service == gauge::kConnectToWindow) {
    bool wasStarted = state.DrawingStarted != 0;
    // Called on every connect, whereas the host process is determined just when the flag was clear
    // beforehand; a test of the flag after this call would see whatever the call made of it.
    panels::acquireDrawing(state);
    if (!wasStarted) frame::determineHostProcess(state);
  }
}

// Inline, so that several source files can include this header. The icon, the PA panel and the FA
// dialog use it: they have no work on a service call and rely on their mouse areas and elements.
inline void CREW_FSAPI emptyCallback(gauge::GaugeHeader*, int32_t, uintptr_t) noexcept {}

// The headers of the gauges both editions place, with their mouse rectangles
// and element lists (one set per module).
struct SharedGauges {
  // All nine have the same type and are filled by position, so exchanging two names here, or two
  // entries in sharedGauges, still compiles but hands an edition the wrong gauge.
  gauge::GaugeHeader audio, icon, preflight, audioSetup, pushback, flightData, paPanel, brief, faDialog;
};

// The headers are returned by value but point to the static rectangles and element lists below,
// which therefore must outlive the call. As locals of a template these exist once for each
// Edition; a second call for the same one makes new headers over the same lists.
template <class Edition>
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

  // Each list starts from its own gauge's bitmap base, so a number taken from another gauge would
  // lead to that gauge's images.
  static GaugeElements audioElements{kAudioBitmaps};
  static GaugeElements iconElements{kIconBitmaps};
  static StackedElements<panels::kPreflightIcons> preflightElements{kPreflightBitmaps, panels::kPreflightTextArea};
  static StackedElements<panels::kAudioSetupIcons> audioSetupElements{kAudioSetupBitmaps, panels::kAudioSetupTextArea};
  static StackedElements<panels::kPushbackIcons> pushbackElements{kPushbackBitmaps, panels::kPushbackTextArea};
  static StackedElements<panels::kFlightDataIcons> flightDataElements{kFlightDataBitmaps, panels::kFlightDataTextArea};
  static StackedElements<panels::kPaPanelIcons> paPanelElements{kPaPanelBitmaps};
  // The brief panel has a text area but no icon list, hence GaugeElements; the PA panel and the FA
  // dialog are the reverse, with icons and no text area.
  static GaugeElements briefElements{kBriefBitmaps, panels::kBriefTextArea};
  static StackedElements<panels::kFaDialogIcons> faDialogElements{kFaDialogBitmaps};

  using gauge::GaugeHeader;
  // The handler is a template argument of callbackThunk, so each pair of handler and Edition gets
  // a callback of its own, chosen at compile time.
  return {
      makeGaugeHeader("Pelkin_Audio", kAudioSize, &callbackThunk<&audioGauge<Edition>>, audioRects.data(),
                      audioElements),
      makeGaugeHeader("Pelkin_Icon", kIconSize, &emptyCallback, iconRects.data(), iconElements),
      makeGaugeHeader("Pelkin_Preflight", kPreflightSize, &callbackThunk<&preflightPanel<Edition>>,
                      preflightRects.data(), preflightElements),
      makeGaugeHeader("Pelkin_AudioSetup", kAudioSetupSize, &callbackThunk<&audioSetupPanel<Edition>>,
                      audioSetupRects.data(), audioSetupElements),
      makeGaugeHeader("Pelkin_Pushback", kPushbackSize, &callbackThunk<&pushbackPanel<Edition>>, pushbackRects.data(),
                      pushbackElements),
      makeGaugeHeader("Pelkin_FlightData", kFlightDataSize, &callbackThunk<&flightDataPanel<Edition>>,
                      flightDataRects.data(), flightDataElements),
      makeGaugeHeader("Pelkin_PAPanel", kPaPanelSize, &emptyCallback, paPanelRects.data(), paPanelElements),
      makeGaugeHeader("Pelkin_BriefPanel", kBriefSize, &callbackThunk<&briefPanel<Edition>>, briefRects.data(),
                      briefElements),
      makeGaugeHeader("Pelkin_FADialog", kFaDialogSize, &emptyCallback, faDialogRects.data(), faDialogElements),
  };
}

}  // namespace modules
