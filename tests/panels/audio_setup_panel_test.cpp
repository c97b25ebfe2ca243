/*
 * Presses the audio setup panel's buttons through its mouse areas and checks the device and accent
 * numbers they leave behind, the texts of its two fields and what is drawn. Two functions put into
 * the slots of the first audio engine stand for the sound library and answer from globals, which
 * the fixture's constructor resets for each test. In the clicks, x 609 is the device column and x
 * 735 the accent column, and in both the upper button decreases and the lower one increases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/audio_setup_panel.h"
#include "panels/drawing_library.h"
#include "panels/panel_areas.h"
#include "tests/panels/panel_fixture.h"

namespace {

using panels::kAudioSetupAreas;
using panels_test::PanelTest;

// An engine with `g_devices` output devices, each named after its index.
int g_devices = 2;
// Shows when the panel asks the engine afresh, and so whether it relies on an older count.
int g_countQueries = 0;
// Keeps the returned name alive after deviceName returns. The next call overwrites it, so a caller
// must copy a name it wants to keep.
std::string g_lastName;

int deviceCount() {
  ++g_countQueries;
  return g_devices;
}
const char* deviceName(int device) {
  g_lastName = "Speakers " + std::to_string(device);
  return g_lastName.c_str();
}

class AudioSetupPanel : public PanelTest {
 protected:
  // The globals outlive a test, so they are set back here. The slots take one common function
  // type, hence the casts, and each function must really have the signature its slot is called
  // with.
  AudioSetupPanel() {
    g_devices = 2;
    g_countQueries = 0;
    audio::AudioEngine& engine = state.Audio.Tables.front();
    engine.setSlot(audio::kGetDeviceCount, reinterpret_cast<audio::AudioEngine::RawFunction>(&deviceCount));
    engine.setSlot(audio::kGetDeviceNameA, reinterpret_cast<audio::AudioEngine::RawFunction>(&deviceName));
  }
  std::vector<std::string> fields() {
    std::vector<std::string> texts;
    // Copied into strings, so the texts can still be compared after the fields they were read from
    // are gone.
    for (const panels::PanelField& field : panels::audioSetupFields(state)) texts.emplace_back(field.view());
    return texts;
  }
};

// With two devices, 100 is far out of range: increase leaves it, while decrease walks down one at
// a time, 99 presses from 100 to 1. The press that changed nothing clicks as well, which makes 100
// clicks.
TEST_F(AudioSetupPanel, DeviceFromAMissingSettingsFileStepsDownToTheLastDevice) {
  state.AudioDevice = 100;
  EXPECT_EQ(fields()[0], "Speakers 100");  // whatever the engine says for that index
  click(kAudioSetupAreas, 609, 39);
  EXPECT_EQ(state.AudioDevice, 100);
  for (int press = 0; press < 99; ++press) click(kAudioSetupAreas, 609, 16);
  EXPECT_EQ(state.AudioDevice, 1);
  EXPECT_EQ(fields()[0], "Speakers 1");
  EXPECT_EQ(buttonClicks(), 100);
}

// Increase steps only while the number is below the last index, devices - 1. With no devices that
// limit is -1, so 0 stays but -5 still moves to -4. Decrease steps only above 0 and leaves -5 as
// it is.
TEST_F(AudioSetupPanel, DeviceButtonsStayInsideTheEnginesDevices) {
  struct DeviceCase {
    int y;
    int devices;
    int from, to;
  };
  const DeviceCase cases[] = {
      {16, 2, 0, 0}, {16, 2, 1, 0},   {39, 2, 0, 1},
      {39, 2, 1, 1}, {39, 3, 1, 2},  // a device plugged in since the last press counts at once
      {39, 0, 0, 0}, {39, 0, -5, -4}, {16, 2, -5, -5},
  };
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " devices " << c.devices << " from " << c.from);
    g_devices = c.devices;
    state.AudioDevice = c.from;
    click(kAudioSetupAreas, 609, c.y);
    EXPECT_EQ(state.AudioDevice, c.to);
  }
  // Five of the eight cases press increase, so the three decreases have asked nothing.
  EXPECT_EQ(g_countQueries, 5);  // the increase button asks on every press
}

TEST_F(AudioSetupPanel, WithoutTheNameExportTheDeviceCannotBeDetermined) {
  // A new engine has none of the fixture's functions in its slots, as when the library lacks the
  // export.
  state.Audio.Tables.front() = audio::AudioEngine();
  state.AudioDevice = 0;
  EXPECT_EQ(fields()[0], "Could not be determined");
}

// Accents 0, 1 and 2 read US, UK and EU, and any other number here gives an empty label. The steps
// stop at 0 and 2, yet a number outside can still move towards the range: 100 goes down to 99 and
// -3 up to -2. Presses without effect click too.
TEST_F(AudioSetupPanel, AccentButtonsAndLabel) {
  struct AccentCase {
    int y;
    int from, to;
    const char* label;  // after the press
  };
  const AccentCase cases[] = {
      {15, 100, 99, ""}, {37, 100, 100, ""}, {37, 2, 2, "EU"}, {37, 1, 2, "EU"},
      {37, 0, 1, "UK"},  {15, 1, 0, "US"},   {15, 0, 0, "US"}, {37, -3, -2, ""},
  };
  for (const AccentCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " from " << c.from);
    state.Accent = c.from;
    click(kAudioSetupAreas, 735, c.y);
    EXPECT_EQ(state.Accent, c.to);
    EXPECT_EQ(fields()[1], c.label);
  }
  EXPECT_EQ(buttonClicks(), 8);
}

TEST_F(AudioSetupPanel, DrawsBothFieldsOnItsSurface) {
  // The drawing library is acquired before anything is drawn and released at the end, once the
  // surface has been read.
  panels::acquireDrawing(state);
  state.Brightness = 1.0f;
  state.BrushesStale = 1;
  state.AudioDevice = 0;
  state.Accent = 1;
  panels_test::TestSurface surface("Pelkin_AudioSetup", 1418, 124);
  panels::drawAudioSetupPanel(state, surface.gauge());
  // An ASSERT, since the lines below index both entries.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].text, "Speakers 0");
  EXPECT_EQ(reported[1].text, "UK");
  EXPECT_EQ(reported[1].x, 665);
  // The field's coordinates are doubled for the surface, so 234 becomes pixel 468. Some lit pixel
  // there proves that the text was really painted, not just reported.
  EXPECT_TRUE(surface.anyLit(2 * 234, 2 * 23, 2 * 607, 2 * 44));
  panels::releaseDrawing(state);
}

}  // namespace
