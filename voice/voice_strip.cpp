/*
 * Draws the voice crew's strip, handles its buttons and key events, and keeps the talk lockout and
 * the blink counters behind its markers. Handlers change words in CrewState, and the next
 * drawVoiceStrip turns those words into four text fields. The markers also rely on periodic calls:
 * advanceMarkerBlinks moves the counters, readTalkKeys raises the lockout while Ctrl is held, and
 * dropTalkLockoutWhenDue ends it.
 */
#include "voice/voice_strip.h"

#include <array>

#include "aircraft/sim_vars.h"
#include "crew/vocabulary.h"
#include "frame/crew_state.h"
#include "frame/module_frame.h"
#include "panels/drawing_library.h"
#include "panels/main_panel.h"
#include "panels/panel_areas.h"
#include "panels/panel_buttons.h"
#include "platform/voice_host.h"
#include "voice/listening.h"
#include "voice/voice_strip_buttons.h"

namespace voice {
namespace {

using panels::textField;

// Lies outside the name table, so phaseName must test for it before its range check.
constexpr int kGoAroundPhase = 99;
constexpr int kBlinkShownTicks = 18;
// Counters run from 0 to the period inclusive, so "M+" shows for 18 of 33 updates and "*" for 18
// of 91.
constexpr int kPausedBlinkPeriod = 32;
constexpr int kArmedBlinkPeriod = 90;

constexpr platform::RectF kPhaseField{50, 0, 232, 25};
constexpr platform::RectF kTalkMarkerField{5, 10, 40, 15};
constexpr platform::RectF kArmedMarkerField{5, 0, 15, 10};
constexpr platform::RectF kCountdownField{270, 0, 50, 17};

// Indexed by phase number; kHighestPhase must stay the index of the last entry.
constexpr const char* kPhaseNames[] = {
    "PREFLIGHT",     "<B.START PROC>", "BEFORE START",     "S.CREW/ENG START", "<SET TO FLAPS>",
    "BEFORE TAXI",   "BEFORE T/O",     "<RWY ENTRY PROC>", "<TAKEOFF>",        "TAKEOFF ROLL",
    "INITIAL CLIMB", "AFTER T/O",      "DESCENT",          "APPROACH",         "LANDING",
    "ROLL OUT",      "<CLEAN UP>",     "PRE-SHUTDOWN",     "SHUTDOWN",         "SECURING AIRCRAFT",
};

// Switching off freezes the counter without resetting it, so the next blink resumes where the last
// one stopped.
void advanceBlink(Relaxed<int>& counter, bool on, int period) {
  if (!on) return;
  int next = counter + 1;
  counter = next > period ? 0 : next;
}

bool blinkShown(const Relaxed<int>& counter) { return counter >= 1 && counter <= kBlinkShownTicks; }

// A repeated raise moves the stamp forward and so prolongs the lockout.
void raiseTalkLockout(CrewState& state) {
  state.TalkLockout = 1;
  state.TalkLockoutTick = state.TickCount.get();
}

struct PhaseText {
  const char* text;
  uint32_t argb;
};

// The first match wins: de-icing hides a first-officer action, and both hide the phase. The
// version and the starred preflight text replace the name in phase 0 only.
PhaseText phaseText(const CrewState& state) {
  if (state.DeiceSprayRequest == 1) return {"<-DE-ICING IN PROG-", state.Brushes.OrangeBrush};
  if (state.FoActionShown == 1) return {"<--FO ACTION-->", state.Brushes.YellowBrush};
  int phase = state.CrewPhase;
  if (phase == 0 && state.Initializing == 1) return {"VERSION 2.6", state.Brushes.YellowBrush};
  if (phase == 0 && state.PreliminaryDone == 1) return {"PREFLIGHT*", state.Brushes.TextBrush};
  return {phaseName(phase, state.RejectedTakeoffShown == 1), state.Brushes.TextBrush};
}

}  // namespace

const char* phaseName(int phase, bool rejected_takeoff) {
  if (phase == crew::phase::kVoiceRollout && rejected_takeoff) return "REJECT T/O";
  if (phase == kGoAroundPhase) return "GO AROUND";
  if (phase < 0 || phase > kHighestPhase) return "";
  return kPhaseNames[phase];
}

// VoiceCrewOn and CrewPower change together here. Brightness restarts from 0 in both directions;
// only the fade flag differs.
void setVoiceCrew(CrewState& state, bool on) {
  state.VoiceCrewOn = on ? 1 : 0;
  state.CrewPower = on ? 1 : 0;
  if (on)
    state.FadeIn = 1;
  else
    state.FadeOut = 1;
  state.Brightness = 0.0f;
}

void advanceMarkerBlinks(CrewState& state) {
  advanceBlink(state.PausedBlinkCount, state.CrewPaused == 1, kPausedBlinkPeriod);
  advanceBlink(state.ArmedBlinkCount, state.LandingCalloutsArmed == 1, kArmedBlinkPeriod);
}

void readTalkKeys(CrewState& state) {
  // Must come first: raiseTalkLockout stamps the lockout with TickCount, and an old count would
  // shorten it.
  aircraft::readTickCount(state, state);
  if (platform::keyHeld(kCtrlKey)) raiseTalkLockout(state);
  sampleTalkKey(state);
}

void dropTalkLockoutWhenDue(CrewState& state) {
  // The test is strictly greater: a lockout raised at tick 100 still holds at 108 and drops at
  // 109.
  if (state.TalkLockout == 1 && state.TickCount - state.TalkLockoutTick > kTalkLockoutTicks) state.TalkLockout = 0;
}

void onVoiceKeyEvent(CrewState& state, uint32_t event_id, uint32_t) {
  // The fixed events are tested first, so a TalkEvent with the same number as one of them never
  // opens the one-phrase window.
  if (event_id == aircraft::key::kToggleMainPanel)
    frame::toggleWindow(state, frame::window::kMainPanel, nullptr);
  else if (event_id == aircraft::key::kChecklistStep)
    panels::toggleWord(state.CrewPaused);
  else if (event_id == aircraft::key::kCommandStep)
    raiseTalkLockout(state);
  else if (event_id == static_cast<uint32_t>(state.TalkEvent.get()))
    openForOnePhrase(state);
}

panels::FieldList voiceStripFields(const CrewState& state) {
  panels::FieldList fields;
  // Without crew power only the phase text goes blank; the other three fields don't depend on it.
  PhaseText phase = state.CrewPower == 1 ? phaseText(state) : PhaseText{"", state.Brushes.TextBrush};
  fields.add(textField(kPhaseField, phase.text, phase.argb, platform::FontSize::Text, platform::TextAlign::Near));
  const char* talk = "";
  // A pause hides the lockout's "M" even in the dark part of its blink. The armed marker below
  // hides "=" in the same way.
  if (state.CrewPaused == 1)
    talk = blinkShown(state.PausedBlinkCount) ? "M+" : "";
  else if (state.TalkLockout == 1)
    talk = "M";
  fields.add(textField(kTalkMarkerField, talk, state.Brushes.RedBrush, platform::FontSize::Small));
  const char* armed = "";
  if (state.LandingCalloutsArmed == 1)
    armed = blinkShown(state.ArmedBlinkCount) ? "*" : "";
  else if (state.KeepPanelsOpen == 1)
    armed = "=";
  fields.add(textField(kArmedMarkerField, armed, state.Brushes.YellowBrush, platform::FontSize::Small));
  if (state.CountdownActive == 1 && state.DepartureCountdown > 0)
    fields.add(panels::numberField(kCountdownField, "T+%01d", state.DepartureCountdown, state.Brushes.YellowBrush,
                                   platform::FontSize::Small));
  else
    fields.add(textField(kCountdownField, " ", state.Brushes.YellowBrush, platform::FontSize::Small));
  return fields;
}

void drawVoiceStrip(CrewState& state, gauge::GaugeHeader* gauge) {
  // Comes before voiceStripFields, which copies colours out of the brushes.
  panels::rebuildBrushesIfStale(state);
  panels::drawPanel(state, gauge, kVoiceStripDesign, voiceStripFields(state));
}

// Stops at 0 without wrapping. The checklist item restarts even when the phase stays the same.
void phaseDown(CrewState& state, uint32_t) {
  if (state.CrewPhase > 0) state.CrewPhase = state.CrewPhase - 1;
  state.VoiceItem = 0;
}

// Steps 19 to 20, which has no name and shows blank, and then 20 to 0. A go-around (99) matches
// neither branch and stays, though its checklist item is still cleared.
void phaseUp(CrewState& state, uint32_t) {
  int phase = state.CrewPhase;
  if (phase < kHighestPhase + 1)
    state.CrewPhase = phase + 1;
  else if (phase == kHighestPhase + 1)
    state.CrewPhase = 0;
  state.VoiceItem = 0;
}

void toggleVoiceCrew(CrewState& state, uint32_t) {
  setVoiceCrew(state, state.VoiceCrewOn == 0);
  // Set whichever way the switch goes; startVoiceWorkers clears it before starting workers.
  state.WorkerStop = 1;
}

void toggleOnScreenText(CrewState& state, uint32_t) { panels::toggleWord(state.OnScreenTextOn); }

void toggleCrewPause(CrewState& state, uint32_t) { panels::toggleWord(state.CrewPaused); }

// The first press raises the call; the second cancels it and also clears the drinks and meal
// service.
void voiceCabinCall(CrewState& state, uint32_t) {
  if (state.CabinCallPending == 0) {
    state.CabinCallPending = 1;
  } else {
    state.CabinCallPending = 0;
    state.DrinksState = 0;
    state.MealState = 0;
  }
}

// Flips between 0 and 1 only as long as the word holds one of these.
void toggleHeadsetMode(CrewState& state, uint32_t) { state.HeadsetMode = 1 - state.HeadsetMode; }

// The rows already hold finished area handlers, so the lambda returns them unchanged. constinit
// makes the compiler reject the table if it can't be built before run time, so it never depends on
// start-up order.
constinit const std::array<frame::MouseArea, kVoiceStripButtons.size()> kVoiceStripAreas =
    panels::mouseAreas(kVoiceStripButtons, [](frame::AreaHandler handler) { return handler; });

}  // namespace voice
