#include "crewsim/elements.h"

namespace crewsim {
namespace {

// Element lists are the module's own data: a bad one must not hang the host.
constexpr int kMaxDepth = 16;
constexpr int kMaxListLength = 256;

}  // namespace

void ElementWatch::evaluate(const Panels& panels, uint64_t nowMs, Transcript& transcript) {
  for (const Panels::Gauge& placed : panels.gauges()) {
    if (!panels.shown(placed) || !placed.header->elements_list) continue;
    for (int i = 0; i < kMaxListLength && placed.header->elements_list[i]; ++i)
      visit(placed.name, placed.header->elements_list[i], 0, nowMs, transcript);
  }
}

void ElementWatch::visit(const std::string& gauge, gauge::Element* element, int depth, uint64_t nowMs,
                         Transcript& transcript) {
  if (element->element_type == gauge::kElementIcon) {
    auto* icon = reinterpret_cast<gauge::IconElement*>(element);
    if (icon->update) {
      double value = icon->update(icon);
      auto key = std::make_pair(gauge, std::string(icon->name ? icon->name : ""));
      auto [entry, added] = shown_.try_emplace(key, value);
      if (added || entry->second != value) {
        entry->second = value;
        transcript.emit(Event(nowMs, "element").text("gauge", gauge).text("element", key.second).real("value", value));
      }
    }
  }
  if (!element->next_elements || depth >= kMaxDepth) return;
  for (int i = 0; i < kMaxListLength && element->next_elements[i]; ++i)
    visit(gauge, element->next_elements[i], depth + 1, nowMs, transcript);
}

}  // namespace crewsim
