// The crew's own voice heard back: which phrases sound like a crew line, and
// when a line counts as just said.
#include "voice/own_voice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/cue_words.h"
#include "frame/crew_state.h"

namespace {

TEST(OwnVoice, PhrasesHeardInTheCrewsLines) {
  struct Case {
    const char* heard;
    const char* cue;
    bool own;
  } cases[] = {
      {"gear up", "us_fo_gear_up", true},
      {"gear up", "us_fo_gear_up_lights_out", true},
      {"gear down", "us_fo_gear_down", true},
      {"climb thrust", "us_fo_climb_thrust_set", true},
      {"flaps one", "us_fo_flaps_one", true},
      {"flaps five", "us_fo_flaps_five_speed", true},
      {"flaps ten", "us_fo_flaps_10", true},
      {"flaps up", "us_fo_flaps_up", true},
      {"before start checklist", "us_fo_before_start_checklist_complete", true},
      {"shutdown checklist", "us_fo_shutdown_checklist_complete", true},
      {"engine bleed one on", "us_fo_engine_bleeds_one_on", true},  // a letter off in a long word
      {"flaps five", "us_fo_flaps_fifteen", false},
      {"flaps one", "us_fo_flaps_10", false},
      {"gear up", "us_fo_gear_down", false},
      {"select engine bleed one on", "us_fo_engine_bleeds_one_on", false},  // the command, not its answer
      {"up", "us_fo_flaps_up", false},  // a one-word answer after the line it answers
      {"yes", "us_fo_yes", true},
      // Shares not a word with the line it was heard in: the words cannot tell it
      // from the captain's own call over the first officer.
      {"abort abort", "us_fo_hydraulic_panel", false},
  };
  for (const Case& c : cases) {
    std::string said = audio::cueWords(c.cue);
    SCOPED_TRACE(std::string(c.heard) + " in " + said);
    EXPECT_EQ(voice::soundsLike(c.heard, said), c.own);
  }
}

struct Line {
  const char* cue;
  int stream;
  bool queued;
  uint64_t atMs;
};

TEST(OwnVoice, ALineCountsFromItsStartTillOneAndAHalfSecondsAfterItsEnd) {
  constexpr int kCrew = 0, kEffects = 1;
  struct Case {
    const char* what;
    std::vector<Line> lines;
    const char* heard;
    uint64_t atMs;
    bool own;
  } cases[] = {
      {"while said", {{"us_fo_gear_up", kCrew, true, 10000}}, "gear up", 10400, true},
      {"1.5 s after its end", {{"us_fo_gear_up", kCrew, true, 10000}}, "gear up", 12300, true},
      {"later", {{"us_fo_gear_up", kCrew, true, 10000}}, "gear up", 12301, false},
      {"before it was said", {{"us_fo_gear_up", kCrew, true, 10000}}, "gear up", 9999, false},
      {"queued behind a line, it starts when that ends",
       {{"us_fo_flaps_one", kCrew, true, 10000}, {"us_fo_gear_up", kCrew, true, 10100}},
       "gear up",
       13100,
       true},
      {"played at once, it does not wait",
       {{"us_fo_flaps_one", kCrew, true, 10000}, {"us_fo_gear_up", kEffects, false, 10100}},
       "gear up",
       12601,
       false},
      {"a list is heard as one speech",
       {{"us_flight", kCrew, true, 10000},
        {"us_level", kCrew, true, 10000},
        {"us_3", kCrew, true, 10000},
        {"us_5", kCrew, true, 10000},
        {"us_0", kCrew, true, 10000}},
       "flight level three five zero",
       12000,
       true},
      {"lines apart are not one speech",
       {{"us_fo_gear", kCrew, true, 10000}, {"us_fo_up", kCrew, true, 20000}},
       "gear up",
       20100,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrewState state;
    for (const Line& line : c.lines) state.CrewLines.record(line.cue, line.stream, line.queued, line.atMs);
    EXPECT_EQ(voice::ownVoice(state, c.heard, c.atMs), c.own);
  }
}

// A phrase the recogniser says began while the crew spoke (or a chime rang),
// and ended within moments of it, is the crew's own voice whatever its words;
// the captain's own phrases start after the line they answer.
TEST(OwnVoice, APhraseHeardOverTheCrewsVoiceIsTheCrews) {
  constexpr int kCrew = 0, kEffects = 1, kCabin = 2;
  constexpr uint64_t kStart = 10000;
  const uint64_t end = kStart + audio::cueSpokenMs("us_fo_hydraulic_panel");
  struct Case {
    const char* what;
    int stream;
    uint64_t beganMs;
    uint64_t endedMs;
    bool timingKnown;
    bool own;
  } cases[] = {
      {"began in the line, ended just after it", kCrew, kStart + 100, end + voice::kOverCrewVoiceMs, true, true},
      {"began and ended in the line", kCrew, kStart, end - 50, true, true},
      {"began in a cabin line", kCabin, kStart + 100, end + 100, true, true},
      {"went on after the line", kCrew, kStart + 100, end + voice::kOverCrewVoiceMs + 1, true, false},
      {"placed a moment early by the recogniser", kCrew, kStart - voice::kPhraseOnsetMs, end, true, true},
      {"began before the line", kCrew, kStart - voice::kPhraseOnsetMs - 1, end + 100, true, false},
      {"began after the line", kCrew, end + 1, end + 300, true, false},
      {"a chime heard as a word", kEffects, kStart + 100, end + 100, true, true},
      {"a phrase whose timing the recogniser does not give", kCrew, kStart + 100, end + 100, false, false},
  };
  constexpr uint64_t kHandOverMs = 250;  // after the phrase ended
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrewState state;
    state.CrewLines.record("us_fo_hydraulic_panel", c.stream, true, kStart);
    const uint64_t now = c.endedMs + kHandOverMs;
    platform::PhraseTiming timing;
    if (c.timingKnown) timing = {static_cast<uint32_t>(now - c.beganMs), static_cast<uint32_t>(now - c.endedMs)};
    EXPECT_EQ(voice::ownVoice(state, "abort abort", now, timing), c.own);
  }
}

TEST(OwnVoice, OnlyTheNewestLinesAreKept) {
  CrewState state;
  state.CrewLines.record("us_fo_gear_up", 0, false, 10000);
  for (std::size_t i = 0; i < audio::kRecentLineCount; ++i) state.CrewLines.record("button", 1, false, 10000);
  EXPECT_FALSE(voice::ownVoice(state, "gear up", 10100));
  std::array<audio::RecentLine, audio::kRecentLineCount> lines;
  ASSERT_EQ(state.CrewLines.copy(lines), audio::kRecentLineCount);
  EXPECT_STREQ(lines.back().name, "button");
}

}  // namespace
