// Our declarations of the simulator host's gauge interface: the records a gauge
// module exports (linkage, gauge headers, mouse rectangles, import table) and the
// records and function table the host hands back. Shared by the crew modules and
// by crewsim, which plays the host. Packed to four bytes, as the host lays them
// out: 8-byte members of the 64-bit records sit on 4-byte boundaries.
#pragma once

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define CREW_FSAPI __stdcall
#else
#define CREW_FSAPI
#endif

namespace gauge {

// Service identifiers passed to a gauge callback.
enum Service : uint32_t {
  kPreQuery = 0,
  kPostQuery = 1,
  kPreInstall = 2,
  kPostInstall = 3,
  kPreInitialize = 4,
  kPostInitialize = 5,
  kPreUpdate = 6,
  kPostUpdate = 7,
  kPreGenerate = 8,
  kPostGenerate = 9,
  kPreDraw = 10,
  kPostDraw = 11,
  kPreKill = 12,
  kPostKill = 13,
  kConnectToWindow = 14,
  kDisconnect = 15,
  kPanelOpen = 16,
  kPanelClose = 17,
};

// Mouse flags delivered to a mouse handler.
enum MouseFlag : uint32_t {
  kLeftSingle = 0x20000000u,
  kRightSingle = 0x80000000u,
  kMiddleSingle = 0x40000000u,
  kLeftRelease = 0x00020000u,
  kWheelUp = 0x00004000u,
  kWheelDown = 0x00002000u,
};
constexpr uint32_t kAllMouseEvents = kLeftSingle | kRightSingle | kMiddleSingle | kLeftRelease | kWheelUp | kWheelDown;

constexpr uint32_t kLinkageModuleId = 0x13;
constexpr uint32_t kLinkageVersion = 0x900;
constexpr uint32_t kGaugeHeaderVersion = 0x320;
constexpr uint32_t kPanelServicesImportId = 0x0000000F;

#pragma pack(push, 4)

struct PixPoint {
  int32_t x;
  int32_t y;
};

struct PixBox {
  int32_t x;
  int32_t y;
  int32_t w;
  int32_t h;
};

// The host passes its own mouse record, which opens with the point.
using MouseFunction = int(CREW_FSAPI*)(const PixPoint* relative_point, uint32_t mouse_flags);

// A gauge's mouse list: a parent rectangle, its children, the parent's end,
// then the end of the list.
enum MouseRectType : uint32_t {
  kMouseRectEnd = 0,
  kMouseRectParent = 1,
  kMouseRectChild = 2,
  kMouseRectEndParent = 3,
};

enum Cursor : int32_t {
  kCursorNone = -1,
  kCursorHand = 5,
};

struct MouseRect {
  uint32_t rect_type;
  PixBox box;
  int32_t cursor;
  uint32_t help_id;
  uint32_t mouse_flags;  // the mouse events the function is called for
  uint32_t event_id;     // a key event the host sends itself; the crew's rectangles leave it 0
  MouseFunction mouse_function;
  void* host_data;  // the host's own
};

// The entries of a mouse list.
constexpr MouseRect parentRect(PixPoint size) {
  return {kMouseRectParent, {0, 0, size.x, size.y}, kCursorNone, 0, 0, 0, nullptr, nullptr};
}
constexpr MouseRect childRect(PixBox box, uint32_t mouse_flags, MouseFunction function) {
  return {kMouseRectChild, box, kCursorHand, 0, mouse_flags, 0, function, nullptr};
}
constexpr MouseRect kParentEndRect{kMouseRectEndParent, {0, 0, 0, 0}, kCursorNone, 0, 0, 0, nullptr, nullptr};
constexpr MouseRect kListEndRect{kMouseRectEnd, {0, 0, 0, 0}, kCursorNone, 0, 0, 0, nullptr, nullptr};

// Pixels of a drawing surface on hosts without a device context (crewsim):
// 32-bit ARGB, premultiplied, `stride` bytes per row.
struct PixelSurface {
  uint8_t* pixels;
  int32_t width;
  int32_t height;
  int32_t stride;
};

// Module-variable record: the token identifier first, the value read back as a
// double at byte 16.
struct ModuleVar {
  int32_t id;
  void* value_ptr;
  int32_t value_type;
  double value;
  double previous;
};
static_assert(sizeof(void*) != 8 || sizeof(ModuleVar) == 32);  // the 64-bit host's layout

// One of the host's off-screen images; the host makes and owns them.
struct HostImage {
  uint32_t format_and_flags;  // pixel format in the low 16 bits, the host's flags in the high 16
  PixPoint size;              // visible pixels
  uint32_t pitch;             // bytes from one row to the next
  void* palette;
  uint32_t length;
  uint8_t* pixels;
  void* directx;
};

// The images the host keeps for an element: the one it shows, the one it
// loaded from the element's bitmap, and two of its own.
struct ImageSet {
  HostImage* shown;
  HostImage* source;
  HostImage* reserved1;
  HostImage* reserved2;
};

struct GaugeHeader;

// The header every element record opens with.
struct Element {
  uint32_t element_type;
  int32_t resource_id;  // its bitmap resource; an icon's images are this and the ones after it
  PixPoint position;    // on the gauge; a needle's pivot
  PixPoint previous_position;
  PixPoint offset;  // a needle's pivot within its bitmap
  GaugeHeader* gauge;
  Element* previous_element;
  Element** next_elements;  // null-terminated list of elements stacked on this one
  void* failure;            // the host's failure record; the crew gives none
  uint32_t image_flags;     // see ImageFlag
  uint32_t special_instrumentation;
  uint32_t reserved;
};

// Kinds of element in a gauge's element lists.
enum ElementType : uint32_t {
  kElementStaticImage = 0,
  kElementNeedle = 1,
  kElementIcon = 4,
};

// An element's image flag word.
enum ImageFlag : uint32_t {
  kImageUseTransparency = 1u << 0,  // pure black is see-through
  kImageUseErase = 1u << 1,
  kImageUseBright = 1u << 2,
  kImageCreateDibSection = 1u << 5,  // the host gives the element a device context to draw on
  kImageHidden = 1u << 30,           // the host leaves the element undrawn
  // Set by the host once the element is on screen; a gauge that drew into the
  // element's surface clears it so the host shows the new picture.
  kImageOnScreen = 1u << 31,
};

// A static image: the background, and the text surface stacked first on it.
struct StaticElement {
  Element header;  // element_type kElementStaticImage
  ImageSet images;
  HostImage* save_buffer;
  void* device_context;  // win32: HDC, with kImageCreateDibSection; elsewhere: PixelSurface*
  void* bitmap;          // win32: the HBITMAP behind the device context
  void* reserved_bitmap;
  HostImage* reserved_image;
};

// Asked by the host every frame for the value an icon or needle shows.
using ElementCallback = double(CREW_FSAPI*)(Element* element);

// How an icon's value picks its image: the value is the image's index.
constexpr int32_t kIconSwitchSetCurrent = 0;

// One of a set of images at a fixed place on the gauge, chosen by value.
struct IconElement {
  Element header;  // element_type kElementIcon
  ModuleVar source_var;
  void* source_var_callback;
  int32_t switch_type;
  int32_t switch_count;
  double scale;
  int32_t value_offset;
  int32_t icon_count;
  int32_t current_icon;  // written by the host after each update
  int32_t target_icon;
  ImageSet* icon_images;
  HostImage* save_buffer;
  ElementCallback update;  // the image to show, 0 .. icon_count - 1
  int32_t reserved;
};

// A point of a needle's scale: the value, the needle's angle there (degrees
// clockwise from straight up), and where its tip then is on the gauge.
struct NeedlePoint {
  PixPoint point;
  double value;
  double degrees;
};

// An image turned about a pivot by a value; the host interpolates its scale
// and stops the needle at both ends.
struct NeedleElement {
  Element header;  // element_type kElementNeedle; position is the pivot
  ModuleVar source_var;
  void* source_var_callback;
  void* display_value_function;
  void* angle_function;
  void* lag_function;
  PixPoint reference;
  NeedlePoint* scale;  // ascending values; the host may write the angles
  uint32_t scale_points;
  int32_t max_degrees_per_tick;
  double readout_goal;  // the value of the last update
  double theta_goal;
  double theta;
  PixPoint previous_reference;
  PixPoint corners[4];
  ImageSet needle_images;
  HostImage* texture;
  uint32_t texture_handle;
  HostImage* save_buffer;
  PixPoint save_position;
  ElementCallback update;  // the value shown
  PixPoint save_size;
};

// What the crew's modules place right after each element record: the
// element's name and the sizes its bitmaps are drawn at. The host reads no
// further than its record; crewsim and the art generator read these.
struct ElementNotes {
  const char* name;
  PixPoint size;   // an icon's images, the text surface
  int32_t length;  // a needle's, pivot to tip
};

template <typename Record>
struct NotedElement {
  Record record;
  ElementNotes notes;
};

// The extra word carries a handle or a window on some services: pointer-wide.
using GaugeCallback = void(CREW_FSAPI*)(GaugeHeader* gauge, int32_t service_id, uintptr_t extra);
// The host's per-gauge routines; the crew's forward to the host's own work on
// the gauge's element list.
using GaugeRoutine = void(CREW_FSAPI*)();
using GaugeInstallRoutine = void(CREW_FSAPI*)(void* resource_file);
using GaugeGenerateRoutine = void(CREW_FSAPI*)(uint32_t phase);
// The host's multiplayer hooks, called with the C convention; the crew's
// gauges leave them empty.
using GaugeSharingHook = void (*)();

struct HostGuid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
};

