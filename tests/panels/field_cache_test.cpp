// Fields copied from the pixels of their last draw: where a field reaches,
// when a copy is taken, how much is kept, and that a panel drawn through the
// cache looks exactly as one drawn afresh, frame after frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "panels/drawing_library.h"
#include "panels/main_panel.h"
#include "panels/panel_drawing.h"
#include "platform/drawing.h"
#include "platform/field_cache.h"
#include "tests/panels/panel_fixture.h"

namespace {

using platform::FieldCache;
using platform::FieldLook;
using platform::FieldPixels;
using platform::PixelRect;
using platform::PixelView;
using platform::RectF;

struct PixelCase {
  const char* what;
  RectF box;
  float scale_x, scale_y;
  int margin;
  PixelRect outer, inner;
};

TEST(FieldPixels, CoverTheBoxAndTellWholePixelsFromEdges) {
  const PixelCase cases[] = {
      {"on whole pixels", {10, 5, 20, 10}, 2.0f, 2.0f, 0, {20, 10, 40, 20}, {20, 10, 40, 20}},
      {"on part pixels", {10, 5, 20, 10}, 1.5f, 1.25f, 0, {15, 6, 30, 13}, {15, 7, 30, 11}},
      {"with a margin", {10, 5, 20, 10}, 1.0f, 1.0f, 1, {9, 4, 22, 12}, {11, 6, 18, 8}},
      {"cut by the surface", {90, -5, 20, 10}, 1.0f, 1.0f, 0, {90, 0, 10, 5}, {90, 0, 10, 5}},
      {"too thin for a whole pixel", {10.2f, 5, 0.5f, 10}, 1.0f, 1.0f, 0, {10, 5, 1, 10}, {11, 5, 0, 0}},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.what);
    FieldPixels pixels = platform::fieldPixels(c.box, c.scale_x, c.scale_y, 100, 50, c.margin);
    EXPECT_EQ(pixels.outer, c.outer);
    EXPECT_EQ(pixels.inner, c.inner);
  }
  EXPECT_TRUE(platform::fieldPixels({10, 5, 0, 10}, 1.0f, 1.0f, 100, 50, 0).outer.empty());
}

// A 40 x 20 surface with one field whose box covers pixels (10..20, 5..15)
// whole and the ring around them in part.
class FieldCacheTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 40;
  static constexpr int kHeight = 20;

  FieldCacheTest() : pixels_(kWidth * kHeight, 0xFF202020u) {}

  PixelView view() { return {pixels_.data(), kWidth}; }
  uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * kWidth + x]; }
  FieldPixels where(const FieldLook& look) {
    return platform::fieldPixels(look.box, look.scale_x, look.scale_y, kWidth, kHeight, 0);
  }
  // Stands in for the rasteriser: the box's pixels become `colour`.
  void render(const FieldLook& look, uint32_t colour) {
    FieldPixels p = where(look);
    cache.keepBefore(this, look, p, view());
    for (int y = p.outer.y; y < p.outer.y + p.outer.h; ++y)
      for (int x = p.outer.x; x < p.outer.x + p.outer.w; ++x) at(x, y) = colour;
    cache.keepAfter(view());
  }
  // Drawn twice: a first draw changes the part-covered pixels beneath the
  // second, which finds them as it leaves them.
  void renderSettled(const FieldLook& look, uint32_t colour) {
    render(look, colour);
    render(look, colour);
  }
  bool copy(const FieldLook& look) { return cache.copyIfCached(this, look, where(look), view()); }

  FieldLook look{{9.5f, 4.5f, 11, 11},        0xFF000000u, "T+12", 0xFFFFFF00u, platform::FontSize::Small,
                 platform::TextAlign::Center, 1.0f,        1.0f};
  FieldCache cache;

 private:
  std::vector<uint32_t> pixels_;
};

TEST_F(FieldCacheTest, CopiesAFieldDrawnAgainUnchanged) {
  renderSettled(look, 0xFF123456u);
  at(12, 10) = 0xFFFFFFFFu;  // something drawn over the field since
  ASSERT_TRUE(copy(look));
  EXPECT_EQ(at(12, 10), 0xFF123456u);
  EXPECT_EQ(at(9, 4), 0xFF123456u);
  EXPECT_EQ(at(21, 4), 0xFF202020u);  // outside the field
}

TEST_F(FieldCacheTest, DrawsAfreshWhenAnythingOfTheFieldChanged) {
  struct Change {
    const char* what;
    void (*apply)(FieldLook&);
  };
  const Change changes[] = {
      {"text", [](FieldLook& l) { l.text = "T+11"; }},
      {"text colour", [](FieldLook& l) { l.text_argb = 0xFEFEFE00u; }},
      {"box colour", [](FieldLook& l) { l.fill_argb = 0xFF010101u; }},
      {"font", [](FieldLook& l) { l.font = platform::FontSize::Text; }},
      {"alignment", [](FieldLook& l) { l.align = platform::TextAlign::Near; }},
      {"box", [](FieldLook& l) { l.box.w = 12; }},
      {"scale", [](FieldLook& l) { l.scale_x = 1.01f; }},
  };
  renderSettled(look, 0xFF123456u);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    FieldLook changed = look;
    change.apply(changed);
    EXPECT_FALSE(copy(changed));
  }
  EXPECT_TRUE(copy(look));
}

