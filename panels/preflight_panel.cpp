/*
 * Runs the preflight panel: button handlers change words of the shared CrewState, and each draw
 * turns those words into text fields. The start button queues the captain's opening line, prepares
 * either the first flight or the next sector, and then marks the countdown as active from the
 * current simulator time.
 */
#include "panels/preflight_panel.h"

#include "audio/cue_line.h"
#include "audio/cue_names.h"
#include "frame/crew_state.h"
#include "panels/drawing_library.h"
#include "panels/panel_buttons.h"

namespace panels {
namespace {

constexpr platform::RectF kCountdownField{233, 16, 62, 22};
constexpr platform::RectF kAirSourceField{336, 16, 62, 22};

// Where the captain speaks for himself, the crew's line names the accent prefix alone.
std::string_view lineText(const CrewState& state, std::string_view suffix) {
  return state.Rules->captainVoiced ? suffix : std::string_view();
}

void queueCaptain(const CrewState& state, std::string_view suffix) {
  audio::queueCue(state, audio::Stream::Crew, audio::crewCueName(state, lineText(state, suffix)),
                  audio::voiceOf(state, audio::Place::CaptainSeat));
}

}  // namespace

void startPreflight(CrewState& state, uint32_t) {
  // While the countdown is active, further presses do nothing, so the cues and requests below are
  // not issued twice.
  if (state.CountdownActive != 0) return;
  if (state.FirstFlightSinceLoad == 1) {
    state.ElecPowerUpRequest = 1;
    queueCaptain(state, cues::capt_lets_start_setting_up);
    state.BoardingDoorsRequest = 1;
  } else {
    queueCaptain(state, cues::capt_lets_start_setting_up_for_the_next_sector);
    // Puts back to 0 what the previous sector may have left in these words. The first flight skips
    // this and requests electrical power and the boarding doors instead.
    state.CommandStep = 0;
    state.CommandStepRequest = 0;
    state.LandingRunwayConditionOption = 0;
    // The FO answers from his seat, whatever the headset mode.
    audio::queueCue(state, audio::Stream::Crew, audio::crewCueName(state, lineText(state, cues::fo_okay)),
                    {audio::emitterAt(0.0), state.CrewVolume});
  }
  state.CountdownReference = state.SimTimeSeconds.get();
  state.CountdownActive = 1;
}

void toggleAesOption(CrewState& state, uint32_t) { toggleWord(state.AesOption); }
void toggleDoorsOption(CrewState& state, uint32_t) { toggleWord(state.DoorsOption); }
void toggleGateDep(CrewState& state, uint32_t) { toggleWord(state.GateDep); }
void toggleGateArr(CrewState& state, uint32_t) { toggleWord(state.GateArr); }
void selectApuAir(CrewState& state, uint32_t) { state.StartAirSource = 0; }
void selectExternalAir(CrewState& state, uint32_t) { state.StartAirSource = 1; }

FieldList preflightFields(const CrewState& state) {
  FieldList fields;
  uint32_t brush = state.Brushes.TextBrush;
  // A count of 30 shows as "30"; 0 or less shows as dashes.
  if (state.DepartureCountdown > 0)
    fields.add(numberField(kCountdownField, "%01d", state.DepartureCountdown, brush));
  else
    fields.add(textField(kCountdownField, "---", brush));
  // Read once, so both comparisons below judge the same value. Anything but 0 or 1 leaves the box
  // blank.
  int source = state.StartAirSource;
  fields.add(textField(kAirSourceField, source == 0 ? "APU" : source == 1 ? "EXT" : "", brush));
  return fields;
}

void drawPreflightPanel(CrewState& state, gauge::GaugeHeader* gauge) {
  // Must come first, because preflightFields copies the TextBrush colour into its fields.
  rebuildBrushesIfStale(state);
  drawPanel(state, gauge, kPreflightDesign, preflightFields(state));
}

}  // namespace panels
