// Spoken value commands: the number words, the phrases that post a command,
// and the knob dialled click by click with its pauses, limits, cancel and
// stop, then read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/voice/voice_fixture.h"
#include "voice/spoken_values.h"
#include "voice/voice_workers.h"

namespace voice_tests {
namespace {

using Lines = std::vector<std::string>;
namespace msg = voice::value_message;

// An empty value means the words are refused, which is not the same as a spoken zero.
struct NumberCase {
  const char* words;
  std::optional<int64_t> value;
};

// Digits said in a row are joined, tens and units are added, and hundred and thousand multiply:
// "one zero thousand" is 10 times 1000. Words that are no number count for nothing, so "hold" and
// an empty text give 0, and callers can't tell those from a spoken zero. Nine digits still pass;
// the tenth makes the whole text refused.
TEST(ParseSpokenNumberTest, NumberWordsToValues) {
  // clang-format off
  const NumberCase cases[] = {
      {"one two zero", 120},             {"one hundred five", 105},    {"one hundred twenty", 120},
      {"three five zero", 350},          {"one zero thousand", 10000}, {"ten thousand", 10000},
      {"five thousand two hundred", 5200}, {"twenty five", 25},        {"one hundred", 100},
      {"zero one zero", 10},             {"zero", 0},                  {"", 0},
      {"point seven", 7},                {"One Two Zero", 120},        {"  one   two  ", 12},
      {"hold", 0},                       {"ninety", 90},               {"nineteen", 19},
      {"nine nine nine nine nine nine nine nine nine", 999999999},
      // More digits than any knob: refused, never wrapped.
      {"one two three four five six seven eight nine zero", std::nullopt},
      {"nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine "
       "nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine "
       "nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine "
       "nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine nine", std::nullopt},
  };
  // clang-format on
  for (const NumberCase& c : cases) EXPECT_EQ(voice::ParseSpokenNumber(c.words), c.value) << '"' << c.words << '"';
}

// What the first officer dials for a value phrase, on the knob's own scale,
// and the values he doubts instead.
TEST(DialledValueTest, TargetsOnTheKnobsScaleAndDoubtedValues) {
  // An empty result covers both a doubted value and a phrase that names no value at all, such as
  // "gear up".
  struct Case {
    const char* phrase;
    std::optional<voice::DialledValue> dialled;
  };
  // Results are on the knob's scale: a heading of 0 becomes 360 while a spoken 360 is doubted,
  // flight level 319 becomes 31900 feet, and a vertical speed of 1250 is rounded to 1300.
  const Case cases[] = {
      {"set heading two seven zero", voice::DialledValue{msg::kHeading, 270}},
      {"set heading zero zero zero", voice::DialledValue{msg::kHeading, 360}},
      {"set heading three six zero", std::nullopt},
      {"set course on my side zero four eight", voice::DialledValue{msg::kCourseMySide, 48}},
      {"set speed one two zero", voice::DialledValue{msg::kSpeed, 120}},
      {"set speed one four", std::nullopt},
      {"set speed hold", std::nullopt},
      {"set v ref plus five", voice::DialledValue{msg::kVrefPlus, 145}},
      {"set vertical speed down eight hundred", voice::DialledValue{msg::kVerticalSpeed, -800}},
      {"set vertical speed up one two five zero", voice::DialledValue{msg::kVerticalSpeed, 1300}},
      {"set vertical speed up point hundred", voice::DialledValue{msg::kVerticalSpeed, 0}},
      {"set flight level three one nine", voice::DialledValue{msg::kAltitude, 31900}},
      {"set altitude point thousand", std::nullopt},
      {"set altitude one two thousand", voice::DialledValue{msg::kAltitude, 12000}},
      {"gear up", std::nullopt},
  };
  // The 140 is the reference speed, which the "v ref plus" row adds to: 140 + 5 = 145.
  for (const Case& c : cases) EXPECT_EQ(voice::DialledValueOf(c.phrase, 140), c.dialled) << '"' << c.phrase << '"';
}

// A value the knob takes whole need not wait for the pilot's long pause; one
// that could still grow must.
TEST(IsWholeValueTest, OnlyValuesNoMoreWordsWouldChange) {
  // Three digits complete a course, heading, speed or flight level, while "three five" could still
  // become 350. For altitude and vertical speed, "hundred" closes the value, but "one thousand"
  // may go on with "five hundred". Text without "set" or without a number is never whole, and
  // neither is a "v ref plus" value.
  const std::pair<const char*, bool> cases[] = {
      {"set course on my side zero four eight", true},
      {"set course on your side three five", false},
      {"set course on my side one two zero point", false},
      {"set flight level three one nine", true},
      {"set flight level three one", false},
      {"set vertical speed up eight hundred", true},
      {"set vertical speed down one thousand five hundred", true},
      {"set vertical speed down one thousand", false},
      {"set vertical speed up five zero zero", false},
      {"set altitude one two thousand", false},
      {"set altitude one thousand nine hundred", true},
      {"set v ref plus one", false},
      {"set speed one two zero", true},
      {"set heading two seven zero", true},
      {"set speed hold", false},
      {"set one one eight point three on nav one", false},
      {"course on my side zero four eight", false},
      {"gear up", false},
      {"", false},
  };
  for (const auto& [phrase, whole] : cases) EXPECT_EQ(voice::IsWholeValue(phrase), whole) << '"' << phrase << '"';
}

// Runs the crew's waits at once, writing down each pause and the command the
// aircraft read in the slot before it; `onPause` may act at the nth pause.
class PauseClock final : public platform::Clock {
 public:
  // The slot is borrowed and has to outlive the clock. The fixture passes a buffer of its base
  // class, which is built before the clock and destroyed after it.
  explicit PauseClock(unsigned char* slot) : slot_(slot) {}
  // Time moves only by the sleeps asked for, so a run takes no real time and gives the same result
  // each time.
  uint64_t nowMs() override { return now_; }
  // Stands in for the aircraft, which reads the command slot while the crew waits. The slot is
  // cleared after each reading, so 0 means no new command and the same command written ten times
  // counts as ten.
  void sleepMs(uint32_t ms) override {
    int32_t command = 0;
    // Copied rather than read through a cast pointer, since the slot is a plain byte buffer with
    // no promised alignment for an integer.
    std::memcpy(&command, slot_, sizeof command);
    if (command != 0) commands.push_back(command);
    std::memset(slot_, 0, sizeof command);
    pauses.push_back(ms);
    now_ += ms;
    // Called after the pause is recorded, so the count starts at 1, and a change made here takes
    // effect before the next click.
    if (onPause) onPause(pauses.size());
  }
  // No thread is started; the tests run each command themselves, on their own thread.
  bool startThread(void (*)(void*), void*) override { return false; }

