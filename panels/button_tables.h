// The buttons of every crew gauge of the button edition, one table a gauge in
// the order of its mouse areas. The panels bind each press to its handler
// (panel_areas.cpp); crewsim names the buttons from these rows and panel_art
// engraves and documents them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "panels/button_rows.h"

namespace panels {

// What pressing an area does. Where one action takes different mouse events
// or click on different gauges, each has its own press.
// clang-format off
enum class Act : uint8_t {
  // Down and Up in these names follow the value, not the arrow on the button: LineDown lowers the
  // checklist line number and carries the up arrow. An act may serve several areas, as
  // ClosePaPanel does for four corners and NextAccent for two gauges. MainCountdown and
  // PreflightCountdown stay apart although their buttons are described alike.
  NextChecklist, LineDown, LineUp, MainCountdown, StepDown, StepUp, Headset, BriefPanel, CabinCall, PaPanel,
  SetupOrAudioReset, PinWindows, Overlay, CrewVolume, CabinVolume, CrewPower, CloseMainPanel,
  StartPreflight, PreflightCountdown, AesOption, DoorsOption, GateDep, GateArr, ApuAir, ExternalAir,
  PreviousAudioDevice, NextAudioDevice, CloseAudioSetup, PreviousAccent, NextAccent,
  PushbackChoiceUp, PushbackChoiceDown, PushbackShorter, PushbackLonger, TailLeft, TailRight, TurnAngleDown,
  TurnAngleUp,
  PreviousApproachKind, NextApproachKind, RaiseMinimums, LowerMinimums,
  Announcement, ClosePaPanel,
  DepartureBrief, ApproachBrief, OptionLeft, OptionRight, CloseBriefPanel,
  CabinRequest, CloseFaDialog,
  IconClick,
};
// clang-format on

struct Press {
  // Says which action runs; with a grouped act such as Announcement it is not enough alone, and
  // item picks the member of the group.
  Act act;
  // Counted from 0: announcements use 0 to 15, cabin requests 0 to 8 and brief rows 0 to 12. For
  // an act without items it stays 0 and carries no meaning.
  uint8_t item = 0;  // the announcement, the cabin request or the brief row

