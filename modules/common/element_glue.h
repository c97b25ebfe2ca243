// The element lists of a gauge with icons and needles: the background, the
// text surface stacked on it first (the panels draw there), then the icon and
// needle records built from the panels' element tables, each with a thunk
// that answers the host's update from the module's `CrewState`. No exception
// crosses into the host.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "modules/common/gauge_glue.h"
#include "panels/panel_elements.h"
#include "platform/gauge_abi.h"

namespace modules {

template <const auto& Icons, std::size_t I>
double CREW_FSAPI iconThunk(gauge::Element*) noexcept {
  try {
    return Icons[I].image(moduleState());
  } catch (...) {
    return -1.0;
  }
}

template <const auto& Needles, std::size_t I>
double CREW_FSAPI needleThunk(gauge::Element* element) noexcept {
  try {
    // The header is the record's first member.
    auto* needle = reinterpret_cast<gauge::NeedleElement*>(element);
    const CrewState& state = moduleState();
    if (Needles[I].shown(state))
      needle->flags &= ~gauge::kElementHidden;
    else
      needle->flags |= gauge::kElementHidden;
    return Needles[I].value(state);
  } catch (...) {
    return 0.0;
  }
}

template <const auto& Icons, std::size_t... I>
std::array<gauge::IconElement, sizeof...(I)> makeIcons(std::index_sequence<I...>) {
  return {{gauge::IconElement{{gauge::kElementIcon, nullptr, nullptr},
                              Icons[I].name,
                              Icons[I].at,
                              Icons[I].size,
                              Icons[I].images,
                              &iconThunk<Icons, I>,
                              -1}...}};
}

template <const auto& Needles, std::size_t... I>
std::array<gauge::NeedleElement, sizeof...(I)> makeNeedles(std::index_sequence<I...>) {
  return {{gauge::NeedleElement{{gauge::kElementNeedle, nullptr, nullptr},
                                Needles[I].name,
                                Needles[I].pivot,
                                Needles[I].length,
                                gauge::kElementHidden,
                                Needles[I].scale,
                                Needles[I].scalePoints,
                                &needleThunk<Needles, I>,
                                0.0}...}};
}

template <const auto& Icons, const auto& Needles = panels::kNoNeedles>
struct StackedElements {
  static constexpr std::size_t kIcons = std::size(Icons);
  static constexpr std::size_t kNeedles = std::size(Needles);

  gauge::ElementImage backgroundImage{};
  gauge::ElementImage textImage{};
  gauge::StaticElement text{{gauge::kElementStaticImage, &textImage, nullptr}, {0, 0}};
  std::array<gauge::IconElement, kIcons> icons = makeIcons<Icons>(std::make_index_sequence<kIcons>{});
  std::array<gauge::NeedleElement, kNeedles> needles = makeNeedles<Needles>(std::make_index_sequence<kNeedles>{});
  // The text surface, the icons, the needles, then the end of the list.
  std::array<gauge::Element*, kIcons + kNeedles + 2> backgroundNext{};
  gauge::Element background{gauge::kElementStaticImage, &backgroundImage, backgroundNext.data()};
  gauge::Element* list[2] = {&background, nullptr};

  StackedElements() {
    std::size_t next = 0;
    backgroundNext[next++] = &text.header;
    for (gauge::IconElement& icon : icons) backgroundNext[next++] = &icon.header;
    for (gauge::NeedleElement& needle : needles) backgroundNext[next++] = &needle.header;
  }
  explicit StackedElements(gauge::PixBox textArea) : StackedElements() { placeTextSurface(text, textImage, textArea); }
  StackedElements(const StackedElements&) = delete;
  StackedElements& operator=(const StackedElements&) = delete;
};

template <const auto& Icons, const auto& Needles>
gauge::GaugeHeader makeGaugeHeader(const char* name, gauge::PixPoint size, gauge::GaugeCallback callback,
                                   gauge::MouseRect* rects, StackedElements<Icons, Needles>& elements) {
  gauge::GaugeHeader header{};
  header.header_version = gauge::kGaugeHeaderVersion;
  header.gauge_name = name;
  header.elements_list = elements.list;
  gauge::setBackgroundSize(header, size);
  header.mouse_rect = rects;
  header.gauge_callback = callback;
  return header;
}

}  // namespace modules
