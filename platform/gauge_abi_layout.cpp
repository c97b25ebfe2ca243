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

// Picks the column of expected offsets by pointer size, the one thing that differs between the two
// hosts' layouts.
constexpr bool k64 = sizeof(void*) == 8;
// With any other pointer size, at() would quietly check against the 32-bit column.
static_assert(sizeof(void*) == 8 || sizeof(void*) == 4);

// Expected offset: the 64-bit host's, else the 32-bit host's.
constexpr std::size_t at(std::size_t offset64, std::size_t offset32) { return k64 ? offset64 : offset32; }

// The packing shows at once: module_init follows the four-byte id at 4, where natural 64-bit
// alignment would put it at 8. Two pointers then end at 20 and three words at 32; with four-byte
// pointers the same sums give 12 and 24.
static_assert(offsetof(Linkage, module_id) == 0);
static_assert(offsetof(Linkage, module_init) == 4);
static_assert(offsetof(Linkage, module_deinit) == at(12, 8));
static_assert(offsetof(Linkage, flags) == at(20, 12));
static_assert(offsetof(Linkage, module_priority) == at(24, 16));
static_assert(offsetof(Linkage, module_version) == at(28, 20));
static_assert(offsetof(Linkage, gauges) == at(32, 24));

// These blocks hold no pointers, so they have one size on both hosts, and the offsets below are
// built from them. HostGuid is 4 + 2 + 2 + 8 = 16.
static_assert(sizeof(PixPoint) == 8);
static_assert(sizeof(PixBox) == 16);
static_assert(sizeof(HostGuid) == 16);

// Each offset is the one before plus that member's size, so a failing line usually points at the
// member just above it. The seven routines run from 20 to 76 in steps of 8 on 64 bits, and from 12
// to 40 in steps of 4 on 32.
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
// The width is checked apart from the offsets, as it decides where parameters starts: 148 + 8 =
// 156, or 88 + 4 = 92.
static_assert(sizeof(GaugeHeader::user_data) == sizeof(void*));  // the 64-bit host widens it to a pointer
static_assert(offsetof(GaugeHeader, parameters) == at(156, 92));
static_assert(offsetof(GaugeHeader, usage) == at(164, 96));
static_assert(offsetof(GaugeHeader, reserved5) == at(172, 100));
static_assert(offsetof(GaugeHeader, reserved6) == at(176, 104));
static_assert(offsetof(GaugeHeader, size) == at(184, 108));
// Ten doubles take 80 bytes on both hosts, so flags lies at 192 + 80 = 272 or 116 + 80 = 196. On
// the 32-bit host the doubles start at 116, which is not a multiple of 8. backgroundSize reads the
// first two of them.
static_assert(offsetof(GaugeHeader, user_area) == at(192, 116));
static_assert(offsetof(GaugeHeader, flags) == at(272, 196));
static_assert(offsetof(GaugeHeader, reserved7) == at(276, 200));
static_assert(offsetof(GaugeHeader, guid) == at(284, 204));
static_assert(offsetof(GaugeHeader, key_id) == at(300, 220));
// Five hooks of one pointer each lead to original_position: 304 + 40 = 344, or 224 + 20 = 244.
static_assert(offsetof(GaugeHeader, serialize_size_callback) == at(304, 224));
static_assert(offsetof(GaugeHeader, serialize_callback) == at(312, 228));
static_assert(offsetof(GaugeHeader, deserialize_callback) == at(320, 232));
static_assert(offsetof(GaugeHeader, event_size_callback) == at(328, 236));
static_assert(offsetof(GaugeHeader, process_event_callback) == at(336, 240));
static_assert(offsetof(GaugeHeader, original_position) == at(344, 244));
// The total size catches a member added at the end, which moves no earlier offset. The same holds
// for the other size checks here.
static_assert(sizeof(GaugeHeader) == at(352, 252));

static_assert(offsetof(MouseRect, rect_type) == 0);
static_assert(offsetof(MouseRect, box) == 4);
static_assert(offsetof(MouseRect, cursor) == 20);
static_assert(offsetof(MouseRect, help_id) == 24);
static_assert(offsetof(MouseRect, mouse_flags) == 28);
static_assert(offsetof(MouseRect, event_id) == 32);
static_assert(offsetof(MouseRect, mouse_function) == 36);
static_assert(offsetof(MouseRect, host_data) == at(44, 40));
// The size is also the step from one entry of a mouse list to the next. It is 52 on 64 bits, where
// natural alignment would make it 56, so without the packing the host would misread the second
// entry onwards.
static_assert(sizeof(MouseRect) == at(52, 44));
// Values are pinned as well as offsets: the host reads plain numbers, and renumbering an
// enumerator would move no field.
static_assert(kMouseRectEnd == 0 && kMouseRectParent == 1 && kMouseRectChild == 2 && kMouseRectEndParent == 3);
static_assert(kCursorNone == -1 && kCursorHand == 5);

