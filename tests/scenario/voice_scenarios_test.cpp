// The voice edition flown through crewsim: the preflight by voice, the pause
// and talk lockout, and the voice crew switched off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::Event;
using transcript::Flight;
using Names = std::vector<std::string>;

// Flies scenario files through crewsim as a separate process and checks the transcript it writes.
// The fixture's fly runs one scenario and returns its events; a test then picks events with all or
// during, using partial events such as these constants as filters, and reduces them to lists of
// names, times or texts that are compared in order. Flights within one test share a scratch folder
// and its application data, so a later flight starts with whatever an earlier one left there.
const Event kCrewQueue{{"ev", "cue"}, {"op", "queue"}, {"stream", "crew"}};
// Arrays are kept as the text they were written with, so the field's rectangle has to be spelled
// exactly as in the transcript, without spaces.
const Event kPhaseField{{"ev", "text"}, {"panel", "Pelkin_MainPanel"}, {"field", "[50,0,232,25]"}};
const Event kTalkMarker{{"ev", "text"}, {"panel", "Pelkin_MainPanel"}, {"field", "[5,10,40,15]"}};

class VoiceScenario : public ::testing::Test {
 protected:
  // Runs the scenario with the application-data folder kept in the scratch folder.
  Flight fly(const fs::path& scenario) {
    // The transcript is named after the scenario, so flying the same scenario again in one test
    // writes to the same path.
    std::string stem = scenario.stem().string();
    fs::path transcriptFile = scratch_.path() / (stem + ".jsonl");
    lastTranscript_ = transcriptFile;
    // The shell changes folder first, so a relative scenario path would be looked up in the
    // scratch folder. The executable and module macros are string literals joined in at compile
    // time, and the single quotes let paths contain spaces.
    std::string command = "cd '" + scratch_.path().string() + "' && '" CREWSIM_EXE "' run '" + scenario.string() +
                          "' --module '" ORVELLE_MODULE "' --appdata '" + appData().string() + "' --transcript '" +
                          transcriptFile.string() + "' >/dev/null 2>&1";
    // The errors member stays empty here, because the command discards crewsim's stderr.
    Flight flight;
    int raw = std::system(command.c_str());
    // A shell that did not exit normally gives -1, so tests need to compare with 0 only.
    flight.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A transcript that cannot be opened reads as empty text and gives a flight without events,
    // which is why tests check the status before they look at the events.
    std::istringstream lines(transcript::readFile(transcriptFile));
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) flight.events.push_back(transcript::parseEvent(line));
    return flight;
  }
  fs::path appData() const { return scratch_.path() / "appdata"; }
  // The transcript of the last scenario flown.
  fs::path lastTranscript() const { return lastTranscript_; }
  // A log that does not exist comes back as an empty string, the same as an empty log.
  std::string logFile(const char* folder, const char* file) const {
    return transcript::readFile(appData() / "Pelkin2010" / folder / file);
  }

  // Keeps repeats and order. An event without the key makes at() throw and fails the test, unlike
  // transcript::names, which puts an empty string in its place.
  static Names field(const std::vector<Event>& events, const char* key) {
    Names values;
    for (const Event& event : events) values.push_back(event.at(key));
    return values;
  }
  // The texts a field showed one after another, each change once.
  static Names textsShown(const std::vector<Event>& events) {
    // Only neighbouring repeats are merged: "M+", "M+", "", "M+" becomes "M+", "", "M+", so a
    // blinking field still shows its alternation.
    Names texts;
    for (const Event& event : events)
      if (texts.empty() || texts.back() != event.at("text")) texts.push_back(event.at("text"));
    return texts;
  }

 private:
  transcript::ScratchFolder scratch_;
  fs::path lastTranscript_;
};