// Every field the host has, in its order; those the crew does not use stay 0.
struct GaugeHeader {
  uint32_t header_version;
  const char* gauge_name;
  Element** elements_list;  // the background element first
  GaugeRoutine query_routine;
  GaugeInstallRoutine install_routine;
  GaugeRoutine initialize_routine;
  GaugeRoutine update_routine;
  GaugeGenerateRoutine generate_routine;
  GaugeRoutine draw_routine;
  GaugeRoutine kill_routine;
  void* reserved1;
  uint32_t size_x_mm;
  uint32_t size_y_mm;
  float x_adjust;
  float y_adjust;
  void* reserved2;
  void* reserved3;
  PixPoint position;
  void* reserved4;
  MouseRect* mouse_rect;  // see MouseRectType
  GaugeCallback gauge_callback;
  uintptr_t user_data;  // pointer-wide on the 64-bit host, 32 bits on the 32-bit one
  const char* parameters;
  const char* usage;
  int32_t reserved5;
  void* reserved6;
  PixPoint size;
  double user_area[10];  // the gauge's own
  uint32_t flags;
  void* reserved7;
  HostGuid guid;
  uint32_t key_id;
  GaugeSharingHook serialize_size_callback;
  GaugeSharingHook serialize_callback;
  GaugeSharingHook deserialize_callback;
  GaugeSharingHook event_size_callback;
  GaugeSharingHook process_event_callback;
  PixPoint original_position;
};

