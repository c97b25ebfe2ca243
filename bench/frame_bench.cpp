// One pass of the main panel's per-frame driver against a host that answers
// every token with 0 and an aircraft view held in memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "modules/common/frame_driver.h"
#include "modules/orvanta/button_edition.h"

namespace {

void CREW_FSAPI lookupZero(gauge::ModuleVar* var) { var->value = 0.0; }
// Either number output may be null and is then skipped; the text output is left unwritten.
int32_t CREW_FSAPI calculateZero(const char*, double* number, int32_t* integer, const char**) {
  if (number) *number = 0.0;
  if (integer) *integer = 0;
  return 1;
}
int32_t CREW_FSAPI visible(uint32_t) { return 1; }
uint32_t CREW_FSAPI trigger(uint32_t, uint32_t) { return 0; }

void BM_PerFrameDriver(benchmark::State& bench) {
  gauge::GaugeApi api{};
  api.lookup_var = &lookupZero;
  api.execute_calculator_code = &calculateZero;
  api.is_panel_window_visible_ident = &visible;
  api.trigger_key_event = &trigger;

  CrewState state;
  state.GaugeApi = &api;
  std::vector<unsigned char> view(aircraft::kStateViewBytes, 0);
  state.StateMapping.handle = view.data();
  state.StateMapping.address = view.data();
  state.CrewPower = 1;
  state.Accent = 0;
  state.KeepPanelsOpen = 1;

  for (auto _ : bench) {
    // One state serves all iterations, so each pass starts from what the last one left.
    modules::perFrameDriver<modules::ButtonEdition>(state);
    benchmark::ClobberMemory();
  }
  // The view is destroyed before the state, being declared after it; clearing the mapping keeps
  // the state from holding freed memory.
  state.StateMapping = {};
}
BENCHMARK(BM_PerFrameDriver);

}  // namespace

BENCHMARK_MAIN();
