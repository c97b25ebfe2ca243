#include "modules/common/crew_gauges.h"

#include "crew/checklists/briefings.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/module_lifecycle.h"
#include "panels/audio_setup_panel.h"
#include "panels/brief_panel.h"
#include "panels/drawing_library.h"
#include "panels/flight_data_panel.h"
#include "panels/preflight_panel.h"
#include "panels/pushback_panel.h"

namespace modules {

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
    bool wasStarted = state.DrawingStarted != 0;
    panels::acquireDrawing(state);
    if (!wasStarted) frame::determineHostProcess(state);
  }
}

void CREW_FSAPI emptyCallback(gauge::GaugeHeader*, int32_t, uintptr_t) noexcept {}

}  // namespace modules
