// The voice edition's strip on the main panel: phase names and buttons, the
// voice crew switch standing for the crew power, the pause and talk-lockout
// keys and markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/voice/voice_fixture.h"
#include "voice/voice_strip.h"

namespace voice_tests {
namespace {

// One phase number with the flag that can change its name. Phase 15 is "ROLL OUT" or "REJECT T/O"
// by the flag, while 16 keeps its own name with the flag set. Numbers without a name, such as 20
// and -1, give an empty text, not null.
struct PhaseNameCase {
  int phase;
  bool rejectedTakeoff;
  const char* name;
};

TEST(VoiceStripTest, PhaseNames) {
  const PhaseNameCase cases[] = {
      {0, false, "PREFLIGHT"},          {3, false, "S.CREW/ENG START"},
      {7, false, "<RWY ENTRY PROC>"},   {15, false, "ROLL OUT"},
      {15, true, "REJECT T/O"},         {16, true, "<CLEAN UP>"},
      {19, false, "SECURING AIRCRAFT"}, {20, false, ""},
      {99, false, "GO AROUND"},         {-1, false, ""},
  };
  for (const PhaseNameCase& c : cases)
    EXPECT_STREQ(voice::phaseName(c.phase, c.rejectedTakeoff), c.name) << "phase " << c.phase;
}

using StripTest = VoiceFixture;

// Down stops at 0, while up runs one past the last named phase, 19 to 20, and from there returns
// to 0.
TEST_F(StripTest, PhaseButtonsStepThePhaseAndRestartTheItemCount) {
  struct Step {
    void (*button)(CrewState&, uint32_t);
    int before, after;
  };
  const Step steps[] = {{&voice::phaseDown, 0, 0},
                        {&voice::phaseDown, 5, 4},
                        {&voice::phaseUp, 18, 19},
                        {&voice::phaseUp, 19, 20},
                        {&voice::phaseUp, 20, 0}};
  for (const Step& step : steps) {
    state.CrewPhase = step.before;
    // A count other than 0 before the press shows that the button resets it, even where the phase
    // stays put, as with down at 0.
    state.VoiceItem = 3;
    step.button(state, gauge::kLeftSingle);
    EXPECT_EQ(state.CrewPhase, step.after) << "from " << step.before;
    EXPECT_EQ(state.VoiceItem, 0);
  }
}

TEST_F(StripTest, TheVoiceCrewSwitchStandsForTheCrewPower) {
  voice::toggleVoiceCrew(state, gauge::kLeftSingle);
  EXPECT_EQ(state.VoiceCrewOn, 0);
  EXPECT_EQ(state.CrewPower, 0);
  EXPECT_EQ(state.WorkerStop, 1);
  EXPECT_EQ(state.FadeOut, 1);
  // Cleared by hand, because the first press left it at 1 and the second press could not otherwise
  // be seen to set it again.
  state.WorkerStop = 0;
  voice::toggleVoiceCrew(state, gauge::kLeftSingle);
  EXPECT_EQ(state.VoiceCrewOn, 1);
  EXPECT_EQ(state.CrewPower, 1);
  EXPECT_EQ(state.WorkerStop, 1) << "the workers stop until the recogniser starts again";
  EXPECT_EQ(state.FadeIn, 1);
  // Fading in starts from dark, so the brightness is 0 right after the switch and not yet at its
  // final value.
  EXPECT_EQ(state.Brightness, 0.0f);
}

TEST_F(StripTest, KeysPauseTheCrewAndLockTheTalkForEightTicks) {
  // Variable 1 supplies the tick count, and readTalkKeys brings it into the state. It has to run
  // before the key event, so that the lockout is timed from tick 100.
  setSimVar(1, 100);
  voice::readTalkKeys(state);
  voice::onVoiceKeyEvent(state, 66317, 0);
  EXPECT_EQ(state.CrewPaused, 1);
  voice::onVoiceKeyEvent(state, 66317, 0);
  EXPECT_EQ(state.CrewPaused, 0);

  voice::onVoiceKeyEvent(state, 66287, 0);
  EXPECT_EQ(state.TalkLockout, 1);
  // The lockout began at tick 100. At 108 the difference is 8 and it holds; at 109 it is 9 and it
  // drops, so the limit itself still counts as locked.
  setSimVar(1, 108);
  voice::readTalkKeys(state);
  voice::dropTalkLockoutWhenDue(state);
  EXPECT_EQ(state.TalkLockout, 1) << "8 ticks later it still holds";
  setSimVar(1, 109);
  voice::readTalkKeys(state);
  voice::dropTalkLockoutWhenDue(state);
  EXPECT_EQ(state.TalkLockout, 0);
}

// The markers' texts over `updates` voice gauge updates.
std::vector<std::string> markerTexts(CrewState& state, int updates, std::size_t field) {
  // The blink counters move before the fields are read, so the first text belongs to the first
  // update after the call. Field 1 holds the pause or lockout marker, field 2 the armed or pin
  // marker.
  std::vector<std::string> texts;
  for (int i = 0; i < updates; ++i) {
    voice::advanceMarkerBlinks(state);
    texts.emplace_back(voice::voiceStripFields(state).fields[field].view());
  }
  return texts;
}

TEST_F(StripTest, ThePauseMarkerBlinksEighteenOfThirtyThree) {
  state.CrewPaused = 1;
  // 66 updates are two periods of 33 with 18 lit in each, hence 36. Index 17 is the last lit
  // update of the first period, 18 the first dark one and 33 the first of the second period.
  auto texts = markerTexts(state, 66, 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "M+"), 36);
  EXPECT_EQ(texts[17], "M+");
  EXPECT_EQ(texts[18], "");
  EXPECT_EQ(texts[33], "M+") << "a new period every 33 updates";
  state.CrewPaused = 0;
  state.TalkLockout = 1;
  EXPECT_EQ(markerTexts(state, 1, 1), std::vector<std::string>{"M"});
}

TEST_F(StripTest, TheArmedMarkerBlinksEighteenOfNinetyOneElsePinShows) {
  state.LandingCalloutsArmed = 1;
  auto texts = markerTexts(state, 91, 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "*"), 18);
  state.LandingCalloutsArmed = 0;
  state.KeepPanelsOpen = 1;
  EXPECT_EQ(markerTexts(state, 1, 2), std::vector<std::string>{"="});
}

