/*
 * Runs the marshalling sequences from tables fixed at compile time. A request only sets a flag;
 * from then on each call of advanceSequences counts one frame for that sequence and, once the
 * count passes the current step's mark, performs that step's acts and moves on. The last step
 * clears request, counter and step, which readies the sequence for another run. Counters are
 * separate, so several sequences can run at once, while they share the aircraft's local variables
 * and the one player. A malformed table stops the build.
 */
#include "marshaller/sequences.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "marshaller/gauge_calls.h"

namespace marshaller {
namespace {

enum class Op : uint8_t {
  None,
  Light,             // the button light shows frame `value`
  Play,              // the player plays the sequence's clip
  SetLocal,          // local variable `local` set to `value`
  SetEveryLocal,     // every ground-equipment local variable set to `value`
  KeyIfExitOpen,     // key event 66389 while the exit-open reading is not 0
  KeyIfWeight12590,  // key event 66390 when the maximum gross weight is 12590 pounds
  Command,           // SDK command `value`
};

struct Act {
  Op op = Op::None;
  const char* local = nullptr;
  int value = 0;
};

// The chocks steps at 80 use all six places. A step with fewer acts is filled up with Op::None.
constexpr std::size_t kMaxActs = 6;

struct Step {
  // Frames are counted from 1, so 0 acts on the first frame after the request and 80 on the 81st.
  int above;  // acts on the first frame the counter exceeds this
  std::array<Act, kMaxActs> acts;
};

struct SequenceTable {
  Sequence sequence;
  const char* clip;             // the clip word of the file name
  std::span<const Step> steps;  // the last step ends the sequence
};

struct LocalVar {
  const char* name;
  const char* type;
};

// The aircraft's ground-equipment local variables, in the order a wave-off clears them.
// clang-format off
constexpr LocalVar kLocalVars[] = {
    {"CargoPodDoor", "bool"},  {"EmergExitDoor", "bool"},   {"CargoMainDoor", "bool"}, {"ConesVis", "bool"},
    {"WheelChocksVis", "bool"}, {"StanchionVis", "bool"},   {"CargoVis", "bool"},      {"PowerCartVis", "bool"},
    {"PitotcoverVis", "bool"}, {"EngIntCoversVis", "bool"}, {"WHEELSCHOCKED", "bool"}, {"bKolodka", "bool"},
    {"ExtPwrAvail", "bool"},   {"bGrdPowerBus", "bool"},    {"TieDowns", "number"},    {"SafetyCones", "number"},
};
// clang-format on

constexpr const char* typeOf(std::string_view local) {
  for (const LocalVar& var : kLocalVars)
    if (std::string_view(var.name) == local) return var.type;
  // wellFormed takes this null as an unknown name and fails the build, so perform finds a type for
  // every variable in the tables.
  return nullptr;
}

constexpr Act light(int frame) { return {Op::Light, nullptr, frame}; }
constexpr Act play() { return {Op::Play}; }
constexpr Act set(const char* local, int value) { return {Op::SetLocal, local, value}; }
constexpr Act setEveryLocal(int value) { return {Op::SetEveryLocal, nullptr, value}; }
constexpr Act keyIfExitOpen() { return {Op::KeyIfExitOpen}; }
constexpr Act keyIfWeight12590() { return {Op::KeyIfWeight12590}; }
constexpr Act command(int id) { return {Op::Command, nullptr, id}; }

// A lit button counts its light up through frames 1 to 4 in its first ten
// frames and goes dark when the clip starts; `later` follows.
template <std::size_t N>
constexpr std::array<Step, N + 5> litSequence(int videoAbove, const Step (&later)[N]) {
  // With videoAbove 40 the light changes on frames 1, 4, 7 and 10, stays at 4 through frame 40,
  // and goes out on frame 41 as the clip is sent.
  std::array<Step, N + 5> steps{{
      {0, {light(1)}},
      {3, {light(2)}},
      {6, {light(3)}},
      {9, {light(4)}},
      {videoAbove, {light(0), play()}},
  }};
  for (std::size_t i = 0; i < N; ++i) steps[i + 5] = later[i];
  return steps;
}

// Both engine sequences share this table: no light, just the clip on frame 31, which also ends the
// sequence.
constexpr Step kEngineStart[] = {{30, {play()}}};

constexpr auto kWaveOff = litSequence(40, {
                                              {60, {setEveryLocal(0), keyIfExitOpen()}},
                                          });

// After the clip on frame 41 the variables follow on frames 81, 101, 131, 151, 171, 191 and 211,
// the last of which ends the sequence.
constexpr auto kChocksIn = litSequence(40, {
                                               {80,
                                                {set("WheelChocksVis", 1), set("WHEELSCHOCKED", 1), set("TieDowns", 1),
                                                 set("SafetyCones", 1), keyIfWeight12590(), set("bKolodka", 1)}},
                                               {100, {set("CargoPodDoor", 1)}},
                                               {130, {set("CargoMainDoor", 1)}},
                                               {150, {set("ConesVis", 1)}},
                                               {170, {set("WheelChocksVis", 1)}},
                                               {190, {set("StanchionVis", 1)}},
                                               {210, {set("CargoVis", 1)}},
                                           });

// The empty step at 160 changes nothing but keeps the request set until frame 161, so a new
// request before then does not start the sequence over.
constexpr auto kChocksOut = litSequence(40, {
                                                {80,
                                                 {set("WheelChocksVis", 0), set("WHEELSCHOCKED", 0), set("TieDowns", 0),
                                                  set("SafetyCones", 0), keyIfWeight12590(), set("bKolodka", 0)}},
                                                {100, {set("ConesVis", 0)}},
                                                {120, {set("WheelChocksVis", 0)}},
                                                {140, {set("StanchionVis", 0)}},
                                                {160, {}},
                                            });

constexpr auto kGpuConnect =
    litSequence(40, {
                        {140, {set("PowerCartVis", 1), set("ExtPwrAvail", 1), set("bGrdPowerBus", 1), command(1215)}},
                        {180, {command(1213)}},
                    });

constexpr auto kGpuDisconnect =
    litSequence(40, {
                        {140, {set("PowerCartVis", 0), set("ExtPwrAvail", 0), set("bGrdPowerBus", 0), command(435)}},
                        {170, {command(463)}},
                        {190, {command(465)}},
                        {210, {command(1216)}},
                        {230, {command(1214)}},
                    });

// Each step's count lies above the one before, so one frame acts at most one
// step; every local variable named is one of the list.
constexpr bool wellFormed(std::span<const Step> steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Two equal marks would not act together: the second step would run a frame late, because a
    // frame takes one step at most.
    if (i > 0 && steps[i].above <= steps[i - 1].above) return false;
    for (const Act& act : steps[i].acts)
      if (act.op == Op::SetLocal && !typeOf(act.local)) return false;
  }
  // advanceSequences indexes the steps unchecked, so a table must have at least one.
  return !steps.empty();
}

// clang-format off
constexpr std::array<SequenceTable, kSequenceCount> kSequenceTables = {{
    {Sequence::EngineOne, "start_engine_one", kEngineStart},
    {Sequence::EngineTwo, "start_engine_two", kEngineStart},
    {Sequence::WaveOff, "wave_off", kWaveOff},
    {Sequence::ChocksIn, "chocks_in", kChocksIn},
    {Sequence::ChocksOut, "chocks_out", kChocksOut},
    {Sequence::GpuConnect, "gpu_connect", kGpuConnect},
    {Sequence::GpuDisconnect, "gpu_disconnect", kGpuDisconnect},
}};
// clang-format on

constexpr bool tablesWellFormed() {
  // A table's place must equal its enum value, which shows up a missing, doubled or swapped entry;
  // a place left empty also fails for want of steps.
  for (std::size_t i = 0; i < kSequenceTables.size(); ++i)
    if (static_cast<std::size_t>(kSequenceTables[i].sequence) != i || !wellFormed(kSequenceTables[i].steps))
      return false;
  return true;
}
static_assert(tablesWellFormed());

void perform(MarshallerState& state, const SequenceTable& table, SequenceState& sequence, const Act& act) {
  switch (act.op) {
    case Op::None: return;
    case Op::Light: sequence.LightStep = act.value; return;
    // The time of day counts at this moment, not at the request: with TimeOfDay 1 and the clip
    // chocks_in the text is "play:day_chocks_in.wmv". When no player is found nothing is sent, and
    // the sequence goes on.
    case Op::Play: sendToPlayer(state.HostProcess, "play:" + clipFileName(state.TimeOfDay, table.clip)); return;
    case Op::SetLocal: setLocal(state, act.local, typeOf(act.local), act.value); return;
    case Op::SetEveryLocal:
      for (const LocalVar& var : kLocalVars) setLocal(state, var.name, var.type, act.value);
      return;
    case Op::KeyIfExitOpen:
      if (state.ExitOpen != 0.0) triggerKeyEvent(state, key::kWaveOffEvent, 0);
      return;
    case Op::KeyIfWeight12590:
      // An exact comparison: a reading of 12590.5 sends no event.
      if (state.MaxGrossWeight == 12590.0) triggerKeyEvent(state, key::kChocksEvent, 0);
      return;
    case Op::Command: sendCommand(state, act.value); return;
  }
}

}  // namespace

