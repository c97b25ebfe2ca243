// The voice crew switch against real worker threads in virtual time: the
// gauge thread never waits for the workers, a later pass finishes the stop,
// and whatever the clicks, the switch and the workers agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/common/frame_driver.h"
#include "modules/orvelle/voice_edition.h"
#include "tests/support/manual_clock.h"
#include "tests/voice/engine_fixture.h"
#include "voice/speech_engine.h"
#include "voice/voice_strip.h"

namespace voice_tests {
namespace {

constexpr uint64_t kFrameMs = 55;  // 18 frames a second

std::vector<std::string> g_executed;

// A value command that dials for 30 s without looking at the stop: longer
// than anyone waits for the workers.
void dialForHalfAMinute(CrewState& state, const voice::ValueCommandMessage& message) {
  g_executed.emplace_back(voice::wordsOf(message));
  state.CrewClock->sleepMs(30000);
}

class EngineSwitch : public EngineFixture {
 protected:
  EngineSwitch() { state.CrewClock = &manual; }
  // The workers run out before the clock goes.
  ~EngineSwitch() override { state.WorkerStop = 1; }

  // One gauge frame, then the host's time to the next.
  void frame() {
    modules::perFrameDriver<modules::VoiceEdition>(state);
    manual.advance(kFrameMs);
  }
  void framesFor(uint64_t ms) {
    for (uint64_t at = 0; at < ms; at += kFrameMs) frame();
  }
  int workersRunning() const {
    return state.TrackerWorkerRunning + state.FoFlowWorkerRunning + state.DeiceWorkerRunning +
           state.EngineStartWorkerRunning;
  }
  void click() { voice::toggleVoiceCrew(state, gauge::kLeftSingle); }

  testing_support::ManualClock manual;
};

TEST_F(EngineSwitch, SwitchingOffReturnsAtOnceAndALaterPassFinishesTheStop) {
  frame();
  ASSERT_EQ(workersRunning(), 4);

  click();
  uint64_t clickedAt = manual.nowMs();
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_EQ(manual.nowMs(), clickedAt) << "the gauge thread waited on the clock";
  EXPECT_EQ(text->shown.back(), voice::kStoppedText);
  EXPECT_EQ(recogniserScript().released, 1);

  framesFor(2000);
  EXPECT_EQ(manual.finishedWorkers(), 4);
  EXPECT_EQ(state.EngineActive, 0);
  EXPECT_EQ(manual.startedWorkers(), 4);
}

TEST_F(EngineSwitch, SwitchingOnBeforeTheWorkersEndedStartsAfreshOnceTheyHave) {
  frame();
  click();
  frame();
  click();
  frame();
  EXPECT_EQ(manual.startedWorkers(), 4) << "no worker starts beside one still ending";
  framesFor(2000);
  EXPECT_EQ(manual.startedWorkers(), 8);
  EXPECT_EQ(manual.finishedWorkers(), 4);
  EXPECT_EQ(workersRunning(), 4);
  EXPECT_EQ(state.EngineActive, 1);
  EXPECT_EQ(state.WorkerStop, 0);
  EXPECT_EQ(text->shown.back(), "Pelkin Voice Recognition Activated - US Setting");
}

// Off and on between two frames: the clicks stopped the workers, so the
// engine restarts them rather than answer with nobody to act.
TEST_F(EngineSwitch, TwoClicksBetweenFramesRestartTheWorkers) {
  frame();
  click();
  click();
  framesFor(3000);
  EXPECT_EQ(state.VoiceCrewOn, 1);
  EXPECT_EQ(state.EngineActive, 1);
  EXPECT_EQ(state.WorkerStop, 0);
  EXPECT_EQ(manual.startedWorkers(), 8);
  EXPECT_EQ(workersRunning(), 4);
}

// A value dialled after the crew was switched off and on would be stale.
TEST_F(EngineSwitch, ValueCommandsQueuedAtSwitchOffAreDropped) {
  g_executed.clear();
  state.ValueCommands.execute = &dialForHalfAMinute;
  frame();
  for (const char* words : {"one two zero", "two four zero"})
    ASSERT_TRUE(state.ValueCommandMessages.post({66037, voice::copyWords(words), 0}));
  framesFor(2000);
  ASSERT_EQ(g_executed, std::vector<std::string>{"one two zero"});

  click();
  frame();
  click();
  framesFor(60000);
  EXPECT_EQ(state.EngineActive, 1);
  EXPECT_EQ(g_executed, std::vector<std::string>{"one two zero"});
}

}  // namespace
}  // namespace voice_tests
