// The demo flight heard: crewsim run --audio and --subtitles on the demo. The
// WAV lasts as long as the flight, is loud only where the transcript has the
// engine playing a cue and silent elsewhere, places each speaker left or right
// by the emitter the module gave, and the transcript does not change.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scenario/transcript_reader.h"

namespace {

namespace fs = std::filesystem;
using transcript::Event;

// Samples per second in each channel; multiplying a transcript time by it gives the frame index in
// the WAV.
constexpr int kRate = 16000;

// Times are in seconds of the flight. `end` stays 0 while the cue is still open in `playedCues`.
struct Interval {
  double start, end;
  std::string stream, name;
  double x = 0.0;
};

struct HeardFlight {
  std::string plainTranscript, audioTranscript;
  std::vector<Event> events;
  std::vector<int16_t> frames;  // stereo
  std::string subtitles;
  std::vector<Interval> cues;  // every cue the engine played, with its emitter's x
};

// The shell changes into `folder` first, so the relative names in `extra` land there too. Errors
// go to `<name>.err`, and the result is true only for exit status 0.
bool fly(const fs::path& folder, const std::string& name, const std::string& extra) {
  std::string command = "cd '" + folder.string() + "' && '" + CREWSIM_EXE + "' run '" + DEMO_SCENARIO + "' --module '" +
                        ORVANTA_MODULE + "' --transcript '" + name + ".jsonl' " + extra + " >/dev/null 2>'" + name +
                        ".err'";
  return std::system(command.c_str()) == 0;
}

// The played cues from the engine's start and end events, each with the x of
// the latest call that handed it to the engine.
std::vector<Interval> playedCues(const std::vector<Event>& events) {
  // `open` holds cues that have started but not ended. One that never ends is left out of the
  // result, which is therefore in order of ending, not of starting.
  std::vector<Interval> played, open;
  std::map<std::string, double> lastX;  // stream + name
  for (const Event& event : events) {
    const std::string& ev = event.at("ev");
    // A later call for the same stream and name replaces the x, so a start event takes the value
    // most recently given. A cue with no such call gets 0.
    if (ev == "cue") lastX[event.at("stream") + " " + event.at("name")] = std::stod(event.at("x"));
    if (ev != "audio" || !event.count("name")) continue;
    const std::string key = event.at("stream") + " " + event.at("name");
    if (event.at("phase") == "start") {
      open.push_back({transcript::timeOf(event), 0.0, event.at("stream"), event.at("name"), lastX[key]});
      continue;
    }
    // Takes the earliest open match: if the same cue starts at 3 s and 5 s, the first end event
    // closes the one from 3 s.
    auto found = std::find_if(open.begin(), open.end(), [&](const Interval& cue) {
      return cue.stream == event.at("stream") && cue.name == event.at("name");
    });
    // An end without a start has no interval to close and is dropped.
    if (found == open.end()) continue;
    found->end = transcript::timeOf(event);
    played.push_back(*found);
    open.erase(found);
  }
  return played;
}

class SpeakingFlight : public ::testing::Test {
 protected:
  // Both flights are flown once and shared by all the tests, which must therefore leave `flight_`
  // unchanged. The two transcripts need different names because they are written to the same
  // folder.
  static void SetUpTestSuite() {
    folder_ = new transcript::ScratchFolder;
    flight_ = new HeardFlight;
    const fs::path& folder = folder_->path();
    ASSERT_TRUE(fly(folder, "plain", ""));
    ASSERT_TRUE(fly(folder, "heard", "--audio demo.wav --subtitles demo.srt"))
        << transcript::readFile(folder / "heard.err");
    flight_->plainTranscript = transcript::readFile(folder / "plain.jsonl");
    flight_->audioTranscript = transcript::readFile(folder / "heard.jsonl");
    flight_->subtitles = transcript::readFile(folder / "demo.srt");
    std::istringstream lines(flight_->audioTranscript);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) flight_->events.push_back(transcript::parseEvent(line));
    flight_->cues = playedCues(flight_->events);
    SF_INFO info{};
    SNDFILE* wav = sf_open((folder / "demo.wav").c_str(), SFM_READ, &info);
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, kRate);
    // `info.frames` counts left and right pairs, so the buffer needs two samples for each;
    // `sf_readf_short` takes its count in frames.
    flight_->frames.resize(static_cast<std::size_t>(info.frames) * 2);
    sf_readf_short(wav, flight_->frames.data(), info.frames);
    sf_close(wav);
  }
  static void TearDownTestSuite() {
    delete flight_;
    delete folder_;
  }

  // Rounds down, so a last part-second is not examined: 56,000 frames give 3, not 3.5. This keeps
  // `peakOf` inside the buffer.
  static std::size_t seconds() { return flight_->frames.size() / 2 / kRate; }
  // Covers both channels: second 2 spans samples 64,000 to 95,999.
  static int16_t peakOf(std::size_t second) {
    int peak = 0;
    for (std::size_t i = second * kRate * 2; i < (second + 1) * kRate * 2; ++i)
      peak = std::max(peak, std::abs(static_cast<int>(flight_->frames[i])));
    return static_cast<int16_t>(peak);
  }
  // Touching a boundary is no overlap: a cue from 4.2 to 5.0 counts for second 4 but not for
  // second 5.
  static bool cueDuring(std::size_t second) {
    for (const Interval& cue : flight_->cues)
      if (cue.start < second + 1.0 && cue.end > second) return true;
    return false;
  }

  static transcript::ScratchFolder* folder_;
  static HeardFlight* flight_;
};

