/*
 * Presses the preflight panel's buttons and checks the state, the spoken cues and the field texts.
 * A start takes one of two courses, chosen by FirstFlightSinceLoad, and sets CountdownActive,
 * which the countdown buttons depend on. While that flag is set, a further start changes nothing,
 * so tests that start twice clear it or check exactly this.
 */
#include <gtest/gtest.h>

#include <string>

#include "panels/panel_areas.h"
#include "panels/preflight_panel.h"
#include "tests/panels/panel_fixture.h"
#include "voice/voice_crew_rules.h"

namespace {

using panels::kPreflightAreas;
using panels_test::PanelTest;

class PreflightPanel : public PanelTest {
 protected:
  // Builds the fields anew from the current state and copies the text before the temporary result
  // goes away.
  std::string field(std::size_t i) { return std::string(panels::preflightFields(state).fields[i].view()); }
};

TEST_F(PreflightPanel, StartOnTheFirstFlightPowersTheAircraftUp) {
  state.SimTimeSeconds = 3600;
  click(kPreflightAreas, 445, 9);
  EXPECT_EQ(state.ElecPowerUpRequest, 1);
  EXPECT_EQ(state.BoardingDoorsRequest, 1);
  EXPECT_EQ(state.CountdownActive, 1);
  EXPECT_EQ(state.CountdownReference, 3600);
  // The spoken cue is queued ahead of the button's own sound.
  EXPECT_EQ(host.cueNames(), (std::vector<std::string>{"us_capt_lets_start_setting_up", "button"}));
}

TEST_F(PreflightPanel, StartForTheNextSectorResetsTheStepsAndTheFoAnswersFromHisSeat) {
  state.FirstFlightSinceLoad = 0;
  state.HeadsetMode = 1;
  // Gives the reset something to undo: the step, its request and the runway option must all be
  // back at 0 afterwards.
  requestStep(9);
  state.LandingRunwayConditionOption = 3;
  state.CrewVolume = 5.0f;
  click(kPreflightAreas, 445, 9);
  EXPECT_EQ(state.ElecPowerUpRequest, 0);
  EXPECT_EQ(state.CommandStep, 0);
  EXPECT_EQ(state.CommandStepRequest, 0);
  EXPECT_EQ(state.LandingRunwayConditionOption, 0);
  EXPECT_EQ(state.CountdownActive, 1);
  EXPECT_EQ(host.cueNames(),
            (std::vector<std::string>{"us_capt_lets_start_setting_up_for_the_next_sector", "us_fo_okay", "button"}));
  // Entry 1 is the second cue in the list above, the "us_fo_okay".
  const auto& okay = host.audio[1];
  EXPECT_FLOAT_EQ(okay.x, 6.0f);  // straight ahead, as without the headset
  EXPECT_FLOAT_EQ(okay.z, 0.0f);
  EXPECT_FLOAT_EQ(okay.volume, 5.0f);
}

TEST_F(PreflightPanel, TheVoiceCrewsStartButtonNamesTheAccentAlone) {
  voice::composeVoiceCrew(state);
  state.CrewVolume = 5.0f;
  click(kPreflightAreas, 445, 9);
  EXPECT_EQ(state.ElecPowerUpRequest, 1);
  // Without this the second press would only click, as the countdown would still be running.
  state.CountdownActive = 0;
  state.FirstFlightSinceLoad = 0;
  click(kPreflightAreas, 445, 9);
  EXPECT_EQ(host.cueNames(), (std::vector<std::string>{"us", "button", "us", "us", "button"}));
  EXPECT_EQ(host.audio[0].op, "queue");
  // Entry 3 is the last "us": the second start speaks twice, the first only once.
  const auto& okay = host.audio[3];
  EXPECT_FLOAT_EQ(okay.x, 6.0f);
  EXPECT_FLOAT_EQ(okay.volume, 5.0f);
}

TEST_F(PreflightPanel, SecondStartWhileTheCountdownRunsOnlyClicks) {
  click(kPreflightAreas, 445, 9);
  // Clears what the first start set, so that a second start taking effect would show up as a 1 or
  // a 99.
  state.ElecPowerUpRequest = 0;
  state.CountdownReference = 0;
  state.SimTimeSeconds = 99;
  click(kPreflightAreas, 445, 9);
  EXPECT_EQ(state.ElecPowerUpRequest, 0);
  EXPECT_EQ(state.CountdownReference, 0);
  EXPECT_EQ(spokenCues().size(), 1u);
  EXPECT_EQ(buttonClicks(), 2);
}

TEST_F(PreflightPanel, CountdownAdjustWorksOnlyAfterStartAndHasNoLowerLimit) {
  // Before the start the button sounds but leaves the 30 alone. It is one of the three clicks
  // counted at the end.
  click(kPreflightAreas, 300, 18);
  EXPECT_EQ(state.DepartureCountdown, 30);
  EXPECT_EQ(field(0), "30");

  click(kPreflightAreas, 445, 9);
  state.DepartureCountdown = 0;
  state.SimTimeSeconds = 1234;
  click(kPreflightAreas, 300, 18);
  // One step below 0 is kept as -1, though the field shows dashes for it.
  EXPECT_EQ(state.DepartureCountdown, -1);
  EXPECT_EQ(state.CountdownReference, 1234);
  EXPECT_EQ(field(0), "---");
  EXPECT_EQ(buttonClicks(), 3);
}

TEST_F(PreflightPanel, StandOptionsToggleFromTheMissingSettingValue) {
  struct OptionCase {
    int x;
    Relaxed<int> CrewState::*option;
  };
  const OptionCase cases[] = {{543, &CrewState::AesOption},
                              {592, &CrewState::DoorsOption},
                              {647, &CrewState::GateDep},
                              {698, &CrewState::GateArr}};
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.x);
    ASSERT_EQ(state.*c.option, 100);
    // 100 is neither on nor off: the first click makes it 0, and from there it alternates.
    for (int expected : {0, 1, 0}) {
      click(kPreflightAreas, c.x, 12);
      EXPECT_EQ(state.*c.option, expected);
    }
  }
}

TEST_F(PreflightPanel, AirSourceButtonsSelectApuOrExternalAir) {
  EXPECT_EQ(field(1), "APU");
  click(kPreflightAreas, 402, 28);
  EXPECT_EQ(state.StartAirSource, 1);
  EXPECT_EQ(field(1), "EXT");
  click(kPreflightAreas, 402, 5);
  EXPECT_EQ(state.StartAirSource, 0);
}

}  // namespace
