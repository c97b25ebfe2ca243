// The stand-in audio engine on its own: queue order, overlapping plays, lists
// copied at hand-over, stale handles, live counts and start-up errors.
#include "audio-standin/standin_engine.h"

#include <gtest/gtest.h>

#include "audio/cue_words.h"

#include <string>
#include <vector>

namespace {

using standin::Engine;

// Exercises the audio engine against a clock that moves only when a test moves it. Recorder poses
// as the engine's host: its callbacks turn each request into a line of calls and each start or end
// of a sound into a line of edges. The fixture attaches that host before a test body runs, the
// body makes its requests, and runTo then advances the clock so that the edges can be compared to
// the exact millisecond. Because host.ctx points back at the Recorder itself, a copied or moved
// Recorder would still report into the old one.
struct Recorder {
  uint64_t nowMs = 0;
  std::vector<std::string> calls;  // "op stream name"
  std::vector<std::string> edges;  // "at start|end name"
  StandinHost host{};

  Recorder() {
    host.size = sizeof host;
    host.ctx = this;
    host.now_ms = [](void* ctx) { return static_cast<Recorder*>(ctx)->nowMs; };
    host.on_call = [](void* ctx, int op, uintptr_t, const char* name, float, float, float, float) {
      // The op number is the index into this table, so its order has to follow the engine's
      // numbering, and op has to be 0, 1 or 2.
      static const char* kOps[] = {"queue", "list", "play"};
      static_cast<Recorder*>(ctx)->calls.push_back(std::string(kOps[op]) + " " + name);
    };
    host.on_audio = [](void* ctx, uint64_t at, int edge, uintptr_t, const char* name) {
      static_cast<Recorder*>(ctx)->edges.push_back(std::to_string(at) + (edge == kStandinStart ? " start " : " end ") +
                                                   name);
    };
  }
};

// The recorder is declared before the engine and so is destroyed after it, which keeps the ctx
// pointer valid for as long as the engine exists.
class StandinEngineTest : public testing::Test {
 protected:
  void SetUp() override { engine.attach(&recorder.host); }
  void runTo(uint64_t ms) {
    // The clock is set before the tick, so a now_ms call made during the tick reads the same time
    // as the argument.
    recorder.nowMs = ms;
    engine.tick(ms);
  }
  Recorder recorder;
  Engine engine;
};

TEST(CueDuration, FollowsTheWordsOfTheName) {
  // The expected times fit 400 ms for each counted word with a floor of 500 ms: takeoff, flaps and
  // set give 1200, while the single word of "button" would give 400 and is raised to 500.
  struct Case {
    const char* name;
    uint64_t ms;
  } cases[] = {
      {"button", 500},          // one word: the shortest cue
      {"us_fo_80_knots", 800},  // accent and speaker are no words
      {"_fo_takeoff_flaps_set", 1200},
      {"uk_capt_before_start_checklist", 1200},
      {"us_ext_air_removed3", 1200},  // a ground cue's region counts as accent
      {"", 500},
  };
  for (const Case& c : cases) EXPECT_EQ(audio::cueSpokenMs(c.name), c.ms) << c.name;
}

TEST_F(StandinEngineTest, QueuedCuesPlayOneAfterAnotherWhileAPlayOverlaps) {
  uintptr_t crew = engine.createStream(0);
  uintptr_t effects = engine.createStream(0);
  engine.addToQueue(crew, "_fo_takeoff_flaps_set", {});  // 1200 ms
  engine.addToQueue(crew, "_fo_okay", {});               // 500 ms
  runTo(100);
  engine.playSound(effects, "button", {});  // 500 ms from 100
  // One tick spans 100 to 5000 ms, yet each edge must carry its own time and the two streams must
  // merge in time order: the button ends at 600, between the edges of the crew's first cue.
  runTo(5000);
  EXPECT_EQ(recorder.edges,
            (std::vector<std::string>{"0 start _fo_takeoff_flaps_set", "100 start button", "600 end button",
                                      "1200 end _fo_takeoff_flaps_set", "1200 start _fo_okay", "1700 end _fo_okay"}));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"queue _fo_takeoff_flaps_set", "queue _fo_okay", "play button"}));
}