// The value's place depends on the pointer before it: 4 + 8 + 4 = 16 on the 64-bit host, 4 + 4 + 4
// = 12 on the 32-bit one.
static_assert(offsetof(ModuleVar, id) == 0);
static_assert(offsetof(ModuleVar, value_ptr) == 4);
static_assert(offsetof(ModuleVar, value_type) == at(12, 8));
static_assert(offsetof(ModuleVar, value) == at(16, 12));
static_assert(offsetof(ModuleVar, previous) == at(24, 20));
static_assert(sizeof(ModuleVar) == at(32, 28));

// No pointer comes before palette, so the first four offsets are shared: 4 + 8 + 4 = 16. Three
// pointers and the length then bring the size to 44 or 32.
static_assert(offsetof(HostImage, format_and_flags) == 0);
static_assert(offsetof(HostImage, size) == 4);
static_assert(offsetof(HostImage, pitch) == 12);
static_assert(offsetof(HostImage, palette) == 16);
static_assert(offsetof(HostImage, length) == at(24, 20));
static_assert(offsetof(HostImage, pixels) == at(28, 24));
static_assert(offsetof(HostImage, directx) == at(36, 28));
static_assert(sizeof(HostImage) == at(44, 32));
static_assert(sizeof(ImageSet) == at(32, 16));

static_assert(offsetof(Element, element_type) == 0);
static_assert(offsetof(Element, resource_id) == 4);
static_assert(offsetof(Element, position) == 8);
static_assert(offsetof(Element, previous_position) == 16);
static_assert(offsetof(Element, offset) == 24);
// Two words and three points fill the first 32 bytes on both hosts. The four pointers from here
// end at 64 or 48, and three more words give the sizes 76 and 60.
static_assert(offsetof(Element, gauge) == 32);
static_assert(offsetof(Element, previous_element) == at(40, 36));
static_assert(offsetof(Element, next_elements) == at(48, 40));
static_assert(offsetof(Element, failure) == at(56, 44));
static_assert(offsetof(Element, image_flags) == at(64, 48));
static_assert(offsetof(Element, special_instrumentation) == at(68, 52));
static_assert(offsetof(Element, reserved) == at(72, 56));
// This size is where the first member after the header starts in the static, icon and needle
// records, so a change to Element shifts all three.
static_assert(sizeof(Element) == at(76, 60));
static_assert(kElementStaticImage == 0 && kElementNeedle == 1 && kElementIcon == 4);
static_assert(kImageUseTransparency == 0x1 && kImageUseErase == 0x2 && kImageUseBright == 0x4);
static_assert(kImageCreateDibSection == 0x20 && kImageHidden == 0x40000000u && kImageOnScreen == 0x80000000u);

// The four image pointers take 32 or 16 bytes, so save_buffer is at 76 + 32 = 108 or 60 + 16 = 76.
// Five pointers follow, up to 148 or 96.
static_assert(offsetof(StaticElement, images) == at(76, 60));
static_assert(offsetof(StaticElement, save_buffer) == at(108, 76));
static_assert(offsetof(StaticElement, device_context) == at(116, 80));
static_assert(offsetof(StaticElement, bitmap) == at(124, 84));
static_assert(offsetof(StaticElement, reserved_bitmap) == at(132, 88));
static_assert(offsetof(StaticElement, reserved_image) == at(140, 92));
static_assert(sizeof(StaticElement) == at(148, 96));

// The embedded ModuleVar is itself 32 or 28 bytes long, which puts the callback at 76 + 32 = 108
// or 60 + 28 = 88.
static_assert(offsetof(IconElement, source_var) == at(76, 60));
static_assert(offsetof(IconElement, source_var_callback) == at(108, 88));
static_assert(offsetof(IconElement, switch_type) == at(116, 92));
static_assert(offsetof(IconElement, switch_count) == at(120, 96));
// A double on a four-byte boundary: 124 is not a multiple of 8, and natural alignment would push
// it and the members after it further on.
static_assert(offsetof(IconElement, scale) == at(124, 100));
static_assert(offsetof(IconElement, value_offset) == at(132, 108));
static_assert(offsetof(IconElement, icon_count) == at(136, 112));
static_assert(offsetof(IconElement, current_icon) == at(140, 116));
static_assert(offsetof(IconElement, target_icon) == at(144, 120));
static_assert(offsetof(IconElement, icon_images) == at(148, 124));
static_assert(offsetof(IconElement, save_buffer) == at(156, 128));
static_assert(offsetof(IconElement, update) == at(164, 132));
static_assert(offsetof(IconElement, reserved) == at(172, 136));
static_assert(sizeof(IconElement) == at(176, 140));