  // The length of each wait in milliseconds, in order.
  std::vector<uint32_t> pauses;
  // Commands read from the slot, in order, without the empty readings.
  std::vector<int32_t> commands;
  std::function<void(std::size_t)> onPause;

 private:
  unsigned char* slot_;
  uint64_t now_ = 0;
};

class SpokenValues : public VoiceFixture {
 protected:
  // The crew must wait on the recording clock, and the aircraft must be in the air, because on the
  // ground no value phrase posts a command.
  SpokenValues() {
    state.CrewClock = &clock;
    state.OnGround = 0;
  }

  // Runs one command as the worker would, without the queue. The words travel as the address of a
  // copy in the message's first field; the command does not free it, so it is freed here after the
  // call.
  void run(uint32_t id, intptr_t second, std::string_view words) {
    uintptr_t copy = voice::copyWords(words);
    voice::executeValueCommand(state, {id, copy, second});
    voice::freeWords(copy);
  }
  // The values sent with one key event, in the order of sending; events with other ids are
  // skipped.
  std::vector<uint32_t> keyParams(uint32_t key) const {
    std::vector<uint32_t> params;
    for (const auto& event : host.keyEvents)
      if (event.id == key) params.push_back(event.param);
    return params;
  }
  std::size_t pausesOf(uint32_t ms) const { return std::count(clock.pauses.begin(), clock.pauses.end(), ms); }

