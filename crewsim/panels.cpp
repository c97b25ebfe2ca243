/*
 * Holds a module's gauges as the simulator would: where each is placed, which windows are open,
 * and what each icon and needle last looked like. adopt() must run first, as it fills the list
 * that the service calls, element updates, clicks and snapshots go through. Window visibility is
 * shared by all of these: shown() decides from it whether a gauge is drawn, updated or clickable.
 * A gauge missing from the placement table stays in the list but counts as not placed, so it is
 * neither serviced nor clickable.
 */
#include "crewsim/panels.h"

#include <cstring>

namespace crewsim {
namespace {

struct Placement {
  const char* gauge;
  uint32_t window;
};

// clang-format off
constexpr Placement kPanelConfiguration[] = {
    {"Pelkin_Audio", kAlwaysShown},     {"Pelkin_Icon", kAlwaysShown},      {"Pelkin_VoiceMain", kAlwaysShown},
    {"Icon", kAlwaysShown},             {"Pelkin_MainPanel", 1000},         {"Pelkin_AudioSetup", 1001},
    {"Pelkin_Preflight", 1002},         {"Pelkin_Pushback", 1002},          {"Pelkin_FlightData", 1002},
    {"Pelkin_PAPanel", 1003},           {"Pelkin_FADialog", 1004},          {"Pelkin_BriefPanel", 1005},
    {"Marshaller", 2777},
};
// clang-format on

constexpr uint32_t kInitiallyOpen = 1000;
constexpr uint32_t kPopupWindows[] = {1000, 1001, 1002, 1003, 1004, 1005, 2777};
// Bounds the search through a mouse table whose end mark is missing.
constexpr int kMaxMouseRects = 4096;
// Larger surfaces are refused in adopt(), and such a gauge goes without a text surface.
constexpr int kMaxSurfaceSide = 8192;

bool contains(const gauge::PixBox& box, int32_t x, int32_t y) {
  // The right and bottom edges are outside: a box at x 10 with width 20 covers 10 to 29, so
  // touching boxes do not both claim a point.
  return x >= box.x && y >= box.y && x < box.x + box.w && y < box.y + box.h;
}

// The first element stacked on the gauge's background when it is a static
// image: the surface the gauge draws its text on.
gauge::NotedElement<gauge::StaticElement>* textSurfaceOf(const gauge::GaugeHeader& header) {
  gauge::Element** list = header.elements_list;
  if (!list || !list[0] || !list[0]->next_elements || !list[0]->next_elements[0]) return nullptr;
  gauge::Element* text = list[0]->next_elements[0];
  if (text->element_type != gauge::kElementStaticImage) return nullptr;
  // The crew's modules follow each record with its notes (the surface's size).
  return reinterpret_cast<gauge::NotedElement<gauge::StaticElement>*>(text);
}

}  // namespace

uint32_t windowOfGauge(const std::string& name) {
  for (const Placement& placement : kPanelConfiguration)
    if (name == placement.gauge) return placement.window;
  return kNotPlaced;
}

// Returns the first match in table order, so where areas overlap the earlier one wins. Null when
// the gauge has no table or nothing fits.
const gauge::MouseRect* mouseAreaAt(const gauge::GaugeHeader& header, int32_t x, int32_t y, uint32_t flags) {
  const gauge::MouseRect* rects = header.mouse_rect;
  for (int i = 0; rects && i < kMaxMouseRects && rects[i].rect_type != gauge::kMouseRectEnd; ++i) {
    const gauge::MouseRect& rect = rects[i];
    if (rect.rect_type != gauge::kMouseRectChild || !contains(rect.box, x, y)) continue;
    // One shared flag is enough. An area that lacks the flag or a function does not block the
    // search, and a later one under the same point can still answer.
    if ((rect.mouse_flags & flags) && rect.mouse_function) return &rect;
  }
  return nullptr;
}

Panels::Panels() {
  // Gives each popup window an entry, with only the main one open.
  for (uint32_t window : kPopupWindows) visible_[window] = window == kInitiallyOpen;
}

void Panels::adopt(const gauge::Linkage& linkage) {
  // Only the gauges are replaced; the windows keep their open or closed state.
  gauges_.clear();
  for (gauge::GaugeHeader* header : linkage.gauges) {
    if (!header) break;
    Gauge& placed = gauges_.emplace_back();
    placed.header = header;
    placed.name = header->gauge_name ? header->gauge_name : "";
    placed.window = windowOfGauge(placed.name);
    placed.elements = iconsAndNeedles(*header);
  }
  // The surfaces are set up once the list is complete: each holds a pointer
  // into its own entry.
  for (Gauge& placed : gauges_) {
    gauge::NotedElement<gauge::StaticElement>* text = textSurfaceOf(*placed.header);
    if (!text) continue;
    placed.textAt = text->record.header.position;
    const gauge::PixPoint background = gauge::backgroundSize(*placed.header);
    // Each side falls back to the background by itself: notes of 0x120 on a background of 400x300
    // give 400x120.
    int32_t width = text->notes.size.x > 0 ? text->notes.size.x : background.x;
    int32_t height = text->notes.size.y > 0 ? text->notes.size.y : background.y;
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) continue;
    placed.surface = GaugeSurface::create(width, height);
    if (!placed.surface) continue;
    placed.text = &text->record;
    placed.textImage.size = {width, height};
    // From here the module's own record points into this entry and its surface, so both must stay
    // in place while the gauge draws.
    placed.text->images.shown = &placed.textImage;
    placed.text->device_context = placed.surface->deviceContext();
  }
}

