#include "panels/panel_areas.h"

#include <array>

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

constexpr uint32_t kLeftOrRight = kLeftSingle | kRightSingle;
constexpr uint32_t kAnyClick = kLeftSingle | kRightSingle | kMiddleSingle;
constexpr uint32_t kMinimumsUpEvents = kLeftSingle | kRightSingle | kLeftRelease | kWheelUp;
constexpr uint32_t kMinimumsDownEvents = kLeftSingle | kRightSingle | kLeftRelease | kWheelDown;

// Arrows of one brief-panel row.
template <std::size_t Row>
constexpr frame::MouseArea leftArrow{{276, kBriefArrowY[Row], 20, 20}, &button<&optionLeftArrow<Row>>};
template <std::size_t Row>
constexpr frame::MouseArea rightArrow{{300, kBriefArrowY[Row], 20, 20}, &button<&optionRightArrow<Row>>};

}  // namespace

// clang-format off
const std::array<frame::MouseArea, 17> kMainPanelAreas = std::to_array<frame::MouseArea>({
    {{44, 17, 23, 23}, &button<&nextChecklist>},
    {{409, 7, 30, 20}, &button<&lineDown>},
    {{409, 28, 30, 20}, &button<&lineUp>},
    {{640, 15, 20, 20}, &button<&adjustCountdown, kLeftSingle, Click::Never>},
    {{685, 7, 30, 20}, &button<&stepDown>},
    {{685, 28, 30, 20}, &button<&stepUp>},
    {{746, 20, 38, 22}, &button<&toggleHeadset>},
    {{808, 20, 23, 23}, &button<&toggleBriefPanel>},
    {{834, 20, 23, 23}, &button<&cabinCall>},
    {{861, 20, 23, 23}, &button<&togglePaPanel>},
    {{916, 20, 23, 23}, &button<&setupOrAudioReset, kLeftOrRight, Click::Never>},
    {{940, 20, 23, 23}, &button<&togglePinWindows, kLeftSingle, Click::Never>},
    {{968, 20, 23, 23}, &button<&toggleOverlay>},
    {{1004, 23, 23, 23}, &button<&crewVolumeKnob, kLeftOrRight, Click::Never>},
    {{1046, 23, 23, 23}, &button<&cabinVolumeKnob, kLeftOrRight, Click::Never>},
    {{1101, 21, 38, 22}, &frame::pressCrewPower},
    {{1159, 14, 26, 30}, &button<&closeMainPanel>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 8> kPreflightAreas = std::to_array<frame::MouseArea>({
    {{445, 9, 29, 29}, &button<&startPreflight>},
    {{300, 18, 20, 20}, &button<&adjustCountdown>},
    {{543, 12, 21, 22}, &button<&toggleAesOption>},
    {{592, 12, 21, 22}, &button<&toggleDoorsOption>},
    {{647, 12, 21, 22}, &button<&toggleGateDep>},
    {{698, 12, 21, 22}, &button<&toggleGateArr>},
    {{402, 5, 30, 20}, &button<&selectApuAir>},
    {{402, 28, 30, 20}, &button<&selectExternalAir>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 5> kAudioSetupAreas = std::to_array<frame::MouseArea>({
    {{609, 16, 30, 20}, &button<&previousAudioDevice>},
    {{609, 39, 30, 20}, &button<&nextAudioDevice>},
    {{814, 19, 40, 40}, &button<&closeAudioSetup>},
    {{735, 15, 30, 20}, &button<&previousAccent>},
    {{735, 37, 30, 20}, &button<&nextAccent>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 8> kPushbackAreas = std::to_array<frame::MouseArea>({
    {{300, 3, 20, 20}, &button<&pushbackChoiceUp>},
    {{300, 25, 20, 20}, &button<&pushbackChoiceDown>},
    {{437, 3, 20, 20}, &button<&pushbackShorter>},
    {{437, 25, 20, 20}, &button<&pushbackLonger>},
    {{579, 3, 20, 20}, &button<&tailDirectionLeft>},
    {{579, 25, 20, 20}, &button<&tailDirectionRight>},
    {{719, 3, 20, 20}, &button<&turnAngleDown>},
    {{719, 25, 20, 20}, &button<&turnAngleUp>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 6> kFlightDataAreas = std::to_array<frame::MouseArea>({
    {{307, 6, 30, 20}, &button<&previousApproachKind>},
    {{307, 28, 30, 20}, &button<&nextApproachKind>},
    {{420, 6, 30, 20}, &button<&raiseMinimums, kMinimumsUpEvents>},
    {{420, 28, 30, 20}, &button<&lowerMinimums, kMinimumsDownEvents>},
    {{566, 6, 30, 20}, &button<&nextAccent>},
    {{566, 28, 30, 20}, &button<&previousAccent>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 20> kPaPanelAreas = std::to_array<frame::MouseArea>({
    {{17, 83, 46, 46}, &button<&paButton<0>, kLeftSingle, Click::Never>},
    {{83, 83, 46, 46}, &button<&paButton<1>, kLeftSingle, Click::Never>},
    {{150, 83, 46, 46}, &button<&paButton<2>, kLeftSingle, Click::Never>},
    {{217, 83, 46, 46}, &button<&paButton<3>, kLeftSingle, Click::Never>},
    {{17, 169, 46, 46}, &button<&paButton<4>, kLeftSingle, Click::Never>},
    {{83, 169, 46, 46}, &button<&paButton<5>, kLeftSingle, Click::Never>},
    {{150, 169, 46, 46}, &button<&paButton<6>, kLeftSingle, Click::Never>},
    {{217, 169, 46, 46}, &button<&paButton<7>, kLeftSingle, Click::Never>},
    {{17, 258, 46, 46}, &button<&paButton<8>, kLeftSingle, Click::Never>},
    {{83, 258, 30, 30}, &button<&paButton<9>, kLeftSingle, Click::Never>},
    {{150, 258, 46, 46}, &button<&paButton<10>, kLeftSingle, Click::Never>},
    {{217, 258, 46, 46}, &button<&paButton<11>, kLeftSingle, Click::Never>},
    {{17, 348, 46, 46}, &button<&paButton<12>, kLeftSingle, Click::Never>},
    {{83, 348, 46, 46}, &button<&paButton<13>, kLeftSingle, Click::Never>},
    {{150, 348, 46, 46}, &button<&paButton<14>, kLeftSingle, Click::Never>},
    {{217, 348, 46, 46}, &button<&paButton<15>, kLeftSingle, Click::Never>},
    {{2, 27, 30, 30}, &button<&closePaPanel, kLeftSingle, Click::Never>},
    {{253, 27, 30, 30}, &button<&closePaPanel, kLeftSingle, Click::Never>},
    {{2, 440, 30, 30}, &button<&closePaPanel, kLeftSingle, Click::Never>},
    {{253, 440, 30, 30}, &button<&closePaPanel, kLeftSingle, Click::Never>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 29> kBriefPanelAreas = std::to_array<frame::MouseArea>({
    {{78, 270, 40, 40}, &button<&departureBrief, kLeftSingle, Click::Never>},
    {{78, 623, 40, 40}, &button<&approachBrief, kLeftSingle, Click::Never>},
    leftArrow<0>,  rightArrow<0>,  leftArrow<1>,  rightArrow<1>,  leftArrow<2>,  rightArrow<2>,
    leftArrow<3>,  rightArrow<3>,  leftArrow<4>,  rightArrow<4>,  leftArrow<5>,  rightArrow<5>,
    leftArrow<6>,  rightArrow<6>,  leftArrow<7>,  rightArrow<7>,  leftArrow<8>,  rightArrow<8>,
    leftArrow<9>,  rightArrow<9>,  leftArrow<10>, rightArrow<10>, leftArrow<11>, rightArrow<11>,
    leftArrow<12>, rightArrow<12>,
    {{284, 18, 35, 35}, &button<&closeBriefPanel>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 13> kFaDialogAreas = std::to_array<frame::MouseArea>({
    {{25, 33, 33, 33}, &button<&faButton<0>, kLeftSingle, Click::Never>},
    {{80, 33, 33, 33}, &button<&faButton<1>, kLeftSingle, Click::Never>},
    {{134, 33, 33, 33}, &button<&faButton<2>, kLeftSingle, Click::Never>},
    {{193, 33, 33, 33}, &button<&faButton<3>, kLeftSingle, Click::Never>},
    {{250, 33, 33, 33}, &button<&faButton<4>, kLeftSingle, Click::Never>},
    {{79, 94, 33, 33}, &button<&faButton<5>, kLeftSingle, Click::Never>},
    {{134, 94, 33, 33}, &button<&faButton<6>, kLeftSingle, Click::Never>},
    {{192, 94, 33, 33}, &button<&faButton<7>, kLeftSingle, Click::Never>},
    {{251, 94, 33, 33}, &button<&faButton<8>, kLeftSingle, Click::Never>},
    {{2, 3, 18, 18}, &button<&closeFaDialog, kLeftSingle, Click::Never>},
    {{284, 3, 18, 18}, &button<&closeFaDialog, kLeftSingle, Click::Never>},
    {{2, 138, 18, 18}, &button<&closeFaDialog, kLeftSingle, Click::Never>},
    {{284, 138, 18, 18}, &button<&closeFaDialog, kLeftSingle, Click::Never>},
});
// clang-format on

// clang-format off
const std::array<frame::MouseArea, 1> kIconAreas = std::to_array<frame::MouseArea>({
    {{0, 0, 91, 62}, &button<&iconClick, kAnyClick, Click::Never>},
});
// clang-format on

}  // namespace panels