TEST_F(VoiceScenario, ThePreflightByVoiceReachesTheEndOfTheBeforeStartChecklist) {
  Flight flight = fly(VOICE_PREFLIGHT_SCENARIO);
  ASSERT_EQ(flight.status, 0);
  // The whole list is compared, so an extra, missing or repeated crew line fails as surely as one
  // out of order.
  EXPECT_EQ(transcript::names(flight.all(kCrewQueue)), (Names{"us_fo_oxygen",
                                                              "us_fo_instrument_transfer_and_display_switches",
                                                              "us_fo_window_heat",
                                                              "us_fo_pressurization_mode_selector",
                                                              "us_fo_flight_instruments",
                                                              "us_fo_parking_brake",
                                                              "us_fo_engine_start_levers",
                                                              "us_fo_preflight_checklist_complete",
                                                              "us_fo_check",
                                                              "us_fo_i_am_ready_for_the_brief",
                                                              "us_fo_flight_deck_door",
                                                              "us_fo_fuel",
                                                              "us_fo_passenger_signs",
                                                              "us_fo_ready_for_engine_start",
                                                              "us_fo_windows",
                                                              "us_fo_mcp",
                                                              "us_fo_takeoff_speeds",
                                                              "us_fo_cdu_preflight",
                                                              "us_fo_rudder_and_aileron_trim",
                                                              "us_fo_taxi_and_takeoff_briefing",
                                                              "us_fo_anti_collision_light",
                                                              "us_fo_before_start_checklist_complete"}));
  Names phases = textsShown(flight.all(kPhaseField));
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases.front(), "VERSION 2.6");
  // The FO's before-start flow is shown running from the procedure call until it ends.
  EXPECT_EQ(phases, (Names{"VERSION 2.6", "PREFLIGHT", "<B.START PROC>", "<--FO ACTION-->", "BEFORE START",
                           "S.CREW/ENG START"}));

  auto screens = flight.all({{"ev", "screen"}});
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens.front().at("text"), "Pelkin Voice Recognition Activated - US Setting");
  // Numbers are compared as text, so the number of decimals written matters too.
  EXPECT_EQ(screens.front().at("seconds"), "2.0000");
  EXPECT_EQ(screens.back().at("text"), "Captain: on");

  auto recorder = flight.all({{"ev", "log"}, {"file", "PelkinCVR.log"}});
  ASSERT_EQ(recorder.size(), 21u);
  EXPECT_EQ(recorder.front().at("line"), "Sim Clock (09:05:31) - Captain: preflight checklist");
  std::string cvr = logFile("Versions/IFLY737/CVR", "PelkinCVR.log");
  // 53 is the length of this first record: 51 characters of text and the CR and LF that the file
  // has but the event's "line" does not.
  EXPECT_EQ(cvr.substr(0, 53), "Sim Clock (09:05:31) - Captain: preflight checklist\r\n");
  // The same 21 as the recorder lines above: one log line for each phrase handed over.
  EXPECT_EQ(field(flight.all({{"ev", "phrase"}}), "text").size(), 21u);
}

TEST_F(VoiceScenario, TheSamePreflightGivesTheSameTranscript) {
  Flight first = fly(VOICE_PREFLIGHT_SCENARIO);
  // This run finds the application data of the first one in place, so the test also shows that
  // those leftovers do not alter the transcript.
  Flight second = fly(VOICE_PREFLIGHT_SCENARIO);
  ASSERT_EQ(first.status, 0);
  // Two flights without events would compare equal, so the first must have some.
  EXPECT_FALSE(first.events.empty());
  EXPECT_EQ(first.events, second.events);
}

