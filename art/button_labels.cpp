/*
 * Looks up what is engraved on a gauge, given the names of its module and gauge: the labels of its
 * buttons and the captions of its text fields. Both lookups walk constant tables, and both return
 * an empty result when nothing matches. A label belongs to a mouse area, and a caption to a field,
 * purely by position, so the order of entries in a table is part of its meaning. Labels come back
 * as a new vector, captions as a view of the static arrays here.
 */
#include "art/button_labels.h"

#include <iterator>

#include "panels/button_tables.h"
#include "voice/voice_strip_buttons.h"

namespace art {
namespace {

using panels::closer;
using panels::word;

// clang-format off
constexpr ButtonLabel kMarshaller[] = {
    word("CHOCKS IN", "marshaller: chocks in"),
    word("CHOCKS OUT", "marshaller: chocks out"),
    word("ENG 1", "marshaller: start engine one"),
    word("ENG 2", "marshaller: start engine two"),
    word("GPU ON", "ground power connected"),
    word("GPU OFF", "ground power disconnected"),
    word("WAVE OFF", "marshaller waves off"),
    word("LIGHTS", "switches the button lights' look"),
    word("PLAYER", "opens or closes the video player"),
    closer("closes the marshaller panel"),
};
// clang-format on

template <typename Handler>
std::vector<ButtonLabel> labelsOf(std::span<const panels::ButtonRow<Handler>> rows) {
  std::vector<ButtonLabel> labels;
  for (const panels::ButtonRow<Handler>& row : rows) labels.push_back(row.label);
  return labels;
}

// clang-format off
constexpr const char* kMainPanelCaptions[] = {"CHECKLIST", "COMMAND", nullptr};
// A null keeps the place of a field without a caption. The reader also treats an index past the
// end as no caption, so trailing nulls act like a shorter array.
constexpr const char* kVoiceStripCaptions[] = {"PHASE", nullptr, nullptr, nullptr};
constexpr const char* kPreflightCaptions[] = {"DEP IN MIN", "START AIR"};
constexpr const char* kAudioSetupCaptions[] = {"HEADSET DEVICE", "ACCENT"};
constexpr const char* kPushbackCaptions[] = {"PUSHBACK", "DISTANCE", "TAIL TO", "TURN"};
constexpr const char* kFlightDataCaptions[] = {"APPROACH", "MINIMUMS", "ACCENT"};
constexpr const char* kBriefCaptions[] = {
    "DEP PROFILE", "DEPARTURE", "TO FLAPS", "DEP RUNWAY", "TO ANTI-ICE", "TO BLEEDS", "ARRIVAL",
    "APPROACH", "LDG RUNWAY", "LDG ANTI-ICE", "LDG FLAP", "AUTOBRAKE", "LDG BLEEDS"};
// clang-format on

struct GaugeCaptions {
  std::string_view module;  // empty: every crew module
  std::string_view gauge;
  std::span<const char* const> captions;
};

// Pelkin_MainPanel appears twice because its fields differ between the two modules, so those
// entries must name their module.
const GaugeCaptions kCaptions[] = {
    {"Orvanta", "Pelkin_MainPanel", kMainPanelCaptions}, {"Orvelle", "Pelkin_MainPanel", kVoiceStripCaptions},
    {"", "Pelkin_Preflight", kPreflightCaptions},        {"", "Pelkin_AudioSetup", kAudioSetupCaptions},
    {"", "Pelkin_Pushback", kPushbackCaptions},          {"", "Pelkin_FlightData", kFlightDataCaptions},
    {"", "Pelkin_BriefPanel", kBriefCaptions},
};

}  // namespace

// The first matching entry wins. The span points into static arrays, so callers may keep it.
std::span<const char* const> fieldCaptions(std::string_view module, std::string_view gauge) {
  for (const GaugeCaptions& entry : kCaptions)
    if (entry.gauge == gauge && (entry.module.empty() || entry.module == module)) return entry.captions;
  return {};
}

// Cases that depend on the module come first, because the final search compares the gauge name
// alone.
std::vector<ButtonLabel> buttonLabels(std::string_view module, std::string_view gauge) {
  if (module == "Orvelle" && gauge == "Pelkin_MainPanel")
    return labelsOf<frame::AreaHandler>(voice::kVoiceStripButtons);
  if (module == "Bayvo" && gauge == "Marshaller") return {std::begin(kMarshaller), std::end(kMarshaller)};
  for (const panels::GaugeButtons& crewGauge : panels::kCrewGaugeButtons)
    if (crewGauge.gauge == gauge) return labelsOf(crewGauge.buttons);
  return {};
}

}  // namespace art
