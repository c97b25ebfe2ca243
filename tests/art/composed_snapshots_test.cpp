// crewsim's snapshots of every panel, flown from the panel scenarios: each
// picture is the gauge as the host shows it, the background art with the
// text surface at its place and the elements in their state.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  cairo_surface_t* surface;
  explicit Picture(const fs::path& file) : surface(cairo_image_surface_create_from_png(file.c_str())) {}
  ~Picture() { cairo_surface_destroy(surface); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool loaded() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
  uint32_t at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
  }
  // Pixels of the rectangle whose every channel is above `level`: drawn text.
  int brightIn(int x, int y, int w, int h, unsigned level = 150) const {
    int count = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        uint32_t p = at(i, j);
        count += ((p >> 16) & 0xFF) > level && ((p >> 8) & 0xFF) > level;
      }
    return count;
  }
};

unsigned red(uint32_t p) { return (p >> 16) & 0xFF; }
unsigned green(uint32_t p) { return (p >> 8) & 0xFF; }
unsigned blue(uint32_t p) { return p & 0xFF; }

struct Shot {
  const char* file;
  int width, height;
};

struct PanelScenario {
  const char* scenario;
  const char* module;
  std::vector<Shot> shots;
};

const PanelScenario kScenarios[] = {
    {"panels.scn",
     ORVANTA_MODULE,
     {{"main.png", 1196, 56},
      {"preflight.png", 866, 62},
      {"audio-setup.png", 866, 62},
      {"pushback.png", 866, 84},
      {"flight-data.png", 709, 76},
      {"pa-panel.png", 284, 500},
      {"fa-dialog.png", 309, 162},
      {"brief-panel.png", 330, 681},
      {"icon.png", 47, 47},
      {"audio.png", 47, 47},
      {"main-overlay.png", 1196, 56},
      {"preflight-overlay.png", 866, 62}}},
    {"panels-voice.scn", ORVELLE_MODULE, {{"voice-main.png", 972, 56}, {"voice-gauge.png", 47, 47}}},
    {"panels-marshaller.scn",
     BAYVO_MODULE,
     {{"marshaller-chocks-in.png", 676, 96}, {"marshaller-gpu-toggled.png", 676, 96}}},
};

class ComposedSnapshots : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new transcript::ScratchFolder;
    for (const PanelScenario& scenario : kScenarios) {
      transcript::Flight flight = transcript::runCrewsim(
          CREWSIM_EXE, scenario.module, fs::path(PANELS_SCENARIO_DIR) / scenario.scenario, folder_->path());
      EXPECT_EQ(flight.status, 0) << scenario.scenario << "\n" << flight.errors;
      EXPECT_EQ(flight.errors, "") << scenario.scenario;
    }
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static fs::path file(const char* name) { return folder_->path() / name; }
  static transcript::ScratchFolder* folder_;
};
transcript::ScratchFolder* ComposedSnapshots::folder_ = nullptr;

TEST_F(ComposedSnapshots, EveryPanelIsPhotographedAtItsGaugeSize) {
  for (const PanelScenario& scenario : kScenarios)
    for (const Shot& shot : scenario.shots) {
      SCOPED_TRACE(shot.file);
      Picture picture(file(shot.file));
      ASSERT_TRUE(picture.loaded());
      EXPECT_EQ(picture.width(), shot.width);
      EXPECT_EQ(picture.height(), shot.height);
    }
}

TEST_F(ComposedSnapshots, TheMainPanelShowsItsArtTextAndLitLamps) {
  Picture shot(file("main.png"));
  Picture art(fs::path(ORVANTA_MODULE).parent_path() / "art" / "Pelkin_MainPanel.png");
  ASSERT_TRUE(shot.loaded());
  ASSERT_TRUE(art.loaded());
  // The plate and a button as the art draws them, where nothing is stacked.
  for (auto [x, y] : {std::pair{1, 1}, {30, 28}, {50, 20}, {1170, 17}}) EXPECT_EQ(shot.at(x, y), art.at(x, y));
  // The line's text in its box between the next-checklist and line buttons.
  EXPECT_GT(shot.brightIn(217, 15, 190, 25), 50);
  EXPECT_EQ(art.brightIn(217, 15, 190, 25), 0);
  for (auto [x, y] : {std::pair{1116, 29}, {761, 29}, {948, 29}}) {  // power, headset, pin lamps lit
    uint32_t lamp = shot.at(x, y);
    EXPECT_GT(red(lamp), 200u) << x;
    EXPECT_GT(green(lamp), 120u) << x;
    EXPECT_LT(blue(lamp), 60u) << x;
  }
  uint32_t unlit = shot.at(976, 29);  // the overlay lamp
  EXPECT_LT(red(unlit), 100u);
}

