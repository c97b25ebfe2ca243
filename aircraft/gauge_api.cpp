/*
 * Forwards the crew's requests to the host's function table. Each function that uses the table
 * loads its pointer from the link once into a local, then tests that pointer and the one entry it
 * needs before calling, so a partly filled table costs only the missing feature. Opening and
 * closing a window are key events with the window id as parameter, so both rely on the checks in
 * triggerKeyEvent.
 */
#include "aircraft/gauge_api.h"

namespace aircraft {

bool isPanelWindowVisible(const GaugeApiLink& link, uint32_t window_id) {
  const gauge::GaugeApi* api = link.GaugeApi;
  return api && api->is_panel_window_visible_ident && api->is_panel_window_visible_ident(window_id) != 0;
}

void triggerKeyEvent(const GaugeApiLink& link, uint32_t event_id, uint32_t param) {
  const gauge::GaugeApi* api = link.GaugeApi;
  if (api && api->trigger_key_event) api->trigger_key_event(event_id, param);
}

void openPanelWindow(const GaugeApiLink& link, uint32_t window_id) {
  triggerKeyEvent(link, key::kOpenPanelWindow, window_id);
}

void closePanelWindow(const GaugeApiLink& link, uint32_t window_id) {
  triggerKeyEvent(link, key::kClosePanelWindow, window_id);
}

// Without a lookup entry the record stays untouched, so the result is whatever value it already
// held: 0 for a zeroed record, the previous reading for one kept between calls.
double lookupToken(const GaugeApiLink& link, gauge::ModuleVar& record) {
  const gauge::GaugeApi* api = link.GaugeApi;
  if (api && api->lookup_var) api->lookup_var(&record);
  return record.value;
}

double calculatorNumber(const GaugeApiLink& link, const char* code) {
  const gauge::GaugeApi* api = link.GaugeApi;
  // Starts at 0 so that a missing entry reads as 0; the null arguments are the outputs not wanted
  // here.
  double result = 0.0;
  if (api && api->execute_calculator_code) api->execute_calculator_code(code, &result, nullptr, nullptr);
  return result;
}

int32_t calculatorInteger(const GaugeApiLink& link, const char* code) {
  const gauge::GaugeApi* api = link.GaugeApi;
  int32_t result = 0;
  if (api && api->execute_calculator_code) api->execute_calculator_code(code, nullptr, &result, nullptr);
  return result;
}

void executeCalculatorCode(const GaugeApiLink& link, const char* code) {
  const gauge::GaugeApi* api = link.GaugeApi;
  if (api && api->execute_calculator_code) api->execute_calculator_code(code, nullptr, nullptr, nullptr);
}

void registerKeyEventHandler(const GaugeApiLink& link, gauge::KeyEventHandler handler) {
  const gauge::GaugeApi* api = link.GaugeApi;
  if (api && api->register_key_event_handler) api->register_key_event_handler(handler, nullptr);
}

void unregisterKeyEventHandler(const GaugeApiLink& link, gauge::KeyEventHandler handler) {
  const gauge::GaugeApi* api = link.GaugeApi;
  if (api && api->unregister_key_event_handler) api->unregister_key_event_handler(handler, nullptr);
}

}  // namespace aircraft
