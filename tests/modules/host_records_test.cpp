// The gauge records of the three built modules as the host reads them: in each
// header only the fields the crew fills are set, every other host field is 0;
// each mouse list has the host's shape (a parent over the gauge, children
// that call the crew with the hand cursor, the parent's end, the list's end);
// the standard routines hand the gauge's own element list to the host; and
// the element records carry what the host needs to draw them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

// RTLD_NOW makes an unresolved symbol fail here and not in the middle of a test, and RTLD_LOCAL
// keeps the equally named exports of the modules apart. A failed load is reported and returned as
// null. The handle stays open, so header pointers read from the module remain valid after the
// call.
void* libraryOf(const ModuleFile& module) {
  void* library = dlopen(module.file, RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(library, nullptr) << dlerror();
  return library;
}

// The gauge table ends at its first null entry or, when full, at the end of the array. A module
// that did not load, or has no Linkage symbol, gives an empty list and a failed expectation, and
// the callers' loops then do nothing.
std::vector<const gauge::GaugeHeader*> gaugesOf(const ModuleFile& module) {
  void* library = libraryOf(module);
  const auto* linkage = library ? static_cast<const gauge::Linkage*>(dlsym(library, "Linkage")) : nullptr;
  std::vector<const gauge::GaugeHeader*> gauges;
  for (std::size_t i = 0; linkage && i < std::size(linkage->gauges) && linkage->gauges[i]; ++i)
    gauges.push_back(linkage->gauges[i]);
  EXPECT_FALSE(gauges.empty()) << module.name << " has no gauges";
  return gauges;
}

// Works by subtraction: the fields the crew fills are checked and then cleared in a copy, and what
// is left must be zero byte for byte. A newly filled field has to be added to both halves.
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
      EXPECT_TRUE(header->query_routine && header->install_routine && header->initialize_routine &&
                  header->update_routine && header->generate_routine && header->draw_routine && header->kill_routine);
      gauge::PixPoint background = gauge::backgroundSize(*header);
      EXPECT_GT(background.x, 0);
      EXPECT_GT(background.y, 0);

      // Cleared in a copy, since the header belongs to the loaded module and the other tests read
      // it too.
      gauge::GaugeHeader rest = *header;
      rest.header_version = 0;
      rest.gauge_name = nullptr;
      rest.elements_list = nullptr;
      rest.mouse_rect = nullptr;
      rest.gauge_callback = nullptr;
      rest.query_routine = rest.initialize_routine = rest.update_routine = rest.draw_routine = rest.kill_routine =
          nullptr;
      // Install and generate take an argument, so their pointer types differ from those in the
      // chained assignment and each needs its own line.
      rest.install_routine = nullptr;
      rest.generate_routine = nullptr;
      gauge::setBackgroundSize(rest, {0, 0});
      // Comparing bytes instead of members also catches a field no line here names, and the index
      // in the message tells where in the header it lies.
      std::array<unsigned char, sizeof rest> bytes{};
      std::memcpy(bytes.data(), &rest, sizeof rest);
      for (std::size_t at = 0; at < bytes.size(); ++at)
        EXPECT_EQ(bytes[at], 0) << "host field at byte " << at << " is set";
    }
  }
}

// What the 64-bit host writes into each gauge header it places, at the host's
// own offsets: the header it reads is 352 bytes long.
struct HostField {
  const char* name;
  // Counted from the start of the header as the host lays it out, not taken from the module's
  // struct, so the two layouts are checked against each other.
  std::size_t offset;
  std::size_t bytes;
};
// The last field below, original_position, starts at 344 and is 8 bytes long, so it ends exactly
// at 352.
constexpr std::size_t kHostHeaderBytes = 352;
constexpr HostField kHostFields[] = {
    {"position", 116, 8}, {"parameters", 156, 8}, {"size", 184, 8}, {"flags", 272, 4}, {"original_position", 344, 8},
};