TEST_F(VoiceScenario, PauseAndTalkLockoutHearButDoNotAct) {
  Flight flight = fly(fs::path(SCENARIO_DIR) / "voice_pause_lockout.scn");
  ASSERT_EQ(flight.status, 0);
  // Every phrase is handed over, logged and shown.
  EXPECT_EQ(flight.all({{"ev", "phrase"}}).size(), 6u);
  EXPECT_EQ(flight.all({{"ev", "log"}, {"file", "PelkinCVR.log"}}).size(), 6u);
  // Four of the six phrases are this same one, yet the crew's answer to it, us_fo_oxygen, appears
  // just once below.
  EXPECT_EQ(flight.all({{"ev", "screen"}, {"text", "Captain: preflight checklist"}}).size(), 4u);
  // Only the phrases said with the crew listening are answered.
  auto cues = flight.all(kCrewQueue);
  EXPECT_EQ(transcript::names(cues), (Names{"us_fo_oxygen", "us_fo_instrument_transfer_and_display_switches"}));
  EXPECT_EQ(field(cues, "t"), (Names{"8.000", "10.000"}));
  // The strip marks the pause blinking and the lockout steady.
  Names markers = textsShown(flight.during(kTalkMarker, 2.0, 4.0));
  EXPECT_EQ(markers.front(), "M+");
  EXPECT_NE(std::find(markers.begin(), markers.end(), ""), markers.end()) << "the pause marker blinks";
  // A single entry means that the marker was never blank or different in the window, which is what
  // makes it steady.
  EXPECT_EQ(textsShown(flight.during(kTalkMarker, 5.0, 7.3)), Names{"M"});
  EXPECT_EQ(textsShown(flight.during(kTalkMarker, 9.0, 9.4)), Names{"M"});
}

TEST_F(VoiceScenario, PushToTalkObeysOnlyWhatIsSaidWithTheKeyHeldOrOneTalkEventPhrase) {
  Flight flight = fly(fs::path(SCENARIO_DIR) / "voice_push_to_talk.scn");
  ASSERT_EQ(flight.status, 0);
  auto cues = flight.all(kCrewQueue);
  EXPECT_EQ(transcript::names(cues),
            (Names{"us_fo_oxygen", "us_fo_instrument_transfer_and_display_switches", "us_fo_window_heat"}));
  // One time for each of the three phrases shown without the [unheard] mark below; the four marked
  // ones draw no reply.
  EXPECT_EQ(field(cues, "t"), (Names{"3.500", "9.000", "21.500"}));
  std::string unheard = " [unheard]";
  EXPECT_EQ(field(flight.all({{"ev", "screen"}}), "text"),
            (Names{"Pelkin Voice Recognition Activated - US Setting", "Captain: preflight checklist" + unheard,
                   "Captain: preflight checklist", "Captain: tested one hundred percent" + unheard,
                   "Captain: tested one hundred percent", "Captain: normal auto" + unheard,
                   "Captain: normal auto" + unheard, "Captain: normal auto"}));
  std::string recorder = logFile("Versions/IFLY737/CVR", "PelkinCVR.log");
  // Both records are searched for as one string, which proves that they stand next to each other
  // in the log, the unheard one first, each ended by CR LF.
  EXPECT_NE(recorder.find("Captain: preflight checklist [unheard]\r\nSim Clock (00:00:00) - Captain: preflight "
                          "checklist\r\n"),
            std::string::npos)
      << recorder;
}

TEST_F(VoiceScenario, TheCrewsOwnLineHeardBackIsNotObeyed) {
  Flight flight = fly(fs::path(SCENARIO_DIR) / "voice_own_voice.scn");
  ASSERT_EQ(flight.status, 0);
  auto replies = flight.all(kCrewQueue);
  EXPECT_EQ(transcript::names(replies), (Names{"us_fo_gear_up", "us_fo_gear_up"}));
  // Four phrases are shown but only two replies come: the first and the last phrase are answered,
  // the two marked [own voice] between them are not.
  EXPECT_EQ(field(replies, "t"), (Names{"2.000", "5.833"}));
  EXPECT_EQ(field(flight.all({{"ev", "screen"}}), "text"),
            (Names{"Pelkin Voice Recognition Activated - US Setting", "Captain: gear up",
                   "Captain: gear up [own voice]", "Captain: gear up [own voice]", "Captain: gear up"}));
  EXPECT_EQ(flight.all({{"ev", "key"}, {"id", "66079"}}).size(), 2u) << "the gear lever moved once per call obeyed";
}

