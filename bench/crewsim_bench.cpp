// Flights flown by crewsim: a two-hour flight with the button edition (the
// crew powered at once, its four workers looping through the whole flight),
// and the gate-to-gate demo flown with buttons and by voice, side by side.
// Each reports simulated seconds per wall-clock second (`sim_per_wall`).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/crewsim_runs.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFlightSeconds = 7200.0;

void BM_TwoHourFlight(benchmark::State& state) {
  fs::path scenario = fs::temp_directory_path() / ("crewsim-bench-" + std::to_string(getpid()) + ".scn");
  std::ofstream(scenario) << "module orvanta\n"
                             "ini Accent=0 Volume=5\n"
                             "at 1 click Pelkin_MainPanel 1110 30\n"
                             "run 7200\n";
  double wallSeconds = crew_bench::timeRuns(state, crew_bench::crewsimCommand("run '" + scenario.string() + "'"));
  fs::remove(scenario);
  if (wallSeconds > 0.0)
    state.counters["sim_per_wall"] = kFlightSeconds * static_cast<double>(state.iterations()) / wallSeconds;
}
BENCHMARK(BM_TwoHourFlight)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// The demo scenarios end their flight with `run 4320`.
constexpr double kDemoSeconds = 4320.0;

void flyDemo(benchmark::State& state, const char* scenario) {
  double wallSeconds = crew_bench::timeRuns(state, crew_bench::crewsimCommand(std::string("run '") + scenario + "'"));
  if (wallSeconds > 0.0)
    state.counters["sim_per_wall"] = kDemoSeconds * static_cast<double>(state.iterations()) / wallSeconds;
}

void BM_ButtonDemo(benchmark::State& state) { flyDemo(state, DEMO_SCENARIO); }
void BM_VoiceDemo(benchmark::State& state) { flyDemo(state, VOICE_DEMO_SCENARIO); }
BENCHMARK(BM_ButtonDemo)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_VoiceDemo)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
