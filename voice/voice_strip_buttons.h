// The buttons of the voice edition's control strip, one row a mouse area in
// their order: the handler itself (only the voice edition and the panel art
// read this table; scenarios name no strip button), the label and the docs'
// sentence.
#pragma once

#include <array>

#include "frame/gauge_table.h"
#include "panels/button_rows.h"
#include "panels/main_panel.h"
#include "panels/panel_buttons.h"
#include "voice/voice_strip.h"

namespace voice {

using StripButton = panels::ButtonRow<frame::AreaHandler>;

// A function rather than a bare initialiser, so that the using declarations stay out of the files
// that include this header. The rectangles share the scale of the icons in voice_strip_elements.h,
// not the 320 by 25 design of the text fields: the VOICE area starts at 461, 20 and its lamp sits
// at 471, 24. Moving a button with a lamp therefore means moving the lamp there too.
constexpr auto voiceStripButtons() {
  using gauge::kLeftSingle;
  using panels::button;
  using panels::Click;
  using panels::closer;
  using panels::down;
  using panels::knob;
  using panels::up;
  using panels::word;
  // For the rows where left and right clicks do different things: SET and the two volume knobs.
  // The mouse mask precedes the click setting in the template arguments, so PIN and T-1 have to
  // spell out kLeftSingle just to reach Click::Never.
  constexpr uint32_t kLeftOrRight = gauge::kLeftSingle | gauge::kRightSingle;
  // clang-format off
  return std::to_array<StripButton>({
      {nullptr, {404, 10, 28, 17}, &button<&phaseDown>, up("previous flight phase of the voice crew")},
      {nullptr, {404, 30, 28, 17}, &button<&phaseUp>, down("next flight phase of the voice crew")},
      {nullptr, {461, 20, 31, 20}, &button<&toggleVoiceCrew>, word("VOICE", "voice crew on or off")},
      {nullptr, {508, 20, 31, 20}, &button<&toggleOnScreenText>,
       word("TEXT", "speech engine status on screen on or off")},
      {nullptr, {555, 20, 31, 20}, &button<&toggleCrewPause>, word("PAUSE", "crew pause on or off")},
      {nullptr, {603, 20, 31, 20}, &button<&toggleHeadsetMode>, word("HDST", "headset mode on or off")},
      {nullptr, {670, 20, 23, 23}, &button<&panels::toggleBriefPanel>,
       word("BRIEF", "opens or closes the brief panel")},
      {nullptr, {696, 20, 23, 23}, &button<&voiceCabinCall>, word("CAB", "cabin call on or off")},
      {nullptr, {724, 20, 23, 23}, &button<&panels::togglePaPanel>,
       word("PA", "opens or closes the PA panel")},
      {nullptr, {776, 20, 23, 23}, &button<&panels::setupOrAudioReset, kLeftOrRight, Click::Never>,
       word("SET", "left: opens or closes the audio setup; right: audio reset")},
      {nullptr, {803, 20, 23, 23}, &button<&panels::togglePinWindows, kLeftSingle, Click::Never>,
       word("PIN", "keeps the crew windows open")},
      {nullptr, {829, 20, 23, 23}, &button<&panels::toggleOverlay>,
       word("OVL", "panel overlay on or off")},
      {nullptr, {860, 19, 23, 23}, &button<&panels::crewVolumeKnob, kLeftOrRight, Click::Never>,
       knob("CREW", "crew volume: left click lower, right click louder")},
      {nullptr, {901, 19, 23, 23}, &button<&panels::cabinVolumeKnob, kLeftOrRight, Click::Never>,
       knob("CABIN", "cabin volume: left click lower, right click louder")},
      {nullptr, {360, 14, 20, 20}, &button<&panels::adjustCountdown, kLeftSingle, Click::Never>,
       word("T-1", "one minute off the running departure countdown")},
      {nullptr, {933, 14, 26, 30}, &button<&panels::closeMainPanel>, closer("closes the main panel")},
  });
  // clang-format on
}

// Evaluated at compile time, which lets its size serve as an array bound in the declaration that
// follows.
inline constexpr auto kVoiceStripButtons = voiceStripButtons();

// Takes its length from the button table, so a new row there needs no second count here.
extern const std::array<frame::MouseArea, kVoiceStripButtons.size()> kVoiceStripAreas;

}  // namespace voice
