/*
 * Runs small step tables against simulated time and checks what is sent, when it is sent, and what
 * a stop leaves undone. The table tests hand a constexpr array to runSteps or runBlocks and
 * compare the harness clock's log. The slot race instead uses real threads and a clock that stands
 * still, so that only locking can decide the outcome.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/cue_names.h"
#include "crew/workers/flow_steps.h"
#include "tests/support/recording_clock.h"

namespace {

using namespace crew::flows;
using testing_support::Lines;
using testing_support::WorkerHarness;

class FlowSteps : public ::testing::Test, public WorkerHarness {};

// Pauses above a second lose their fraction: 1500 ms runs as 1 s and 3500 ms as 3 s, so command 3
// goes out at 1000 + 3000 = 4000. The 500 ms pause is kept whole and wait(2000) adds to it, which
// puts command 4 at 6500.
TEST_F(FlowSteps, PausesRunInWholeSecondsAndShortOnesAsPlainSleeps) {
  static constexpr Step kSteps[] = {cmd(1, 1500), cmd(2, 3500), cmd(3, 500), wait(2000), cmd(4)};
  EXPECT_TRUE(runSteps(state, kSteps));
  EXPECT_EQ(clock.lines(), (Lines{"0 sdk 1", "1000 sdk 2", "4000 sdk 3", "6500 sdk 4"}));
}

bool apu(const CrewState& s) { return s.StartAirSource == 0; }
bool night(const CrewState& s) { return s.TimeOfDay != 1; }

TEST(FlowStepGroups, NestAndAreTestedWhenReached) {
  // clang-format off
  static constexpr Step kSteps[] = {
      when(apu), cmd(10, 1000), when(night), cmd(11, 1000), end(), cmd(12, 1000), end(), cmd(13, 1000),
  };
  // clang-format on
  static_assert(groupsBalanced(kSteps));
  struct Case {
    int airSource, timeOfDay;
    std::vector<int> sent;
  };
  // Air source 0 with time of day 1 enters the outer group but skips the inner one, giving 10, 12,
  // 13. Air source 1 skips the outer group with everything nested in it, even though night()
  // holds, and leaves 13.
  for (const Case& c : {Case{0, 1, {10, 12, 13}}, Case{0, 0, {10, 11, 12, 13}}, Case{1, 0, {13}}}) {
    WorkerHarness run;
    run.state.StartAirSource = c.airSource;
    run.state.TimeOfDay = c.timeOfDay;
    EXPECT_TRUE(runSteps(run.state, kSteps));
    EXPECT_EQ(run.clock.commands(), c.sent) << c.airSource << " " << c.timeOfDay;
  }
}

// The checks are made at compile time, so a groupsBalanced that accepted either table would break
// the build. The first table leaves a group open; the second has one end() too many.
TEST(FlowStepGroups, UnbalancedGroupsAreRejected) {
  static constexpr Step kOpen[] = {when(apu), cmd(1)};
  static constexpr Step kClosedTwice[] = {when(apu), cmd(1), end(), end()};
  static_assert(!groupsBalanced(kOpen));
  static_assert(!groupsBalanced(kClosedTwice));
}

// The 5 s pause is slept a second at a time, so a stop due at 2500 is noticed on waking at 3000.
// The set step after the pause is not reached, which is why the request still reads 1.
TEST_F(FlowSteps, AStopDuringAWaitAbandonsTheRestWithinASecond) {
  static constexpr Step kSteps[] = {cmd(1, 5000), set(&CrewState::ElecPowerUpRequest, 0), cmd(2)};
  state.ElecPowerUpRequest = 1;
  clock.stopAt(2500);
  EXPECT_FALSE(runSteps(state, kSteps));
  EXPECT_EQ(clock.lines(), (Lines{"0 sdk 1"}));
  EXPECT_EQ(clock.nowMs(), 3000u);
  EXPECT_EQ(state.ElecPowerUpRequest, 1);
}

bool always(const CrewState&) { return true; }
bool never(const CrewState&) { return false; }

// The slot holds one command, so sends without a pause are kept 100 ms apart. The spoken step
// takes no time and shares 100 with command 2. Command 3 brings its own 1000 ms, which already
// covers the spacing, so command 4 follows at 1200.
TEST_F(FlowSteps, CommandsWithoutAPauseBetweenThemAreSpacedSoNoneIsOverwritten) {
  static constexpr Step kSteps[] = {cmd(1), cmd(2), fo("_fo_flaps"), cmd(3, 1000), cmd(4)};
  EXPECT_TRUE(runSteps(state, kSteps));
  EXPECT_EQ(clock.lines(), (Lines{"0 sdk 1", "100 sdk 2", "100 queue crew us_fo_flaps", "200 sdk 3", "1200 sdk 4"}));
}

// Time stands still at 1 s; any wait raises `WorkerStop`, ending the waiter's attempt.
class StillClock final : public platform::Clock {
 public:
  explicit StillClock(CrewState& state) : state_(state) {}
  uint64_t nowMs() override {
    ++reads;
    return 1000;
  }
  void sleepMs(uint32_t) override { state_.WorkerStop = 1; }
  bool startThread(void (*)(void*), void*) override { return false; }
  // Atomic because both workers count here while the test thread polls it.
  std::atomic<int> reads{0};

 private:
  CrewState& state_;
};

// Two workers sending in the same instant: both test the spacing while a
// third sender holds the slot; only the first may write, the other waits.
TEST_F(FlowSteps, TwoWorkersSendingInOneInstantDoNotBothWriteTheSlot) {
  StillClock still(state);
  state.CrewClock = &still;
  std::atomic<int> written{0};
  std::vector<std::thread> workers;
  {
    // The lock must be released before the joins below, since a worker waiting for the slot cannot
    // finish while it is held.
    std::lock_guard<std::mutex> slotHeld(state.CommandSlotLock);
    for (int32_t command : {11, 12})
      workers.emplace_back([&, command] { written += sendSpacedCommand(state, command) ? 1 : 0; });
    while (still.reads < 2) std::this_thread::yield();
    // Each worker has read the clock; give both time to reach the slot.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  for (std::thread& worker : workers) worker.join();
  // Time never advances, so the second worker cannot outwait the spacing. Its sleep raises
  // WorkerStop and its send returns false, leaving one success in the count.
  EXPECT_EQ(written, 1);
  EXPECT_EQ(state.WorkerStop, 1) << "the other waited for the spacing";
}

TEST_F(FlowSteps, BlocksRunInOrderAndAnAbandonedBlockEndsThePass) {
  static constexpr Step kFirst[] = {cmd(1, 1000)};
  static constexpr Step kSkipped[] = {cmd(2, 1000)};
  static constexpr Step kLong[] = {cmd(3, 10000)};
  static constexpr Step kLast[] = {cmd(4)};
  static constexpr Block kBlocks[] = {{always, kFirst}, {never, kSkipped}, {always, kLong}, {always, kLast}};
  EXPECT_TRUE(runBlocks(state, kBlocks));
  EXPECT_EQ(clock.commands(), (std::vector<int>{1, 3, 4}));

  clock.clear();
  // Set relative to the present time, so the stop falls inside the 10 s pause of the third block
  // however long the first pass took.
  clock.stopAt(clock.nowMs() + 5000);
  EXPECT_FALSE(runBlocks(state, kBlocks));
  EXPECT_EQ(clock.commands(), (std::vector<int>{1, 3}));
}

TEST_F(FlowSteps, ReadOutQueuesOneListOnTheCrewStream) {
  audio::ReadOut readOut(state);
  readOut.add(audio::fo("_fo_flaps"));
  // A value of 0 is still read out as a digit, while a negative one adds nothing to the list.
  readOut.digits(audio::fo({}), cues::fo_digits, 7, 1);
  readOut.digits(audio::captain({}), cues::capt_digits, 0, 1);
  readOut.digits(audio::fo({}), cues::fo_digits, -12, 2);  // no digits to read: left out
  readOut.queue();
  EXPECT_EQ(clock.lines(), (Lines{"0 list crew us_fo_flaps", "0 list crew us_fo_7", "0 list crew us_capt_0"}));
  int lists = 0, destroyed = 0;
  for (const auto& call : host.audio) {
    lists += call.op == "create_list";
    destroyed += call.op == "destroy_list";
  }
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
