// The gauge API a module reaches through its import table: panel windows,
// host key events, token values, calculator code and key-event handlers.
#include <algorithm>

#include "crewsim/calculator_code.h"
#include "crewsim/host.h"

namespace crewsim {
namespace {

// For this key and the close key the event's parameter is the panel window's id.
constexpr uint32_t kOpenPanelWindow = 66507;
constexpr uint32_t kClosePanelWindow = 66508;
constexpr int32_t kTickToken = 1;  // the host's tick counter, 18 ticks a second
constexpr uint64_t kTicksPerSecond = 18;

// The host's function table has no context argument.
int32_t CREW_FSAPI apiIsPanelWindowVisible(uint32_t window) { return Host::current().isPanelWindowVisible(window); }
uint32_t CREW_FSAPI apiTriggerKeyEvent(uint32_t id, uint32_t param) {
  Host::current().triggerKeyEvent(id, param);
  return 0;
}
void CREW_FSAPI apiLookupVar(gauge::ModuleVar* var) { Host::current().lookupVar(var); }
int32_t CREW_FSAPI apiExecuteCalculatorCode(const char* code, double* number, int32_t* integer, const char** text) {
  return Host::current().executeCalculatorCode(code, number, integer, text);
}
void CREW_FSAPI apiRegisterKeyHandler(gauge::KeyEventHandler handler, void* user) {
  Host::current().registerKeyHandler(handler, user);
}
void CREW_FSAPI apiUnregisterKeyHandler(gauge::KeyEventHandler handler, void* user) {
  Host::current().unregisterKeyHandler(handler, user);
}

}  // namespace

// Clears the table first, so services not assigned here stay null. The Host constructor runs this
// before loadModule hands the table's address to the module.
void Host::connectGaugeApi() {
  gaugeApi_ = {};
  gaugeApi_.is_panel_window_visible_ident = &apiIsPanelWindowVisible;
  gaugeApi_.trigger_key_event = &apiTriggerKeyEvent;
  gaugeApi_.lookup_var = &apiLookupVar;
  gaugeApi_.execute_calculator_code = &apiExecuteCalculatorCode;
  gaugeApi_.register_key_event_handler = &apiRegisterKeyHandler;
  gaugeApi_.unregister_key_event_handler = &apiUnregisterKeyHandler;
}

void Host::setWindow(uint32_t window, bool visible) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (panels_.setVisible(window, visible))
    emit(Event(nowMs(), "window").integer("id", window).boolean("visible", visible));
}

void Host::pressKey(uint32_t id, uint32_t param) {
  // Done before the handlers run, so a handler that asks whether the window is visible gets the
  // new state.
  if (id == kOpenPanelWindow || id == kClosePanelWindow) setWindow(param, id == kOpenPanelWindow);
  std::vector<std::pair<gauge::KeyEventHandler, void*>> handlers;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // The handlers are called from a copy with the lock released, so one may register or
    // unregister during the call without upsetting the loop. One removed by an earlier handler is
    // still called this time.
    handlers = keyHandlers_;
  }
  for (auto& [handler, user] : handlers) handler(id, param, user);
  readCommandSlot();
}

int32_t Host::isPanelWindowVisible(uint32_t window) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return panels_.isVisible(window) ? 1 : 0;
}

// Keys the module sends itself are recorded and can open or close a window but, unlike those of
// pressKey, do not reach the registered handlers.
void Host::triggerKeyEvent(uint32_t id, uint32_t param) {
  emit(Event(nowMs(), "key").integer("id", id).integer("param", param));
  if (id == kOpenPanelWindow || id == kClosePanelWindow) setWindow(param, id == kOpenPanelWindow);
}

void Host::lookupVar(gauge::ModuleVar* var) {
  if (!var) return;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  int32_t id = var->id;
  // A tick value set by the scenario wins over the clock. Otherwise whole ticks are counted, the
  // fraction dropped: 2.5 s gives 45 and 0.1 s gives 1.
  if (id == kTickToken && !values_.hasToken(kTickToken))
    var->value = static_cast<double>(nowUs() * kTicksPerSecond / 1'000'000);
  else
    var->value = values_.token(id);
}

int32_t Host::executeCalculatorCode(const char* code, double* number, int32_t* integer, const char** result) {
  // Null code reports failure and leaves the outputs untouched.
  if (!code) return 0;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  double top = runCalculatorCode(code, values_, [&](const std::string& name, double value) {
    emit(Event(nowMs(), "lvar").text("name", name).real("value", value));
  });
  if (number) *number = top;
  // Converting a double outside the int32 range is undefined, so it is limited first: 3e9 becomes
  // 2147483647. Fractions are cut toward zero, -2.7 to -2.
  if (integer) *integer = static_cast<int32_t>(std::clamp(top, -2147483648.0, 2147483647.0));
  if (result) *result = "";
  return 1;
}

// The handler and its user data together identify an entry. Registering the same pair twice keeps
// one, so a key press calls it once; the same handler with other data is a second entry.
void Host::registerKeyHandler(gauge::KeyEventHandler handler, void* userData) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!handler) return;
  for (auto& entry : keyHandlers_)
    if (entry.first == handler && entry.second == userData) return;
  keyHandlers_.emplace_back(handler, userData);
}

// Both parts must match; a pair that was not registered changes nothing.
void Host::unregisterKeyHandler(gauge::KeyEventHandler handler, void* userData) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::erase_if(keyHandlers_, [&](const auto& entry) { return entry.first == handler && entry.second == userData; });
}

}  // namespace crewsim