TEST_F(StripTest, ThePhaseFieldShowsActionsOverThePhase) {
  // Flags set here are left on as the next is added, so each check also proves precedence:
  // de-icing over the first officer's action, that over the phase name, and no crew power over
  // them all.
  state.Initializing = 0;
  state.CrewPhase = 5;
  EXPECT_EQ(voice::voiceStripFields(state).fields[0].view(), "BEFORE TAXI");
  state.FoActionShown = 1;
  EXPECT_EQ(voice::voiceStripFields(state).fields[0].view(), "<--FO ACTION-->");
  state.DeiceSprayRequest = 1;
  EXPECT_EQ(voice::voiceStripFields(state).fields[0].view(), "<-DE-ICING IN PROG-");
  state.CrewPower = 0;
  EXPECT_EQ(voice::voiceStripFields(state).fields[0].view(), "");
}

TEST_F(StripTest, CabinCallClearsTheServiceWhenItIsCancelled) {
  // A service state other than 0 tells the two presses apart: the call leaves it at 2, and the
  // cancelling press resets it.
  state.DrinksState = 2;
  voice::voiceCabinCall(state, gauge::kLeftSingle);
  EXPECT_EQ(state.CabinCallPending, 1);
  EXPECT_EQ(state.DrinksState, 2);
  voice::voiceCabinCall(state, gauge::kLeftSingle);
  EXPECT_EQ(state.CabinCallPending, 0);
  EXPECT_EQ(state.DrinksState, 0);
}

}  // namespace
}  // namespace voice_tests
