// crewsim's virtual time: one thread at a time, in wake-time then start order,
// and a sleep on the gauge thread lets the workers run.
#include "crewsim/virtual_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using crewsim::VirtualTime;

// Runs small workers under the virtual clock and checks who ran, when, and in which order. Each
// worker pass writes the current virtual millisecond and its name to the Log, then sleeps; the Log
// is also the observer that counts slices. VirtualTime takes the Log when it is built, so the
// Log's time pointer can be filled in only afterwards, and must be before a worker first runs.
struct Log : crewsim::TimeObserver {
  std::vector<std::string> lines;
  int slices = 0;
  VirtualTime* time = nullptr;
  void timeAdvanced(uint64_t) override {}
  void sliceEnded() override { ++slices; }
  void add(const std::string& what) { lines.push_back(std::to_string(time->nowUs() / 1000) + " " + what); }
};

struct Worker {
  Log* log;
  const char* name;
  uint32_t pauseMs;
  int passes;
};

void workerBody(void* argument) {
  auto* worker = static_cast<Worker*>(argument);
  for (int pass = 0; pass < worker->passes; ++pass) {
    worker->log->add(worker->name);
    worker->log->time->sleepMs(worker->pauseMs);
  }
}

TEST(VirtualTime, WorkersTakeTurnsByWakeTimeThenStartOrder) {
  Log log;
  VirtualTime time(log);
  log.time = &time;
  Worker slow{&log, "slow", 1500, 3};
  Worker fast{&log, "fast", 1000, 4};
  ASSERT_TRUE(time.startThread(&workerBody, &slow));
  ASSERT_TRUE(time.startThread(&workerBody, &fast));
  time.advanceTo(3'000'000);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0 slow", "0 fast", "1000 fast", "1500 slow", "2000 fast", "3000 slow",
                                                 "3000 fast"}));
  EXPECT_EQ(time.nowUs(), 3'000'000u);
  // One slice per logged pass, three slow and four fast. Both workers are then still in their last
  // sleep, until 4500 and 4000 ms, which settle runs out.
  EXPECT_EQ(log.slices, 7);
  EXPECT_TRUE(time.settle(10'000'000));
}

TEST(VirtualTime, SleepOnTheGaugeThreadLetsWorkersFinish) {
  Log log;
  VirtualTime time(log);
  log.time = &time;
  Worker worker{&log, "worker", 1000, 2};
  ASSERT_TRUE(time.startThread(&workerBody, &worker));
  time.sleepMs(50);
  // This sleep ends at 2050 ms, past the worker's last wake at 2000, so the settle below succeeds
  // with no time left to add.
  time.sleepMs(2000);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"0 worker", "1000 worker"}));
  EXPECT_EQ(time.nowUs(), 2'050'000u);
  EXPECT_TRUE(time.settle(time.nowUs()));
}

TEST(VirtualTime, SettleGivesUpOnAWorkerThatNeverEnds) {
  Log log;
  VirtualTime time(log);
  log.time = &time;
  Worker endless{&log, "endless", 1000, 1'000'000};
  ASSERT_TRUE(time.startThread(&workerBody, &endless));
  EXPECT_FALSE(time.settle(5'000'000));
  EXPECT_EQ(log.lines.size(), 6u);  // passes at 0 to 5 s
}

}  // namespace