// Plays the host on a copy of each header: the fields are stamped at the host's offsets, then the
// gauge's own words and the bytes after the header are checked for damage. The two patterns
// differ, so a host byte cannot pass for an untouched one.
TEST(HostRecords, HostsOwnFieldsLeaveTheGaugesWordsAndWhatFollowsAlone) {
  static_assert(sizeof(void*) == 8, "the offsets are the 64-bit host's");
  constexpr unsigned char kUntouched = 0xA5;
  constexpr unsigned char kHostByte = 0x5A;
  for (const ModuleFile& module : kModules) {
    for (const gauge::GaugeHeader* header : gaugesOf(module)) {
      const char* name = header->gauge_name;
      SCOPED_TRACE(std::string(module.name) + " " + (name ? name : "(no name)"));
      // The module's header as placed in the host's memory, the bytes after it untouched.
      std::array<unsigned char, kHostHeaderBytes + 64> placed;
      // The fill comes first and the header is copied over it, so the pattern survives only behind
      // the header. Were the module's struct 348 bytes long, the host's last field would turn
      // bytes 348 to 351 into 0x5A and the loop at the end would report them.
      placed.fill(kUntouched);
      std::memcpy(placed.data(), header, sizeof(gauge::GaugeHeader));
      for (const HostField& field : kHostFields) std::memset(placed.data() + field.offset, kHostByte, field.bytes);

      // Copied into a real header because the byte array promises no alignment for one.
      gauge::GaugeHeader written;
      std::memcpy(&written, placed.data(), sizeof written);
      // The gauge's own area, where it keeps its background size, stays as the module wrote it.
      const gauge::PixPoint own = gauge::backgroundSize(*header);
      const gauge::PixPoint read = gauge::backgroundSize(written);
      EXPECT_EQ(read.x, own.x) << "the host's fields overwrote the background width";
      EXPECT_EQ(read.y, own.y) << "the host's fields overwrote the background height";
      EXPECT_EQ(std::memcmp(written.user_area, header->user_area, sizeof written.user_area), 0)
          << "the host's fields overwrote the gauge's own area";
      for (std::size_t at = sizeof(gauge::GaugeHeader); at < placed.size(); ++at)
        EXPECT_EQ(placed[at], kUntouched) << "the host wrote byte " << at << ", past the module's header";
    }
  }
}

// Walks each list record by record. The parent must cover exactly the gauge's background, so that
// the children's boxes lie in the gauge's own coordinates.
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
      // Stops at the first record that is not a child, whatever it is. The checks after the loop
      // then prove that it was the parent's end, followed directly by the end of the list. A gauge
      // with no children passes too.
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

// What a routine handed the host: the slot's work, the first element, and the
// resource handle or phase it passed on.
struct HostCall {
  const char* work;
  gauge::Element* first;
  // Holds the resource handle for install and the phase for generate. The other routines pass
  // nothing on and record 0.
  uintptr_t argument;
  bool operator==(const HostCall&) const = default;
};
// The host's table holds plain function pointers with no context argument, so the recorders below
// can only share a global. The test clears it for each gauge.
std::vector<HostCall> g_calls;

void query(gauge::Element* first) { g_calls.push_back({"query", first, 0}); }
void install(gauge::Element* first, void* resource) {
  g_calls.push_back({"install", first, reinterpret_cast<uintptr_t>(resource)});
}
void initialize(gauge::Element* first) { g_calls.push_back({"initialize", first, 0}); }
void update(gauge::Element* first) { g_calls.push_back({"update", first, 0}); }
void generate(gauge::Element* first, uint32_t phase) { g_calls.push_back({"generate", first, phase}); }
void plot(gauge::Element* first) { g_calls.push_back({"plot", first, 0}); }
void erase(gauge::Element* first) { g_calls.push_back({"erase", first, 0}); }
void kill(gauge::Element* first) { g_calls.push_back({"kill", first, 0}); }

// Calls every routine of a header the way the host would and compares the recorded calls, in
// order, with the gauge's own first element. It runs twice: without the host's table, when nothing
// may be called, and with it.
TEST(HostRecords, StandardRoutinesHandTheGaugesOwnElementListToTheHost) {
  gauge::GaugeApi api{};
  api.element_list_query = &query;
  api.element_list_install = &install;
  api.element_list_initialize = &initialize;
  api.element_list_update = &update;
  api.element_list_generate = &generate;
  api.element_list_plot = &plot;
  // No routine is expected to erase. With a recorder in the slot, a stray call shows up as an
  // extra entry in the list.
  api.element_list_erase = &erase;
  api.element_list_kill = &kill;
  for (const ModuleFile& module : kModules) {
    void* library = libraryOf(module);
    ASSERT_NE(library, nullptr);
    auto* imports = static_cast<gauge::ImportTable*>(dlsym(library, "ImportTable"));
    ASSERT_NE(imports, nullptr) << module.name;
    // The import table is the module's own data and the module stays loaded, so the pointer found
    // here is put back after the gauges are done.
    void* before = imports->panels.function_table;
    for (const gauge::GaugeHeader* header : gaugesOf(module)) {
      SCOPED_TRACE(std::string(module.name) + " " + header->gauge_name);
      gauge::Element* first = header->elements_list[0];
      // The routine only has to pass the handle through, so any known address will do. The table's
      // own address serves as one.
      void* resource = &api;
      const uintptr_t handle = reinterpret_cast<uintptr_t>(resource);

      // Before the host has filled in its table the pointer is null, and a routine called then
      // must return without following it.
      imports->panels.function_table = nullptr;
      g_calls.clear();
      header->query_routine();
      header->draw_routine();
      EXPECT_TRUE(g_calls.empty()) << "called a host that has not given its table";

      imports->panels.function_table = &api;
      header->query_routine();
      header->install_routine(resource);
      header->initialize_routine();
      header->update_routine();
      header->generate_routine(3);
      header->draw_routine();
      header->kill_routine();
      // Draw reaches the host as plot. The other six arrive under their own names, install with
      // the handle and generate with phase 3.
      const std::vector<HostCall> expected = {
          {"query", first, 0},    {"install", first, handle}, {"initialize", first, 0}, {"update", first, 0},
          {"generate", first, 3}, {"plot", first, 0},         {"kill", first, 0}};
      EXPECT_EQ(g_calls, expected);
    }
    imports->panels.function_table = before;
  }
}

