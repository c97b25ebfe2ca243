// The host's gauge-API function table as the crew uses it: panel windows, key
// events, gauge tokens and calculator code. Every call is a no-op (or reads 0)
// while the host has not filled the import table.
#pragma once

#include <cstdint>

#include "core/relaxed.h"
#include "platform/gauge_abi.h"

namespace aircraft {

// Host key events.
namespace key {
constexpr uint32_t kOpenPanelWindow = 66507;
constexpr uint32_t kClosePanelWindow = 66508;
constexpr uint32_t kToggleMainPanel = 66297;
constexpr uint32_t kChecklistStep = 66317;
constexpr uint32_t kCommandStep = 66287;
constexpr uint32_t kPushbackTug = 66483;
constexpr uint32_t kPushbackTailLeft = 65538;
constexpr uint32_t kPushbackTailRight = 65539;
constexpr uint32_t kBaroStandard = 65584;
}  // namespace key

struct GaugeApiLink {
  Relaxed<const gauge::GaugeApi*> GaugeApi{nullptr};
};

bool isPanelWindowVisible(const GaugeApiLink& link, uint32_t window_id);
void triggerKeyEvent(const GaugeApiLink& link, uint32_t event_id, uint32_t param);
void openPanelWindow(const GaugeApiLink& link, uint32_t window_id);
void closePanelWindow(const GaugeApiLink& link, uint32_t window_id);
// Reads the token of `record` (its id set) and returns its value as a double.
double lookupToken(const GaugeApiLink& link, gauge::ModuleVar& record);
double calculatorNumber(const GaugeApiLink& link, const char* code);
int32_t calculatorInteger(const GaugeApiLink& link, const char* code);
// Runs calculator code for its effect (assignments such as "1 (>L:Name, bool)").
void executeCalculatorCode(const GaugeApiLink& link, const char* code);
void registerKeyEventHandler(const GaugeApiLink& link, gauge::KeyEventHandler handler);
void unregisterKeyEventHandler(const GaugeApiLink& link, gauge::KeyEventHandler handler);

}  // namespace aircraft