  PauseClock clock{commandSlot.data()};
};

// One dialled value from its start to its read-back. A knob that arrives sends its current value
// first, so it sends one value more than it pauses: 350 to 10 through north is 21 values and 20
// pauses.
struct DialCase {
  const char* name;
  uint32_t id;
  // Tells two forms of one command apart: for the vertical speed 1 is up and 0 is down, and for
  // the altitude 1 is a flight level, in hundreds of feet.
  intptr_t second;
  const char* words;
  // The simulator variable that holds the knob's current value, from which the dialling starts.
  int32_t token;
  double current;
  // Only "v ref plus" needs it; the other rows leave it at 0.
  int32_t referenceSpeed;
  uint32_t key;                  // 0: the vertical speed wheel's commands
  std::vector<uint32_t> sent;    // every value sent, when short enough to list
  std::size_t clicks;            // pauses, one per click
  // Clicks slow down near the target. Speed from 150 to 120 takes 30 clicks, the last 10 of them
  // slow; altitude from 5000 to 10000 takes 50, with the last 20 slow.
  std::size_t slowClicks;        // of them at 250 ms; the rest at 63 ms
  // At a step limit this is where the knob stopped, not the target: speed sends 400 values from
  // 600 down to 201 and never reaches 101.
  std::optional<uint32_t> last;  // the value sent last
  // A knob stopped by the step limit has not reached its value, so there is nothing to confirm.
  Lines cues;                    // empty: nothing read back
};

// clang-format off
const DialCase kDials[] = {
    {"heading up through north", msg::kHeading, 0, "zero one zero", 107, 350, 0, 66042,
     {350, 351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 20, 20, 10,
     {"us_heading", "us_0", "us_1", "us_0", "us_set"}},
    {"heading zero dialled as 360", msg::kHeading, 0, "zero", 107, 10, 0, 66042,
     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 360}, 10, 10, 360, {"us_heading", "us_0", "us_set"}},
    {"heading read at 0 starts from 360", msg::kHeading, 0, "three five eight", 107, 0, 0, 66042,
     {360, 359, 358}, 2, 2, 358, {"us_heading", "us_3", "us_5", "us_8", "us_set"}},
    {"course far: fast until 45 degrees", msg::kCourseMySide, 0, "one eight zero", 45, 90, 0, 65716,
     {}, 90, 45, 180, {"us_course", "us_1", "us_8", "us_0", "us_set"}},
    {"course on your side down through north", msg::kCourseYourSide, 0, "three five zero", 54, 10, 0, 65717,
     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 360, 359, 358, 357, 356, 355, 354, 353, 352, 351, 350}, 20, 20, 350,
     {"us_course", "us_3", "us_5", "us_0", "us_set"}},
    {"course already set", msg::kCourseMySide, 0, "nine zero", 45, 90, 0, 65716,
     {90}, 0, 0, 90, {"us_course", "us_9", "us_0", "us_set"}},
    {"speed slow within ten knots", msg::kSpeed, 0, "one two zero", 116, 150, 0, 66037,
     {}, 30, 10, 120, {"us_speed", "us_1", "us_2", "us_0", "us_set"}},
    {"speed step limit", msg::kSpeed, 0, "one zero one", 116, 600, 0, 66037,
     {}, 400, 0, 201, {}},
    {"v ref plus five", msg::kVrefPlus, 0, "five", 116, 150, 140, 66037,
     {150, 149, 148, 147, 146, 145}, 5, 5, 145, {"us_v", "us_ref", "us_plus", "us_5", "us_set"}},
    {"vertical speed down one thousand", msg::kVerticalSpeed, 0, "one thousand", 120, 0, 0, 0,
     {217, 217, 217, 217, 217, 217, 217, 217, 217, 217}, 10, 10, 217,
     {"us_vertical", "us_speed", "us_down", "us_1", "us_thousand", "us_set"}},
    {"vertical speed target rounded, current truncated", msg::kVerticalSpeed, 1, "one thousand five hundred fifty", 120,
     1234, 0, 0, {218, 218, 218, 218}, 4, 4, 218,
     {"us_vertical", "us_speed", "us_up", "us_1", "us_thousand", "us_5", "us_hundred", "us_50", "us_set"}},
    {"vertical speed rounds half away from zero going down", msg::kVerticalSpeed, 0, "one hundred fifty", 120, 0, 0, 0,
     {217, 217}, 2, 2, 217, {"us_vertical", "us_speed", "us_down", "us_1", "us_hundred", "us_50", "us_set"}},
    {"vertical speed step limit", msg::kVerticalSpeed, 1, "five thousand", 120, -6000, 0, 0,
     {}, 100, 0, 218, {}},
    {"altitude fast beyond 2000 feet", msg::kAltitude, 0, "one zero thousand", 109, 5049, 0, 66124,
     {}, 50, 20, 10000, {"us_altitude", "us_1", "us_0", "us_thousand", "us_set"}},
    {"altitude target rounded", msg::kAltitude, 0, "five thousand two hundred fifty", 109, 5000, 0, 66124,
     {5000, 5100, 5200, 5300}, 3, 3, 5300,
     {"us_altitude", "us_5", "us_thousand", "us_2", "us_hundred", "us_50", "us_set"}},
    {"flight level three five zero", msg::kAltitude, 1, "three five zero", 109, 10000, 0, 66124,
     {}, 250, 20, 35000, {"us_flight", "us_level", "us_3", "us_5", "us_0", "us_set"}},
    {"altitude step limit", msg::kAltitude, 0, "four five thousand", 109, 0, 0, 66124,
     {}, 400, 0, 39900, {}},
};
// clang-format on

TEST_F(SpokenValues, DialsEachKindClickByClick) {
  for (const DialCase& c : kDials) {
    SCOPED_TRACE(c.name);
    // The records are shared by all rows, so they are emptied first, or one row's clicks would be
    // counted in the next.
    host.keyEvents.clear();
    host.audio.clear();
    clock.pauses.clear();
    clock.commands.clear();
    setSimVar(c.token, c.current);
    // Written for every row, even as 0, so that no reference speed is left over from the row
    // before.
    setField(aircraft::sdk::StateWord3364, c.referenceSpeed);
    run(c.id, c.second, c.words);
    clock.sleepMs(0);  // reads the slot after the last click
    // The extra pause of 0 ms is not one of the command's clicks, so it is taken off before
    // counting.
    clock.pauses.pop_back();
    // The vertical speed wheel is turned by commands in the slot, not by key events, so for key 0
    // the list comes from the clock.
    std::vector<uint32_t> sent =
        c.key ? keyParams(c.key) : std::vector<uint32_t>(clock.commands.begin(), clock.commands.end());
    // Long runs leave the list empty; the number of clicks and the last value still pin them down.
    if (!c.sent.empty()) {
      EXPECT_EQ(sent, c.sent);
    }
    EXPECT_EQ(clock.pauses.size(), c.clicks);
    EXPECT_EQ(pausesOf(250), c.slowClicks);
    // Together with the line above this leaves no room for a pause of any other length.
    EXPECT_EQ(pausesOf(63), c.clicks - c.slowClicks);
    // Reading the last element of an empty list is undefined, so the test has to end here if
    // nothing was sent.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), c.last);
    EXPECT_EQ(takeCues(), c.cues);
  }
}

// A value the first officer doubts, with the single cue he answers with; which cue depends on the
// kind of command.
struct DoubtCase {
  const char* name;
  uint32_t id;
  intptr_t second;
  const char* words;
  const char* cue;
};

// clang-format off
const DoubtCase kDoubts[] = {
    {"speed four zero zero", msg::kSpeed, 0, "four zero zero", "us_fo_you_might_want_to_check_that_again_again"},
    {"speed one hundred", msg::kSpeed, 0, "one hundred", "us_fo_you_might_want_to_check_that_again_again"},
    {"heading three six zero", msg::kHeading, 0, "three six zero", "us_fo_you_might_want_to_check_that_again"},
    {"course three six zero", msg::kCourseMySide, 0, "three six zero", "us_fo_are_you_sure_about_that"},
    {"course on your side", msg::kCourseYourSide, 0, "four hundred", "us_fo_are_you_sure_about_that"},
    {"v ref plus beyond 159", msg::kVrefPlus, 0, "two zero", "us_fo_are_you_sure_about_that"},
    {"vertical speed up six thousand", msg::kVerticalSpeed, 1, "six thousand", "us_fo_are_you_positive"},
    {"vertical speed down six thousand", msg::kVerticalSpeed, 0, "six thousand", "us_fo_are_you_positive"},
    {"altitude one hundred", msg::kAltitude, 0, "one hundred", "us_fo_double_check_that_please"},
    {"flight level five zero zero", msg::kAltitude, 1, "five zero zero", "us_fo_double_check_that_please"},
    {"too many digits to read", msg::kHeading, 0, "one two three four five six seven eight nine zero",
     "us_fo_you_might_want_to_check_that_again"},
    {"flight level too long to multiply", msg::kAltitude, 1, "nine nine nine nine nine nine nine nine nine",
     "us_fo_double_check_that_please"},
};
// clang-format on

TEST_F(SpokenValues, OutOfRangeValuesAreDoubtedAndNothingIsSet) {
  setSimVar(116, 150);
  // With a reference speed of 140, "plus two zero" asks for 160, just beyond the limit of 159.
  setField(aircraft::sdk::StateWord3364, 140);
  for (const DoubtCase& c : kDoubts) {
    SCOPED_TRACE(c.name);
    host.keyEvents.clear();
    run(c.id, c.second, c.words);
    // Exactly one cue: the doubt takes the place of the read-back and is not added to it.
    EXPECT_EQ(takeCues(), Lines{c.cue});
    // The range is checked before the knob is touched, so there is no key event, no wait and no
    // command left in the slot.
    EXPECT_TRUE(host.keyEvents.empty());
    EXPECT_TRUE(clock.pauses.empty());
    EXPECT_EQ(sentCommand(), 0);
  }
}

TEST_F(SpokenValues, CancelOrStopMidwayEndsTheCommandWithNothingReadBack) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancel" : "stop");
    host.keyEvents.clear();
    host.audio.clear();
    clock.pauses.clear();
    // Each round must start unstopped, since a stopped worker begins no command at all.
    state.WorkerStop = 0;
    setSimVar(109, 0);
    clock.onPause = [&](std::size_t count) {
      // The choice yields one of the two flags itself, not a copy, so the assignment sets it. At
      // the third pause the values 0, 100 and 200 have gone out, and the flag has to be seen
      // before 300 is sent.
      if (count == 3) (cancel ? state.ValueCommandCancel : state.WorkerStop) = 1;
    };
    run(msg::kAltitude, 0, "one zero thousand");
    EXPECT_EQ(keyParams(66124), (std::vector<uint32_t>{0, 100, 200})) << "no final value";
    EXPECT_TRUE(takeCues().empty());
    EXPECT_FALSE(state.StatusLine.pending());
    // After a cancel the command clears the flag itself, or the next one would see it; in the stop
    // round it was never set.
    EXPECT_EQ(state.ValueCommandCancel, 0) << "the cancel is used up";
  }
}