static_assert(offsetof(NeedlePoint, point) == 0);
static_assert(offsetof(NeedlePoint, value) == 8);
static_assert(offsetof(NeedlePoint, degrees) == 16);
// The scale is an array of these, so the size is its step. With no pointers in it, 8 + 8 + 8 = 24
// holds on both hosts.
static_assert(sizeof(NeedlePoint) == 24);

static_assert(offsetof(NeedleElement, source_var) == at(76, 60));
static_assert(offsetof(NeedleElement, source_var_callback) == at(108, 88));
static_assert(offsetof(NeedleElement, display_value_function) == at(116, 92));
static_assert(offsetof(NeedleElement, angle_function) == at(124, 96));
static_assert(offsetof(NeedleElement, lag_function) == at(132, 100));
static_assert(offsetof(NeedleElement, reference) == at(140, 104));
static_assert(offsetof(NeedleElement, scale) == at(148, 112));
static_assert(offsetof(NeedleElement, scale_points) == at(156, 116));
static_assert(offsetof(NeedleElement, max_degrees_per_tick) == at(160, 120));
// Three doubles in a row take 24 bytes, from 164 to 188 or from 124 to 148.
static_assert(offsetof(NeedleElement, readout_goal) == at(164, 124));
static_assert(offsetof(NeedleElement, theta_goal) == at(172, 132));
static_assert(offsetof(NeedleElement, theta) == at(180, 140));
static_assert(offsetof(NeedleElement, previous_reference) == at(188, 148));
// Four points take 32 bytes on both hosts, while the images after them take 32 or 16. The gap
// between the two columns therefore grows from 40 at needle_images to 56 at texture.
static_assert(offsetof(NeedleElement, corners) == at(196, 156));
static_assert(offsetof(NeedleElement, needle_images) == at(228, 188));
static_assert(offsetof(NeedleElement, texture) == at(260, 204));
static_assert(offsetof(NeedleElement, texture_handle) == at(268, 208));
static_assert(offsetof(NeedleElement, save_buffer) == at(272, 212));
static_assert(offsetof(NeedleElement, save_position) == at(280, 216));
static_assert(offsetof(NeedleElement, update) == at(288, 224));
static_assert(offsetof(NeedleElement, save_size) == at(296, 228));
static_assert(sizeof(NeedleElement) == at(304, 236));

// The crew's notes follow the host's record, which stays where the host looks.
static_assert(offsetof(NotedElement<IconElement>, record) == 0);
// The record opens the noted element, so one address serves as both, and the notes lie past the
// bytes the host reads.
static_assert(offsetof(NotedElement<NeedleElement>, record) == 0);
static_assert(offsetof(NotedElement<StaticElement>, record) == 0);

// An entry is a four-byte id and a pointer, 12 or 8 bytes, so the end entry starts at that offset
// and the table is twice as long.
static_assert(offsetof(ImportEntry, function_id) == 0);
static_assert(offsetof(ImportEntry, function_table) == 4);
static_assert(offsetof(ImportTable, panels) == 0);
static_assert(offsetof(ImportTable, end) == at(12, 8));
static_assert(sizeof(ImportTable) == at(24, 16));

// The gauge-API table: the host's module linkage, then one pointer a slot,
// the crew's functions at these slot indices.
static_assert(offsetof(GaugeApi, module_id) == 0);
// The opening six members have the same offsets as those of Linkage above.
static_assert(offsetof(GaugeApi, module_init) == 4);
static_assert(offsetof(GaugeApi, module_deinit) == at(12, 8));
static_assert(offsetof(GaugeApi, module_flags) == at(20, 12));
static_assert(offsetof(GaugeApi, module_priority) == at(24, 16));
static_assert(offsetof(GaugeApi, module_version) == at(28, 20));
// The functions start after four words and two pointers: 16 + 16 = 32 bytes, or 16 + 8 = 24.
constexpr std::size_t kFirstSlot = at(32, 24);
static_assert(offsetof(GaugeApi, reserved_before_windows) == kFirstSlot);
// Turns a byte offset into a slot number, so one check serves both hosts: (72 - 32) / 8 and (44 -
// 24) / 4 are both 5. The offset must not lie before kFirstSlot, since the unsigned subtraction
// would wrap.
constexpr std::size_t slot(std::size_t offset) { return (offset - kFirstSlot) / sizeof(void*); }
static_assert(slot(offsetof(GaugeApi, is_panel_window_visible_ident)) == 5);
// Slot numbers follow from the lengths of the filler arrays: 5 reserved, 1 function and 12 more
// make 18. A wrong length in one filler shifts every function after it.
static_assert(slot(offsetof(GaugeApi, element_list_query)) == 18);
static_assert(slot(offsetof(GaugeApi, element_list_install)) == 19);
static_assert(slot(offsetof(GaugeApi, element_list_initialize)) == 20);
static_assert(slot(offsetof(GaugeApi, element_list_update)) == 21);
static_assert(slot(offsetof(GaugeApi, element_list_generate)) == 22);
static_assert(slot(offsetof(GaugeApi, element_list_plot)) == 23);
static_assert(slot(offsetof(GaugeApi, element_list_erase)) == 24);
static_assert(slot(offsetof(GaugeApi, element_list_kill)) == 25);
// The eight element-list functions fill 18 to 25 and four fillers 26 to 29.
static_assert(slot(offsetof(GaugeApi, trigger_key_event)) == 30);
static_assert(slot(offsetof(GaugeApi, lookup_var)) == 34);
// Slot 34, then 28 fillers in 35 to 62, leads here; ten more fillers lead to 74.
static_assert(slot(offsetof(GaugeApi, execute_calculator_code)) == 63);
static_assert(slot(offsetof(GaugeApi, register_key_event_handler)) == 74);
static_assert(slot(offsetof(GaugeApi, unregister_key_event_handler)) == 75);
// Pins the four closing fillers too, 76 to 79, which no slot check above reaches: 32 + 640 = 672
// bytes, or 24 + 320 = 344.
static_assert(sizeof(GaugeApi) == kFirstSlot + 80 * sizeof(void*));