// Degrees clockwise from straight up, between -180 and 180. Screen y grows downwards, hence
// pivot.y - tip.y, and x goes first in atan2 to put zero at the top. From pivot (50, 50), a tip at
// (60, 50) gives atan2(10, 0), which is 90, and one at (40, 50) gives -90.
double degreesFromUp(gauge::PixPoint pivot, gauge::PixPoint tip) {
  return std::atan2(tip.x - pivot.x, pivot.y - tip.y) * 180.0 / 3.14159265358979323846;
}

// Checks the one background element at the root of each gauge, then each element stacked on it by
// its type. Text surface, icon and needle share the leading element record, and the type says
// which longer record it belongs to.
TEST(HostRecords, ElementRecordsCarryWhatTheHostDrawsThemFrom) {
  for (const ModuleFile& module : kModules) {
    for (const gauge::GaugeHeader* header : gaugesOf(module)) {
      SCOPED_TRACE(std::string(module.name) + " " + header->gauge_name);
      const gauge::Element* background = header->elements_list[0];
      ASSERT_NE(background, nullptr);
      EXPECT_EQ(header->elements_list[1], nullptr);
      EXPECT_EQ(background->element_type, gauge::kElementStaticImage);
      EXPECT_GT(background->resource_id, 0);
      EXPECT_TRUE(background->gauge == header);
      // A gauge with nothing on its background may leave this null. Otherwise the array ends at a
      // null entry.
      gauge::Element** stacked = background->next_elements;
      for (int i = 0; stacked && stacked[i]; ++i) {
        const gauge::Element& element = *stacked[i];
        SCOPED_TRACE("element " + std::to_string(i));
        // Resource numbers rise from the background's, so an element can share neither its
        // background's number nor a lower one.
        EXPECT_GT(element.resource_id, background->resource_id);
        EXPECT_TRUE(element.gauge == header);
        EXPECT_TRUE(element.failure == nullptr);
        if (element.element_type == gauge::kElementStaticImage) {
          EXPECT_EQ(i, 0) << "only the text surface is a static image on the background";
          EXPECT_NE(element.image_flags & gauge::kImageCreateDibSection, 0u) << "the host gives it no surface";
        } else if (element.element_type == gauge::kElementIcon) {
          const auto& icon = reinterpret_cast<const gauge::IconElement&>(element);
          // Doubles of the packed records sit on 4-byte boundaries: copied, never bound.
          const double scale = icon.scale;
          EXPECT_EQ(icon.switch_type, gauge::kIconSwitchSetCurrent);
          EXPECT_EQ(scale, 1.0);
          EXPECT_GT(icon.icon_count, 0);
          EXPECT_TRUE(icon.update != nullptr);
          EXPECT_NE(element.image_flags & gauge::kImageUseTransparency, 0u);
        } else {
          // An ASSERT, because the cast on the next line is valid only for a needle record. Any
          // other type must end the test here.
          ASSERT_EQ(element.element_type, gauge::kElementNeedle);
          const auto& needle = reinterpret_cast<const gauge::NeedleElement&>(element);
          EXPECT_TRUE(needle.update != nullptr);
          EXPECT_GT(needle.max_degrees_per_tick, 0);
          EXPECT_GT(element.offset.y, 0) << "the pivot within the needle's bitmap";
          // Two points are the fewest that span a scale. This and the null check guard the
          // indexing in the loop.
          ASSERT_GE(needle.scale_points, 2u);
          ASSERT_TRUE(needle.scale != nullptr);
          // Each point's tip lies at its angle from the pivot, as the host
          // reads the scale from the points.
          for (uint32_t p = 0; p < needle.scale_points; ++p) {
            const gauge::NeedlePoint point = needle.scale[p];
            const double degrees = point.degrees, value = point.value;
            // The allowance is wide because a tip lies on whole pixels: at 10 pixels from the
            // pivot, one pixel sideways already turns the angle by almost 6 degrees. The measured
            // angle stays within -180 to 180, so a point given as 190 would not match its measured
            // -170.
            EXPECT_NEAR(degreesFromUp(element.position, point.point), degrees, 8.0) << "point " << p;
            if (p > 0) {
              const double previous = needle.scale[p - 1].value;
              // Strictly rising: two points with the same value would leave the needle two angles
              // for it.
              EXPECT_GT(value, previous);
            }
          }
        }
      }
    }
  }
}

}  // namespace