transcript::ScratchFolder* SpeakingFlight::folder_ = nullptr;
HeardFlight* SpeakingFlight::flight_ = nullptr;

TEST_F(SpeakingFlight, TranscriptIsTheSameWithAudio) {
  ASSERT_FALSE(flight_->plainTranscript.empty());
  EXPECT_EQ(flight_->audioTranscript, flight_->plainTranscript);
}

TEST_F(SpeakingFlight, LastsAsLongAsTheFlight) {
  double end = 0.0;
  for (const Event& event : flight_->events) end = std::max(end, transcript::timeOf(event));
  EXPECT_GT(end, 3600.0);
  // The last event's time fixes the length to the exact frame, so sound running on past it would
  // fail here.
  EXPECT_EQ(flight_->frames.size() / 2, static_cast<std::size_t>(std::llround(end * kRate)));
}

TEST_F(SpeakingFlight, LoudWhereCuesPlaySilentElsewhere) {
  ASSERT_GT(flight_->cues.size(), 100u);
  std::size_t loudest = 0, heard = 0, withCue = 0;
  for (std::size_t second = 0; second < seconds(); ++second) {
    int16_t peak = peakOf(second);
    if (peak > peakOf(loudest)) loudest = second;
    if (!cueDuring(second)) {
      // The peak must be exactly 0, so even faint noise fails. Silence before or after a cue
      // within the same second is not checked.
      EXPECT_EQ(peak, 0) << "sound at second " << second << " where no cue plays";
      continue;
    }
    ++withCue;
    // The check at the end wants more than nine in ten: with 200 cue seconds, 181 must pass this
    // threshold, as 180 gives 1800 > 1800, which is false.
    if (peak > 1000) ++heard;
  }
  EXPECT_TRUE(cueDuring(loudest)) << loudest;
  EXPECT_GT(peakOf(loudest), 10000);
  // Nearly every second a cue plays in is heard (a few cues are shorter than a second's edges).
  EXPECT_GT(heard * 10, withCue * 9) << heard << " of " << withCue;
}