#if defined(_WIN32) && !defined(_WIN64)
// Spelled out rather than taken from CREW_FSAPI, so that the checks below do not compare that
// macro with itself.
#define CREW_EXPECTED_CALL __attribute__((stdcall))
#else
#define CREW_EXPECTED_CALL
#endif

// On 32-bit x86 the calling convention is part of the function type, so a pointer declared without
// it fails here. With stdcall the called function removes its arguments from the stack, 8 bytes
// for this one, and a caller with the other convention would remove them again. On other targets
// the checks still pin the parameters and the result.
static_assert(std::is_same_v<MouseFunction, int(CREW_EXPECTED_CALL*)(const PixPoint*, uint32_t)>);
static_assert(std::is_same_v<GaugeCallback, void(CREW_EXPECTED_CALL*)(GaugeHeader*, int32_t, uintptr_t)>);
static_assert(std::is_same_v<GaugeRoutine, void(CREW_EXPECTED_CALL*)()>);
static_assert(std::is_same_v<GaugeInstallRoutine, void(CREW_EXPECTED_CALL*)(void*)>);
static_assert(std::is_same_v<GaugeGenerateRoutine, void(CREW_EXPECTED_CALL*)(uint32_t)>);
// Deliberately without the convention macro: adding it to this hook would break the build here.
static_assert(std::is_same_v<GaugeSharingHook, void (*)()>);
static_assert(std::is_same_v<ElementCallback, double(CREW_EXPECTED_CALL*)(Element*)>);
static_assert(std::is_same_v<KeyEventHandler, void (*)(uint32_t, uint32_t, void*)>);
static_assert(std::is_same_v<decltype(Linkage::module_init), void(CREW_EXPECTED_CALL*)()>);
static_assert(std::is_same_v<decltype(GaugeApi::element_list_install), void(CREW_EXPECTED_CALL*)(Element*, void*)>);
static_assert(std::is_same_v<decltype(GaugeApi::element_list_generate), void(CREW_EXPECTED_CALL*)(Element*, uint32_t)>);
static_assert(std::is_same_v<decltype(GaugeApi::element_list_plot), void(CREW_EXPECTED_CALL*)(Element*)>);
static_assert(std::is_same_v<decltype(GaugeApi::trigger_key_event), uint32_t(CREW_EXPECTED_CALL*)(uint32_t, uint32_t)>);
static_assert(
    std::is_same_v<decltype(GaugeApi::is_panel_window_visible_ident), int32_t(CREW_EXPECTED_CALL*)(uint32_t)>);
// The slot check cannot see a swap of the number and integer result pointers, as no offset would
// move; this one can.
static_assert(std::is_same_v<decltype(GaugeApi::execute_calculator_code),
                             int32_t(CREW_EXPECTED_CALL*)(const char*, double*, int32_t*, const char**)>);
static_assert(std::is_same_v<decltype(GaugeApi::lookup_var), void(CREW_EXPECTED_CALL*)(ModuleVar*)>);
// Two conventions meet in one signature: the function itself is stdcall on 32-bit Windows, while
// the handler it takes stays with the C one.
static_assert(
    std::is_same_v<decltype(GaugeApi::register_key_event_handler), void(CREW_EXPECTED_CALL*)(KeyEventHandler, void*)>);
static_assert(std::is_same_v<decltype(GaugeApi::unregister_key_event_handler),
                             void(CREW_EXPECTED_CALL*)(KeyEventHandler, void*)>);

}  // namespace
}  // namespace gauge
