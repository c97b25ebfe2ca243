/*
 * Checks how settings travel from the ini file through loadSettings into a CrewState and back
 * through saveSettings. Most tests write a file by hand, load it, perhaps change a field, save,
 * and then compare either the file's exact text or what a second load gives. Together they fix the
 * defaults, the parsing of odd values, which keys a save may add, and what happens when the folder
 * is missing or its path is too long. The folder is found through APPDATA, which the fixture
 * points at a temporary root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/crew_state.h"
#include "frame/settings.h"
#include "platform/ini.h"
#include "voice/voice_crew_rules.h"

namespace {

namespace fs = std::filesystem;

// A temporary application-data folder with the settings folder in it.
class SettingsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed and test name together keep tests out of each other's folders; leftovers of an earlier
    // run are removed next.
    root_ = fs::temp_directory_path() /
            ("crew-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    // A save writes only into a folder that already exists, so it is made here.
    fs::create_directories(root_ / "Pelkin2010" / "Versions" / "IFLY737" / "SavedData");
    const char* old = std::getenv("APPDATA");
    if (old) savedAppData_ = old;
    // Kept apart from the text because a variable that was unset must be unset again, not restored
    // as an empty one.
    hadAppData_ = old != nullptr;
    setenv("APPDATA", root_.c_str(), 1);
  }
  void TearDown() override {
    if (hadAppData_)
      setenv("APPDATA", savedAppData_.c_str(), 1);
    else
      unsetenv("APPDATA");
    fs::remove_all(root_);
  }
  fs::path file() const { return root_ / "Pelkin2010" / "Versions" / "IFLY737" / "SavedData" / "PelkinData.ini"; }
  std::string content() const {
    std::ifstream in(file());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // load reads it.
  void write(const std::string& text) const { std::ofstream(file()) << text; }

  fs::path root_;
  std::string savedAppData_;
  bool hadAppData_ = false;
};

TEST_F(SettingsFolder, MissingFileGivesDefaultsAndIsWrittenBackInKeyOrder) {
  CrewState state;
  EXPECT_FLOAT_EQ(state.CrewVolume, 3.0f);
  // The load replaces the starting volume of 3 as well: a missing key gives 100, not the value the
  // state already had.
  frame::loadSettings(state);
  for (int value : {state.Accent.get(), state.AudioDevice.get(), state.AesOption.get(), state.DoorsOption.get(),
                    state.GateDep.get(), state.GateArr.get()})
    EXPECT_EQ(value, 100);
  EXPECT_FLOAT_EQ(state.CrewVolume, 100.0f);

  frame::saveSettings(state);
  EXPECT_EQ(content(),
            "[PelkinData]\nAccent=100\nVolume=100\nUSBDevice=100\nAES=100\nDoors=100\nGateDep=100\nGateArr=100\n"
            "TrackerHost=\n");
}

// The voice crew's confidence is the user's to add by hand: read, defaulting
// to 100, and never written into the file.
TEST_F(SettingsFolder, VoiceConfidenceIsReadButNeverWritten) {
  CrewState missing;
  frame::loadSettings(missing);
  EXPECT_EQ(missing.VoiceConfidence, 100);

  write("[PelkinData]\nAccent=1\nVoiceConfidence=130\n");
  CrewState state;
  frame::loadSettings(state);
  EXPECT_EQ(state.VoiceConfidence, 130);
  frame::saveSettings(state);
  // Keys already present keep their places, and the missing ones follow after VoiceConfidence in
  // the usual order.
  EXPECT_EQ(content(),
            "[PelkinData]\nAccent=1\nVoiceConfidence=130\nVolume=100\nUSBDevice=100\nAES=100\nDoors=100\n"
            "GateDep=100\nGateArr=100\nTrackerHost=\n");
}

TEST_F(SettingsFolder, VolumeIsTruncatedAndValuesRoundTrip) {
  CrewState state;
  frame::loadSettings(state);
  // The file holds whole numbers, so 7.75 is saved as 7 and comes back as 7.0.
  state.CrewVolume = 7.75f;
  state.Accent = 2;
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int constant.
  state.AudioDevice = -2147483647 - 1;
  state.GateArr = 2147483647;
  frame::saveSettings(state);

  CrewState again;
  frame::loadSettings(again);
  EXPECT_FLOAT_EQ(again.CrewVolume, 7.0f);
  EXPECT_EQ(again.Accent, 2);
  EXPECT_EQ(again.AudioDevice, -2147483647 - 1);
  EXPECT_EQ(again.GateArr, 2147483647);
}

// The largest integers read as a volume round up to 2^31 as a float, beyond an int.
TEST_F(SettingsFolder, VolumeBeyondAnIntIsSavedAsTheNearestInt) {
  // Floats just below 2^31 are 128 apart: 2147483600 lies 80 above 2147483520 but 48 below
  // 2147483648, so it loads as 2^31. That is saved as 2147483647, which loads as 2^31 again. The
  // negative limit is exact in both types.
  for (const char* volume : {"2147483647", "2147483600", "-2147483648"}) {
    SCOPED_TRACE(volume);
    write(std::string("[PelkinData]\nVolume=") + volume + "\n");
    CrewState loaded;
    frame::loadSettings(loaded);
    frame::saveSettings(loaded);
    CrewState again;
    frame::loadSettings(again);
    EXPECT_EQ(again.CrewVolume.get(), loaded.CrewVolume.get());
    EXPECT_NE(again.CrewVolume.get(), 0.0f);
  }
}

TEST_F(SettingsFolder, ReadsAsTheOsDoes) {
  // The first Accent belongs to another section and must be ignored. The right header has blanks
  // inside its brackets, and the last line ends in a carriage return that must not spoil the
  // quoted value.
  write(
      "; comment\n[other]\nAccent=1\n[ pelkindata ]\n accent = 2 \nVOLUME=8abc\nUSBDevice=\nAES=  "
      "-1\nDoors=x\nGateDep=\"1\"\r\n");
  CrewState state;
  frame::loadSettings(state);
  EXPECT_EQ(state.Accent, 2);               // section and key match without regard to case
  EXPECT_FLOAT_EQ(state.CrewVolume, 8.0f);  // digits up to the first non-digit
  EXPECT_EQ(state.AudioDevice, 100);        // empty value: the default
  EXPECT_EQ(state.AesOption, -1);
  EXPECT_EQ(state.DoorsOption, 0);  // no digits
  EXPECT_EQ(state.GateDep, 1);      // quotes removed
  EXPECT_EQ(state.GateArr, 100);    // missing key
}

TEST_F(SettingsFolder, SaveKeepsOtherSectionsAndReplacesInPlace) {
  write("[Other]\nKeep=me\n[PelkinData]\nGateArr=1\nAccent=0\n\n[Tail]\nx=1\n");
  CrewState state;
  frame::loadSettings(state);
  state.Accent = 1;
  frame::saveSettings(state);
  // GateArr stays ahead of Accent as the file had it. Missing keys go in at the end of their
  // section, before the blank line that precedes [Tail].
  EXPECT_EQ(content(),
            "[Other]\nKeep=me\n[PelkinData]\nGateArr=1\nAccent=1\nVolume=100\nUSBDevice=100\nAES=100\nDoors=100\n"
            "GateDep=100\nTrackerHost=\n\n[Tail]\nx=1\n");
}

TEST_F(SettingsFolder, TrackerHostIsReadAsTextAndSavedBack) {
  struct HostCase {
    std::string line;
    std::string loaded;
  };
  const HostCase cases[] = {
      {"", ""},
      {"TrackerHost=tracker.example.net\n", "tracker.example.net"},
      {"trackerhost = \"127.0.0.1:8081\"\n", "127.0.0.1:8081"},
      {"TrackerHost=\n", ""},
      {"TrackerHost=" + std::string(300, 'h') + "\n", std::string(259, 'h')},  // cut to its buffer
  };
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.line);
    write("[PelkinData]\nAccent=1\n" + c.line);
    CrewState state;
    frame::loadSettings(state);
    EXPECT_EQ(std::string(state.TrackerHost), c.loaded);
    frame::saveSettings(state);
    // A file without the key gets a bare TrackerHost= line, and an overlong name is written back
    // in its cut form of 259 characters.
    EXPECT_NE(content().find("TrackerHost=" + c.loaded + "\n"), std::string::npos) << content();
  }
}

// What the reader would trim or unquote is saved in quotes, so it loads back whole.
TEST_F(SettingsFolder, TrackerHostWithBlanksOrQuotesAtItsEndsLoadsBackWhole) {
  struct HostCase {
    std::string line;
    std::string loaded;
  };
  // One outer pair of quotes, double or single, comes off and the inside stays: '"x' loads as "x.
  // In the last row 258 letters, a blank and a letter make 260 characters, so the cut to 259
  // leaves a blank at the end.
  const HostCase cases[] = {
      {"TrackerHost=\" tracker \"\n", " tracker "},
      {"TrackerHost=\"\"quoted\"\"\n", "\"quoted\""},
      {"TrackerHost='\"x'\n", "\"x"},
      {"TrackerHost=" + std::string(258, 'h') + " h\n", std::string(258, 'h') + " "},  // cut before the last letter
  };
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.line);
    write("[PelkinData]\n" + c.line);
    CrewState loaded;
    frame::loadSettings(loaded);
    EXPECT_EQ(std::string(loaded.TrackerHost), c.loaded);
    frame::saveSettings(loaded);
    // Compares a second load, not the file's text, because the save may quote a value differently
    // from the line it read.
    CrewState again;
    frame::loadSettings(again);
    EXPECT_EQ(std::string(again.TrackerHost), c.loaded) << content();
  }
}

// The listening keys are the user's to write: read with their own defaults,
// never added to a file that lacks them, kept as written in one that has them.
TEST_F(SettingsFolder, ListeningKeysAreReadAndLeftAsTheUserWroteThem) {
  struct ListenCase {
    std::string lines;
    int mode, key, event;
  };
  // Text without digits reads as 0, while an empty value gives the key's own default: in the last
  // row ListenMode=x gives 0 and TalkKey= gives 0xA1.
  const ListenCase cases[] = {
      {"", 0, 0xA1, 66318},
      {"ListenMode=1\n", 1, 0xA1, 66318},
      {"listenmode=1\nTalkKey=192\nTalkEvent=66400\n", 1, 192, 66400},
      {"ListenMode=x\nTalkKey=\n", 0, 0xA1, 66318},
  };
  for (const ListenCase& c : cases) {
    SCOPED_TRACE(c.lines);
    // The other saved keys are all present, so a save has nothing to add, and a listening key
    // written by mistake would show up as a difference.
    std::string file = "[PelkinData]\nAccent=1\nVolume=5\nUSBDevice=0\nAES=0\nDoors=1\nGateDep=0\nGateArr=1\n" + c.lines +
                       "TrackerHost=\n";
    write(file);
    CrewState state;
    frame::loadSettings(state);
    EXPECT_EQ(state.ListenMode, c.mode);
    EXPECT_EQ(state.TalkKey, c.key);
    EXPECT_EQ(state.TalkEvent, c.event);
    frame::saveSettings(state);
    EXPECT_EQ(content(), file);
  }
}

TEST_F(SettingsFolder, MissingFolderMeansDefaultsAndNoFile) {
  // Removes the tree down from its top folder; the save must neither fail loudly nor build it
  // again.
  fs::remove_all(root_ / "Pelkin2010");
  CrewState state;
  frame::loadSettings(state);
  EXPECT_EQ(state.Accent, 100);
  frame::saveSettings(state);
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SettingsFolder, FolderIsFoundWhateverItsCase) {
  // On a file system that distinguishes case, a plain lookup of IFLY737 would miss this folder.
  fs::rename(root_ / "Pelkin2010" / "Versions" / "IFLY737", root_ / "Pelkin2010" / "Versions" / "IFly737");
  std::ofstream(root_ / "Pelkin2010" / "Versions" / "IFly737" / "SavedData" / "PelkinData.ini")
      << "[PelkinData]\nAccent=1\n";
  CrewState state;
  frame::loadSettings(state);
  EXPECT_EQ(state.Accent, 1);
}

TEST_F(SettingsFolder, OverlongPathSkipsTheFile) {
  fs::path deep = root_ / std::string(200, 'd') / std::string(40, 'e');
  // The folder really exists, so only the length of the path can be what keeps the file from being
  // used.
  fs::create_directories(deep / "Pelkin2010" / "Versions" / "IFLY737" / "SavedData");
  setenv("APPDATA", deep.c_str(), 1);
  EXPECT_EQ(frame::settingsPath(), "");
  CrewState state;
  state.Accent = 1;
  frame::saveSettings(state);
  // Accent goes from 1 to 100, so a skipped file still resets the state to the defaults.
  frame::loadSettings(state);
  EXPECT_EQ(state.Accent, 100);
  EXPECT_FALSE(fs::exists(deep / "Pelkin2010" / "Versions" / "IFLY737" / "SavedData" / "PelkinData.ini"));
}

TEST_F(SettingsFolder, AccentChangedByOneEditionReachesTheOther) {
  CrewState button;
  frame::loadSettings(button);
  button.Accent = 1;
  frame::saveSettings(button);
  CrewState voice;
  // Composed before the load, as the voice rules must not send it to a different file or key.
  voice::composeVoiceCrew(voice);
  frame::loadSettings(voice);
  EXPECT_EQ(voice.Accent, 1);
}

}  // namespace