// Leaves Counter and Step alone: they are 0 in an idle sequence, and resetting them would start a
// running one over.
void requestSequence(MarshallerState& state, Sequence which) { state[which].Request = 1; }

void advanceSequences(MarshallerState& state) {
  for (const SequenceTable& table : kSequenceTables) {
    SequenceState& sequence = state[table.sequence];
    if (!sequence.Request) continue;
    ++sequence.Counter;
    const Step& step = table.steps[static_cast<std::size_t>(sequence.Step)];
    if (sequence.Counter <= step.above) continue;
    for (const Act& act : step.acts) perform(state, table, sequence, act);
    // Counter is not reset between steps, since the marks are measured from the request and not
    // from the step before.
    if (static_cast<std::size_t>(++sequence.Step) == table.steps.size()) {
      sequence.Request = 0;
      sequence.Counter = 0;
      sequence.Step = 0;
    }
  }
}

std::string clipFileName(int timeOfDay, const char* clip) {
  // Time 2 with the clip wave_off gives "dusk_wave_off.wmv". Numbers other than 0, 2 and 3 fall
  // through to "day", so the name is complete for any input.
  const char* time = timeOfDay == 0 || timeOfDay == 2 ? "dusk" : timeOfDay == 3 ? "night" : "day";
  return std::string(time) + "_" + clip + ".wmv";
}

}  // namespace marshaller
