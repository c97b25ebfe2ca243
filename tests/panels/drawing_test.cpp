/*
 * Checks the way from the crew state to pixels: brightness becomes brushes, a reference-counted
 * drawing library is started, a canvas scales design units to the surface, and a drawn panel
 * clears its surface's flag and reports its fields. The panel tests share a fixture that holds one
 * library reference for the length of each test. When the library or the surface is missing,
 * pixels, flag and reports must all stay as they were.
 */
#include <gtest/gtest.h>

#include "panels/drawing_library.h"
#include "panels/main_panel.h"
#include "panels/panel_drawing.h"
#include "tests/panels/panel_fixture.h"

namespace {

using panels_test::PanelTest;
using panels_test::TestSurface;

// Brightness scales all four channels, alpha included, and the fraction is cut off: at 0.5 a full
// 255 gives 127.5 and so 0x7F, and the 0xA5 (165) in orange gives 82.5 and so 0x52. Below 0 and
// above 1 the result is that of the nearer end.
struct BrushCase {
  float brightness;
  uint32_t text, yellow, red, orange;
};

TEST(Brushes, FadeWithTheBrightnessAndStopAtFull) {
  const BrushCase cases[] = {
      {0.0f, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
      {0.5f, 0x7F7F7F7F, 0x7F7F7F00, 0x7F7F0000, 0x7F7F5200},
      {1.0f, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFF0000, 0xFFFFA500},
      {1.41f, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFF0000, 0xFFFFA500},  // the fade runs past 1
      {-0.2f, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
  };
  for (const BrushCase& c : cases) {
    SCOPED_TRACE(c.brightness);
    panels::BrightnessBrushes brushes = panels::brushesAt(c.brightness);
    EXPECT_EQ(brushes.TextBrush, c.text);
    EXPECT_EQ(brushes.YellowBrush, c.yellow);
    EXPECT_EQ(brushes.YellowBrush2, c.yellow);
    EXPECT_EQ(brushes.RedBrush, c.red);
    EXPECT_EQ(brushes.OrangeBrush, c.orange);
  }
}

TEST(Brushes, AreRebuiltOnlyWhenStale) {
  CrewState state;
  state.Brightness = 0.5f;
  panels::rebuildBrushesIfStale(state);
  // A new brightness alone changes no brush. The rebuild waits for BrushesStale and clears it
  // afterwards.
  EXPECT_EQ(state.Brushes.TextBrush, 0u);

  state.BrushesStale = 1;
  panels::rebuildBrushesIfStale(state);
  EXPECT_EQ(state.Brushes.TextBrush, 0x7F7F7F7Fu);
  EXPECT_EQ(state.BrushesStale, 0);
}

TEST(DrawingLibrary, StartsWithTheFirstReferenceAndStopsWithTheLast) {
  CrewState state;
  state.Brightness = 1.0f;
  panels::acquireDrawing(state);
  ASSERT_TRUE(state.Drawing);
  EXPECT_EQ(state.Brushes.TextBrush, 0xFFFFFFFFu);  // made at the current brightness
  const platform::DrawingLibrary* first = state.Drawing.get();
  // The second reference only raises the count to 2 and keeps the same library. The first release
  // leaves 1, and it takes the second to destroy the library.
  panels::acquireDrawing(state);  // a brief-panel connection
  EXPECT_EQ(state.Drawing.get(), first);

  panels::releaseDrawing(state);
  EXPECT_EQ(state.DrawingStarted, 1);
  EXPECT_TRUE(state.Drawing);
  panels::releaseDrawing(state);
  EXPECT_EQ(state.DrawingStarted, 0);
  EXPECT_FALSE(state.Drawing);
}

TEST(Canvas, ScalesTheDesignToTheSurface) {
  platform::DrawingLibrary library;
  TestSurface surface("Pelkin_Preflight", 1418, 124);
  platform::Canvas canvas(library, surface.deviceContext(), surface.size().x, surface.size().y, 709, 62);
  ASSERT_TRUE(canvas.valid());
  EXPECT_FLOAT_EQ(canvas.scaleX(), 2.0f);
  EXPECT_FLOAT_EQ(canvas.scaleY(), 2.0f);

  // At scale 2 the box covers pixels 20 to 29 each way, so 29 is its last black pixel and 31 still
  // has the surface's starting grey.
  canvas.fillBox({10, 10, 5, 5}, panels::kBackgroundArgb);
  EXPECT_EQ(surface.pixel(21, 21), 0xFF000000u);
  EXPECT_EQ(surface.pixel(29, 29), 0xFF000000u);
  EXPECT_EQ(surface.pixel(31, 31), 0xFF202020u);
}

TEST(Canvas, DrawsNothingWithoutAUsableSurface) {
  platform::DrawingLibrary library;
  EXPECT_FALSE(platform::Canvas(library, nullptr, 709, 62, 709, 62).valid());

  std::vector<uint32_t> pixels(709 * 62);
  // A row of 709 pixels at 4 bytes each needs 2836 bytes, far more than the 100 given here.
  gauge::PixelSurface narrow{reinterpret_cast<uint8_t*>(pixels.data()), 709, 62, 100};  // rows too short
  EXPECT_FALSE(platform::Canvas(library, &narrow, 709, 62, 709, 62).valid());
  gauge::PixelSurface empty{nullptr, 709, 62, 709 * 4};
  EXPECT_FALSE(platform::Canvas(library, &empty, 709, 62, 709, 62).valid());
}

class PanelDrawing : public PanelTest {
 protected:
  void SetUp() override {
    // Brightness comes first because acquiring the library makes the brushes from it; at
    // brightness 0 they would be fully transparent.
    state.Brightness = 1.0f;
    panels::acquireDrawing(state);
  }
  void TearDown() override { panels::releaseDrawing(state); }
};

TEST_F(PanelDrawing, DrawsReportsAndMarksTheSurfaceDrawn) {
  TestSurface surface("Pelkin_Preflight", 709, 62);
  panels::FieldList fields;
  fields.add(panels::textField({233, 16, 62, 22}, "30", state.Brushes.TextBrush));
  panels::drawPanel(state, surface.gauge(), {709, 62}, fields);

  EXPECT_EQ(surface.flags() & gauge::kImageOnScreen, 0u);
  EXPECT_TRUE(surface.anyLit(233, 16, 295, 38));
  EXPECT_EQ(surface.pixel(234, 37), 0xFF000000u);  // the field's black box
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].gauge, "Pelkin_Preflight");
  EXPECT_EQ(reported[0].x, 233);
  EXPECT_EQ(reported[0].w, 62);
  EXPECT_EQ(reported[0].text, "30");
  EXPECT_EQ(reported[0].argb, 0xFFFFFFFFu);
}

TEST_F(PanelDrawing, DrawsNothingWhileTheLibraryIsStoppedOrTheSurfaceMissing) {
  TestSurface surface("Pelkin_Preflight", 709, 62);
  panels::FieldList fields;
  fields.add(panels::textField({233, 16, 62, 22}, "30", state.Brushes.TextBrush));

  gauge::GaugeHeader bare{};
  panels::drawPanel(state, &bare, {709, 62}, fields);
  panels::drawPanel(state, nullptr, {709, 62}, fields);
  panels::releaseDrawing(state);
  panels::drawPanel(state, surface.gauge(), {709, 62}, fields);
  // Takes back the reference given up above, since TearDown releases one.
  panels::acquireDrawing(state);

  EXPECT_NE(surface.flags() & gauge::kImageOnScreen, 0u);
  EXPECT_EQ(surface.pixel(234, 37), 0xFF202020u);  // no black box either
  EXPECT_TRUE(reported.empty());
}

TEST_F(PanelDrawing, MainPanelShowsItsLineInTheLineFieldAndLeavesAnEmptyStepBlack) {
  state.CrewPower = 1;
  state.Initializing = 0;
  state.ChecklistLine = 3;  // "WINDOW HEAT"
  state.CommandStep = 13;   // no text
  // On a surface 593 wide the line field is reported at x 10 and 300 wide. This surface is twice
  // that size, so the field is looked for from pixel 20 to 620.
  TestSurface surface(panels::kMainPanelName, 1186, 50);
  panels::drawMainPanel(state, surface.gauge());

  EXPECT_TRUE(surface.anyLit(20, 0, 620, 50));
  EXPECT_FALSE(surface.anyLit(760, 0, 1110, 50));
  EXPECT_EQ(surface.pixel(900, 10), 0xFF000000u);
}

}  // namespace