Panels::Gauge* Panels::find(const std::string& name) {
  for (Gauge& placed : gauges_)
    if (placed.name == name) return &placed;
  return nullptr;
}

bool Panels::isVisible(uint32_t window) const {
  auto found = visible_.find(window);
  return found != visible_.end() && found->second;
}

bool Panels::setVisible(uint32_t window, bool visible) {
  // A window not seen before is added as closed, so closing it reports no change and opening it
  // does.
  bool& current = visible_[window];
  if (current == visible) return false;
  current = visible;
  return true;
}

bool Panels::shown(const Gauge& placed) const {
  return placed.window == kAlwaysShown || (placed.window != kNotPlaced && isVisible(placed.window));
}

void Panels::serviceShown(int32_t service) {
  for (Gauge& placed : gauges_) {
    if (!shown(placed) || !placed.header->gauge_callback) continue;
    // Set again before each pre-draw call, so the gauge finds its text image marked as on screen
    // even if the flag was cleared in between.
    if (service == gauge::kPreDraw && placed.text) placed.text->header.image_flags |= gauge::kImageOnScreen;
    placed.header->gauge_callback(placed.header, service, 0);
  }
}

// Also reaches gauges in closed windows, unlike serviceShown(); only unplaced ones are passed
// over.
void Panels::servicePlaced(int32_t service) {
  for (Gauge& placed : gauges_)
    if (placed.window != kNotPlaced && placed.header->gauge_callback)
      placed.header->gauge_callback(placed.header, service, 0);
}

// Calls the window's gauges whether it is open or not. Always-shown gauges are excluded because
// they belong to no window that opens or closes.
void Panels::serviceWindow(uint32_t window, int32_t service) {
  for (Gauge& placed : gauges_)
    if (placed.window == window && window != kAlwaysShown && placed.header->gauge_callback)
      placed.header->gauge_callback(placed.header, service, 0);
}

std::vector<Panels::ElementChange> Panels::updateElements() {
  std::vector<ElementChange> changes;
  for (Gauge& placed : gauges_) {
    // Gauges out of sight are not updated and keep their last look, so reopening a window reports
    // only what differs from when it was last shown.
    if (!shown(placed)) continue;
    for (gauge::Element* element : placed.elements) {
      ElementLook look = updateElement(*element);
      // An element's first look is always reported, later ones only when they differ: looks A, A,
      // B over three calls give two changes, A and B.
      auto [last, first] = looks_.try_emplace(element, look);
      if (!first && last->second == look) continue;
      last->second = look;
      changes.push_back({placed.name, elementName(*element), isIcon(*element), look});
    }
  }
  return changes;
}

// Presses the gauge at a point given in the gauge's own coordinates. On false, `problem` names the
// reason and the module has not been called.
bool Panels::click(const std::string& gaugeName, int32_t x, int32_t y, uint32_t flags, std::string& problem) {
  Gauge* placed = find(gaugeName);
  if (!placed) {
    problem = "no gauge named " + gaugeName;
    return false;
  }
  if (!shown(*placed)) {
    problem = "the window of " + gaugeName + " is closed";
    return false;
  }
  const gauge::MouseRect* rect = mouseAreaAt(*placed->header, x, y, flags);
  if (!rect) {
    problem = "no mouse area of " + gaugeName + " at " + std::to_string(x) + "," + std::to_string(y);
    return false;
  }
  // The module expects the point relative to the area's corner: 120,45 in a box at 100,40 is
  // passed as 20,5.
  gauge::PixPoint relative{x - rect->box.x, y - rect->box.y};
  rect->mouse_function(&relative, flags);
  return true;
}

bool Panels::snapshot(const std::string& gaugeName, const std::string& file, bool textOnly, std::string& problem) {
  Gauge* placed = find(gaugeName);
  if (!placed) {
    problem = "no gauge named " + gaugeName;
    return false;
  }
  // Only a text snapshot needs a surface; a full one goes ahead with a null surface. The window
  // may be closed in either case.
  if (textOnly && !placed->surface) {
    problem = gaugeName + " has no drawing surface";
    return false;
  }
  const SnapshotScene scene{
      placed->name, gauge::backgroundSize(*placed->header), placed->textAt, &placed->elements, artFolder_, textOnly};
  return GaugeSurface::writeSnapshot(placed->surface.get(), scene, file, problem);
}

}  // namespace crewsim
