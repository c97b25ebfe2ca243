// The host's gauge records as the modules build them: element records with
// their bitmap resources and image flags, gauge headers whose standard
// routines forward to the host's work on their element lists, and the
// module's linkage. Shared by the crew editions and the marshaller.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

#include "modules/common/export.h"
#include "platform/gauge_abi.h"

// The module's import table: the host stores its gauge-API table there.
extern "C" CREW_EXPORT gauge::ImportTable ImportTable;

namespace modules {

// A gauge's bitmap resources are numbered from a base of its own: the
// background, then the text surface, then each image of its icons and each
// needle, in list order.
constexpr int32_t kTextSurfaceResource = 1;
constexpr int32_t kFirstElementResource = 2;

// Image flags: the text surface gets a device context from the host and is
// shown as drawn; icons and needles are keyed on pure black.
constexpr uint32_t kTextSurfaceFlags = gauge::kImageCreateDibSection | gauge::kImageUseErase | gauge::kImageUseBright;
constexpr uint32_t kKeyedImageFlags = gauge::kImageUseTransparency;

inline gauge::StaticElement staticImage(int32_t resource, gauge::PixPoint at, uint32_t flags, gauge::Element** next) {
  gauge::StaticElement image{};
  image.header.element_type = gauge::kElementStaticImage;
  image.header.resource_id = resource;
  image.header.position = at;
  image.header.next_elements = next;
  image.header.image_flags = flags;
  return image;
}

// An icon whose update returns the index of the image to show.
inline gauge::IconElement iconRecord(int32_t resource, gauge::PixPoint at, int32_t images,
                                     gauge::ElementCallback update) {
  gauge::IconElement icon{};
  icon.header.element_type = gauge::kElementIcon;
  icon.header.resource_id = resource;
  icon.header.position = at;
  icon.header.image_flags = kKeyedImageFlags;
  icon.switch_type = gauge::kIconSwitchSetCurrent;
  icon.scale = 1.0;
  icon.icon_count = images;
  icon.update = update;
  return icon;
}

// An icon shows image `image`, or hides itself for a negative one: the host
// keeps the image index in range and leaves a hidden element undrawn.
inline double showIcon(gauge::Element* element, int image) {
  if (image < 0) {
    element->image_flags |= gauge::kImageHidden;
    return 0.0;
  }
  element->image_flags &= ~gauge::kImageHidden;
  return image;
}

// The module's gauges, for their standard routines.
inline std::span<gauge::GaugeHeader> g_routineGauges;

template <std::size_t G, auto Work, typename... Args>
void forwardToHost(Args... args) noexcept {
  if (G >= g_routineGauges.size()) return;
  const auto* api = static_cast<const gauge::GaugeApi*>(ImportTable.panels.function_table);
  gauge::Element** list = g_routineGauges[G].elements_list;
  if (api && api->*Work && list && list[0]) (api->*Work)(list[0], args...);
}

// The seven standard routines of gauge G: the host's own work on its element list.
template <std::size_t G>
struct StandardRoutines {
  static void CREW_FSAPI query() noexcept { forwardToHost<G, &gauge::GaugeApi::element_list_query>(); }
  static void CREW_FSAPI install(void* resource_file) noexcept {
    forwardToHost<G, &gauge::GaugeApi::element_list_install>(resource_file);
  }
  static void CREW_FSAPI initialize() noexcept { forwardToHost<G, &gauge::GaugeApi::element_list_initialize>(); }
  static void CREW_FSAPI update() noexcept { forwardToHost<G, &gauge::GaugeApi::element_list_update>(); }
  static void CREW_FSAPI generate(uint32_t phase) noexcept {
    forwardToHost<G, &gauge::GaugeApi::element_list_generate>(phase);
  }
  static void CREW_FSAPI draw() noexcept { forwardToHost<G, &gauge::GaugeApi::element_list_plot>(); }
  static void CREW_FSAPI kill() noexcept { forwardToHost<G, &gauge::GaugeApi::element_list_kill>(); }

  static void setIn(gauge::GaugeHeader& header) {
    header.query_routine = &query;
    header.install_routine = &install;
    header.initialize_routine = &initialize;
    header.update_routine = &update;
    header.generate_routine = &generate;
    header.draw_routine = &draw;
    header.kill_routine = &kill;
  }
};

template <std::size_t... G>
void setStandardRoutines(std::span<gauge::GaugeHeader> gauges, std::index_sequence<G...>) {
  ((G < gauges.size() ? StandardRoutines<G>::setIn(gauges[G]) : void()), ...);
}

// Each element of the gauge's lists points back at its gauge, as the host expects.
inline void pointElementsAt(gauge::GaugeHeader& header, gauge::Element** list, int depth = 0) {
  constexpr int kMaxDepth = 4;
  constexpr int kMaxListed = 256;
  if (!list || depth > kMaxDepth) return;
  for (int i = 0; i < kMaxListed && list[i]; ++i) {
    list[i]->gauge = &header;
    pointElementsAt(header, list[i]->next_elements, depth + 1);
  }
}

inline gauge::GaugeHeader makeGaugeHeader(const char* name, gauge::PixPoint size, gauge::GaugeCallback callback,
                                          gauge::MouseRect* rects, gauge::Element** elements) {
  gauge::GaugeHeader header{};
  header.header_version = gauge::kGaugeHeaderVersion;
  header.gauge_name = name;
  header.elements_list = elements;
  gauge::setBackgroundSize(header, size);
  header.mouse_rect = rects;
  header.gauge_callback = callback;
  return header;
}

constexpr std::size_t kMaxGauges = std::size(gauge::Linkage{}.gauges) - 1;

// Readies the module's gauges once their headers are built (called in their
// own file, after them): each gauge's standard routines, and each element
// pointing back at its gauge.
inline void prepareGauges(std::span<gauge::GaugeHeader> gauges) {
  gauges = gauges.first(std::min(gauges.size(), kMaxGauges));
  g_routineGauges = gauges;
  setStandardRoutines(gauges, std::make_index_sequence<kMaxGauges>{});
  for (gauge::GaugeHeader& header : gauges) pointElementsAt(header, header.elements_list);
}

// The module's linkage: its entry points and its gauges in table order.
inline gauge::Linkage makeLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)(),
                                  std::span<gauge::GaugeHeader> gauges) {
  gauge::Linkage linkage{};
  linkage.module_id = gauge::kLinkageModuleId;
  linkage.module_init = init;
  linkage.module_deinit = deinit;
  linkage.module_version = gauge::kLinkageVersion;
  for (std::size_t i = 0; i < gauges.size() && i < kMaxGauges; ++i) linkage.gauges[i] = &gauges[i];
  return linkage;
}

}  // namespace modules
