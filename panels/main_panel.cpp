/*
 * Answers the main panel's buttons and draws the checklist line, the command step and the
 * departure countdown. Handlers change the crew state directly or pass windows to the frame code
 * and sound to the audio code; drawing then reads the state afresh. The line buttons and the
 * next-checklist button both set ChecklistLine, but the latter walks by its own counter and does
 * not look at where the line buttons have moved.
 */
#include "panels/main_panel.h"

#include <iterator>

#include "audio/cue_line.h"
#include "crew/checklists/panel_texts.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "panels/drawing_library.h"
#include "panels/panel_buttons.h"

namespace panels {
namespace {

namespace line = crew::line;

// The checklist starts the next-checklist button walks through.
constexpr int kChecklistStarts[] = {
    line::kBeforeStartProcedure,  line::kBeforeStartChecklist,   line::kEngineStart,
    line::kTakeoffFlaps,          line::kBeforeTakeoffChecklist, line::kTakeoff,
    line::kAfterTakeoffChecklist, line::kDescentChecklist,       line::kApproachChecklist,
    line::kApproachFlapsOne,      line::kLandingChecklist,       line::kCleanUp,
    line::kShutdownChecklist,     line::kSecuringChecklist};
constexpr int kLastMovableLine = line::kLastWithAction;    // the line buttons do not move past it
constexpr int kLastListedLine = line::kSecuringChecklist;  // line up wraps from here to 0
constexpr int kHighestPanelStep = 18;
constexpr int kLastCabinCallLine = line::kLandingCleared;
constexpr float kVolumeStep = 0.25f;
constexpr float kCrewVolumeFloor = 0.0f;
constexpr float kCrewVolumeCeiling = 10.0f;
constexpr float kCabinVolumeCeiling = 11.0f;

constexpr platform::RectF kLineField{10, 0, 300, 25};
constexpr platform::RectF kStepField{380, 0, 297, 25};
constexpr platform::RectF kCountdownField{555, 0, 50, 17};

uint32_t brushFor(const CrewState& state, crew::TextColour colour) {
  switch (colour) {
    case crew::TextColour::Yellow: return state.Brushes.YellowBrush;
    case crew::TextColour::White: return state.Brushes.TextBrush;
    case crew::TextColour::Orange: return state.Brushes.OrangeBrush;
    case crew::TextColour::Red: return state.Brushes.RedBrush;
  }
  // A value that matches no case falls back to the white text brush.
  return state.Brushes.TextBrush;
}

}  // namespace

void nextChecklist(CrewState& state, uint32_t) {
  // The counter picks the target, not the current line. Counting from 0, the first press goes to
  // the first entry of kChecklistStarts, the fourteenth to the last, and the fifteenth sets both
  // counter and line back to 0.
  int count = ++state.NextChecklistCount;
  state.CabinCallPending = 0;
  if (count >= 1 && count <= static_cast<int>(std::size(kChecklistStarts))) {
    state.ChecklistLine = kChecklistStarts[count - 1];
  } else {
    state.NextChecklistCount = 0;
    state.ChecklistLine = 0;
  }
}

void lineDown(CrewState& state, uint32_t) {
  int line = state.ChecklistLine;
  if (line <= 0) return;
  if (line == kLastMovableLine) state.CabinCallPending = 0;
  state.ChecklistLine = line - 1;
  // Drops a pending step request, so it does not carry over to the line just chosen.
  state.ChecklistStepRequest = 0;
}

void lineUp(CrewState& state, uint32_t) {
  int line = state.ChecklistLine;
  if (line >= kLastMovableLine) return;
  if (line == kLastListedLine - 1) state.CabinCallPending = 0;
  // The guard above comes first, so the wrap to 0 is reached only while kLastListedLine lies below
  // kLastMovableLine.
  state.ChecklistLine = line == kLastListedLine ? 0 : line + 1;
  state.ChecklistStepRequest = 0;
}

void stepDown(CrewState& state, uint32_t) {
  if (state.CommandStep <= 0) return;
  state.CommandStep = state.CommandStep - 1;
  state.CommandStepRequest = 0;
}

void stepUp(CrewState& state, uint32_t) {
  // The last step up is from 17 to 18. A higher step set elsewhere stays as it is here, but
  // stepDown can still lower it.
  if (state.CommandStep >= kHighestPanelStep) return;
  state.CommandStep = state.CommandStep + 1;
  state.CommandStepRequest = 0;
}

// Subtracting from 1 flips the flag only while it holds 0 or 1; the pin and overlay buttons rely
// on the same rule.
void toggleHeadset(CrewState& state, uint32_t) { state.HeadsetMode = 1 - state.HeadsetMode; }

void toggleBriefPanel(CrewState& state, uint32_t) {
  frame::toggleWindow(state, frame::window::kBriefPanel, &state.BriefPanelOpen);
}

void cabinCall(CrewState& state, uint32_t) {
  int line = state.ChecklistLine;
  bool call = state.CabinCallPending == 0 && line >= 1 && line <= kLastCabinCallLine;
  state.CabinCallPending = call ? 1 : 0;
  // The dialog follows the call: it opens when one starts and closes when it is cancelled.
  state.FaDialogOpen = state.CabinCallPending.get();
  // After landing the button asks the cabin crew whether the slides are disarmed.
  if (line > kLastCabinCallLine) state.SlidesDisarmedReportRequest = 1;
}

void togglePaPanel(CrewState& state, uint32_t) {
  frame::toggleWindow(state, frame::window::kPaPanel, &state.PaPanelOpen);
}

void setupOrAudioReset(CrewState& state, uint32_t mouse_flags) {
  // Only a left click toggles the window and plays the click; a right click resets the audio
  // instead, and other events do nothing.
  if (mouse_flags == gauge::kLeftSingle) {
    frame::toggleWindow(state, frame::window::kAudioSetup, &state.AudioSetupOpen);
    audio::playButtonClick(state);
  } else if (mouse_flags == gauge::kRightSingle) {
    audio::resetAudio(state);
  }
}

void togglePinWindows(CrewState& state, uint32_t) { state.KeepPanelsOpen = 1 - state.KeepPanelsOpen; }

void toggleOverlay(CrewState& state, uint32_t) { state.PanelOverlayOn = 1 - state.PanelOverlayOn; }

void crewVolumeKnob(CrewState& state, uint32_t mouse_flags) {
  // Only the exact end values stop the knob, so a volume beyond them (100 from
  // a missing settings file) still moves.
  float volume = state.CrewVolume;
  // Testing for the exact end works because 0.25 has no rounding error in binary: two clicks down
  // from 0.5 land on exactly 0.
  if (mouse_flags == gauge::kLeftSingle && volume != kCrewVolumeFloor)
    state.CrewVolume = volume - kVolumeStep;
  else if (mouse_flags == gauge::kRightSingle && volume != kCrewVolumeCeiling)
    state.CrewVolume = volume + kVolumeStep;
  // Runs for each event that gets here, even when the volume has not moved.
  audio::applyCrewVolume(state);
}

void cabinVolumeKnob(CrewState& state, uint32_t mouse_flags) {
  float volume = state.CabinVolume;
  // Compared by range, unlike the crew knob: a cabin volume above 11 can be lowered but not
  // raised.
  if (mouse_flags == gauge::kLeftSingle && volume > 0.0f)
    state.CabinVolume = volume - kVolumeStep;
  else if (mouse_flags == gauge::kRightSingle && volume < kCabinVolumeCeiling)
    state.CabinVolume = volume + kVolumeStep;
  audio::applyCabinVolume(state);
}

void closeMainPanel(CrewState& state, uint32_t) { aircraft::closePanelWindow(state, frame::window::kMainPanel); }

void updateInitializing(CrewState& state) {
  // With power on and FadeIn not yet 0, neither branch runs and the flag keeps its value. It
  // therefore stays 1 from power-off until the fade has ended.
  if (state.CrewPower != 1)
    state.Initializing = 1;
  else if (state.FadeIn == 0)
    state.Initializing = 0;
}

FieldList mainPanelFields(const CrewState& state) {
  FieldList fields;
  // With the power off the default PanelText stands in for the checklist line; the command step
  // below is fetched whatever the power state.
  crew::PanelText line = state.CrewPower == 1 ? crew::checklistLineText(state) : crew::PanelText{};
  fields.add(textField(kLineField, line.text ? line.text : "", brushFor(state, line.colour), platform::FontSize::Text,
                       platform::TextAlign::Near));
  crew::PanelText step = crew::commandStepText(state);
  fields.add(textField(kStepField, step.text ? step.text : "", brushFor(state, step.colour)));
  // A running countdown of 12 reads "T+12"; at 0 or when inactive the field gets a single space.
  if (state.CountdownActive == 1 && state.DepartureCountdown > 0)
    fields.add(numberField(kCountdownField, "T+%01d", state.DepartureCountdown, state.Brushes.YellowBrush,
                           platform::FontSize::Small));
  else
    fields.add(textField(kCountdownField, " ", state.Brushes.YellowBrush, platform::FontSize::Small));
  return fields;
}

void drawMainPanel(CrewState& state, gauge::GaugeHeader* gauge) {
  rebuildBrushesIfStale(state);
  drawPanel(state, gauge, kMainPanelDesign, mainPanelFields(state));
}

}  // namespace panels
