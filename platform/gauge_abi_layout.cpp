// The host reads a module's gauge records with its own layout, byte-packed:
// every offset pinned here, for the 64-bit host and for the 32-bit one, and on
// 32-bit x86 every callback the host calls or the module calls in the host
// uses the host's stdcall convention. A change to gauge_abi.h that moves a
// field breaks the build instead of the simulator.
#include <cstddef>
#include <type_traits>

#include "platform/gauge_abi.h"

namespace gauge {
namespace {

constexpr bool k64 = sizeof(void*) == 8;
static_assert(sizeof(void*) == 8 || sizeof(void*) == 4);

// Expected offset: the 64-bit host's, else the 32-bit host's.
constexpr std::size_t at(std::size_t offset64, std::size_t offset32) { return k64 ? offset64 : offset32; }

static_assert(offsetof(Linkage, module_id) == 0);
static_assert(offsetof(Linkage, module_init) == 4);
static_assert(offsetof(Linkage, module_deinit) == at(12, 8));
static_assert(offsetof(Linkage, flags) == at(20, 12));
static_assert(offsetof(Linkage, module_priority) == at(24, 16));
static_assert(offsetof(Linkage, module_version) == at(28, 20));
static_assert(offsetof(Linkage, gauges) == at(32, 24));

static_assert(offsetof(GaugeHeader, header_version) == 0);
static_assert(offsetof(GaugeHeader, gauge_name) == 4);
static_assert(offsetof(GaugeHeader, elements_list) == at(12, 8));
static_assert(offsetof(GaugeHeader, query_routine) == at(20, 12));
static_assert(offsetof(GaugeHeader, install_routine) == at(28, 16));
static_assert(offsetof(GaugeHeader, initialize_routine) == at(36, 20));
static_assert(offsetof(GaugeHeader, update_routine) == at(44, 24));
static_assert(offsetof(GaugeHeader, generate_routine) == at(52, 28));
static_assert(offsetof(GaugeHeader, draw_routine) == at(60, 32));
static_assert(offsetof(GaugeHeader, kill_routine) == at(68, 36));
static_assert(offsetof(GaugeHeader, background_size) == at(76, 40));
static_assert(offsetof(GaugeHeader, mouse_rect) == at(84, 48));
static_assert(offsetof(GaugeHeader, gauge_callback) == at(92, 52));
static_assert(offsetof(GaugeHeader, user_data) == at(100, 56));
static_assert(offsetof(GaugeHeader, parameters) == at(108, 60));
static_assert(sizeof(GaugeHeader) == at(116, 64));

static_assert(offsetof(MouseRect, rect_type) == 0);
static_assert(offsetof(MouseRect, box) == 4);
static_assert(offsetof(MouseRect, cursor) == 20);
static_assert(offsetof(MouseRect, help_id) == 24);
static_assert(offsetof(MouseRect, event_types) == 28);
static_assert(offsetof(MouseRect, mouse_function) == 32);
static_assert(offsetof(MouseRect, tooltip) == at(40, 36));
static_assert(sizeof(MouseRect) == at(48, 40));

static_assert(offsetof(ModuleVar, id) == 0);
static_assert(offsetof(ModuleVar, value_ptr) == 4);
static_assert(offsetof(ModuleVar, value_type) == at(12, 8));
static_assert(offsetof(ModuleVar, value) == at(16, 12));
static_assert(offsetof(ModuleVar, previous) == at(24, 20));
static_assert(sizeof(ModuleVar) == at(32, 28));

static_assert(offsetof(ImportEntry, function_id) == 0);
static_assert(offsetof(ImportEntry, function_table) == 4);
static_assert(offsetof(ImportTable, panels) == 0);
static_assert(offsetof(ImportTable, end) == at(12, 8));
static_assert(sizeof(ImportTable) == at(24, 16));

// The gauge-API table: one pointer a slot, at these slot indices.
constexpr std::size_t slot(std::size_t offset) { return offset / sizeof(void*); }
static_assert(slot(offsetof(GaugeApi, is_panel_window_visible_ident)) == 0);
static_assert(slot(offsetof(GaugeApi, trigger_key_event)) == 1);
static_assert(slot(offsetof(GaugeApi, lookup_var)) == 2);
static_assert(slot(offsetof(GaugeApi, execute_calculator_code)) == 3);
static_assert(slot(offsetof(GaugeApi, register_key_event_handler)) == 4);
static_assert(slot(offsetof(GaugeApi, unregister_key_event_handler)) == 5);
static_assert(sizeof(GaugeApi) == 6 * sizeof(void*));

#if defined(_WIN32) && !defined(_WIN64)
#define CREW_EXPECTED_CALL __attribute__((stdcall))
#else
#define CREW_EXPECTED_CALL
#endif

static_assert(std::is_same_v<MouseFunction, int(CREW_EXPECTED_CALL*)(const PixPoint*, uint32_t)>);
static_assert(std::is_same_v<GaugeCallback, void(CREW_EXPECTED_CALL*)(GaugeHeader*, int32_t, uintptr_t)>);
static_assert(std::is_same_v<GaugeRoutine, void(CREW_EXPECTED_CALL*)(GaugeHeader*)>);
static_assert(std::is_same_v<ElementCallback, double(CREW_EXPECTED_CALL*)(Element*)>);
static_assert(std::is_same_v<KeyEventHandler, void(CREW_EXPECTED_CALL*)(uint32_t, uint32_t, void*)>);
static_assert(std::is_same_v<decltype(Linkage::module_init), void(CREW_EXPECTED_CALL*)()>);
static_assert(std::is_same_v<decltype(GaugeApi::trigger_key_event), void(CREW_EXPECTED_CALL*)(uint32_t, uint32_t)>);
static_assert(std::is_same_v<decltype(GaugeApi::lookup_var), void(CREW_EXPECTED_CALL*)(ModuleVar*)>);
static_assert(
    std::is_same_v<decltype(GaugeApi::register_key_event_handler), void(CREW_EXPECTED_CALL*)(KeyEventHandler, void*)>);

}  // namespace
}  // namespace gauge
