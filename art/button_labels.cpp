#include "art/button_labels.h"

namespace art {
namespace {

constexpr ButtonLabel word(const char* text, const char* does) { return {text, Mark::Word, does}; }
constexpr ButtonLabel up(const char* does) { return {"up arrow", Mark::ArrowUp, does}; }
constexpr ButtonLabel down(const char* does) { return {"down arrow", Mark::ArrowDown, does}; }
constexpr ButtonLabel left(const char* does) { return {"left arrow", Mark::ArrowLeft, does}; }
constexpr ButtonLabel right(const char* does) { return {"right arrow", Mark::ArrowRight, does}; }
constexpr ButtonLabel closer(const char* does) { return {"close", Mark::Close, does}; }
constexpr ButtonLabel knob(const char* text, const char* does) { return {text, Mark::Knob, does}; }

// clang-format off
constexpr ButtonLabel kMainPanel[] = {
    word("NEXT", "next checklist: jumps to the start of the next checklist"),
    up("previous checklist line"),
    down("next checklist line"),
    word("T-1", "one minute off the running departure countdown"),
    up("previous command step"),
    down("next command step"),
    word("HDST", "headset mode on or off (lamp)"),
    word("BRIEF", "opens or closes the brief panel"),
    word("CAB", "cabin call (lamp); after landing, the slides-disarmed report"),
    word("PA", "opens or closes the PA panel"),
    word("SET", "left: opens or closes the audio setup; right: audio reset"),
    word("PIN", "keeps the crew windows open (lamp)"),
    word("OVL", "panel overlay on or off (lamp)"),
    knob("CREW", "crew volume: left click lower, right click louder"),
    knob("CABIN", "cabin volume: left click lower, right click louder"),
    word("PWR", "crew power on or off (lamp)"),
    closer("closes the main panel"),
};

constexpr ButtonLabel kVoiceStrip[] = {
    up("previous flight phase of the voice crew"),
    down("next flight phase of the voice crew"),
    word("VOICE", "voice crew on or off"),
    word("TEXT", "speech engine status on screen on or off"),
    word("PAUSE", "crew pause on or off"),
    word("HDST", "headset mode on or off"),
    word("BRIEF", "opens or closes the brief panel"),
    word("CAB", "cabin call on or off"),
    word("PA", "opens or closes the PA panel"),
    word("SET", "left: opens or closes the audio setup; right: audio reset"),
    word("PIN", "keeps the crew windows open"),
    word("OVL", "panel overlay on or off"),
    knob("CREW", "crew volume: left click lower, right click louder"),
    knob("CABIN", "cabin volume: left click lower, right click louder"),
    word("T-1", "one minute off the running departure countdown"),
    closer("closes the main panel"),
};

constexpr ButtonLabel kPreflight[] = {
    word("START", "starts the preflight and the departure countdown (light)"),
    word("T-1", "one minute off the running departure countdown"),
    word("AES", "airport ground services on or off (lamp)"),
    word("DOORS", "doors option on or off (lamp)"),
    word("GATE D", "jetway at departure on or off (lamp)"),
    word("GATE A", "jetway at arrival on or off (lamp)"),
    up("engine start with APU air"),
    down("engine start with external air"),
};

constexpr ButtonLabel kAudioSetup[] = {
    up("previous audio device for the headset mode"),
    down("next audio device for the headset mode"),
    closer("closes the audio setup"),
    up("previous crew accent"),
    down("next crew accent"),
};

constexpr ButtonLabel kPushback[] = {
    up("pushback: NO to YES, then YES(<--) to YES(-->)"),
    down("pushback: YES(-->) to YES(<--), then to NO"),
    up("pushback one second shorter"),
    down("pushback one second longer"),
    up("tail towards the left"),
    down("tail towards the right"),
    up("turn angle one degree less"),
    down("turn angle one degree more"),
};

constexpr ButtonLabel kFlightData[] = {
    up("previous approach kind"),
    down("next approach kind"),
    up("minimums 10 ft higher (also the wheel)"),
    down("minimums 10 ft lower (also the wheel)"),
    up("next crew accent"),
    down("previous crew accent"),
};

constexpr ButtonLabel kPaPanel[] = {
    word("PA 1", "cabin announcement 1"),   word("PA 2", "cabin announcement 2"),
    word("PA 3", "cabin announcement 3"),   word("PA 4", "cabin announcement 4"),
    word("PA 5", "cabin announcement 5"),   word("PA 6", "cabin announcement 6"),
    word("PA 7", "cabin announcement 7"),   word("PA 8", "cabin announcement 8"),
    word("PA 9", "cabin announcement 9"),   word("PA 10", "cabin announcement 10"),
    word("PA 11", "cabin announcement 11"), word("PA 12", "cabin announcement 12"),
    word("PA 13", "cabin announcement 13"), word("PA 14", "cabin announcement 14"),
    word("ARM SLIDES", "cabin crew, arm the slides"),
    word("DOORS OPEN", "cabin crew, doors may be opened"),
    closer("closes the PA panel"), closer("closes the PA panel"),
    closer("closes the PA panel"), closer("closes the PA panel"),
};

constexpr ButtonLabel kBriefPanel[] = {
    word("DEP BRIEF", "gives the departure briefing"),
    word("APP BRIEF", "gives the approach briefing"),
    left("row 1, departure profile: previous"),   right("row 1, departure profile: next"),
    left("row 2, departure route: previous"),     right("row 2, departure route: next"),
    left("row 3, takeoff flaps: previous"),       right("row 3, takeoff flaps: next"),
    left("row 4, departure runway: previous"),    right("row 4, departure runway: next"),
    left("row 5, anti-ice: previous"),            right("row 5, anti-ice: next"),
    left("row 6, takeoff bleeds: previous"),      right("row 6, takeoff bleeds: next"),
    left("row 7, arrival route: previous"),       right("row 7, arrival route: next"),
    left("row 8, approach: previous"),            right("row 8, approach: next"),
    left("row 9, landing runway: previous"),      right("row 9, landing runway: next"),
    left("row 10, anti-ice: previous"),           right("row 10, anti-ice: next"),
    left("row 11, landing flap: previous"),       right("row 11, landing flap: next"),
    left("row 12, autobrake: previous"),          right("row 12, autobrake: next"),
    left("row 13, landing bleeds: previous"),     right("row 13, landing bleeds: next"),
    closer("closes the brief panel"),
};

constexpr ButtonLabel kFaDialog[] = {
    word("FA 1", "cabin request 1"), word("DRINKS", "drinks for the flight deck"),
    word("MEAL", "meals for the flight deck"), word("FA 4", "cabin request 4"),
    word("FA 5", "cabin request 5"), word("FA 6", "cabin request 6"),
    word("FA 7", "cabin request 7"), word("FA 8", "cabin request 8"),
    word("FA 9", "cabin request 9"),
    closer("closes the dialog"), closer("closes the dialog"),
    closer("closes the dialog"), closer("closes the dialog"),
};

constexpr ButtonLabel kIcon[] = {
    word("CREW", "left: main panel; middle: preflight window; right: closes the audio setup"),
};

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

struct GaugeLabels {
  std::string_view module;  // empty: every crew module
  std::string_view gauge;
  std::span<const ButtonLabel> labels;
};

const GaugeLabels kLabels[] = {
    {"Orvanta", "Pelkin_MainPanel", kMainPanel},
    {"Orvelle", "Pelkin_MainPanel", kVoiceStrip},
    {"", "Pelkin_Preflight", kPreflight},
    {"", "Pelkin_AudioSetup", kAudioSetup},
    {"", "Pelkin_Pushback", kPushback},
    {"", "Pelkin_FlightData", kFlightData},
    {"", "Pelkin_PAPanel", kPaPanel},
    {"", "Pelkin_BriefPanel", kBriefPanel},
    {"", "Pelkin_FADialog", kFaDialog},
    {"", "Pelkin_Icon", kIcon},
    {"Bayvo", "Marshaller", kMarshaller},
};

// clang-format off
constexpr const char* kMainPanelCaptions[] = {"CHECKLIST", "COMMAND", nullptr};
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

const GaugeCaptions kCaptions[] = {
    {"Orvanta", "Pelkin_MainPanel", kMainPanelCaptions}, {"Orvelle", "Pelkin_MainPanel", kVoiceStripCaptions},
    {"", "Pelkin_Preflight", kPreflightCaptions},        {"", "Pelkin_AudioSetup", kAudioSetupCaptions},
    {"", "Pelkin_Pushback", kPushbackCaptions},          {"", "Pelkin_FlightData", kFlightDataCaptions},
    {"", "Pelkin_BriefPanel", kBriefCaptions},
};

}  // namespace

std::span<const char* const> fieldCaptions(std::string_view module, std::string_view gauge) {
  for (const GaugeCaptions& entry : kCaptions)
    if (entry.gauge == gauge && (entry.module.empty() || entry.module == module)) return entry.captions;
  return {};
}

std::span<const ButtonLabel> buttonLabels(std::string_view module, std::string_view gauge) {
  for (const GaugeLabels& entry : kLabels)
    if (entry.gauge == gauge && (entry.module.empty() || entry.module == module)) return entry.labels;
  return {};
}

}  // namespace art
