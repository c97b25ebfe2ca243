// The field lists of the panels with text, drawn for a fresh crew state: the
// boxes of a panel's fields are the same in every state.
#include <memory>

#include "art/module_layout.h"
#include "frame/crew_state.h"
#include "panels/audio_setup_panel.h"
#include "panels/brief_panel.h"
#include "panels/flight_data_panel.h"
#include "panels/main_panel.h"
#include "panels/preflight_panel.h"
#include "panels/pushback_panel.h"
#include "voice/voice_strip.h"

namespace art {
namespace {

// Ties a gauge to its design size and to the function that lists its fields for a given crew
// state.
struct FieldSource {
  std::string_view module;  // empty: every crew module
  std::string_view gauge;
  panels::PanelDesign design;
  panels::FieldList (*fields)(const CrewState&);
};

// The first match wins. The main panel has one entry for each of two modules, since its design and
// fields differ between them.
const FieldSource kFieldSources[] = {
    {"Orvanta", "Pelkin_MainPanel", panels::kMainPanelDesign, &panels::mainPanelFields},
    {"Orvelle", "Pelkin_MainPanel", voice::kVoiceStripDesign, &voice::voiceStripFields},
    {"", "Pelkin_Preflight", panels::kPreflightDesign, &panels::preflightFields},
    {"", "Pelkin_AudioSetup", panels::kAudioSetupDesign, &panels::audioSetupFields},
    {"", "Pelkin_Pushback", panels::kPushbackDesign, &panels::pushbackFields},
    {"", "Pelkin_FlightData", panels::kFlightDataDesign, &panels::flightDataFields},
    {"", "Pelkin_BriefPanel", panels::kBriefDesign, &panels::briefFields},
};

}  // namespace

// Returns the boxes unscaled, in the units of the panel's design, together with the design size
// the caller needs to scale them. A zero size means the gauge has no text.
DesignFields designFields(std::string_view module, std::string_view gauge) {
  // Must come before the search: an entry with an empty module matches whatever module is asked
  // for.
  if (module == "Bayvo") return {};
  for (const FieldSource& source : kFieldSources) {
    if (source.gauge != gauge || !(source.module.empty() || source.module == module)) continue;
    // The state has to live just through the loop, as the boxes are copied out as plain numbers.
    auto state = std::make_unique<CrewState>();
    DesignFields found{source.design.width, source.design.height, {}};
    for (const panels::PanelField& field : source.fields(*state))
      found.boxes.push_back({field.box.x, field.box.y, field.box.w, field.box.h});
    return found;
  }
  return {};
}

}  // namespace art
