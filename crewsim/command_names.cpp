/*
 * Turns command and key-event numbers into readable names through two fixed tables and one shared
 * linear search. The first match in table order wins, and an unlisted number gives an empty name.
 * The key-event table also holds the spoken-value messages, as both are looked up through the same
 * call. The tables stay apart, so a command and a key event may have the same number without a
 * clash.
 */
#include "crewsim/command_names.h"

#include "aircraft/gauge_api.h"
#include "aircraft/sdk_commands.h"
#include "voice/spoken_values.h"

namespace crewsim {
namespace {

// The name is a view, so it must point at text that lives as long as the program, as the literals
// here do.
struct Named {
  long long id;
  std::string_view name;
};

namespace cmd = aircraft::cmd;
namespace key = aircraft::key;
namespace value = voice::value_message;

constexpr Named kCommands[] = {
    {cmd::kFlapsUp, "flaps up"},
    {cmd::kFlaps1, "flaps 1"},
    {cmd::kFlaps2, "flaps 2"},
    {cmd::kFlaps5, "flaps 5"},
    {cmd::kFlaps10, "flaps 10"},
    {cmd::kFlaps15, "flaps 15"},
    {cmd::kFlaps25, "flaps 25"},
    {cmd::kFlaps30, "flaps 30"},
    {cmd::kFlaps40, "flaps 40"},
    {cmd::kAutothrottleOn, "autothrottle on"},
    {cmd::kAutothrottleOff, "autothrottle off"},
    {cmd::kSpeedIntervene, "speed intervene"},
    {cmd::kVnav, "VNAV"},
    {cmd::kLevelChange, "level change"},
    {cmd::kVerticalSpeedDown, "vertical speed down"},
    {cmd::kVerticalSpeedUp, "vertical speed up"},
    {cmd::kLnav, "LNAV"},
    {cmd::kHeadingSelect, "heading select"},
    {cmd::kAutopilotDisconnect, "autopilot disconnect"},
    {cmd::kFlapsUpSpeed, "flaps up speed"},
    {cmd::kEngineOneStartSwitch, "engine 1 start switch"},
    {cmd::kEngineTwoStartSwitch, "engine 2 start switch"},
    {cmd::kShutdownEngineOne, "shutdown engine 1"},
    {cmd::kShutdownEngineTwo, "shutdown engine 2"},
    {cmd::kThrustLimitPage, "thrust limit page"},
    {cmd::kGoAroundThrust, "go-around thrust"},
    {cmd::kMaxContinuousThrust, "maximum continuous thrust"},
    {cmd::kClimbThrust, "climb thrust"},
    {cmd::kCruiseThrust, "cruise thrust"},
    {cmd::kDeleteSpeedRestrictions, "delete speed restrictions"},
    {cmd::kBaroStandard, "altimeters standard"},
    {cmd::kConnectGroundPower, "connect ground power"},
    {cmd::kAirCartStop, "air cart stop"},
    {cmd::kAirCartRemove, "air cart remove"},
    {cmd::kMessageCommand, "message command"},
};

// The ids come from two sets of constants, so a value message equal to a key event above it would
// be hidden by that row.
constexpr Named kKeyEvents[] = {
    {key::kOpenPanelWindow, "open panel window"},
    {key::kClosePanelWindow, "close panel window"},
    {key::kToggleMainPanel, "main panel toggle"},
    {key::kChecklistStep, "checklist step"},
    {key::kCommandStep, "command step"},
    {key::kPushbackTug, "pushback tug"},
    {key::kPushbackTailLeft, "pushback tail left"},
    {key::kPushbackTailRight, "pushback tail right"},
    {key::kBaroStandard, "altimeter standard"},
    {value::kCourseMySide, "course my side"},
    {value::kCourseYourSide, "course your side"},
    {value::kHeading, "heading"},
    {value::kSpeed, "speed"},
    {value::kVrefPlus, "Vref plus"},
    {value::kVerticalSpeed, "vertical speed"},
    {value::kAltitude, "altitude"},
};

// Count is deduced from the array, so a new row needs no other change.
template <std::size_t Count>
std::string_view nameIn(const Named (&table)[Count], long long id) {
  for (const Named& named : table)
    if (named.id == id) return named.name;
  // Callers can tell an unlisted number by empty(); the view holds no text to print.
  return {};
}

}  // namespace

std::string_view commandName(long long id) { return nameIn(kCommands, id); }
std::string_view keyEventName(long long id) { return nameIn(kKeyEvents, id); }

}  // namespace crewsim