TEST_F(VoiceScenario, SwitchingTheVoiceCrewOffAndOnStartsAfreshWithEmptyLogs) {
  Flight flight = fly(fs::path(SCENARIO_DIR) / "voice_switch_off_on.scn");
  ASSERT_EQ(flight.status, 0);
  EXPECT_EQ(field(flight.all({{"ev", "screen"}}), "text"),
            (Names{"Pelkin Voice Recognition Activated - US Setting", "Captain: preflight checklist",
                   "Pelkin Voice Recognition -> STOPPED!", "Pelkin Voice Recognition Activated - US Setting",
                   "Captain: any questions"}));
  // Phrases are counted at hand-over, before the crew decides anything, so a phrase said during
  // the stop would appear here if it had been heard.
  EXPECT_EQ(field(flight.all({{"ev", "phrase"}}), "text"), (Names{"preflight checklist", "any questions"}))
      << "nobody listens while the voice crew is off";
  EXPECT_EQ(transcript::names(flight.all(kCrewQueue)), (Names{"uk_fo_oxygen", "uk_fo_no_questions"}));
  // The whole file is compared: the line for "preflight checklist", said before the stop, must be
  // gone after the restart.
  EXPECT_EQ(logFile("Versions/IFLY737/CVR", "PelkinCVR.log"), "Sim Clock (00:00:00) - Captain: any questions\r\n");
  std::string setup = logFile("Speech Engine Log", "PelkinSpeechEngine.log");
  // Position 0 means that the setup log begins with this record, with nothing kept in front of it.
  EXPECT_EQ(setup.find("Current Task: Creating the Critical Section Object..., SUCCEEDED!\r\n"), 0u);
  // The phrase first occurs at offset 14, after "Current Task: ", so a search from 20 passes over
  // it and would find only the record of a second start.
  EXPECT_EQ(setup.find("Creating the Critical Section Object", 20), std::string::npos) << "one start's records";
}

const Event kAltitudeKnob{{"ev", "key"}, {"id", "66124"}};
const Event kReadBack{{"ev", "cue"}, {"op", "list"}, {"stream", "crew"}};

TEST_F(VoiceScenario, SpokenValuesRadioAndCabinServiceInFlight) {
  Flight flight = fly(fs::path(SCENARIO_DIR) / "voice_values_cabin.scn");
  ASSERT_EQ(flight.status, 0);

  // Flight level 350 in 100-ft clicks from 10000, then the value itself, read back as one list.
  Names flightLevel = field(flight.during(kAltitudeKnob, 2.0, 30.0), "param");
  // Entry n is 10000 + 100 * n for the 250 clicks from 0 to 249, the last of them 34900; entry 250
  // is the final 35000.
  ASSERT_EQ(flightLevel.size(), 251u);
  EXPECT_EQ(flightLevel.front(), "10000");
  EXPECT_EQ(flightLevel[1], "10100");
  EXPECT_EQ(flightLevel[249], "34900");
  EXPECT_EQ(flightLevel.back(), "35000");
  EXPECT_EQ(transcript::names(flight.during(kReadBack, 2.0, 30.0)),
            (Names{"us_flight", "us_level", "us_3", "us_5", "us_0", "us_set"}));

  // "cancel last command" stops the dialling: no final value, nothing read back.
  Names cancelled = field(flight.during(kAltitudeKnob, 30.0, 40.0), "param");
  ASSERT_FALSE(cancelled.empty());
  // The parameters are text and need converting before they can be compared by size. Staying below
  // 20000 shows that the dialling broke off on its way.
  EXPECT_LT(std::stoi(cancelled.back()), 20000);
  // The check starts at 35 s, not 30, because the dialling that gets cancelled falls in the
  // seconds before.
  EXPECT_TRUE(flight.during(kAltitudeKnob, 35.0, 90.0).empty());
  EXPECT_TRUE(flight.during(kReadBack, 30.0, 90.0).empty());

  // COM 1 active: 118.70 as BCD, then the FO's "set".
  auto radio = flight.all({{"ev", "key"}, {"id", "65707"}});
  ASSERT_EQ(radio.size(), 1u);
  // The transcript writes parameters in decimal, so the BCD digits 1870 are expected as "6256".
  // The leading 1 of 118.70 is not part of the code.
  EXPECT_EQ(radio[0].at("param"), std::to_string(0x1870));
  EXPECT_EQ(transcript::names(flight.during(kCrewQueue, 40.0, 50.0)), (Names{"us_set"}));

  // The attendant answers the call, brings the coffee and leaves after the thanks.
  EXPECT_EQ(transcript::names(flight.during(kCrewQueue, 50.0, 80.0)), (Names{"us_yes", "us_bring"}));
  // No op is given in the filter, so cues on the effects stream count whether they were queued,
  // listed or played.
  Names service = transcript::names(flight.during({{"ev", "cue"}, {"stream", "effects"}}, 60.0, 90.0));
  EXPECT_EQ(service, (Names{"us_door_open", "us_here_drinks", "us_leave", "us_door_close"}));
  auto served = flight.all({{"ev", "cue"}, {"name", "us_here_drinks"}});
  ASSERT_EQ(served.size(), 1u);
  EXPECT_GE(std::stod(served[0].at("t")), 70.0) << "ten seconds after the order";
}

