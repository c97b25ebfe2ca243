// One dispatch of each phrase of the command grammar in the landing phase in
// the air, where the checklist, the flight commands and the cabin service are
// all tested. Goal: under 5 us per phrase at the median, and no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "frame/crew_state.h"
#include "voice/dispatcher.h"
#include "voice/grammar.h"
#include "voice/voice_crew_rules.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counting replacements of the global allocation functions; GCC cannot see
// that they pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

void CREW_FSAPI lookupZero(gauge::ModuleVar* var) { var->value = 0.0; }

std::vector<std::string> grammarPhrases() {
  std::vector<std::string> phrases;
  for (const platform::GrammarRule& rule : voice::commandGrammar().rules)
    if (std::string(rule.name) == "MISC")
      for (const char* phrase : rule.alternatives[0].slots[0].words) phrases.emplace_back(phrase);
  return phrases;
}

// The landing checklist at its third item, in the air, nothing else going on.
void busyLanding(CrewState& state) {
  state.CrewPhase = 14;
  state.VoiceItem = 3;
  state.RepeatArmed = 0;
  state.OnGround = 0;
}

void BM_DispatchEachGrammarPhrase(benchmark::State& bench) {
  gauge::GaugeApi api{};
  api.lookup_var = &lookupZero;
  auto owned = std::make_unique<CrewState>();
  CrewState& state = *owned;
  voice::composeVoiceCrew(state);
  state.GaugeApi = &api;
  state.VoicePrefix = "us";
  const std::vector<std::string> phrases = grammarPhrases();

  long allocationsBefore = g_allocations.load();
  std::size_t next = 0;
  for (auto _ : bench) {
    busyLanding(state);
    voice::dispatchPhrase(state, phrases[next]);
    next = next + 1 == phrases.size() ? 0 : next + 1;
    benchmark::ClobberMemory();
  }
  bench.counters["allocations_per_phrase"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - allocationsBefore), benchmark::Counter::kAvgIterations);
  bench.counters["phrases"] = static_cast<double>(phrases.size());
}
BENCHMARK(BM_DispatchEachGrammarPhrase)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
