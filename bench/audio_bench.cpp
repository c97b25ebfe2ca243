// The demo flight with the stand-in engine silent and speaking (`--audio`
// WAV and `--subtitles`), to hold the cost of hearing a flight against flying
// it. Each reports the wall time and crewsim's own processor time (`cpu_s`,
// user and system), which a busy machine disturbs less.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path crewsimProgram() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "crewsim" / "crewsim";
}

double childrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void flyDemo(benchmark::State& state, const std::string& extra) {
  std::string command =
      "'" + crewsimProgram().string() + "' run '" + DEMO_SCENARIO + "' " + extra + " > /dev/null 2>&1";
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    double cpuBefore = childrenCpuSeconds();
    auto start = std::chrono::steady_clock::now();
    int status = std::system(command.c_str());
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("crewsim failed");
      break;
    }
    state.SetIterationTime(wall.count());
    cpuSeconds += childrenCpuSeconds() - cpuBefore;
  }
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
