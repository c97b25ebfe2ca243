// The speech engine's start, stop and control pass, its set-up log and the
// path of a heard phrase, against a fake recogniser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/cues.h"
#include "modules/common/frame_driver.h"
#include "modules/orvelle/voice_edition.h"
#include "tests/voice/engine_fixture.h"
#include "voice/speech_engine.h"
#include "voice/voice_strip.h"

namespace voice_tests {
namespace {

namespace fs = std::filesystem;

// These two lines stand in the log between the critical section record and the first recogniser
// record. The tests compare the log byte for byte, so even the line ends count.
constexpr const char* kSystemLines = "[Unknown Operating System]\r\n[Unknown Flight Simulator]\r\n";

// Builds the record of a step that worked. It must match the engine's text exactly, including the
// carriage return before each line feed.
std::string ok(const char* task) { return std::string("Current Task: ") + task + ", SUCCEEDED!\r\n"; }
// The code is passed as finished text because the log writes it in lower-case hex: 0x8004503A
// appears as "0x8004503a".
std::string failed(const char* task, const char* code) {
  return std::string("Current Task: ") + task + ", Error Code: " + code + "\r\n";
}

// The log of a start that got as far as the grammar.
std::string logUpToGrammar() {
  // The recogniser's own name, here the fake's, is a bare line after its record. The text stops
  // before the grammar load, so callers append that outcome and the rule record themselves.
  return ok("Creating the Critical Section Object...") + kSystemLines + ok("Creating the ISpRecognizer object...") +
         "Fake Recognizer\r\n" + ok("Creating the ISpRecoContext object...") + ok("Setting the CallBack Function...") +
         ok("Setting the Notifications Interest...") + ok("Creating the ISpAudio object...") +
         ok("Setting the Audio Input...") + ok("Setting the Recognizer State...") +
         ok("Creating the ISpRecoGrammar object...");
}

using EngineTest = EngineFixture;

TEST_F(EngineTest, ASuccessfulStartLogsEveryStepAndStartsTheWorkers) {
  modules::perFrameDriver<modules::VoiceEdition>(state);

  // The grammar load writes no task name, so its record starts with the comma.
  EXPECT_EQ(engineLog(), logUpToGrammar() + ", SUCCEEDED!\r\n" + ok("Setting the rule with id 1 to ACTIVE..."));
  EXPECT_EQ(state.EngineActive, 1);
  EXPECT_EQ(state.LoadedGrammar, 1);
  EXPECT_EQ(clock.started, 4) << "voice command, first-officer action, de-ice and engine-start workers";
  EXPECT_EQ(text->shown, std::vector<std::string>{"Pelkin Voice Recognition Activated - US Setting"});
  EXPECT_FLOAT_EQ(text->lastSeconds, 2.0f);
  // The activation text was queued and shown within the same pass, so nothing may be left waiting.
  EXPECT_FALSE(state.StatusLine.pending());
}

// The step is the fake's key for a forced failure, except "load", which is provoked through the
// language. It also becomes the test's name, so it may hold only letters, digits and underscores.
struct FailingStep {
  const char* step;
  const char* task;  // its record; null for the grammar load
};

// GoogleTest finds this by argument-dependent lookup and prints the step's name; without it a
// failing case would show the struct's raw bytes.
void PrintTo(const FailingStep& failing, std::ostream* out) { *out << failing.step; }

class EngineStartFailure : public EngineFixture, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(EngineStartFailure, StopsAtTheStepShowsTheErrorOnceAndSwitchesTheCrewOff) {
  const FailingStep& failing = GetParam();
  // The grammar load is not failed by a key. A language outside the five of the Grammars suite
  // below makes it fail instead, with a code of its own.
  if (std::string(failing.step) == "load")
    recogniserScript().language = 0x0407;
  else
    recogniserScript().failures[failing.step] = static_cast<int32_t>(0x8004503A);

  modules::perFrameDriver<modules::VoiceEdition>(state);
  // The second pass proves that a failed start is neither retried nor reported again: still one
  // text shown and one release.
  modules::perFrameDriver<modules::VoiceEdition>(state);