TEST_F(SpeakingFlight, BalanceFollowsTheEmitters) {
  int right = 0, left = 0;
  for (const Interval& cue : flight_->cues) {
    // An overlapping cue would mix its own balance into the sums. Comparing addresses keeps a cue
    // from overlapping itself, while a second playing of the same name still counts.
    bool alone = std::none_of(flight_->cues.begin(), flight_->cues.end(), [&](const Interval& other) {
      return &other != &cue && other.start < cue.end && other.end > cue.start;
    });
    // With x near 0 neither side is expected to win.
    if (!alone || std::abs(cue.x) < 1.0) continue;
    double leftEnergy = 0, rightEnergy = 0;
    for (auto frame = static_cast<std::size_t>(cue.start * kRate); frame < static_cast<std::size_t>(cue.end * kRate);
         ++frame) {
      leftEnergy += std::pow(flight_->frames[frame * 2], 2);
      rightEnergy += std::pow(flight_->frames[frame * 2 + 1], 2);
    }
    // A silent cue would fail either comparison below, since 0 is not greater than 0; loudness is
    // another test's concern.
    if (leftEnergy + rightEnergy == 0) continue;
    if (cue.x > 0) {
      // Four times the energy is twice the amplitude.
      EXPECT_GT(rightEnergy, 4 * leftEnergy) << cue.name << " at " << cue.start << ", x " << cue.x;
      ++right;
    } else {
      EXPECT_GT(leftEnergy, 4 * rightEnergy) << cue.name << " at " << cue.start << ", x " << cue.x;
      ++left;
    }
  }
  // These counts keep the test from passing when the filters above skip nearly every cue.
  EXPECT_GT(right, 50);
  EXPECT_GT(left, 0);  // the bell, behind the listener
}

TEST_F(SpeakingFlight, FirstOfficerAtSixMetresIsHeardOnTheRightOnly) {
  int checked = 0;
  for (const Interval& cue : flight_->cues) {
    // The exact comparison leaves out the first officer's headset lines, whose x is about 4.24 and
    // so not fully to the right.
    if (cue.x != 6.0 || cue.name.find("_fo_") == std::string::npos) continue;
    bool alone = std::none_of(flight_->cues.begin(), flight_->cues.end(), [&](const Interval& other) {
      return &other != &cue && other.start < cue.end && other.end > cue.start;
    });
    if (!alone) continue;
    int leftPeak = 0, rightPeak = 0;
    for (auto frame = static_cast<std::size_t>(cue.start * kRate); frame < static_cast<std::size_t>(cue.end * kRate);
         ++frame) {
      leftPeak = std::max(leftPeak, std::abs(static_cast<int>(flight_->frames[frame * 2])));
      rightPeak = std::max(rightPeak, std::abs(static_cast<int>(flight_->frames[frame * 2 + 1])));
    }
    EXPECT_EQ(leftPeak, 0) << cue.name << " at " << cue.start;
    EXPECT_GT(rightPeak, 1000) << cue.name << " at " << cue.start;
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(SpeakingFlight, SubtitlesNameTheSpeakers) {
  const std::string& srt = flight_->subtitles;
  // `rfind` from position 0 can match only at the start, so this asks whether the file begins with
  // this block.
  EXPECT_EQ(srt.rfind("1\n00:00:10,000 --> 00:00:11,600\nCaptain: let's start setting up\n\n", 0), 0u)
      << srt.substr(0, 200);
  std::istringstream lines(srt);
  int subtitles = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" --> ") == std::string::npos) continue;
    ++subtitles;
    std::string said;
    // Reads the line after the times, so the outer loop goes on behind it.
    std::getline(lines, said);
    // Without a ": " the whole line becomes the speaker and fails the check below.
    const std::string speaker = said.substr(0, said.find(": "));
    EXPECT_TRUE(speaker == "First officer" || speaker == "Captain" || speaker == "Ground" || speaker == "Cabin")
        << said;
    // The 2 is the ": "; some words must follow it.
    EXPECT_GT(said.size(), speaker.size() + 2) << said;
  }
  EXPECT_GT(subtitles, 100);
}

}  // namespace
