// Flights flown by the crewsim built beside the benchmarks, timed one run per
// iteration on the wall clock.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace crew_bench {

// crewsim is built beside the benchmarks, and finds the module by its name.
inline std::filesystem::path crewsimProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "crewsim" / "crewsim";
}

// The shell command that runs crewsim with `arguments`, its output discarded.
inline std::string crewsimCommand(const std::string& arguments) {
  return "'" + crewsimProgram().string() + "' " + arguments + " > /dev/null 2>&1";
}

// Runs `command` once per iteration as that iteration's time; the wall
// seconds of all runs. A failed run skips the benchmark.
inline double timeRuns(benchmark::State& state, const std::string& command) {
  double wallSeconds = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int status = std::system(command.c_str());
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("crewsim failed");
      break;
    }
    state.SetIterationTime(wall.count());
    wallSeconds += wall.count();
  }
  return wallSeconds;
}

}  // namespace crew_bench