TEST_F(StandinEngineTest, ListDestroyedRightAfterQueuingStillPlaysInOrder) {
  uintptr_t crew = engine.createStream(0);
  uintptr_t list = engine.createList();
  engine.appendList(list, crew, "_fo_1", {});
  engine.appendList(list, crew, "_fo_0", {});
  engine.addListToQueue(list);
  // The list is emptied and destroyed while the clock still stands at 0, before any tick could
  // have read the cues from it.
  engine.clearList(list);
  engine.destroyList(list);
  runTo(2000);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"list _fo_1", "list _fo_0"}));
  EXPECT_EQ(recorder.edges,
            (std::vector<std::string>{"0 start _fo_1", "500 end _fo_1", "500 start _fo_0", "1000 end _fo_0"}));
}

TEST_F(StandinEngineTest, UnknownAndDestroyedHandlesAreIgnored) {
  uintptr_t stream = engine.createStream(0);
  uintptr_t list = engine.createList();
  engine.destroyStream(stream);
  // The second destroy must change nothing; the counts at the end would show a handle that was
  // subtracted twice.
  engine.destroyStream(stream);
  engine.destroyList(list);
  engine.destroyList(list);
  engine.addToQueue(stream, "_fo_okay", {});
  engine.playSound(0xdead, "button", {});
  engine.appendList(list, stream, "_fo_1", {});
  engine.addListToQueue(list);
  engine.clearList(0xbeef);
  engine.stopSound(0x1234);
  EXPECT_EQ(engine.setStreamVolume(stream, 3.0f), 0.0f);
  engine.addToQueue(stream, nullptr, {});
  runTo(5000);
  EXPECT_TRUE(recorder.edges.empty());
  // Starting from -1 makes the test fail if liveCounts leaves its arguments untouched.
  int streams = -1, lists = -1;
  engine.liveCounts(streams, lists);
  EXPECT_EQ(streams, 0);
  EXPECT_EQ(lists, 0);
}

TEST_F(StandinEngineTest, LiveCountsFollowCreationAndDestruction) {
  uintptr_t a = engine.createStream(0);
  engine.createStream(1);
  engine.createList();
  uintptr_t list = engine.createList();
  engine.destroyStream(a);
  engine.destroyList(list);
  int streams = 0, lists = 0;
  engine.liveCounts(streams, lists);
  EXPECT_EQ(streams, 1);
  EXPECT_EQ(lists, 1);
}

TEST_F(StandinEngineTest, StopEndsWhatPlaysAndEmptyingDropsWhatWaits) {
  uintptr_t crew = engine.createStream(0);
  engine.addToQueue(crew, "_fo_takeoff_flaps_set", {});
  engine.addToQueue(crew, "_fo_okay", {});
  runTo(300);
  engine.stopSound(0);
  // Without this the waiting cue would follow in the later tick, since stopping ends only the cue
  // that is playing, here at 300 ms instead of 1200.
  engine.emptyQueue();
  runTo(5000);
  EXPECT_EQ(recorder.edges,
            (std::vector<std::string>{"0 start _fo_takeoff_flaps_set", "300 end _fo_takeoff_flaps_set"}));
}

int g_errorType = -1, g_errorCode = -1;
int recordError(int type, int code) {
  g_errorType = type;
  g_errorCode = code;
  return 0;
}

TEST_F(StandinEngineTest, StartupErrorIsReportedOnlyWhenAsked) {
  // The globals outlive a test, so they are reset to a value that neither reported number uses.
  g_errorType = g_errorCode = -1;
  EXPECT_EQ(engine.initialize(&recordError), 1);
  EXPECT_EQ(g_errorType, -1);

  recorder.host.report_startup_error = 1;
  recorder.host.startup_error_type = 5;
  recorder.host.startup_error_code = 0x42;
  engine.attach(&recorder.host);
  EXPECT_EQ(engine.initialize(&recordError), 0);
  EXPECT_EQ(g_errorType, 5);
  EXPECT_EQ(g_errorCode, 0x42);
  EXPECT_EQ(engine.initialize(nullptr), 0);  // no callback: nothing to call
}

}  // namespace
