// The demo flight with the stand-in engine silent and speaking (`--audio`
// WAV and `--subtitles`), to hold the cost of hearing a flight against flying
// it. Each reports the wall time and crewsim's own processor time (`cpu_s`,
// user and system), which a busy machine disturbs less.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/crewsim_runs.h"

namespace {

namespace fs = std::filesystem;

double childrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void flyDemo(benchmark::State& state, const std::string& extra) {
  double cpuBefore = childrenCpuSeconds();
  crew_bench::timeRuns(state, crew_bench::crewsimCommand("run '" DEMO_SCENARIO "' " + extra));
  double cpuSeconds = childrenCpuSeconds() - cpuBefore;
  state.counters["cpu_s"] =
      cpuSeconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_DemoSilent(benchmark::State& state) { flyDemo(state, ""); }

void BM_DemoHeard(benchmark::State& state) {
  fs::path folder = fs::temp_directory_path() / ("audio-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  flyDemo(state,
          "--audio '" + (folder / "demo.wav").string() + "' --subtitles '" + (folder / "demo.srt").string() + "'");
  fs::remove_all(folder);
}

BENCHMARK(BM_DemoSilent)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(5);
BENCHMARK(BM_DemoHeard)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