TEST_F(ComposedSnapshots, TheOverlayCoversThePanelButNotItsTextOrLamps) {
  Picture day(file("main.png")), night(file("main-overlay.png"));
  ASSERT_TRUE(night.loaded());
  uint32_t plate = night.at(30, 28);
  EXPECT_NE(plate, day.at(30, 28));
  EXPECT_GT(red(plate), blue(plate));  // red flood light
  EXPECT_GT(night.brightIn(217, 15, 190, 25), 50);
  EXPECT_GT(red(night.at(1116, 29)), 200u);
}

TEST_F(ComposedSnapshots, ThePreflightPanelShowsItsValuesLightAndOptionLamps) {
  Picture shot(file("preflight.png"));
  ASSERT_TRUE(shot.loaded());
  EXPECT_GT(shot.brightIn(233, 16, 62, 22), 20);  // the countdown, 30
  EXPECT_GT(shot.brightIn(336, 16, 62, 22), 20);  // the air source, APU
  uint32_t start = shot.at(461, 24);
  EXPECT_GT(green(start), 180u);
  EXPECT_LT(red(start), 120u);
  EXPECT_GT(green(shot.at(554, 18)), red(shot.at(554, 18)));  // AES on
  EXPECT_GT(red(shot.at(606, 18)), green(shot.at(606, 18)));  // doors off
}

TEST_F(ComposedSnapshots, TheVoiceStripShowsThePhaseInItsBoxAndItsSwitchLamps) {
  Picture shot(file("voice-main.png"));
  ASSERT_TRUE(shot.loaded());
  EXPECT_GT(shot.brightIn(70, 15, 230, 25), 50);  // "PREFLIGHT"
  EXPECT_GT(red(shot.at(477, 30)), 200u);         // the voice crew is on
  EXPECT_LT(red(shot.at(571, 30)), 100u);         // the crew is not paused
  EXPECT_EQ(shot.brightIn(341, 15, 18, 25), 0);   // nothing between the text surface and the countdown button
}

TEST_F(ComposedSnapshots, MarshallerLightsClimbTheirStepsInEitherImageState) {
  Picture chocks(file("marshaller-chocks-in.png")), gpu(file("marshaller-gpu-toggled.png"));
  ASSERT_TRUE(chocks.loaded());
  ASSERT_TRUE(gpu.loaded());
  // On the middle of each light's frame: the chocks-in light is up its steps,
  // the chocks-out light dark; after the lights button the ground-power light
  // climbs in the other colour.
  uint32_t chocksIn = chocks.at(50, 60), chocksOut = chocks.at(124, 60), power = gpu.at(349, 60);
  EXPECT_GT(std::max({red(chocksIn), green(chocksIn), blue(chocksIn)}), 150u);
  EXPECT_LT(std::max({red(chocksOut), green(chocksOut), blue(chocksOut)}), 100u);
  EXPECT_GT(std::max({red(power), green(power), blue(power)}), 150u);
  EXPECT_NE(red(chocksIn) > blue(chocksIn), red(power) > blue(power));
}

TEST_F(ComposedSnapshots, WithoutItsArtAModuleIsPhotographedOnBlackWithPlainLamps) {
  fs::path bare = folder_->path() / "bare";
  fs::create_directories(bare);
  fs::copy_file(ORVANTA_MODULE, bare / "Orvanta.so");
  fs::path scenario = folder_->path() / "bare.scn";
  std::ofstream(scenario) << "module orvanta\nat 1 click Pelkin_MainPanel 1110 30\n"
                             "at 12 snapshot Pelkin_MainPanel bare.png\nrun 13\n";
  transcript::Flight flight =
      transcript::runCrewsim(CREWSIM_EXE, (bare / "Orvanta.so").string(), scenario, folder_->path());
  ASSERT_EQ(flight.status, 0) << flight.errors;
  Picture shot(file("bare.png"));
  ASSERT_TRUE(shot.loaded());
  EXPECT_EQ(shot.width(), 1196);
  EXPECT_EQ(shot.at(30, 28), 0u);                  // no plate
  EXPECT_GT(shot.brightIn(217, 15, 190, 25), 50);  // the text at its place
  EXPECT_GT(red(shot.at(1116, 29)), 200u);         // the power lamp, a plain lit box
}

TEST_F(ComposedSnapshots, TextOnlyIsTheTextSurfaceAlone) {
  fs::path scenario = folder_->path() / "text-only.scn";
  std::ofstream(scenario) << "module orvanta\nat 1 click Pelkin_MainPanel 1110 30\n"
                             "at 12 snapshot --text-only Pelkin_MainPanel text.png\nrun 13\n";
  transcript::Flight flight = transcript::runCrewsim(CREWSIM_EXE, ORVANTA_MODULE, scenario, folder_->path());
  ASSERT_EQ(flight.status, 0) << flight.errors;
  Picture text(file("text.png"));
  ASSERT_TRUE(text.loaded());
  EXPECT_EQ(text.width(), 356);
  EXPECT_EQ(text.height(), 25);
  EXPECT_GT(text.brightIn(0, 0, 180, 25), 50);
}

}  // namespace
