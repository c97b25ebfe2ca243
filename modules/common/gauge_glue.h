// Glue between the host's C gauge interface and the crew: thunks that find the
// module's `CrewState` and forward each call, and the builders of gauge headers
// and mouse rectangles from the panels' tables. No exception crosses into the host.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "frame/gauge_table.h"
#include "platform/gauge_abi.h"

struct CrewState;

namespace modules {

// The state of the module being built (one per deliverable).
CrewState& moduleState();

template <const auto& Areas, std::size_t I>
int CREW_FSAPI areaThunk(const gauge::PixPoint*, uint32_t mouse_flags) noexcept {
  try {
    Areas[I].handler(moduleState(), mouse_flags);
  } catch (...) {
  }
  return 0;
}

template <frame::ServiceHandler Handler>
void CREW_FSAPI callbackThunk(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) noexcept {
  try {
    Handler(moduleState(), gauge, service);
  } catch (...) {
  }
}

template <const auto& Areas, std::size_t... I>
std::array<gauge::MouseRect, sizeof...(I) + 3> makeMouseRects(gauge::PixPoint size, std::index_sequence<I...>) {
  return {{
      gauge::parentRect(size),
      gauge::childRect(Areas[I].box, gauge::kAllMouseEvents, &areaThunk<Areas, I>)...,
      gauge::kParentEndRect,
      gauge::kListEndRect,
  }};
}

// Parent rectangle over the whole gauge, one child per area, then the end markers.
template <const auto& Areas>
auto mouseRects(gauge::PixPoint size) {
  return makeMouseRects<Areas>(size, std::make_index_sequence<std::size(Areas)>{});
}

// A gauge without mouse areas: the parent rectangle and the end markers.
inline std::array<gauge::MouseRect, 3> noMouseRects(gauge::PixPoint size) {
  return {{gauge::parentRect(size), gauge::kParentEndRect, gauge::kListEndRect}};
}

// The text surface's place on the background and its size.
inline void placeTextSurface(gauge::StaticElement& text, gauge::ElementImage& image, gauge::PixBox area) {
  text.position = {area.x, area.y};
  image.width = area.w;
  image.height = area.h;
}

// The elements of one gauge: the background image and the text surface
// stacked on it, whose drawing surface the host fills in.
struct GaugeElements {
  gauge::ElementImage backgroundImage{};
  gauge::ElementImage textImage{};
  gauge::StaticElement text{{gauge::kElementStaticImage, &textImage, nullptr}, {0, 0}};
  gauge::Element* backgroundNext[2] = {&text.header, nullptr};
  gauge::Element background{gauge::kElementStaticImage, &backgroundImage, backgroundNext};
  gauge::Element* list[2] = {&background, nullptr};

  // Without a text area the host sizes the text surface as the background.
  GaugeElements() = default;
  explicit GaugeElements(gauge::PixBox textArea) { placeTextSurface(text, textImage, textArea); }
  GaugeElements(const GaugeElements&) = delete;
  GaugeElements& operator=(const GaugeElements&) = delete;
};

inline gauge::GaugeHeader makeGaugeHeader(const char* name, gauge::PixPoint size, gauge::GaugeCallback callback,
                                          gauge::MouseRect* rects, GaugeElements& elements) {
  gauge::GaugeHeader header{};
  header.header_version = gauge::kGaugeHeaderVersion;
  header.gauge_name = name;
  header.elements_list = elements.list;
  gauge::setBackgroundSize(header, size);
  header.mouse_rect = rects;
  header.gauge_callback = callback;
  return header;
}

// The module's linkage: its entry points and its gauges in table order.
inline gauge::Linkage makeLinkage(void(CREW_FSAPI* init)(), void(CREW_FSAPI* deinit)(),
                                  std::span<gauge::GaugeHeader> gauges) {
  gauge::Linkage linkage{};
  linkage.module_id = gauge::kLinkageModuleId;
  linkage.module_init = init;
  linkage.module_deinit = deinit;
  linkage.module_version = gauge::kLinkageVersion;
  for (std::size_t i = 0; i < gauges.size() && i + 1 < std::size(linkage.gauges); ++i) linkage.gauges[i] = &gauges[i];
  return linkage;
}

}  // namespace modules