TEST_F(VoiceScenario, LandingChecklistWaitsForTheFlapsThenParkingAndShutdownByTheMonitor) {
  Flight flight = fly(fs::path(SCENARIO_DIR) / "voice_landing_parking.scn");
  ASSERT_EQ(flight.status, 0);

  // The FO stands by for the flaps; "flaps thirty" sets them and completes the checklist 8 s on.
  EXPECT_EQ(transcript::names(flight.during(kCrewQueue, 12.0, 13.0)), Names{"us_fo_standing_by_for_the_flaps"});
  auto flapsThirty = flight.all({{"ev", "sdk"}, {"id", "613"}});
  // Exactly one event is required before [0] is read; the assertion ends the test here rather than
  // letting it index an empty list.
  ASSERT_EQ(flapsThirty.size(), 1u);
  auto complete = flight.all({{"ev", "cue"}, {"name", "us_fo_landing_checklist_complete"}});
  ASSERT_EQ(complete.size(), 1u);
  EXPECT_DOUBLE_EQ(std::stod(complete[0].at("t")) - std::stod(flapsThirty[0].at("t")), 8.0);

  // Nothing of the parking items before the parking brake at 100 s, then the slides and the shutdown call.
  const Event slides{{"ev", "sdk"}, {"id", "348"}};
  // The windows include their start and exclude their end, so a command at exactly 100.0 s counts
  // as after the brake, not before it.
  EXPECT_TRUE(flight.during(slides, 40.0, 100.0).empty());
  EXPECT_EQ(flight.during(slides, 100.0, 130.0).size(), 1u);
  EXPECT_EQ(transcript::names(flight.during(kCrewQueue, 100.0, 130.0)),
            (Names{"us_fo_cabin_crew_disarm_slides", "us_fo_ready_for_shutdown"}));
  Names phases = textsShown(flight.during(kPhaseField, 100.0, 130.0));
  EXPECT_EQ(phases.back(), "SHUTDOWN") << "the shutdown checklist is next";

  // The shutdown flow starts only when the engines stop at 130 s, and ends with the ground engineer's call.
  const Event seatBeltsOff{{"ev", "sdk"}, {"id", "38"}};
  // Split at 130 s in the same way: a command in the very instant the engines stop belongs to the
  // second window.
  EXPECT_TRUE(flight.during(seatBeltsOff, 40.0, 130.0).empty());
  EXPECT_EQ(flight.during(seatBeltsOff, 130.0, 260.0).size(), 1u);
  EXPECT_EQ(flight.all({{"ev", "cue"}, {"name", "eu_eng_cockpit_from_ground"}}).size(), 1u);
}

