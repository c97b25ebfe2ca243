// One pass of the flight-event monitor in cruise: crew on, every climb call
// already made, the crew stream present and a silent audio engine.
#include <benchmark/benchmark.h>

#include "crew/monitor/flight_event_monitor.h"
#include "frame/crew_state.h"
#include "tests/support/aircraft_state.h"

namespace {

namespace sdk = aircraft::sdk;

void setUpCruise(CrewState& state, int& stream) {
  state.CrewPower = 1;
  state.Accent = 0;
  state.CrewStream = &stream;
  state.EffectsStream = &stream;
  state.CabinStream = &stream;
  state.CrewPhase = 7;
  state.ChecklistLine = 46;
  state.LandingCalloutsArmed = 0;
  state.OnGround = 0;
  state.AltitudeFeet = 35000;
  state.Token61 = 270;
  state.SpeedKnots = 460;
  state.Token334 = 0.0f;
  state.VerticalSpeedFpm = 0.0;
  state.TakeoffAltitude = 400;
  state.AltimeterSetting = 2992.5f;
  state.SimTimeSeconds = 40000;
  state.DepartureCountdown = 0;
  testing_support::put(state.Aircraft, sdk::SelectedAltitude, 35000);
  testing_support::put(state.Aircraft, sdk::TransitionAltitude, 18000);
  testing_support::put(state.Aircraft, sdk::DestinationElevation, 400);
  testing_support::put(state.Aircraft, sdk::DistanceToDestination, 1500.0);
  testing_support::put(state.Aircraft, sdk::V1Speed, 150.0);
  testing_support::put(state.Aircraft, sdk::VrSpeed, 155.0);
  // The once-only calls of the departure and climb are spent before cruise.
  for (int i = 0; i < 30; ++i) crew::flightEventMonitor(state);
}

void BM_MonitorPassInCruise(benchmark::State& bench) {
  CrewState state;
  int stream = 0;
  setUpCruise(state, stream);
  for (auto _ : bench) {
    crew::flightEventMonitor(state);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MonitorPassInCruise);

}  // namespace

BENCHMARK_MAIN();
