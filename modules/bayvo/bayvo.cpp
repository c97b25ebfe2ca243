// `Bayvo`, the marshaller gauge module: the exported linkage and import
// table, the two gauge headers with their mouse areas and button lights, and
// the host's entry points. No exception crosses into the host.
#include <array>
#include <cstddef>
#include <utility>

#include "marshaller/marshaller_gauge.h"
#include "marshaller/marshaller_state.h"
#include "modules/common/export.h"
#include "platform/gauge_abi.h"
#include "platform/host.h"

extern "C" CREW_EXPORT gauge::ImportTable ImportTable;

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
  }
}

template <std::size_t Area>
int CREW_FSAPI areaThunk(const gauge::PixPoint*, uint32_t mouse_flags) noexcept {
  try {
    marshaller::clickArea(moduleState(), Area, mouse_flags);
  } catch (...) {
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
extern gauge::IconElement g_lights[std::size(kLights)];

double CREW_FSAPI lightUpdate(gauge::Element* element) noexcept {
  try {
    auto index = static_cast<std::size_t>(reinterpret_cast<gauge::IconElement*>(element) - g_lights);
    if (index >= std::size(kLights)) return -1.0;
    return marshaller::lightFrame(moduleState(), kLights[index].which, kLights[index].imageState);
  } catch (...) {
    return -1.0;
  }
}

void CREW_FSAPI moduleInit() noexcept {}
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

// Two lights per lit button, one for each image state, over the button; each
// has the five images of its light steps.
constexpr int kLightSteps = 5;
gauge::IconElement light(const char* name, std::size_t index) {
  const gauge::PixBox box = marshaller::kMarshallerAreas[kLights[index].area].box;
  return {{gauge::kElementIcon, nullptr, nullptr}, name, {box.x, box.y}, {box.w, box.h}, kLightSteps, &lightUpdate, -1};
}

gauge::IconElement g_lights[std::size(kLights)] = {
    light("chocks_in_light", 0),      light("chocks_in_light_toggled", 1),
    light("chocks_out_light", 2),     light("chocks_out_light_toggled", 3),
    light("gpu_connect_light", 4),    light("gpu_connect_light_toggled", 5),
    light("gpu_disconnect_light", 6), light("gpu_disconnect_light_toggled", 7),
    light("wave_off_light", 8),       light("wave_off_light_toggled", 9),
};

template <std::size_t... I>
std::array<gauge::Element*, sizeof...(I) + 1> lightList(std::index_sequence<I...>) {
  return {&g_lights[I].header..., nullptr};
}
auto g_lightList = lightList(std::make_index_sequence<std::size(g_lights)>{});

gauge::ElementImage g_iconImage{};
gauge::Element g_iconBackground{0, &g_iconImage, nullptr};
gauge::Element* g_iconElements[] = {&g_iconBackground, nullptr};

gauge::ElementImage g_marshallerImage{};
gauge::Element g_marshallerBackground{0, &g_marshallerImage, g_lightList.data()};
gauge::Element* g_marshallerElements[] = {&g_marshallerBackground, nullptr};

gauge::GaugeHeader header(const char* name, gauge::PixPoint size, gauge::Element** elements, gauge::MouseRect* rects,
                          gauge::GaugeCallback callback) {
  gauge::GaugeHeader header{};
  header.header_version = gauge::kGaugeHeaderVersion;
  header.gauge_name = name;
  header.elements_list = elements;
  gauge::setBackgroundSize(header, size);
  header.mouse_rect = rects;
  header.gauge_callback = callback;
  return header;
}

gauge::GaugeHeader g_gauges[] = {
    header("Icon", kIconSize, g_iconElements, g_iconRects.data(), &gaugeCallback<&marshaller::iconService>),
    header("Marshaller", kMarshallerSize, g_marshallerElements, g_marshallerRects.data(),
           &gaugeCallback<&marshaller::marshallerService>),
};

gauge::Linkage bayvoLinkage() {
  gauge::Linkage linkage{};
  linkage.module_id = gauge::kLinkageModuleId;
  linkage.module_init = &moduleInit;
  linkage.module_deinit = &moduleDeinit;
  linkage.module_version = gauge::kLinkageVersion;
  for (std::size_t i = 0; i < std::size(g_gauges); ++i) linkage.gauges[i] = &g_gauges[i];
  return linkage;
}

}  // namespace

extern "C" {

CREW_EXPORT gauge::ImportTable ImportTable = {
    {gauge::kPanelServicesImportId, nullptr},
    {0, nullptr},
};

CREW_EXPORT gauge::Linkage Linkage = bayvoLinkage();

// crewsim's desktop hooks: the player's windows, messages, launch, registry
// and message box. The marshaller waits for nothing, so it takes no clock.
CREW_EXPORT void CrewHostAttach(const CrewHostApi* api) { platform::attachHost(api); }

}  // extern "C"