// The demo flight by voice, gate to gate; flown twice, the second run only compared.
TEST_F(VoiceScenario, TheVoiceDemoFliesGateToGateTwiceTheSame) {
  Flight flight = fly(VOICE_DEMO_SCENARIO);
  ASSERT_EQ(flight.status, 0);
  // The text has to be read before the second flight, which writes its transcript to the same
  // path; read later, the file would be compared with itself.
  std::string firstTranscript = transcript::readFile(lastTranscript());
  Flight again = fly(VOICE_DEMO_SCENARIO);
  ASSERT_EQ(again.status, 0);
  // Compares the raw text, times included. A plain EXPECT_TRUE keeps a failure from printing two
  // whole transcripts.
  EXPECT_TRUE(firstTranscript == transcript::readFile(lastTranscript())) << "the second run's transcript differs";

  // Milestones of the flight, in order.
  double at = 0.0;
  for (const char* milestone :
       {"us_fo_preflight_checklist_complete", "us_fo_before_start_checklist_complete", "eu_have_a_nice_flight",
        "us_fo_takeoff_flaps_set", "us_fo_before_takeoff_checklist_complete", "us_fo_positive_rate",
        "us_fo_gear_up_lights_out", "us_door_open", "us_here_drinks", "us_door_close",
        "us_fo_descent_checklist_complete", "us_fo_standing_by_for_the_flaps", "us_fo_landing_checklist_complete",
        "us_fo_ready_for_shutdown", "eu_eng_chocks_in", "us_fo_shutdown_checklist_complete",
        "us_fo_securing_aircraft_checklist_complete"}) {
    // The search starts at the time of the previous milestone, so a cue that occurs only earlier
    // does not count, while two milestones at the same instant both pass. The end of 1e9 s stands
    // for no limit.
    auto cues = flight.during({{"ev", "cue"}, {"name", milestone}}, at, 1e9);
    ASSERT_FALSE(cues.empty()) << milestone << " after " << at;
    at = std::stod(cues.front().at("t"));
  }
  // Spoken values read back, one cancelled, and COM 1 tuned.
  Names readBacks = transcript::names(flight.all(kReadBack));
  // Only the presence of each word is checked here, not its order or how often it was said.
  for (const char* word : {"us_flight", "us_heading", "us_speed", "us_altitude"})
    EXPECT_NE(std::find(readBacks.begin(), readBacks.end(), word), readBacks.end()) << word;
  EXPECT_TRUE(flight.during(kAltitudeKnob, 2013.0, 2740.0).empty()) << "the cancelled altitude stops";
  EXPECT_EQ(flight.all({{"ev", "key"}, {"id", "65707"}, {"param", std::to_string(0x1870)}}).size(), 1u);
  // The next sector starts at the preflight checklist.
  EXPECT_EQ(transcript::names(flight.during(kCrewQueue, 4300.0, 1e9)), Names{"us_fo_oxygen"});

  std::vector<Event> live = flight.all({{"ev", "audio"}, {"phase", "live"}});
  // Guarantees that live.back() exists and that the loop below has at least four samples to check.
  ASSERT_GE(live.size(), 5u);
  // Stops one short of the end: each sample but the last must show three streams and at most three
  // lists, while the last must show that all of them have been released.
  for (std::size_t i = 0; i + 1 < live.size(); ++i) {
    EXPECT_EQ(live[i].at("streams"), "3") << "at " << live[i].at("t");
    EXPECT_LE(std::stoi(live[i].at("lists")), 3) << "at " << live[i].at("t");
  }
  EXPECT_EQ(live.back().at("streams"), "0");
  EXPECT_EQ(live.back().at("lists"), "0");
}

}  // namespace