  std::string log = engineLog();
  std::string record = failing.task ? failed(failing.task, "0x8004503a") : ", Error Code: 0x80004005\r\n";
  // The subtraction below is unsigned, so a log shorter than the record would wrap round and make
  // substr throw.
  ASSERT_GE(log.size(), record.size());
  // Comparing the tail proves that the failure is the last record, so no later step was tried.
  EXPECT_EQ(log.substr(log.size() - record.size()), record) << log;
  EXPECT_EQ(text->shown, std::vector<std::string>{voice::kStartErrorText});
  EXPECT_EQ(state.VoiceCrewOn, 0);
  EXPECT_EQ(state.CrewPower, 0);
  EXPECT_EQ(state.EngineActive, 0);
  // This holds even for the "rules" case, the last step, so the workers may start only once every
  // step before them has succeeded.
  EXPECT_EQ(clock.started, 0);
  EXPECT_EQ(recogniserScript().released, 1) << "what was created is released, once";
}

// The two audio steps are left out because their failure does not stop the start; the next test
// covers them.
INSTANTIATE_TEST_SUITE_P(Steps, EngineStartFailure,
                         ::testing::Values(FailingStep{"recogniser", "Creating the ISpRecognizer object..."},
                                           FailingStep{"context", "Creating the ISpRecoContext object..."},
                                           FailingStep{"callback", "Setting the CallBack Function..."},
                                           FailingStep{"interest", "Setting the Notifications Interest..."},
                                           FailingStep{"state", "Setting the Recognizer State..."},
                                           FailingStep{"grammar", "Creating the ISpRecoGrammar object..."},
                                           FailingStep{"load", nullptr},
                                           FailingStep{"rules", "Setting the rule with id 1 to ACTIVE..."}),
                         [](const ::testing::TestParamInfo<FailingStep>& info) {
                           return std::string(info.param.step);
                         });

TEST_F(EngineTest, AMissingMicrophoneIsOnlyLogged) {
  // Both codes turn negative in the cast, as failures do, yet startEngine must still return zero
  // or more.
  recogniserScript().failures["audio"] = static_cast<int32_t>(0x80045010);
  recogniserScript().failures["audio input"] = static_cast<int32_t>(0x80045011);
  EXPECT_GE(voice::startEngine(state), 0);
  std::string log = engineLog();
  EXPECT_NE(log.find(failed("Creating the ISpAudio object...", "0x80045010")), std::string::npos);
  EXPECT_NE(log.find(failed("Setting the Audio Input...", "0x80045011")), std::string::npos);
  EXPECT_EQ(state.EngineActive, 1);
}

// The grammar number doubles as the test's name, so it has to be different in each row.
struct Language {
  uint16_t id;
  int loadedGrammar;
  const char* message;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.message; }

class EngineLanguage : public EngineFixture, public ::testing::WithParamInterface<Language> {};

TEST_P(EngineLanguage, TheGrammarOfTheRecognisersLanguageLoadsAndIsNamed) {
  // The language has to be set before the pass, because the start inside that pass picks the
  // grammar by it.
  recogniserScript().language = GetParam().id;
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_EQ(state.LoadedGrammar, GetParam().loadedGrammar);
  EXPECT_EQ(text->shown, std::vector<std::string>{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(Grammars, EngineLanguage,
                         ::testing::Values(Language{0x0409, 1, "Pelkin Voice Recognition Activated - US Setting"},
                                           Language{0x0809, 2, "Pelkin Voice Recognition Activated - UK Setting"},
                                           Language{0x1009, 3, "Pelkin Voice Recognition Activated - CA Setting"},
                                           Language{0x0C09, 4, "Pelkin Voice Recognition Activated - AU Setting"},
                                           Language{0x4009, 5, "Pelkin Voice Recognition Activated - IN Setting"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::to_string(info.param.loadedGrammar);
                         });

TEST_F(EngineTest, SwitchingOffAndOnRestartsFromScratchWithFreshLogs) {
  modules::perFrameDriver<modules::VoiceEdition>(state);
  // Puts a line in the recorder, so that finding it empty after the restart proves it was begun
  // anew.
  voice::hearPhrase(state, "preflight checklist");
  ASSERT_FALSE(recorderLog().empty());

  // The switch only changes the state; the pass that follows does the actual stop.
  voice::toggleVoiceCrew(state, gauge::kLeftSingle);
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_EQ(state.EngineActive, 0);
  EXPECT_EQ(text->shown.back(), voice::kStoppedText);
  EXPECT_EQ(recogniserScript().released, 1);

  // Set while the engine is off, so the coming start finds this worker still busy and has to leave
  // it alone.
  state.DeiceWorkerRunning = 1;  // a worker that has not finished yet
  voice::toggleVoiceCrew(state, gauge::kLeftSingle);
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_EQ(state.EngineActive, 1);
  EXPECT_EQ(recorderLog(), "") << "the recorder holds the lines since the new start";
  // The log equals that of a single start, so the restart replaced the first log and did not
  // append to it.
  EXPECT_EQ(engineLog(), logUpToGrammar() + ", SUCCEEDED!\r\n" + ok("Setting the rule with id 1 to ACTIVE..."));
  EXPECT_EQ(clock.started, 4 + 3) << "the running de-ice worker is not started again";
}

TEST_F(EngineTest, TheRecorderStampsEveryPhraseWithTheSimulatorClock) {
  // Variables 3, 4 and 5 supply the hour, minute and second. The stamp pads each to two digits, so
  // 9, 5 and 31 give 09:05:31.
  setSimVar(3, 9);
  setSimVar(4, 5);
  setSimVar(5, 31);
  modules::perFrameDriver<modules::VoiceEdition>(state);
  // One callback has to take both waiting phrases. Each is written in lower case, and the
  // unrecognised marker is recorded like any phrase.
  recogniserScript().phrases = {"Before Taxi Checklist", "<Unrecognized>"};
  voice::recognitionCallback(state);
  EXPECT_EQ(recorderLog(),
            "Sim Clock (09:05:31) - Captain: before taxi checklist\r\n"
            "Sim Clock (09:05:31) - Captain: <unrecognized>\r\n");
}

TEST_F(EngineTest, APhraseWhileTheCrewIsPausedIsLoggedAndShownButChangesNothing) {
  modules::perFrameDriver<modules::VoiceEdition>(state);
  // Drops the activation text, so the list below holds only what the paused phrase caused.
  text->shown.clear();
  state.CrewPaused = 1;
  recogniserScript().phrases = {"preflight checklist"};
  voice::recognitionCallback(state);
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_NE(recorderLog().find("Captain: preflight checklist"), std::string::npos);
  EXPECT_EQ(text->shown, std::vector<std::string>{"Captain: preflight checklist"});
  EXPECT_EQ(state.VoiceItem, 0);
  EXPECT_TRUE(takeCues().empty());
}

TEST_F(EngineTest, WithTheTextSwitchOffTheLastLineWaitsAndIsShownOnce) {
  // Switched off before the start, so the activation text is held back too. The later phrase
  // replaces it, which is why only the phrase appears in the end.
  state.OnScreenTextOn = 0;
  modules::perFrameDriver<modules::VoiceEdition>(state);
  voice::hearPhrase(state, "flaps five");
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_TRUE(text->shown.empty());
  voice::toggleOnScreenText(state, gauge::kLeftSingle);
  modules::perFrameDriver<modules::VoiceEdition>(state);
  // A second pass with the switch on must add nothing, as the waiting line is used up when shown.
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_EQ(text->shown, std::vector<std::string>{"Captain: flaps five"});
}

TEST_F(EngineTest, ALongPhraseIsCutOnACharacterBoundary) {
  std::string heard;
  for (int i = 0; i < 200; ++i) heard += "\xC3\xA9";  // "é", two bytes each
  // No driver pass runs in this test, so the line stays in the status line for peek to read.
  voice::hearPhrase(state, heard);
  char line[voice::kStatusLineBytes];
  ASSERT_TRUE(state.StatusLine.peek(line));
  std::string shown(line);
  EXPECT_LE(shown.size(), voice::kStatusLineBytes - 1);
  EXPECT_EQ(shown.substr(0, 9), "Captain: ");
  // The prefix takes 9 bytes and each character 2, so an odd remainder means a split character: a
  // line of 30 bytes would leave 21.
  EXPECT_EQ((shown.size() - 9) % 2, 0u) << "no half character at the end";
  std::string recorded = recorderLog();
  EXPECT_LE(recorded.size(), voice::kStatusLineBytes - 1);
  // The cut must spare room for the line end, or the next phrase would run on in the same line.
  EXPECT_EQ(recorded.substr(recorded.size() - 2), "\r\n");
}

TEST_F(EngineTest, PreKillAndUnloadDestroyEachStreamOnce) {
  modules::perFrameDriver<modules::VoiceEdition>(state);
  voice::preKill(state);
  // Called after preKill on purpose: over both calls together each stream may be destroyed just
  // once, in the order listed below.
  audio::destroyStreams(state);
  std::vector<void*> destroyed;
  for (const auto& call : host.audio)
    if (call.op == "destroy_stream") destroyed.push_back(call.stream);
  EXPECT_EQ(destroyed, (std::vector<void*>{kCrewStream, kEffectsStream, kCabinStream}));
  EXPECT_EQ(state.EngineActive, 0);
}

TEST_F(EngineTest, AMissingLogFolderIsSkippedAndNotCreated) {
  // Removed before the first pass, so the start itself meets the missing folder.
  fs::remove_all(appData / "Pelkin2010" / "Speech Engine Log");
  modules::perFrameDriver<modules::VoiceEdition>(state);
  EXPECT_EQ(state.EngineActive, 1) << "logging never stops the start";
  EXPECT_FALSE(fs::exists(appData / "Pelkin2010" / "Speech Engine Log"));
}

TEST_F(EngineTest, ALogFolderLeadingOutOfTheApplicationDataIsNotFollowed) {
  // A sibling whose path begins with the whole application data path, so a plain comparison of
  // leading text would wrongly take it for a folder inside.
  fs::path outside = appData.string() + "-outside";
  fs::create_directories(outside);
  // The real folder has to go first, since the link takes its name.
  fs::remove_all(appData / "Pelkin2010" / "Versions" / "IFLY737" / "CVR");
  fs::create_directory_symlink(outside, appData / "Pelkin2010" / "Versions" / "IFLY737" / "CVR");
  voice::hearPhrase(state, "gear up");
  EXPECT_TRUE(fs::is_empty(outside));
  // The folder lies beside the application data, not in it, so it is removed here.
  fs::remove_all(outside);
}

}  // namespace
}  // namespace voice_tests
