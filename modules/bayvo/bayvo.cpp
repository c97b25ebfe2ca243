// `Bayvo`, the marshaller gauge module: the exported linkage and import
// table, the two gauge headers with their mouse areas and button lights, and
// the host's entry points. No exception crosses into the host: each one
// caught goes to the fault log.
#include <array>
#include <cstddef>
#include <utility>

#include "marshaller/marshaller_gauge.h"
#include "marshaller/marshaller_state.h"
#include "modules/common/export.h"
#include "modules/common/gauge_records.h"
#include "platform/fault_log.h"
#include "platform/gauge_abi.h"
#include "platform/host.h"

namespace {

using marshaller::MarshallerState;
using marshaller::Sequence;

MarshallerState& moduleState() {
  static MarshallerState state;
  state.GaugeApi = static_cast<const gauge::GaugeApi*>(ImportTable.panels.function_table);
  return state;
}

template <void (*Service)(MarshallerState&, int32_t)>
void CREW_FSAPI gaugeCallback(gauge::GaugeHeader*, int32_t service, uintptr_t) noexcept {
  try {
    Service(moduleState(), service);
  } catch (...) {
    platform::logCaughtFault("gauge service");
  }
}

template <std::size_t Area>
int CREW_FSAPI areaThunk(const gauge::PixPoint*, uint32_t mouse_flags) noexcept {
  try {
    marshaller::clickArea(moduleState(), Area, mouse_flags);
  } catch (...) {
    platform::logCaughtFault("mouse area");
  }
  return 0;
}

// A light of a lit button: its sequence, its image state, and the button it lights.
struct Light {
  Sequence which;
  int imageState;
  std::size_t area;
};
// clang-format off
constexpr Light kLights[] = {
    {Sequence::ChocksIn, 0, 0},      {Sequence::ChocksIn, 1, 0},      {Sequence::ChocksOut, 0, 1},
    {Sequence::ChocksOut, 1, 1},     {Sequence::GpuConnect, 0, 4},    {Sequence::GpuConnect, 1, 4},
    {Sequence::GpuDisconnect, 0, 5}, {Sequence::GpuDisconnect, 1, 5}, {Sequence::WaveOff, 0, 6},
    {Sequence::WaveOff, 1, 6},
};
// clang-format on
template <std::size_t I>
double CREW_FSAPI lightUpdate(gauge::Element* element) noexcept {
  try {
    return modules::showIcon(element, marshaller::lightFrame(moduleState(), kLights[I].which, kLights[I].imageState));
  } catch (...) {
    platform::logCaughtFault("light update");
    return modules::showIcon(element, -1);
  }
}

void CREW_FSAPI moduleInit() noexcept { platform::nameFaultLogModule("Bayvo"); }
void CREW_FSAPI moduleDeinit() noexcept {}

constexpr gauge::PixPoint kIconSize{64, 64};
constexpr gauge::PixPoint kMarshallerSize{676, 96};

template <std::size_t... I>
std::array<gauge::MouseRect, sizeof...(I) + 3> marshallerRects(std::index_sequence<I...>) {
  return {{
      gauge::parentRect(kMarshallerSize),
      gauge::childRect(marshaller::kMarshallerAreas[I].box, gauge::kLeftSingle, &areaThunk<I>)...,
      gauge::kParentEndRect,
      gauge::kListEndRect,
  }};
}

std::array<gauge::MouseRect, 3> g_iconRects = {
    {gauge::parentRect(kIconSize), gauge::kParentEndRect, gauge::kListEndRect}};
auto g_marshallerRects = marshallerRects(std::make_index_sequence<marshaller::kMarshallerAreas.size()>{});

// The first bitmap resource of each gauge: its background, then (the
// marshaller) the five images of each light in turn.
constexpr int32_t kIconBitmaps = 100;
constexpr int32_t kMarshallerBitmaps = 200;

// Two lights per lit button, one for each image state, over the button; each
// has the five images of its light steps.
constexpr int32_t kLightSteps = 5;
constexpr const char* kLightNames[] = {
    "chocks_in_light",   "chocks_in_light_toggled",   "chocks_out_light",     "chocks_out_light_toggled",
    "gpu_connect_light", "gpu_connect_light_toggled", "gpu_disconnect_light", "gpu_disconnect_light_toggled",
    "wave_off_light",    "wave_off_light_toggled",
};
static_assert(std::size(kLightNames) == std::size(kLights));

template <std::size_t I>
gauge::NotedElement<gauge::IconElement> light() {
  const gauge::PixBox box = marshaller::kMarshallerAreas[kLights[I].area].box;
  return {modules::iconRecord(kMarshallerBitmaps + 1 + static_cast<int32_t>(I) * kLightSteps, {box.x, box.y},
                              kLightSteps, &lightUpdate<I>),
          {kLightNames[I], {box.w, box.h}, 0}};
}

template <std::size_t... I>
std::array<gauge::NotedElement<gauge::IconElement>, sizeof...(I)> lights(std::index_sequence<I...>) {
  return {{light<I>()...}};
}
auto g_lights = lights(std::make_index_sequence<std::size(kLights)>{});

template <std::size_t... I>
std::array<gauge::Element*, sizeof...(I) + 1> lightList(std::index_sequence<I...>) {
  return {&g_lights[I].record.header..., nullptr};
}
auto g_lightList = lightList(std::make_index_sequence<std::size(kLights)>{});

gauge::StaticElement g_iconBackground = modules::staticImage(kIconBitmaps, {0, 0}, 0, nullptr);
gauge::Element* g_iconElements[] = {&g_iconBackground.header, nullptr};

gauge::StaticElement g_marshallerBackground = modules::staticImage(kMarshallerBitmaps, {0, 0}, 0, g_lightList.data());
gauge::Element* g_marshallerElements[] = {&g_marshallerBackground.header, nullptr};

gauge::GaugeHeader g_gauges[] = {
    modules::makeGaugeHeader("Icon", kIconSize, &gaugeCallback<&marshaller::iconService>, g_iconRects.data(),
                             g_iconElements),
    modules::makeGaugeHeader("Marshaller", kMarshallerSize, &gaugeCallback<&marshaller::marshallerService>,
                             g_marshallerRects.data(), g_marshallerElements),
};
[[maybe_unused]] const bool g_prepared = (modules::prepareGauges(g_gauges), true);

}  // namespace

extern "C" {

CREW_EXPORT gauge::ImportTable ImportTable = {
    {gauge::kPanelServicesImportId, nullptr},
    {0, nullptr},
};

CREW_EXPORT gauge::Linkage Linkage = modules::makeLinkage(&moduleInit, &moduleDeinit, g_gauges);

// crewsim's desktop hooks: the player's windows, messages, launch, registry
// and message box. The marshaller waits for nothing, so it takes no clock.
CREW_EXPORT void CrewHostAttach(const CrewHostApi* api) { platform::attachHost(api); }

}  // extern "C"
