// The gauge records of the three built modules as the host reads them: in each
// header only the fields the crew fills are set, every other host field is 0,
// and each mouse list has the host's shape (a parent over the gauge, children
// that call the crew with the hand cursor, the parent's end, the list's end).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gauge_abi.h"

namespace {

struct ModuleFile {
  const char* name;
  const char* file;
};
constexpr ModuleFile kModules[] = {{"Orvanta", ORVANTA_MODULE}, {"Orvelle", ORVELLE_MODULE}, {"Bayvo", BAYVO_MODULE}};

std::vector<const gauge::GaugeHeader*> gaugesOf(const ModuleFile& module) {
  void* library = dlopen(module.file, RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(library, nullptr) << dlerror();
  const auto* linkage = library ? static_cast<const gauge::Linkage*>(dlsym(library, "Linkage")) : nullptr;
  std::vector<const gauge::GaugeHeader*> gauges;
  for (std::size_t i = 0; linkage && i < std::size(linkage->gauges) && linkage->gauges[i]; ++i)
    gauges.push_back(linkage->gauges[i]);
  EXPECT_FALSE(gauges.empty()) << module.name << " has no gauges";
  return gauges;
}

TEST(HostRecords, HeadersSetOnlyTheFieldsTheCrewFills) {
  for (const ModuleFile& module : kModules) {
    for (const gauge::GaugeHeader* header : gaugesOf(module)) {
      // Pointers of the 64-bit records sit on 4-byte boundaries: compared by
      // value, never bound to a reference.
      const char* name = header->gauge_name;
      SCOPED_TRACE(std::string(module.name) + " " + (name ? name : "(no name)"));
      EXPECT_EQ(header->header_version, gauge::kGaugeHeaderVersion);
      ASSERT_TRUE(name != nullptr);
      EXPECT_TRUE(header->elements_list != nullptr);
      EXPECT_TRUE(header->mouse_rect != nullptr);
      EXPECT_TRUE(header->gauge_callback != nullptr);
      gauge::PixPoint background = gauge::backgroundSize(*header);
      EXPECT_GT(background.x, 0);
      EXPECT_GT(background.y, 0);

      gauge::GaugeHeader rest = *header;
      rest.header_version = 0;
      rest.gauge_name = nullptr;
      rest.elements_list = nullptr;
      rest.mouse_rect = nullptr;
      rest.gauge_callback = nullptr;
      gauge::setBackgroundSize(rest, {0, 0});
      std::array<unsigned char, sizeof rest> bytes{};
      std::memcpy(bytes.data(), &rest, sizeof rest);
      for (std::size_t at = 0; at < bytes.size(); ++at)
        EXPECT_EQ(bytes[at], 0) << "host field at byte " << at << " is set";
    }
  }
}

TEST(HostRecords, MouseListsHaveTheHostsShape) {
  for (const ModuleFile& module : kModules) {
    for (const gauge::GaugeHeader* header : gaugesOf(module)) {
      const char* name = header->gauge_name;
      SCOPED_TRACE(std::string(module.name) + " " + (name ? name : "(no name)"));
      const gauge::MouseRect* rect = header->mouse_rect;
      ASSERT_NE(rect, nullptr);
      gauge::PixPoint background = gauge::backgroundSize(*header);
      EXPECT_EQ(rect->rect_type, gauge::kMouseRectParent);
      EXPECT_EQ(rect->box.x, 0);
      EXPECT_EQ(rect->box.y, 0);
      EXPECT_EQ(rect->box.w, background.x);
      EXPECT_EQ(rect->box.h, background.y);
      EXPECT_TRUE(rect->mouse_function == nullptr);
      for (++rect; rect->rect_type == gauge::kMouseRectChild; ++rect) {
        EXPECT_GT(rect->box.w, 0);
        EXPECT_GT(rect->box.h, 0);
        EXPECT_EQ(rect->cursor, gauge::kCursorHand);
        EXPECT_NE(rect->mouse_flags, 0u);
        EXPECT_EQ(rect->event_id, 0u) << "the host would send a key event of its own";
        EXPECT_TRUE(rect->mouse_function != nullptr);
        EXPECT_TRUE(rect->host_data == nullptr);
      }
      EXPECT_EQ(rect->rect_type, gauge::kMouseRectEndParent);
      ++rect;
      EXPECT_EQ(rect->rect_type, gauge::kMouseRectEnd);
    }
  }
}

}  // namespace