TEST_F(SpokenValues, ACancelSaidWhileNothingRunsIsForgotten) {
  setSimVar(107, 100);
  // Set before the command begins, so the command has to clear it at its start; otherwise the
  // dialling would break off before 103.
  state.ValueCommandCancel = 1;
  run(msg::kHeading, 0, "one zero three");
  EXPECT_EQ(keyParams(66042), (std::vector<uint32_t>{100, 101, 102, 103}));
  EXPECT_EQ(takeCues(), (Lines{"us_heading", "us_1", "us_0", "us_3", "us_set"}));
  EXPECT_EQ(state.ValueCommandCancel, 0);
}

TEST_F(SpokenValues, AStoppedWorkerStartsNoCommand) {
  state.WorkerStop = 1;
  setSimVar(116, 150);
  // This speed would normally be doubted aloud, so the silence shows that the stop is checked even
  // before the range.
  run(msg::kSpeed, 0, "four zero zero");
  EXPECT_TRUE(takeCues().empty());
  EXPECT_TRUE(host.keyEvents.empty());
}

TEST_F(SpokenValues, ReadBackShowsTheLineAndSpeaksEachWord) {
  voice::SpeakReadBack(state, "speed one hundred twenty five set");
  // "twenty five" has no recording of its own here; it is spoken as two cues, 20 and 5.
  EXPECT_EQ(takeCues(), (Lines{"us_speed", "us_1", "us_hundred", "us_20", "us_5", "us_set"}));
  char line[voice::kStatusLineBytes];
  // Taking the line also empties it, so the pending check at the end can tell whether the later
  // calls wrote anything.
  ASSERT_TRUE(state.StatusLine.take(line));
  EXPECT_STREQ(line, "First Officer: speed one hundred twenty five set");

  // Both silent cases run before the checks, so neither may leave a cue or a line.
  voice::SpeakReadBack(state, "");
  state.VoicePrefix = "";
  voice::SpeakReadBack(state, "speed one two zero set");
  EXPECT_TRUE(takeCues().empty()) << "no text or no accent: nothing said";
  EXPECT_FALSE(state.StatusLine.pending());
}