TEST_F(FieldCacheTest, DrawsAfreshWhenAPixelItCoversInPartChangedBeneath) {
  renderSettled(look, 0xFF123456u);
  at(9, 10) = 0xFF00FF00u;  // the field's left edge, half covered
  EXPECT_FALSE(copy(look));
  at(9, 10) = 0xFF123456u;
  at(15, 10) = 0xFF00FF00u;  // a pixel the box covers whole
  EXPECT_TRUE(copy(look));
}

TEST_F(FieldCacheTest, AnotherSurfaceHasItsOwnFields) {
  renderSettled(look, 0xFF123456u);
  int other = 0;
  EXPECT_FALSE(cache.copyIfCached(&other, look, where(look), view()));
}

TEST_F(FieldCacheTest, KeepsAFewFieldsPerSurfaceAndAFewSurfaces) {
  for (int i = 0; i < 3 * static_cast<int>(FieldCache::kFieldsPerSurface); ++i) {
    FieldLook field = look;
    field.box.x = static_cast<float>(i % 30);
    field.box.y = static_cast<float>(i / 30);
    render(field, 0xFF000000u + static_cast<uint32_t>(i));
  }
  EXPECT_EQ(cache.fieldCount(this), FieldCache::kFieldsPerSurface);

  std::vector<int> surfaces(FieldCache::kSurfaces + 3);
  for (int& surface : surfaces) {
    FieldPixels p = where(look);
    cache.keepBefore(&surface, look, p, view());
    cache.keepAfter(view());
  }
  EXPECT_EQ(cache.surfaceCount(), FieldCache::kSurfaces);
  EXPECT_EQ(cache.fieldCount(this), 0u);  // the least used surface went first
  EXPECT_EQ(cache.fieldCount(&surfaces.back()), 1u);
}

// The same draws through a library that copies unchanged fields and through
// one that rasterises every field, on a surface scaled by no whole factor.
class CachedAndFreshDrawing : public panels_test::PanelTest {
 protected:
  static std::unique_ptr<platform::DrawingLibrary> libraryWithCache(bool cached) {
    if (cached)
      unsetenv(platform::kFieldCacheVariable);
    else
      setenv(platform::kFieldCacheVariable, "off", 1);
    auto library = std::make_unique<platform::DrawingLibrary>();
    unsetenv(platform::kFieldCacheVariable);
    return library;
  }

  void drawBoth(const panels::FieldList& fields, panels::PanelDesign design = {709, 62}) {
    for (auto* side : {&cached_, &fresh_}) {
      state.Drawing = std::move(side->library);
      side->surface.flags() |= gauge::kImageOnScreen;
      panels::drawPanel(state, side->surface.gauge(), design, fields);
      side->library = std::move(state.Drawing);
      EXPECT_EQ(side->surface.flags() & gauge::kImageOnScreen, 0u);
    }
  }
  int differingPixels() const {
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differing += cached_.surface.pixel(x, y) != fresh_.surface.pixel(x, y);
    return differing;
  }

  static constexpr int kWidth = 866;
  static constexpr int kHeight = 70;
  struct Side {
    std::unique_ptr<platform::DrawingLibrary> library;
    panels_test::TestSurface surface{"Pelkin_Preflight", kWidth, kHeight, 0xFF80A0C0u};
  };
  Side cached_{libraryWithCache(true)};
  Side fresh_{libraryWithCache(false)};
};

TEST_F(CachedAndFreshDrawing, LeaveTheSamePixelsFrameAfterFrame) {
  ASSERT_TRUE(cached_.library->cachesFields());
  ASSERT_FALSE(fresh_.library->cachesFields());
  // Two fields side by side sharing an edge pixel, a third drawn over the
  // second, each held a few frames while the brightness and texts move on.
  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    uint32_t v = static_cast<uint32_t>(std::min(255, frame * 16));
    uint32_t brush = v << 24 | v << 16 | v << 8 | v;
    panels::FieldList fields;
    fields.add(panels::textField({10.3f, 3.7f, 200.2f, 25.1f}, frame < 20 ? "BEFORE START" : "ENGINE START", brush,
                                 platform::FontSize::Text, platform::TextAlign::Near));
    fields.add(panels::textField({210.5f, 3.7f, 300, 25.1f}, frame % 10 < 5 ? "PARKING BRAKE" : "SET", brush));
    fields.add(
        panels::numberField({400.1f, 1.3f, 50, 17}, "T+%01d", 30 - frame / 3, 0xFFFFFF00u, platform::FontSize::Small));
    drawBoth(fields);
    EXPECT_EQ(differingPixels(), 0);
  }
  EXPECT_EQ(reported.size(), 2u * 40u * 3u);  // every field reported, copied or not
}

TEST_F(CachedAndFreshDrawing, MainPanelLooksTheSameAcrossItsLinesAndCountdown) {
  state.CrewPower = 1;
  state.Initializing = 0;
  state.CountdownActive = 1;
  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    state.Brightness = std::min(1.0f, 0.2f + 0.1f * static_cast<float>(frame));
    state.BrushesStale = 1;
    panels::rebuildBrushesIfStale(state);
    state.ChecklistLine = 3 + frame / 8;
    state.CommandStep = frame / 6;
    state.DepartureCountdown = 20 - frame / 4;
    drawBoth(panels::mainPanelFields(state), panels::kMainPanelDesign);
    EXPECT_EQ(differingPixels(), 0);
  }
}

}  // namespace
