// A fresh crew for each panel test, with helpers to click a panel's areas by
// their rectangle, to count the button clicks, to draw on a surface made of a
// byte buffer and to record the texts the panels report.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/gauge_table.h"
#include "modules/common/element_glue.h"
#include "platform/host.h"
#include "tests/support/crew_harness.h"

namespace panels_test {

struct ReportedText {
  std::string gauge;
  int x, y, w, h;
  std::string text;
  uint32_t argb;
};

// A drawing surface over a byte buffer, stacked on a gauge's background as the host does.
class TestSurface {
  static constexpr int32_t kResources = 100;

 public:
  TestSurface(const char* gauge_name, int width, int height, uint32_t fill = 0xFF202020u)
      : pixels_(static_cast<std::size_t>(width) * height, fill) {
    surface_ = {reinterpret_cast<uint8_t*>(pixels_.data()), width, height, width * 4};
    image_.size = {width, height};
    gauge::StaticElement& text = elements_.text.record;
    text.images.shown = &image_;
    text.device_context = &surface_;
    text.header.image_flags |= gauge::kImageOnScreen;
    header_.gauge_name = gauge_name;
    header_.elements_list = elements_.list;
  }
  gauge::GaugeHeader* gauge() { return &header_; }
  // The text surface's image flag word, its device context and its size.
  uint32_t& flags() { return elements_.text.record.header.image_flags; }
  void* deviceContext() { return elements_.text.record.device_context; }
  gauge::PixPoint size() const { return image_.size; }
  uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * surface_.width + x]; }
  // Whether any pixel of the rectangle has colour (a red, green or blue part).
  bool anyLit(int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (pixel(x, y) & 0x00FFFFFFu) return true;
    return false;
  }

 private:
  std::vector<uint32_t> pixels_;
  gauge::PixelSurface surface_{};
  gauge::HostImage image_{};
  modules::GaugeElements elements_{kResources};
  gauge::GaugeHeader header_{};
};

class PanelTest : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  PanelTest() {
    useUsVoices();
    reporter_ = *platform::attachedHost();
    reporter_.ctx = this;
    reporter_.panel_text = &PanelTest::record;
    platform::attachHost(&reporter_);
  }

  // Sends `flags` to the area of `areas` whose rectangle starts at (x, y).
  template <std::size_t N>
  void click(const std::array<frame::MouseArea, N>& areas, int x, int y, uint32_t flags = gauge::kLeftSingle) {
    for (const frame::MouseArea& area : areas)
      if (area.box.x == x && area.box.y == y) return area.handler(state, flags);
    ADD_FAILURE() << "no area at " << x << ", " << y;
  }

  int buttonClicks() const {
    int clicks = 0;
    for (const std::string& name : host.cueNames()) clicks += name == "button";
    return clicks;
  }
  std::vector<std::string> spokenCues() const {
    std::vector<std::string> cues;
    for (const std::string& name : host.cueNames())
      if (name != "button") cues.push_back(name);
    return cues;
  }

  std::vector<ReportedText> reported;

 private:
  static void record(void* ctx, const char* gauge_name, int x, int y, int w, int h, const char* text, uint32_t argb) {
    static_cast<PanelTest*>(ctx)->reported.push_back({gauge_name, x, y, w, h, text, argb});
  }
  CrewHostApi reporter_{};
};

}  // namespace panels_test