  // Left implicit on purpose of the tables: a row can give a bare Act::NextChecklist and get a
  // Press with item 0, while a row with an item writes {Act::Announcement, 3}. Marked explicit,
  // neither form would compile inside a row.
  constexpr Press(Act act, uint8_t item = 0) : act(act), item(item) {}
  // Compares act and item together, so the left arrows of two brief rows are different presses
  // although both are OptionLeft.
  friend constexpr bool operator==(const Press&, const Press&) = default;
};

using CrewButton = ButtonRow<Press>;

// Sizes the arrow positions below and the text positions in brief_panel.cpp, and bounds the loop
// that draws the rows. A new row needs a y in both lists and its own pair of arrows in
// kBriefPanelButtons. A list left one value short still compiles, with the last y set to 0.
constexpr std::size_t kBriefRows = 13;
// The y of each brief-panel row's arrows, in panel pixels.
constexpr int kBriefArrowY[kBriefRows] = {72, 105, 138, 172, 206, 242, 373, 406, 442, 477, 512, 544, 579};

// Builds the left arrow of one brief row. The same index picks the y and becomes the item of the
// press, so the place and the action cannot drift apart: row 4 gives a 20 by 20 area at x 276, y
// 206 that presses {OptionLeft, 4}. The index must be below kBriefRows; as the table is constexpr,
// a larger one used there fails to compile.
constexpr CrewButton previousOption(uint8_t row, const char* name, const char* does) {
  return {name, {276, kBriefArrowY[row], 20, 20}, {Act::OptionLeft, row}, left(does)};
}
// The right arrow shares its row's y and starts 24 pixels after the left one, which leaves 4
// pixels between the two areas.
constexpr CrewButton nextOption(uint8_t row, const char* name, const char* does) {
  return {name, {300, kBriefArrowY[row], 20, 20}, {Act::OptionRight, row}, right(does)};
}

// clang-format off
inline constexpr auto kMainPanelButtons = std::to_array<CrewButton>({
    {"NextChecklist", {44, 17, 23, 23}, Act::NextChecklist,
     word("NEXT", "next checklist: jumps to the start of the next checklist")},
    {"LineDown", {409, 7, 30, 20}, Act::LineDown, up("previous checklist line")},
    {"LineUp", {409, 28, 30, 20}, Act::LineUp, down("next checklist line")},
    {"Countdown", {640, 15, 20, 20}, Act::MainCountdown, word("T-1", "one minute off the running departure countdown")},
    {"StepDown", {685, 7, 30, 20}, Act::StepDown, up("previous command step")},
    {"StepUp", {685, 28, 30, 20}, Act::StepUp, down("next command step")},
    {"Headset", {746, 20, 38, 22}, Act::Headset, word("HDST", "headset mode on or off (lamp)")},
    {"BriefPanel", {808, 20, 23, 23}, Act::BriefPanel, word("BRIEF", "opens or closes the brief panel")},
    {"CabinCall", {834, 20, 23, 23}, Act::CabinCall,
     word("CAB", "cabin call (lamp); after landing, the slides-disarmed report")},
    {"PaPanel", {861, 20, 23, 23}, Act::PaPanel, word("PA", "opens or closes the PA panel")},
    {"Setup", {916, 20, 23, 23}, Act::SetupOrAudioReset,
     word("SET", "left: opens or closes the audio setup; right: audio reset")},
    {"PinWindows", {940, 20, 23, 23}, Act::PinWindows, word("PIN", "keeps the crew windows open (lamp)")},
    {"Overlay", {968, 20, 23, 23}, Act::Overlay, word("OVL", "panel overlay on or off (lamp)")},
    {"CrewVolume", {1004, 23, 23, 23}, Act::CrewVolume,
     knob("CREW", "crew volume: left click lower, right click louder")},
    {"CabinVolume", {1046, 23, 23, 23}, Act::CabinVolume,
     knob("CABIN", "cabin volume: left click lower, right click louder")},
    {"CrewPower", {1101, 21, 38, 22}, Act::CrewPower, word("PWR", "crew power on or off (lamp)")},
    {"Close", {1159, 14, 26, 30}, Act::CloseMainPanel, closer("closes the main panel")},
});

// Rows follow the order of the mouse areas, not their place on the panel: Start at x 445 comes
// before Countdown at x 300. ApuAir and ExternalAir are two acts that each name one air source,
// while the lamp buttons use a single act for both on and off.
inline constexpr auto kPreflightButtons = std::to_array<CrewButton>({
    {"Start", {445, 9, 29, 29}, Act::StartPreflight,
     word("START", "starts the preflight and the departure countdown (light)")},
    {"Countdown", {300, 18, 20, 20}, Act::PreflightCountdown,
     word("T-1", "one minute off the running departure countdown")},
    {"Aes", {543, 12, 21, 22}, Act::AesOption, word("AES", "airport ground services on or off (lamp)")},
    {"Doors", {592, 12, 21, 22}, Act::DoorsOption, word("DOORS", "doors option on or off (lamp)")},
    {"GateDep", {647, 12, 21, 22}, Act::GateDep, word("GATE D", "jetway at departure on or off (lamp)")},
    {"GateArr", {698, 12, 21, 22}, Act::GateArr, word("GATE A", "jetway at arrival on or off (lamp)")},
    {"ApuAir", {402, 5, 30, 20}, Act::ApuAir, up("engine start with APU air")},
    {"ExternalAir", {402, 28, 30, 20}, Act::ExternalAir, down("engine start with external air")},
});

// Areas are in panel pixels, not in the 709 by 62 design space of the drawn fields, which is why
// an x of 814 can lie past the design width. The accent acts are the same two that the flight data
// gauge uses, so a change to either handler is felt on both gauges.
inline constexpr auto kAudioSetupButtons = std::to_array<CrewButton>({
    {"DeviceDown", {609, 16, 30, 20}, Act::PreviousAudioDevice, up("previous audio device for the headset mode")},
    {"DeviceUp", {609, 39, 30, 20}, Act::NextAudioDevice, down("next audio device for the headset mode")},
    {"Close", {814, 19, 40, 40}, Act::CloseAudioSetup, closer("closes the audio setup")},
    {"AccentDown", {735, 15, 30, 20}, Act::PreviousAccent, up("previous crew accent")},
    {"AccentUp", {735, 37, 30, 20}, Act::NextAccent, down("next crew accent")},
});

// Each pair puts the up arrow at y 3 above the down arrow at y 25, at the same x. The sense
// differs between pairs: the up arrow moves the choice on from NO towards YES, but makes the push
// shorter, the tail go left and the angle smaller.
inline constexpr auto kPushbackButtons = std::to_array<CrewButton>({
    {"ChoiceUp", {300, 3, 20, 20}, Act::PushbackChoiceUp, up("pushback: NO to YES, then YES(<--) to YES(-->)")},
    {"ChoiceDown", {300, 25, 20, 20}, Act::PushbackChoiceDown, down("pushback: YES(-->) to YES(<--), then to NO")},
    {"Shorter", {437, 3, 20, 20}, Act::PushbackShorter, up("pushback one second shorter")},
    {"Longer", {437, 25, 20, 20}, Act::PushbackLonger, down("pushback one second longer")},
    {"TailLeft", {579, 3, 20, 20}, Act::TailLeft, up("tail towards the left")},
    {"TailRight", {579, 25, 20, 20}, Act::TailRight, down("tail towards the right")},
    {"AngleDown", {719, 3, 20, 20}, Act::TurnAngleDown, up("turn angle one degree less")},
    {"AngleUp", {719, 25, 20, 20}, Act::TurnAngleUp, down("turn angle one degree more")},
});

// The accent arrows run the other way round from the audio setup: from UK, the up arrow here gives
// EU, while there it gives US. The minimums handlers read the mouse event as well, so the wheel
// works only in the direction that matches the act: wheel up for RaiseMinimums, wheel down for
// LowerMinimums.
inline constexpr auto kFlightDataButtons = std::to_array<CrewButton>({
    {"ApproachKindDown", {307, 6, 30, 20}, Act::PreviousApproachKind, up("previous approach kind")},
    {"ApproachKindUp", {307, 28, 30, 20}, Act::NextApproachKind, down("next approach kind")},
    {"MinimumsUp", {420, 6, 30, 20}, Act::RaiseMinimums, up("minimums 10 ft higher (also the wheel)")},
    {"MinimumsDown", {420, 28, 30, 20}, Act::LowerMinimums, down("minimums 10 ft lower (also the wheel)")},
    {"AccentUp", {566, 6, 30, 20}, Act::NextAccent, up("next crew accent")},
    {"AccentDown", {566, 28, 30, 20}, Act::PreviousAccent, down("previous crew accent")},
});

// The item is one less than the number in the name, so Pa7 presses announcement 6; the slides and
// doors calls take 14 and 15. The last four rows are the corners of the panel and share one act.
// Only the first corner has a name, so a search by name has to allow for null in the others.
inline constexpr auto kPaPanelButtons = std::to_array<CrewButton>({
    {"Pa1", {17, 83, 46, 46}, {Act::Announcement, 0}, word("PA 1", "cabin announcement 1")},
    {"Pa2", {83, 83, 46, 46}, {Act::Announcement, 1}, word("PA 2", "cabin announcement 2")},
    {"Pa3", {150, 83, 46, 46}, {Act::Announcement, 2}, word("PA 3", "cabin announcement 3")},
    {"Pa4", {217, 83, 46, 46}, {Act::Announcement, 3}, word("PA 4", "cabin announcement 4")},
    {"Pa5", {17, 169, 46, 46}, {Act::Announcement, 4}, word("PA 5", "cabin announcement 5")},
    {"Pa6", {83, 169, 46, 46}, {Act::Announcement, 5}, word("PA 6", "cabin announcement 6")},
    {"Pa7", {150, 169, 46, 46}, {Act::Announcement, 6}, word("PA 7", "cabin announcement 7")},
    {"Pa8", {217, 169, 46, 46}, {Act::Announcement, 7}, word("PA 8", "cabin announcement 8")},
    {"Pa9", {17, 258, 46, 46}, {Act::Announcement, 8}, word("PA 9", "cabin announcement 9")},
    {"Pa10", {83, 258, 30, 30}, {Act::Announcement, 9}, word("PA 10", "cabin announcement 10")},
    {"Pa11", {150, 258, 46, 46}, {Act::Announcement, 10}, word("PA 11", "cabin announcement 11")},
    {"Pa12", {217, 258, 46, 46}, {Act::Announcement, 11}, word("PA 12", "cabin announcement 12")},
    {"Pa13", {17, 348, 46, 46}, {Act::Announcement, 12}, word("PA 13", "cabin announcement 13")},
    {"Pa14", {83, 348, 46, 46}, {Act::Announcement, 13}, word("PA 14", "cabin announcement 14")},
    {"ArmSlides", {150, 348, 46, 46}, {Act::Announcement, 14}, word("ARM SLIDES", "cabin crew, arm the slides")},
    {"DoorsMayBeOpened", {217, 348, 46, 46}, {Act::Announcement, 15},
     word("DOORS OPEN", "cabin crew, doors may be opened")},
    {"Close", {2, 27, 30, 30}, Act::ClosePaPanel, closer("closes the PA panel")},
    {nullptr, {253, 27, 30, 30}, Act::ClosePaPanel, closer("closes the PA panel")},
    {nullptr, {2, 440, 30, 30}, Act::ClosePaPanel, closer("closes the PA panel")},
    {nullptr, {253, 440, 30, 30}, Act::ClosePaPanel, closer("closes the PA panel")},
});

// The index passed to the helpers is one less than the row number in the sentence:
// previousOption(6, ...) documents row 7, and its handler steps option 7. The arrow positions jump
// from y 242 to y 373 between rows 6 and 7, which leaves room for the DepartureBrief button at y
// 270 to 310. ApproachBrief sits below the last row.
inline constexpr auto kBriefPanelButtons = std::to_array<CrewButton>({
    {"DepartureBrief", {78, 270, 40, 40}, Act::DepartureBrief, word("DEP BRIEF", "gives the departure briefing")},
    {"ApproachBrief", {78, 623, 40, 40}, Act::ApproachBrief, word("APP BRIEF", "gives the approach briefing")},
    previousOption(0, "DepartureProfileLeft", "row 1, departure profile: previous"),
    nextOption(0, "DepartureProfileRight", "row 1, departure profile: next"),
    previousOption(1, "DepartureRouteLeft", "row 2, departure route: previous"),
    nextOption(1, "DepartureRouteRight", "row 2, departure route: next"),
    previousOption(2, "TakeoffFlapsLeft", "row 3, takeoff flaps: previous"),
    nextOption(2, "TakeoffFlapsRight", "row 3, takeoff flaps: next"),
    previousOption(3, "RunwayConditionLeft", "row 4, departure runway: previous"),
    nextOption(3, "RunwayConditionRight", "row 4, departure runway: next"),
    previousOption(4, "AntiIceLeft", "row 5, anti-ice: previous"),
    nextOption(4, "AntiIceRight", "row 5, anti-ice: next"),
    previousOption(5, "TakeoffBleedsLeft", "row 6, takeoff bleeds: previous"),
    nextOption(5, "TakeoffBleedsRight", "row 6, takeoff bleeds: next"),
    previousOption(6, "ArrivalRouteLeft", "row 7, arrival route: previous"),
    nextOption(6, "ArrivalRouteRight", "row 7, arrival route: next"),
    previousOption(7, "ApproachTypeLeft", "row 8, approach: previous"),
    nextOption(7, "ApproachTypeRight", "row 8, approach: next"),
    previousOption(8, "LandingRunwayConditionLeft", "row 9, landing runway: previous"),
    nextOption(8, "LandingRunwayConditionRight", "row 9, landing runway: next"),
    previousOption(9, "LandingAntiIceLeft", "row 10, anti-ice: previous"),
    nextOption(9, "LandingAntiIceRight", "row 10, anti-ice: next"),
    previousOption(10, "LandingFlapsLeft", "row 11, landing flap: previous"),
    nextOption(10, "LandingFlapsRight", "row 11, landing flap: next"),
    previousOption(11, "AutobrakeLeft", "row 12, autobrake: previous"),
    nextOption(11, "AutobrakeRight", "row 12, autobrake: next"),
    previousOption(12, "LandingBleedsLeft", "row 13, landing bleeds: previous"),
    nextOption(12, "LandingBleedsRight", "row 13, landing bleeds: next"),
    {"Close", {284, 18, 35, 35}, Act::CloseBriefPanel, closer("closes the brief panel")},
});

// Items run in reading order, 0 to 4 in the upper row and 5 to 8 in the lower. Name and engraving
// can differ: scenarios click Fa2 where the panel shows DRINKS. As on the PA panel, four corner
// areas close the dialog and only one of them is named.
inline constexpr auto kFaDialogButtons = std::to_array<CrewButton>({
    {"Fa1", {25, 33, 33, 33}, {Act::CabinRequest, 0}, word("FA 1", "cabin request 1")},
    {"Fa2", {80, 33, 33, 33}, {Act::CabinRequest, 1}, word("DRINKS", "drinks for the flight deck")},
    {"Fa3", {134, 33, 33, 33}, {Act::CabinRequest, 2}, word("MEAL", "meals for the flight deck")},
    {"Fa4", {193, 33, 33, 33}, {Act::CabinRequest, 3}, word("FA 4", "cabin request 4")},
    {"Fa5", {250, 33, 33, 33}, {Act::CabinRequest, 4}, word("FA 5", "cabin request 5")},
    {"Fa6", {79, 94, 33, 33}, {Act::CabinRequest, 5}, word("FA 6", "cabin request 6")},
    {"Fa7", {134, 94, 33, 33}, {Act::CabinRequest, 6}, word("FA 7", "cabin request 7")},
    {"Fa8", {192, 94, 33, 33}, {Act::CabinRequest, 7}, word("FA 8", "cabin request 8")},
    {"Fa9", {251, 94, 33, 33}, {Act::CabinRequest, 8}, word("FA 9", "cabin request 9")},
    {"Close", {2, 3, 18, 18}, Act::CloseFaDialog, closer("closes the dialog")},
    {nullptr, {284, 3, 18, 18}, Act::CloseFaDialog, closer("closes the dialog")},
    {nullptr, {2, 138, 18, 18}, Act::CloseFaDialog, closer("closes the dialog")},
    {nullptr, {284, 138, 18, 18}, Act::CloseFaDialog, closer("closes the dialog")},
});

// One area and one act serve all the clicks, and the press does not record the mouse button.
// Whatever handles IconClick has to tell left, middle and right apart from the mouse event itself.
inline constexpr auto kIconButtons = std::to_array<CrewButton>({
    {"Button", {0, 0, 91, 62}, Act::IconClick,
     word("CREW", "left: main panel; middle: preflight window; right: closes the audio setup")},
});
// clang-format on

struct GaugeButtons {
  // A literal of its own, separate from constants such as kBriefPanelName. The compiler does not
  // compare them, so a renamed gauge must be changed in both places.
  const char* gauge;  // "Pelkin_MainPanel"
  // A view of one of the tables above, not a copy; they have static storage, so it stays valid for
  // the whole run. The span hides the array length, which lets one list hold the icon's single row
  // beside the brief panel's 29.
  std::span<const CrewButton> buttons;
};

// The button edition's gauges with buttons, in the order of its gauge table.
inline constexpr GaugeButtons kCrewGaugeButtons[] = {
    {"Pelkin_Icon", kIconButtons},           {"Pelkin_MainPanel", kMainPanelButtons},
    {"Pelkin_Preflight", kPreflightButtons}, {"Pelkin_AudioSetup", kAudioSetupButtons},
    {"Pelkin_Pushback", kPushbackButtons},   {"Pelkin_FlightData", kFlightDataButtons},
    {"Pelkin_PAPanel", kPaPanelButtons},     {"Pelkin_BriefPanel", kBriefPanelButtons},
    {"Pelkin_FADialog", kFaDialogButtons},
};

}  // namespace panels
