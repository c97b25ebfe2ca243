/*
 * Plays each button's sequence on a panel past its start-up and compares what happened, frame by
 * frame, with a table of rows. A click starts a sequence, each frame sends one update, and the
 * fixture turns the host's actions, the command slot and the light steps into rows of frame number
 * and text. Comparison is exact, so order within a frame counts as well. Later tests cover
 * overlapping sequences, repeated clicks, an absent command slot and the clip names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "marshaller/marshaller_gauge.h"
#include "marshaller/sequences.h"
#include "tests/marshaller/recording_host.h"

namespace {

using marshaller::MarshallerState;
using marshaller::Sequence;
using marshaller_tests::RecordingHost;

using Row = std::pair<int, std::string>;  // frame after the click, action
using Rows = std::vector<Row>;

// Indexed together with state.Sequences, so the order here must match the order of the sequences
// there.
constexpr const char* kSequenceNames[] = {"engine_one", "engine_two",  "wave_off",      "chocks_in",
                                          "chocks_out", "gpu_connect", "gpu_disconnect"};

struct Button {
  int x, y;
};
// Gauge pixels that must fall inside the matching boxes of kMarshallerAreas; click looks the area
// up by position.
constexpr Button kChocksIn{60, 50}, kChocksOut{140, 50}, kEngineOne{220, 50}, kEngineTwo{290, 50}, kGpuConnect{370, 50},
    kGpuDisconnect{440, 50}, kWaveOff{510, 50};

// The marshaller panel under FSX with the player running, after its first
// 41 updates (player start and the panel's own close are behind it). Each
// frame records what the gauge did, then the command the aircraft took and
// the button lights that changed.
class Marshaller : public ::testing::Test {
 protected:
  void SetUp() override {
    // The player's window has to be declared, or the play texts would find no receiver and their
    // rows would be absent.
    host.windows = {{0x70, "", "Bayvista"}, {0x50, "", "FS98Main"}};
    freshPanel(2, 174200, 0);
  }

  void freshPanel(int timeOfDay, double maxGrossWeight, double exitOpen) {
    // Replacing the state also drops its pointers to the gauge API and the command slot, so attach
    // has to follow.
    state = MarshallerState{};
    host.attach(state);
    state.HostProcess = marshaller::HostProcess::Fsx;
    setReadings(timeOfDay, maxGrossWeight, exitOpen);
    // Update 41 is the one on which the panel closes itself. Stopping there makes frame 1 of a
    // test the forty-second update, clear of that key event.
    for (int i = 0; i < 41; ++i) marshaller::marshallerService(state, gauge::kPreUpdate);
    // Throws away the start-up actions and sets the count and the remembered lights to zero, so
    // rows holds only what follows the click.
    host.actions.clear();
    frameNumber = 0;
    std::fill(std::begin(lights), std::end(lights), 0);
    rows.clear();
  }

  void setReadings(int timeOfDay, double maxGrossWeight, double exitOpen) {
    // The keys must equal the calculator code the module sends, character for character, because
    // the host answers 0 for others.
    host.readings = {{"(E:TIME OF DAY,enum)", timeOfDay},
                     {"(A:MAX GROSS WEIGHT,pounds)", maxGrossWeight},
                     {"(A:EXIT OPEN:0,percent)", exitOpen}};
  }

  // A left click at gauge pixel (x, y), delivered to the area holding it.
  void click(Button at) {
    for (std::size_t i = 0; i < marshaller::kMarshallerAreas.size(); ++i) {
      const gauge::PixBox& box = marshaller::kMarshallerAreas[i].box;
      // The left and top edges belong to the box and the right and bottom ones do not, so a point
      // on the border of two adjoining boxes belongs to one of them.
      if (at.x >= box.x && at.y >= box.y && at.x < box.x + box.w && at.y < box.y + box.h) {
        marshaller::clickArea(state, i, gauge::kLeftSingle);
        return;
      }
    }
    // This ends click but not the calling test, which goes on and is reported as failed.
    FAIL() << "no area at " << at.x << "," << at.y;
  }

  // Rows within a frame come in a fixed order: actions, then the command, then lights. That is why
  // the play row stands before the light 0 row at frame 41.
  void frame() {
    ++frameNumber;
    host.actions.clear();
    marshaller::marshallerService(state, gauge::kPreUpdate);
    for (const std::string& action : host.actions) rows.push_back({frameNumber, action});
    // The slot holds a single word, so if one update wrote two commands only the last would get a
    // row.
    if (int32_t command = host.takeCommand()) rows.push_back({frameNumber, "sdk " + std::to_string(command)});
    for (std::size_t i = 0; i < state.Sequences.size(); ++i) {
      // Only a change makes a row, so a light that holds its step for three frames is listed once.
      if (state.Sequences[i].LightStep == lights[i]) continue;
      lights[i] = state.Sequences[i].LightStep;
      rows.push_back({frameNumber, std::string(kSequenceNames[i]) + " light " + std::to_string(lights[i])});
    }
  }

  // The target is an absolute frame, not a number of frames to run: after runTo(200), runTo(201)
  // plays just one more.
  void runTo(int last) {
    while (frameNumber < last) frame();
  }

  RecordingHost host;
  MarshallerState state;
  int frameNumber = 0;
  int lights[marshaller::kSequenceCount] = {};
  Rows rows;
};

// A lit button's light counts 1 to 4 in the first ten frames and goes dark
// with the clip, which it asks for at frame 41.
Rows litStart(const std::string& name, const std::string& clip) {
  // The steps are three frames apart, at 1, 4, 7 and 10, and step 4 then holds until the clip is
  // asked for.
  return {{1, name + " light 1"},  {4, name + " light 2"}, {7, name + " light 3"},
          {10, name + " light 4"}, {41, "play:" + clip},   {41, name + " light 0"}};
}

// Takes the left side by value, so the rows passed in stay unchanged, and appends the right side
// in order.
Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The end frame is listed separately because it need not match the last row: chocks out makes its
// last row at 141 but stays active until 161. The engine cases have no light rows and end at 31,
// with their clip.
struct SequenceCase {
  const char* what;
  Button button;
  Sequence sequence;
  int timeOfDay;
  double maxGrossWeight, exitOpen;
  Rows expected;
  int endsAt;  // the frame after which the request is clear
};

// clang-format off
const SequenceCase kCases[] = {
    {"engine one", kEngineOne, Sequence::EngineOne, 2, 174200, 0, {{31, "play:dusk_start_engine_one.wmv"}}, 31},
    {"engine two at night", kEngineTwo, Sequence::EngineTwo, 3, 174200, 0,
     {{31, "play:night_start_engine_two.wmv"}}, 31},
    {"wave off, exits closed", kWaveOff, Sequence::WaveOff, 2, 174200, 0,
     litStart("wave_off", "dusk_wave_off.wmv") +
         Rows{{61, "0 (>L:CargoPodDoor, bool)"},  {61, "0 (>L:EmergExitDoor, bool)"},
              {61, "0 (>L:CargoMainDoor, bool)"}, {61, "0 (>L:ConesVis, bool)"},
              {61, "0 (>L:WheelChocksVis, bool)"}, {61, "0 (>L:StanchionVis, bool)"},
              {61, "0 (>L:CargoVis, bool)"},      {61, "0 (>L:PowerCartVis, bool)"},
              {61, "0 (>L:PitotcoverVis, bool)"}, {61, "0 (>L:EngIntCoversVis, bool)"},
              {61, "0 (>L:WHEELSCHOCKED, bool)"}, {61, "0 (>L:bKolodka, bool)"},
              {61, "0 (>L:ExtPwrAvail, bool)"},   {61, "0 (>L:bGrdPowerBus, bool)"},
              {61, "0 (>L:TieDowns, number)"},    {61, "0 (>L:SafetyCones, number)"}},
     61},
    {"wave off with an exit open: the exit key after the locals", kWaveOff, Sequence::WaveOff, 1, 174200, 35,
     litStart("wave_off", "day_wave_off.wmv") +
         Rows{{61, "0 (>L:CargoPodDoor, bool)"},  {61, "0 (>L:EmergExitDoor, bool)"},
              {61, "0 (>L:CargoMainDoor, bool)"}, {61, "0 (>L:ConesVis, bool)"},
              {61, "0 (>L:WheelChocksVis, bool)"}, {61, "0 (>L:StanchionVis, bool)"},
              {61, "0 (>L:CargoVis, bool)"},      {61, "0 (>L:PowerCartVis, bool)"},
              {61, "0 (>L:PitotcoverVis, bool)"}, {61, "0 (>L:EngIntCoversVis, bool)"},
              {61, "0 (>L:WHEELSCHOCKED, bool)"}, {61, "0 (>L:bKolodka, bool)"},
              {61, "0 (>L:ExtPwrAvail, bool)"},   {61, "0 (>L:bGrdPowerBus, bool)"},
              {61, "0 (>L:TieDowns, number)"},    {61, "0 (>L:SafetyCones, number)"},
              {61, "key 66389 0"}},
     61},
    {"chocks in at 12590 pounds: the chocks key among the locals", kChocksIn, Sequence::ChocksIn, 2, 12590, 0,
     litStart("chocks_in", "dusk_chocks_in.wmv") +
         Rows{{81, "1 (>L:WheelChocksVis, bool)"}, {81, "1 (>L:WHEELSCHOCKED, bool)"},
              {81, "1 (>L:TieDowns, number)"},     {81, "1 (>L:SafetyCones, number)"},
              {81, "key 66390 0"},                 {81, "1 (>L:bKolodka, bool)"},
              {101, "1 (>L:CargoPodDoor, bool)"},  {131, "1 (>L:CargoMainDoor, bool)"},
              {151, "1 (>L:ConesVis, bool)"},      {171, "1 (>L:WheelChocksVis, bool)"},
              {191, "1 (>L:StanchionVis, bool)"},  {211, "1 (>L:CargoVis, bool)"}},
     211},
    {"chocks out at another weight: no chocks key", kChocksOut, Sequence::ChocksOut, 0, 12590.5, 0,
     litStart("chocks_out", "dusk_chocks_out.wmv") +
         Rows{{81, "0 (>L:WheelChocksVis, bool)"}, {81, "0 (>L:WHEELSCHOCKED, bool)"},
              {81, "0 (>L:TieDowns, number)"},     {81, "0 (>L:SafetyCones, number)"},
              {81, "0 (>L:bKolodka, bool)"},       {101, "0 (>L:ConesVis, bool)"},
              {121, "0 (>L:WheelChocksVis, bool)"}, {141, "0 (>L:StanchionVis, bool)"}},
     161},
    {"ground power connect", kGpuConnect, Sequence::GpuConnect, 2, 174200, 0,
     litStart("gpu_connect", "dusk_gpu_connect.wmv") +
         Rows{{141, "1 (>L:PowerCartVis, bool)"}, {141, "1 (>L:ExtPwrAvail, bool)"},
              {141, "1 (>L:bGrdPowerBus, bool)"}, {141, "sdk 1215"},
              {181, "sdk 1213"}},
     181},
    {"ground power disconnect", kGpuDisconnect, Sequence::GpuDisconnect, 2, 174200, 0,
     litStart("gpu_disconnect", "dusk_gpu_disconnect.wmv") +
         Rows{{141, "0 (>L:PowerCartVis, bool)"}, {141, "0 (>L:ExtPwrAvail, bool)"},
              {141, "0 (>L:bGrdPowerBus, bool)"}, {141, "sdk 435"},
              {171, "sdk 463"},                   {191, "sdk 465"},
              {211, "sdk 1216"},                  {231, "sdk 1214"}},
     231},
};
// clang-format on

TEST_F(Marshaller, EachSequenceFrameByFrame) {
  for (const SequenceCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new panel with its own readings, so nothing carries over from the sequence
    // before.
    freshPanel(c.timeOfDay, c.maxGrossWeight, c.exitOpen);

    click(c.button);
    // Twenty frames beyond the end would catch a late action, which would appear as an extra row.
    for (int frame = 1; frame <= c.endsAt + 20; ++frame) {
      this->frame();
      bool running = state[c.sequence].Request != 0;
      // The request must already be clear on the end frame itself. For engine one it is set on
      // frames 1 to 30 and clear on 31.
      ASSERT_EQ(running, frame < c.endsAt) << "frame " << frame;
    }
    EXPECT_EQ(rows, c.expected);
    // Both are back at zero, so the next click begins from the start.
    EXPECT_EQ(state[c.sequence].Counter, 0);
    EXPECT_EQ(state[c.sequence].Step, 0);
  }
}

// Two clicks before the first frame give both sequences the same frame numbers. Where they act in
// one frame, as at 141, the rows of chocks out come first, in line with the order of
// kSequenceNames.
TEST_F(Marshaller, TwoSequencesRunTogetherEachOnItsOwnCount) {
  click(kChocksOut);
  click(kGpuConnect);
  runTo(200);
  Rows expected = {
      {1, "chocks_out light 1"},
      {1, "gpu_connect light 1"},
      {4, "chocks_out light 2"},
      {4, "gpu_connect light 2"},
      {7, "chocks_out light 3"},
      {7, "gpu_connect light 3"},
      {10, "chocks_out light 4"},
      {10, "gpu_connect light 4"},
      {41, "play:dusk_chocks_out.wmv"},
      {41, "play:dusk_gpu_connect.wmv"},
      {41, "chocks_out light 0"},
      {41, "gpu_connect light 0"},
      {81, "0 (>L:WheelChocksVis, bool)"},
      {81, "0 (>L:WHEELSCHOCKED, bool)"},
      {81, "0 (>L:TieDowns, number)"},
      {81, "0 (>L:SafetyCones, number)"},
      {81, "0 (>L:bKolodka, bool)"},
      {101, "0 (>L:ConesVis, bool)"},
      {121, "0 (>L:WheelChocksVis, bool)"},
      {141, "0 (>L:StanchionVis, bool)"},
      {141, "1 (>L:PowerCartVis, bool)"},
      {141, "1 (>L:ExtPwrAvail, bool)"},
      {141, "1 (>L:bGrdPowerBus, bool)"},
      {141, "sdk 1215"},
      {181, "sdk 1213"},
  };
  EXPECT_EQ(rows, expected);
}

// The extra clicks fall at frame 5, while the light is counting, and at frame 100, between the
// clip and the first command. The rows must equal those of a single click, so neither restarts the
// count.
TEST_F(Marshaller, AStartButtonPressedAgainWhileItsSequenceRunsChangesNothing) {
  click(kGpuConnect);
  runTo(5);
  click(kGpuConnect);
  runTo(100);
  click(kGpuConnect);
  runTo(200);
  EXPECT_EQ(rows, (litStart("gpu_connect", "dusk_gpu_connect.wmv") + Rows{{141, "1 (>L:PowerCartVis, bool)"},
                                                                          {141, "1 (>L:ExtPwrAvail, bool)"},
                                                                          {141, "1 (>L:bGrdPowerBus, bool)"},
                                                                          {141, "sdk 1215"},
                                                                          {181, "sdk 1213"}}));

  // Once it has ended, the button starts it afresh.
  rows.clear();
  // The sequence ended at 181 and the fixture stands at 200, so the new first step shows up at
  // 201.
  click(kGpuConnect);
  runTo(201);
  EXPECT_EQ(rows, (Rows{{201, "gpu_connect light 1"}}));
}

TEST_F(Marshaller, WithoutTheCommandSlotCommandsAreSkippedAndTheRestRuns) {
  // Done after SetUp has attached the slot, so only the commands lose their target. The five sdk
  // rows of the normal run are absent, and the cleared request shows that the steps behind them
  // still passed.
  state.CommandMapping.address = nullptr;
  click(kGpuDisconnect);
  runTo(240);
  EXPECT_EQ(rows, (litStart("gpu_disconnect", "dusk_gpu_disconnect.wmv") + Rows{{141, "0 (>L:PowerCartVis, bool)"},
                                                                                {141, "0 (>L:ExtPwrAvail, bool)"},
                                                                                {141, "0 (>L:bGrdPowerBus, bool)"}}));
  EXPECT_EQ(state[Sequence::GpuDisconnect].Request, 0);
}

TEST_F(Marshaller, ACommandWritesTheCommandWordAndNothingElse) {
  // A marker in the fifth byte, beyond the four-byte command word. Emptying the slot on each frame
  // leaves it alone, so a change could only come from the module.
  host.slot[4] = 0xA5;
  click(kGpuConnect);
  runTo(140);
  // The 141st update is sent directly, because frame() would take the command out of the slot
  // before it could be inspected.
  marshaller::marshallerService(state, gauge::kPreUpdate);
  // Joins the bytes with the lowest first: 1215 is stored as 191 and 4, and 191 + 4 * 256 gives
  // 1215.
  EXPECT_EQ(host.slot[0] | host.slot[1] << 8 | host.slot[2] << 16 | host.slot[3] << 24, 1215);
  EXPECT_EQ(host.slot[4], 0xA5);
}

// 0 and 2 both give dusk and 3 gives night. The other values tried, including the out-of-range 4
// and -1, give day, so an unexpected reading still names a clip.
TEST(ClipFileName, TimeWordByTimeOfDay) {
  const std::pair<int, const char*> kCases[] = {
      {0, "dusk_chocks_in.wmv"},  {1, "day_chocks_in.wmv"}, {2, "dusk_chocks_in.wmv"},
      {3, "night_chocks_in.wmv"}, {4, "day_chocks_in.wmv"}, {-1, "day_chocks_in.wmv"},
  };
  for (const auto& [timeOfDay, file] : kCases)
    EXPECT_EQ(marshaller::clipFileName(timeOfDay, "chocks_in"), file) << "time of day " << timeOfDay;
}

}  // namespace
