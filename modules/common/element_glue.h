// The element lists of a gauge: the background, the text surface stacked on
// it first (the panels draw there), then the icon and needle records built
// from the panels' element tables, each with a thunk that answers the host's
// update from the module's `CrewState`, and each followed by the crew's notes
// (its name and sizes). No exception crosses into the host: each one caught
// goes to the fault log.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "modules/common/gauge_glue.h"
#include "panels/panel_elements.h"
#include "platform/fault_log.h"
#include "platform/gauge_abi.h"

namespace modules {

template <const auto& Icons, std::size_t I>
double CREW_FSAPI iconThunk(gauge::Element* element) noexcept {
  try {
    return showIcon(element, Icons[I].image(moduleState()));
  } catch (...) {
    platform::logCaughtFault("icon update");
    return showIcon(element, -1);
  }
}

template <const auto& Needles, std::size_t I>
double CREW_FSAPI needleThunk(gauge::Element* element) noexcept {
  try {
    const CrewState& state = moduleState();
    if (Needles[I].shown(state))
      element->image_flags &= ~gauge::kImageHidden;
    else
      element->image_flags |= gauge::kImageHidden;
    return Needles[I].value(state);
  } catch (...) {
    platform::logCaughtFault("needle update");
    return 0.0;
  }
}

// The most points a needle's scale has.
constexpr std::size_t kMaxScalePoints = 4;
using NeedleScale = std::array<gauge::NeedlePoint, kMaxScalePoints>;

// A needle's scale in the host's form: each point with the place of the tip.
inline NeedleScale needleScale(const panels::NeedleDef& needle) {
  constexpr double kPi = 3.14159265358979323846;
  NeedleScale scale{};
  for (std::size_t i = 0; i < kMaxScalePoints && i < static_cast<std::size_t>(needle.scalePoints); ++i) {
    double radians = needle.scale[i].degrees * kPi / 180.0;
    gauge::PixPoint tip{needle.pivot.x + static_cast<int32_t>(std::lround(needle.length * std::sin(radians))),
                        needle.pivot.y - static_cast<int32_t>(std::lround(needle.length * std::cos(radians)))};
    scale[i] = {tip, needle.scale[i].value, needle.scale[i].degrees};
  }
  return scale;
}

// A needle's bitmap is three pixels wide and points up from the middle of its
// bottom row, the pivot.
constexpr int32_t kNeedleHalfWidth = 1;

// How fast the host may turn a needle: the knobs follow a click at once.
constexpr int32_t kNeedleDegreesPerTick = 360;

template <const auto& Icons, std::size_t... I>
std::array<gauge::NotedElement<gauge::IconElement>, sizeof...(I)> makeIcons(int32_t firstResource,
                                                                            std::index_sequence<I...>) {
  std::array<int32_t, sizeof...(I) + 1> resources{firstResource};
  for (std::size_t i = 0; i < sizeof...(I); ++i) resources[i + 1] = resources[i] + Icons[i].images;
  return {{gauge::NotedElement<gauge::IconElement>{
      iconRecord(resources[I], Icons[I].at, Icons[I].images, &iconThunk<Icons, I>),
      {Icons[I].name, Icons[I].size, 0}}...}};
}

inline gauge::NotedElement<gauge::NeedleElement> needleRecord(const panels::NeedleDef& def, int32_t resource,
                                                              gauge::ElementCallback update) {
  gauge::NeedleElement record{};
  record.header.element_type = gauge::kElementNeedle;
  record.header.resource_id = resource;
  record.header.position = def.pivot;
  record.header.offset = {kNeedleHalfWidth, def.length};
  record.header.image_flags = kKeyedImageFlags | gauge::kImageHidden;
  record.scale_points = static_cast<uint32_t>(std::min<std::size_t>(def.scalePoints, kMaxScalePoints));
  record.max_degrees_per_tick = kNeedleDegreesPerTick;
  record.update = update;
  return {record, {def.name, {2 * kNeedleHalfWidth + 1, def.length + 1}, def.length}};
}

template <const auto& Needles, std::size_t... I>
std::array<gauge::NotedElement<gauge::NeedleElement>, sizeof...(I)> makeNeedles(int32_t firstResource,
                                                                                std::index_sequence<I...>) {
  return {{needleRecord(Needles[I], firstResource + static_cast<int32_t>(I), &needleThunk<Needles, I>)...}};
}

template <const auto& Icons, std::size_t... I>
constexpr int32_t iconImages(std::index_sequence<I...>) {
  return (0 + ... + Icons[I].images);
}

// The background with the text surface stacked first on it, then the icons
// and needles of the tables. Without a text area the text surface is as large
// as the background.
template <const auto& Icons = panels::kNoIcons, const auto& Needles = panels::kNoNeedles>
struct StackedElements {
  static constexpr std::size_t kIcons = std::size(Icons);
  static constexpr std::size_t kNeedles = std::size(Needles);

  gauge::NotedElement<gauge::StaticElement> text;
  std::array<gauge::NotedElement<gauge::IconElement>, kIcons> icons;
  std::array<gauge::NotedElement<gauge::NeedleElement>, kNeedles> needles;
  std::array<NeedleScale, kNeedles> scales{};
  std::array<gauge::Element*, kIcons + kNeedles + 2> backgroundNext{};
  gauge::StaticElement background;
  gauge::Element* list[2] = {&background.header, nullptr};

  StackedElements(int32_t resources, gauge::PixBox textArea)
      : text{staticImage(resources + kTextSurfaceResource, {textArea.x, textArea.y}, kTextSurfaceFlags, nullptr),
             {"text surface", {textArea.w, textArea.h}, 0}},
        icons(makeIcons<Icons>(resources + kFirstElementResource, std::make_index_sequence<kIcons>{})),
        needles(makeNeedles<Needles>(
            resources + kFirstElementResource + iconImages<Icons>(std::make_index_sequence<kIcons>{}),
            std::make_index_sequence<kNeedles>{})),
        background(staticImage(resources, {0, 0}, 0, backgroundNext.data())) {
    std::size_t next = 0;
    backgroundNext[next++] = &text.record.header;
    for (auto& icon : icons) backgroundNext[next++] = &icon.record.header;
    for (std::size_t i = 0; i < kNeedles; ++i) {
      scales[i] = needleScale(Needles[i]);
      needles[i].record.scale = scales[i].data();
      backgroundNext[next++] = &needles[i].record.header;
    }
  }
  explicit StackedElements(int32_t resources) : StackedElements(resources, {0, 0, 0, 0}) {}
  StackedElements(const StackedElements&) = delete;
  StackedElements& operator=(const StackedElements&) = delete;
};

// A gauge with a text surface and no icons or needles.
using GaugeElements = StackedElements<>;

template <const auto& Icons, const auto& Needles>
gauge::GaugeHeader makeGaugeHeader(const char* name, gauge::PixPoint size, gauge::GaugeCallback callback,
                                   gauge::MouseRect* rects, StackedElements<Icons, Needles>& elements) {
  return makeGaugeHeader(name, size, callback, rects, elements.list);
}

}  // namespace modules
