// The host reads a module's gauge records with its own layout, packed to four bytes:
// every offset pinned here, for the 64-bit host and for the 32-bit one, and on
// 32-bit x86 every callback the host calls or the module calls in the host
// uses the host's stdcall convention, all but the key-event handler and the
// header's multiplayer hooks, which the host calls with the C one. A change to gauge_abi.h that moves a field or a
// slot breaks the build instead of the simulator.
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

static_assert(sizeof(PixPoint) == 8);
static_assert(sizeof(PixBox) == 16);
static_assert(sizeof(HostGuid) == 16);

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
static_assert(offsetof(GaugeHeader, reserved1) == at(76, 40));
static_assert(offsetof(GaugeHeader, size_x_mm) == at(84, 44));
static_assert(offsetof(GaugeHeader, size_y_mm) == at(88, 48));
static_assert(offsetof(GaugeHeader, x_adjust) == at(92, 52));
static_assert(offsetof(GaugeHeader, y_adjust) == at(96, 56));
static_assert(offsetof(GaugeHeader, reserved2) == at(100, 60));
static_assert(offsetof(GaugeHeader, reserved3) == at(108, 64));
static_assert(offsetof(GaugeHeader, position) == at(116, 68));
static_assert(offsetof(GaugeHeader, reserved4) == at(124, 76));
static_assert(offsetof(GaugeHeader, mouse_rect) == at(132, 80));
static_assert(offsetof(GaugeHeader, gauge_callback) == at(140, 84));
static_assert(offsetof(GaugeHeader, user_data) == at(148, 88));
static_assert(offsetof(GaugeHeader, parameters) == at(152, 92));
static_assert(offsetof(GaugeHeader, usage) == at(160, 96));
static_assert(offsetof(GaugeHeader, reserved5) == at(168, 100));
static_assert(offsetof(GaugeHeader, reserved6) == at(172, 104));
static_assert(offsetof(GaugeHeader, size) == at(180, 108));
static_assert(offsetof(GaugeHeader, user_area) == at(188, 116));
static_assert(offsetof(GaugeHeader, flags) == at(268, 196));
static_assert(offsetof(GaugeHeader, reserved7) == at(272, 200));
static_assert(offsetof(GaugeHeader, guid) == at(280, 204));
static_assert(offsetof(GaugeHeader, key_id) == at(296, 220));
static_assert(offsetof(GaugeHeader, serialize_size_callback) == at(300, 224));
static_assert(offsetof(GaugeHeader, serialize_callback) == at(308, 228));
static_assert(offsetof(GaugeHeader, deserialize_callback) == at(316, 232));
static_assert(offsetof(GaugeHeader, event_size_callback) == at(324, 236));
static_assert(offsetof(GaugeHeader, process_event_callback) == at(332, 240));
static_assert(offsetof(GaugeHeader, original_position) == at(340, 244));
static_assert(sizeof(GaugeHeader) == at(348, 252));

static_assert(offsetof(MouseRect, rect_type) == 0);
static_assert(offsetof(MouseRect, box) == 4);
static_assert(offsetof(MouseRect, cursor) == 20);
static_assert(offsetof(MouseRect, help_id) == 24);
static_assert(offsetof(MouseRect, mouse_flags) == 28);
static_assert(offsetof(MouseRect, event_id) == 32);
static_assert(offsetof(MouseRect, mouse_function) == 36);
static_assert(offsetof(MouseRect, host_data) == at(44, 40));
static_assert(sizeof(MouseRect) == at(52, 44));
static_assert(kMouseRectEnd == 0 && kMouseRectParent == 1 && kMouseRectChild == 2 && kMouseRectEndParent == 3);
static_assert(kCursorNone == -1 && kCursorHand == 5);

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

// The gauge-API table: the host's module linkage, then one pointer a slot,
// the crew's functions at these slot indices.
static_assert(offsetof(GaugeApi, module_id) == 0);
static_assert(offsetof(GaugeApi, module_init) == 4);
static_assert(offsetof(GaugeApi, module_deinit) == at(12, 8));
static_assert(offsetof(GaugeApi, module_flags) == at(20, 12));
static_assert(offsetof(GaugeApi, module_priority) == at(24, 16));
static_assert(offsetof(GaugeApi, module_version) == at(28, 20));
constexpr std::size_t kFirstSlot = at(32, 24);
static_assert(offsetof(GaugeApi, reserved_before_windows) == kFirstSlot);
constexpr std::size_t slot(std::size_t offset) { return (offset - kFirstSlot) / sizeof(void*); }
static_assert(slot(offsetof(GaugeApi, is_panel_window_visible_ident)) == 5);
static_assert(slot(offsetof(GaugeApi, trigger_key_event)) == 30);
static_assert(slot(offsetof(GaugeApi, lookup_var)) == 34);
static_assert(slot(offsetof(GaugeApi, execute_calculator_code)) == 63);
static_assert(slot(offsetof(GaugeApi, register_key_event_handler)) == 74);
static_assert(slot(offsetof(GaugeApi, unregister_key_event_handler)) == 75);
static_assert(sizeof(GaugeApi) == kFirstSlot + 80 * sizeof(void*));

#if defined(_WIN32) && !defined(_WIN64)
#define CREW_EXPECTED_CALL __attribute__((stdcall))
#else
#define CREW_EXPECTED_CALL
#endif

static_assert(std::is_same_v<MouseFunction, int(CREW_EXPECTED_CALL*)(const PixPoint*, uint32_t)>);
static_assert(std::is_same_v<GaugeCallback, void(CREW_EXPECTED_CALL*)(GaugeHeader*, int32_t, uintptr_t)>);
static_assert(std::is_same_v<GaugeRoutine, void(CREW_EXPECTED_CALL*)()>);
static_assert(std::is_same_v<GaugeInstallRoutine, void(CREW_EXPECTED_CALL*)(void*)>);
static_assert(std::is_same_v<GaugeGenerateRoutine, void(CREW_EXPECTED_CALL*)(uint32_t)>);
static_assert(std::is_same_v<GaugeSharingHook, void (*)()>);
static_assert(std::is_same_v<ElementCallback, double(CREW_EXPECTED_CALL*)(Element*)>);
static_assert(std::is_same_v<KeyEventHandler, void (*)(uint32_t, uint32_t, void*)>);
static_assert(std::is_same_v<decltype(Linkage::module_init), void(CREW_EXPECTED_CALL*)()>);
static_assert(std::is_same_v<decltype(GaugeApi::trigger_key_event), uint32_t(CREW_EXPECTED_CALL*)(uint32_t, uint32_t)>);
static_assert(
    std::is_same_v<decltype(GaugeApi::is_panel_window_visible_ident), int32_t(CREW_EXPECTED_CALL*)(uint32_t)>);
static_assert(std::is_same_v<decltype(GaugeApi::execute_calculator_code),
                             int32_t(CREW_EXPECTED_CALL*)(const char*, double*, int32_t*, const char**)>);
static_assert(std::is_same_v<decltype(GaugeApi::lookup_var), void(CREW_EXPECTED_CALL*)(ModuleVar*)>);
static_assert(
    std::is_same_v<decltype(GaugeApi::register_key_event_handler), void(CREW_EXPECTED_CALL*)(KeyEventHandler, void*)>);
static_assert(std::is_same_v<decltype(GaugeApi::unregister_key_event_handler),
                             void(CREW_EXPECTED_CALL*)(KeyEventHandler, void*)>);

}  // namespace
}  // namespace gauge