// The pixel size of a gauge's background bitmap, for crewsim and the art
// generator: kept in the gauge's own area of the header, the first two places.
inline PixPoint backgroundSize(const GaugeHeader& header) {
  return {static_cast<int32_t>(header.user_area[0]), static_cast<int32_t>(header.user_area[1])};
}
inline void setBackgroundSize(GaugeHeader& header, PixPoint size) {
  header.user_area[0] = size.x;
  header.user_area[1] = size.y;
}

struct Linkage {
  uint32_t module_id;
  void(CREW_FSAPI* module_init)();
  void(CREW_FSAPI* module_deinit)();
  uint32_t flags;
  uint32_t module_priority;
  uint32_t module_version;
  GaugeHeader* gauges[16];  // null-terminated
};

// The host calls key-event handlers with the C convention, not its own.
using KeyEventHandler = void (*)(uint32_t event_id, uint32_t param, void* user_data);

// A host function the crew never calls: kept only to hold its slot.
using UnusedHostFunction = void(CREW_FSAPI*)();

// The host's gauge-API function table. It opens with the host's own module
// linkage; the functions follow, one pointer a slot, in the host's slot order.
struct GaugeApi {
  uint32_t module_id;
  UnusedHostFunction module_init;
  UnusedHostFunction module_deinit;
  uint32_t module_flags;
  uint32_t module_priority;
  uint32_t module_version;
  UnusedHostFunction reserved_before_windows[5];                           // slots 0-4
  int32_t(CREW_FSAPI* is_panel_window_visible_ident)(uint32_t window_id);  // slot 5
  UnusedHostFunction tooltip_units_and_reserved[12];                       // slots 6-17
  // Slots 18-25: the host's work on a gauge's element list, from its first element.
  void(CREW_FSAPI* element_list_query)(Element* first);
  void(CREW_FSAPI* element_list_install)(Element* first, void* resource_file);
  void(CREW_FSAPI* element_list_initialize)(Element* first);
  void(CREW_FSAPI* element_list_update)(Element* first);
  void(CREW_FSAPI* element_list_generate)(Element* first, uint32_t phase);
  void(CREW_FSAPI* element_list_plot)(Element* first);
  void(CREW_FSAPI* element_list_erase)(Element* first);
  void(CREW_FSAPI* element_list_kill)(Element* first);
  UnusedHostFunction mouse_lists_and_window_toggle[4];                         // slots 26-29
  uint32_t(CREW_FSAPI* trigger_key_event)(uint32_t event_id, uint32_t param);  // slot 30
  UnusedHostFunction variable_registration[3];                                 // slots 31-33
  void(CREW_FSAPI* lookup_var)(ModuleVar* var);                                // slot 34
  // Slots 35-62: named variables, panel windows, resource strings, gauge flags,
  // calculator code precompiling.
  UnusedHostFunction named_variables_and_windows[28];
  int32_t(CREW_FSAPI* execute_calculator_code)(const char* code, double* number_result, int32_t* int_result,
                                               const char** string_result);  // slot 63
  // Slots 64-73: calculator strings, units and simulation variables, C callbacks, send_key_event.
  UnusedHostFunction units_and_callbacks[10];
  void(CREW_FSAPI* register_key_event_handler)(KeyEventHandler handler, void* user_data);    // slot 74
  void(CREW_FSAPI* unregister_key_event_handler)(KeyEventHandler handler, void* user_data);  // slot 75
  UnusedHostFunction shared_events[4];  // slots 76-79, the last both hosts have
};

struct ImportEntry {
  uint32_t function_id;
  void* function_table;
};

struct ImportTable {
  ImportEntry panels;  // the host stores its GaugeApi* here before module init
  ImportEntry end;
};

#pragma pack(pop)

}  // namespace gauge
