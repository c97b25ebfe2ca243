// The voice edition hearing spoken audio: crewsim synthesises the captain's
// phrases into the recogniser's audio input, and the crew acts on what the
// recogniser makes of them exactly as on the same phrases said as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::Event;
using transcript::Flight;
using Names = std::vector<std::string>;

Flight fly(const char* scenario, const transcript::ScratchFolder& scratch) {
  return transcript::runCrewsim(CREWSIM_EXE, ORVELLE_MODULE, fs::path(SCENARIO_DIR) / scenario, scratch.path());
}

// The events without their time, as a sorted list: what happened, whenever it did.
std::vector<Event> untimed(const std::vector<Event>& events) {
  std::vector<Event> result;
  for (Event event : events) {
    event.erase("t");
    result.push_back(std::move(event));
  }
  std::sort(result.begin(), result.end());
  return result;
}

// The order of what the captain said and what the crew did about it.
Names exchange(const Flight& flight) {
  Names said;
  for (const Event& event : flight.events) {
    const std::string& ev = event.at("ev");
    if (ev == "phrase") said.push_back("captain: " + event.at("text"));
    if (ev == "cue" && event.at("op") == "queue") said.push_back("crew: " + event.at("name"));
    if (ev == "sdk" || ev == "key") said.push_back(ev + " " + event.at("id"));
  }
  return said;
}

TEST(SpokenVoiceScenario, SpokenGearAndFlapCallsGiveTheTranscriptOfTheSaidOnes) {
  transcript::ScratchFolder said, spoken;
  Flight text = fly("voice_said_gear.scn", said);
  Flight audio = fly("voice_spoken_gear.scn", spoken);
  ASSERT_EQ(text.status, 0) << text.errors;
  ASSERT_EQ(audio.status, 0) << audio.errors;
  EXPECT_EQ(audio.all({{"ev", "phrase"}}).size(), 2u);
  EXPECT_EQ(exchange(audio), exchange(text));
  EXPECT_EQ(untimed(audio.events), untimed(text.events));
  // The recogniser hands the phrase over after the speech ends, not before it starts.
  auto gearUp = audio.all({{"ev", "phrase"}, {"text", "gear up"}});
  ASSERT_EQ(gearUp.size(), 1u);
  EXPECT_GT(transcript::timeOf(gearUp[0]), 2.3);
  EXPECT_LT(transcript::timeOf(gearUp[0]), 4.0);
}

TEST(SpokenVoiceScenario, SpokenAnswersAdvanceThePreflightChecklist) {
  transcript::ScratchFolder scratch;
  Flight flight = fly("voice_spoken_checklist.scn", scratch);
  ASSERT_EQ(flight.status, 0) << flight.errors;
  Names dialogue = exchange(flight);
  std::erase_if(dialogue, [](const std::string& entry) { return entry.starts_with("key "); });
  EXPECT_EQ(
      dialogue,
      (Names{"captain: preflight checklist", "crew: us_fo_oxygen", "captain: tested one hundred percent",
             "crew: us_fo_instrument_transfer_and_display_switches", "captain: normal auto", "crew: us_fo_window_heat",
             "captain: checked", "crew: us_fo_are_you_sure_about_that", "crew: us_fo_pressurization_mode_selector"}));
}

// The microphone beside the loudspeakers: the recogniser hears the first
// officer's challenges as well as the captain's answers. It makes phrases of
// the challenges, and the crew obeys none of them: the checklist runs as it
// does with a headset.
TEST(SpokenVoiceScenario, TheCrewsOwnLinesThroughTheSpeakersAreNotObeyed) {
  transcript::ScratchFolder headset, speakers;
  Flight quiet = fly("voice_hear_crew.scn", headset);
  Flight loud = transcript::runCrewsim(CREWSIM_EXE, ORVELLE_MODULE, fs::path(SCENARIO_DIR) / "voice_hear_crew.scn",
                                       speakers.path(), "--hear-crew 0");
  ASSERT_EQ(quiet.status, 0) << quiet.errors;
  ASSERT_EQ(loud.status, 0) << loud.errors;
  auto heard = [](const Flight& flight, bool own) {
    Names lines;
    for (const Event& event : flight.all({{"ev", "screen"}})) {
      const std::string& text = event.at("text");
      if (text.starts_with("Captain: ") && text != "Captain: <unrecognized>" && text.ends_with(" [own voice]") == own)
        lines.push_back(text);
    }
    return lines;
  };
  auto crewLines = [](const Flight& flight) {
    Names lines;
    for (const Event& event : flight.all({{"ev", "cue"}, {"op", "queue"}, {"stream", "crew"}}))
      lines.push_back(event.at("name"));
    return lines;
  };
  EXPECT_FALSE(heard(loud, true).empty()) << "the recogniser made phrases of the crew's lines";
  EXPECT_EQ(heard(loud, false), heard(quiet, false));
  EXPECT_EQ(crewLines(loud), crewLines(quiet));
}

TEST(SpokenVoiceScenario, AMissingVoiceOrRecordingIsReportedWithItsLine) {
  transcript::ScratchFolder scratch;
  fs::path scenario = scratch.path() / "bad_speech.scn";
  std::ofstream(scenario) << "module orvelle\nrun 1\nat 2 speak \"gear up\" voice nosuchvoice\n"
                             "at 3 listen missing.wav\nrun 5\n";
  Flight flight = transcript::runCrewsim(CREWSIM_EXE, ORVELLE_MODULE, scenario, scratch.path());
  EXPECT_EQ(flight.status, 0) << "the scenario runs on";
  EXPECT_NE(flight.errors.find(":3: at 2.000 s: espeak-ng cannot speak with the voice nosuchvoice"), std::string::npos)
      << flight.errors;
  EXPECT_NE(flight.errors.find(":4: at 3.000 s: sox cannot read"), std::string::npos) << flight.errors;
  EXPECT_TRUE(flight.all({{"ev", "phrase"}}).empty());
}

TEST(SpokenVoiceScenario, ARecordingIsFoundBesideAScenarioNamedFromAnotherFolder) {
  transcript::ScratchFolder scratch;
  fs::path flights = scratch.path() / "flights";
  fs::create_directories(flights);
  std::string record = "flite -voice slt -t 'gear up' -o '" + (flights / "gear_up.wav").string() + "'";
  ASSERT_EQ(std::system(record.c_str()), 0) << record;
  std::ofstream(flights / "listen_beside.scn") << "module orvelle\nini Accent=0\nset token.60=0 token.109=10000\n"
                                                  "run 1\nat 2 listen gear_up.wav\nrun 8\n";
  Flight flight =
      transcript::runCrewsim(CREWSIM_EXE, ORVELLE_MODULE, fs::path("flights") / "listen_beside.scn", scratch.path());
  ASSERT_EQ(flight.status, 0) << flight.errors;
  EXPECT_EQ(flight.errors, "");
  Names dialogue = exchange(flight);
  std::erase(dialogue, "key 66508");  // the windows closed at unload
  EXPECT_EQ(dialogue, (Names{"captain: gear up", "crew: us_fo_gear_up", "key 66079"}));
}

}  // namespace
