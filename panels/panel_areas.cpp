/*
 * Binds the rows of the button tables to the functions that run when their areas are pressed. One
 * switch maps each press to a handler, usually an instance of the button template that fixes the
 * action, the accepted mouse events and the click sound. The area arrays are built from that
 * switch at compile time, and handlerOf gives the same mapping at run time, so both routes to a
 * press run the same code. Numbered presses go through handler arrays indexed by the press's item.
 */
#include "panels/panel_areas.h"

#include <array>
#include <utility>

#include "frame/module_frame.h"
#include "panels/audio_setup_panel.h"
#include "panels/brief_panel.h"
#include "panels/flight_data_panel.h"
#include "panels/main_panel.h"
#include "panels/panel_buttons.h"
#include "panels/popup_panels.h"
#include "panels/preflight_panel.h"
#include "panels/pushback_panel.h"

namespace panels {
namespace {

using gauge::kLeftRelease;
using gauge::kLeftSingle;
using gauge::kMiddleSingle;
using gauge::kRightSingle;
using gauge::kWheelDown;
using gauge::kWheelUp;

// For actions that get both mouse buttons and tell them apart by the flags passed on, such as the
// volume knobs, where left lowers and right raises.
constexpr uint32_t kLeftOrRight = kLeftSingle | kRightSingle;
constexpr uint32_t kAnyClick = kLeftSingle | kRightSingle | kMiddleSingle;
// Includes the left release, so the action is called for it as well as for the press and has to
// tell them apart by its flags. The wheel is split by direction: up reaches only the raising area,
// down only the lowering one.
constexpr uint32_t kMinimumsUpEvents = kLeftSingle | kRightSingle | kLeftRelease | kWheelUp;
constexpr uint32_t kMinimumsDownEvents = kLeftSingle | kRightSingle | kLeftRelease | kWheelDown;

// The handlers of the numbered presses, by item.
template <std::size_t... Item>
constexpr auto announcementHandlers(std::index_sequence<Item...>) {
  // A handler is a plain function pointer and cannot carry an item number, so the number is
  // compiled into a separate function for each item. Position i in the array holds the function
  // for item i; the lookup by press.item relies on this.
  return std::array{&button<&paButton<Item>, kLeftSingle, Click::Never>...};
}
template <std::size_t... Item>
constexpr auto cabinRequestHandlers(std::index_sequence<Item...>) {
  return std::array{&button<&faButton<Item>, kLeftSingle, Click::Never>...};
}
template <std::size_t... Row>
constexpr auto optionLeftHandlers(std::index_sequence<Row...>) {
  return std::array{&button<&optionLeftArrow<Row>>...};
}
template <std::size_t... Row>
constexpr auto optionRightHandlers(std::index_sequence<Row...>) {
  return std::array{&button<&optionRightArrow<Row>>...};
}
// The counts come from the panels' own constants, so the arrays grow with them. They must be above
// zero, since std::array cannot deduce its type from an empty list.
constexpr auto kAnnouncementHandlers = announcementHandlers(std::make_index_sequence<kPaAnnouncements>{});
constexpr auto kCabinRequestHandlers = cabinRequestHandlers(std::make_index_sequence<kFaRequests>{});
constexpr auto kOptionLeftHandlers = optionLeftHandlers(std::make_index_sequence<kBriefRows>{});
constexpr auto kOptionRightHandlers = optionRightHandlers(std::make_index_sequence<kBriefRows>{});

// Each press's handler: the mouse events it takes and whether it ends with the click.
constexpr frame::AreaHandler bound(Press press) {
  switch (press.act) {
    case Act::NextChecklist: return &button<&nextChecklist>;
    case Act::LineDown: return &button<&lineDown>;
    case Act::LineUp: return &button<&lineUp>;
    // The same action as PreflightCountdown, but without the click; the preflight panel's button
    // keeps the default click.
    case Act::MainCountdown: return &button<&adjustCountdown, kLeftSingle, Click::Never>;
    case Act::StepDown: return &button<&stepDown>;
    case Act::StepUp: return &button<&stepUp>;
    case Act::Headset: return &button<&toggleHeadset>;
    case Act::BriefPanel: return &button<&toggleBriefPanel>;
    case Act::CabinCall: return &button<&cabinCall>;
    case Act::PaPanel: return &button<&togglePaPanel>;
    // The click setting of button covers all events of an area, so a sound for just one of the two
    // mouse buttons has to come from the action itself.
    case Act::SetupOrAudioReset: return &button<&setupOrAudioReset, kLeftOrRight, Click::Never>;
    case Act::PinWindows: return &button<&togglePinWindows, kLeftSingle, Click::Never>;
    case Act::Overlay: return &button<&toggleOverlay>;
    case Act::CrewVolume: return &button<&crewVolumeKnob, kLeftOrRight, Click::Never>;
    case Act::CabinVolume: return &button<&cabinVolumeKnob, kLeftOrRight, Click::Never>;
    // Bound directly, without the button template: no event filter and no click are added here, so
    // the function receives the mouse flags as they arrive.
    case Act::CrewPower: return &frame::pressCrewPower;
    case Act::CloseMainPanel: return &button<&closeMainPanel>;

    case Act::StartPreflight: return &button<&startPreflight>;
    case Act::PreflightCountdown: return &button<&adjustCountdown>;
    case Act::AesOption: return &button<&toggleAesOption>;
    case Act::DoorsOption: return &button<&toggleDoorsOption>;
    case Act::GateDep: return &button<&toggleGateDep>;
    case Act::GateArr: return &button<&toggleGateArr>;
    case Act::ApuAir: return &button<&selectApuAir>;
    case Act::ExternalAir: return &button<&selectExternalAir>;

    case Act::PreviousAudioDevice: return &button<&previousAudioDevice>;
    case Act::NextAudioDevice: return &button<&nextAudioDevice>;
    case Act::CloseAudioSetup: return &button<&closeAudioSetup>;
    case Act::PreviousAccent: return &button<&previousAccent>;
    case Act::NextAccent: return &button<&nextAccent>;

    case Act::PushbackChoiceUp: return &button<&pushbackChoiceUp>;
    case Act::PushbackChoiceDown: return &button<&pushbackChoiceDown>;
    case Act::PushbackShorter: return &button<&pushbackShorter>;
    case Act::PushbackLonger: return &button<&pushbackLonger>;
    case Act::TailLeft: return &button<&tailDirectionLeft>;
    case Act::TailRight: return &button<&tailDirectionRight>;
    case Act::TurnAngleDown: return &button<&turnAngleDown>;
    case Act::TurnAngleUp: return &button<&turnAngleUp>;

    case Act::PreviousApproachKind: return &button<&previousApproachKind>;
    case Act::NextApproachKind: return &button<&nextApproachKind>;
    case Act::RaiseMinimums: return &button<&raiseMinimums, kMinimumsUpEvents>;
    case Act::LowerMinimums: return &button<&lowerMinimums, kMinimumsDownEvents>;

    // The at() call checks the item. While the area arrays are built, an item out of range stops
    // compilation; through handlerOf at run time it throws std::out_of_range.
    case Act::Announcement: return kAnnouncementHandlers.at(press.item);
    case Act::ClosePaPanel: return &button<&closePaPanel, kLeftSingle, Click::Never>;

    case Act::DepartureBrief: return &button<&departureBrief, kLeftSingle, Click::Never>;
    case Act::ApproachBrief: return &button<&approachBrief, kLeftSingle, Click::Never>;
    case Act::OptionLeft: return kOptionLeftHandlers.at(press.item);
    case Act::OptionRight: return kOptionRightHandlers.at(press.item);
    case Act::CloseBriefPanel: return &button<&closeBriefPanel>;

    case Act::CabinRequest: return kCabinRequestHandlers.at(press.item);
    case Act::CloseFaDialog: return &button<&closeFaDialog, kLeftSingle, Click::Never>;

    case Act::IconClick: return &button<&iconClick, kAnyClick, Click::Never>;
  }
  // A press whose act matches no case gets a null handler, so a new Act needs its own case above.
  return nullptr;
}

}  // namespace

frame::AreaHandler handlerOf(Press press) { return bound(press); }

// Constant initialisation means the arrays are complete before any dynamic initialiser runs, so
// other static objects may use them. Their sizes come from the button tables and row order is
// kept, so index i here is row i there. The extern declarations in the header give these const
// arrays external linkage.
constinit const std::array<frame::MouseArea, kMainPanelButtons.size()> kMainPanelAreas =
    mouseAreas(kMainPanelButtons, bound);
constinit const std::array<frame::MouseArea, kPreflightButtons.size()> kPreflightAreas =
    mouseAreas(kPreflightButtons, bound);
constinit const std::array<frame::MouseArea, kAudioSetupButtons.size()> kAudioSetupAreas =
    mouseAreas(kAudioSetupButtons, bound);
constinit const std::array<frame::MouseArea, kPushbackButtons.size()> kPushbackAreas =
    mouseAreas(kPushbackButtons, bound);
constinit const std::array<frame::MouseArea, kFlightDataButtons.size()> kFlightDataAreas =
    mouseAreas(kFlightDataButtons, bound);
constinit const std::array<frame::MouseArea, kPaPanelButtons.size()> kPaPanelAreas = mouseAreas(kPaPanelButtons, bound);
constinit const std::array<frame::MouseArea, kBriefPanelButtons.size()> kBriefPanelAreas =
    mouseAreas(kBriefPanelButtons, bound);
constinit const std::array<frame::MouseArea, kFaDialogButtons.size()> kFaDialogAreas =
    mouseAreas(kFaDialogButtons, bound);
constinit const std::array<frame::MouseArea, kIconButtons.size()> kIconAreas = mouseAreas(kIconButtons, bound);

}  // namespace panels