// The message's first field is written as 0 in the table and not compared, because in a real
// message it holds the address of the copied words.
struct PhraseCase {
  const char* phrase;
  std::optional<voice::ValueCommandMessage> posted;
  // The default lets the rows that post nothing leave the words out.
  const char* words = "";
};

TEST_F(SpokenValues, PhrasesPostTheirCommandWithTheWordsAfterThePrefix) {
  using M = voice::ValueCommandMessage;
  // clang-format off
  const PhraseCase cases[] = {
      {"set speed one two zero",                  M{msg::kSpeed, 0, 0},          "one two zero"},
      {"set v ref plus five",                     M{msg::kVrefPlus, 0, 0},       "five"},
      {"set vertical speed up one thousand",      M{msg::kVerticalSpeed, 0, 1},  "one thousand"},
      {"set vertical speed down five hundred",    M{msg::kVerticalSpeed, 0, 0},  "five hundred"},
      {"set altitude one zero thousand",          M{msg::kAltitude, 0, 0},       "one zero thousand"},
      {"set flight level three five zero",        M{msg::kAltitude, 0, 1},       "three five zero"},
      {"set course on my side two seven zero",    M{msg::kCourseMySide, 0, 0},   "two seven zero"},
      {"set course on your side zero nine zero",  M{msg::kCourseYourSide, 0, 0}, "zero nine zero"},
      {"set heading two seven zero",              M{msg::kHeading, 0, 0},        "two seven zero"},
      {"set heading select",                      std::nullopt},
      {"set speed hold",                          std::nullopt},
      {"set v ref plus hold",                     std::nullopt},
      {"heading one two zero",                    std::nullopt},
      {"speed one two zero",                      std::nullopt},
      {"mach point seven eight",                  std::nullopt},
      {"set speed",                               std::nullopt},
  };
  // clang-format on
  state.TrackerWorkerRunning = 1;
  // The worker is marked as running above, and the fixture puts the aircraft in the air; without
  // either, no row would post.
  for (const PhraseCase& c : cases) {
    SCOPED_TRACE(c.phrase);
    voice::ValueCommandParser(state, c.phrase);
    voice::ValueCommandMessage taken;
    bool posted = state.ValueCommandMessages.take(taken);
    // Ends the test on a mismatch, because the lines below read both the taken message and the
    // expected one, and either could be empty.
    ASSERT_EQ(posted, c.posted.has_value());
    if (!posted) continue;
    EXPECT_EQ(taken.id, c.posted->id);
    EXPECT_EQ(taken.second, c.posted->second);
    EXPECT_EQ(voice::wordsOf(taken), c.words);
    // Whoever takes a message from the queue owns its words and has to free them.
    voice::freeWords(taken.first);
  }
}

TEST_F(SpokenValues, NothingIsPostedOnTheGroundOrWithoutTheWorker) {
  // Each round breaks just one condition: first on the ground with the worker running, then in the
  // air without it.
  for (int onGround : {1, 0}) {
    state.OnGround = onGround;
    state.TrackerWorkerRunning = onGround;
    voice::ValueCommandParser(state, "set speed one two zero");
    voice::ValueCommandMessage taken;
    EXPECT_FALSE(state.ValueCommandMessages.take(taken));
  }
}

}  // namespace
}  // namespace voice_tests
