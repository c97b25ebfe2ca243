// The stand-in engine's voice: the mix's volume and pan laws, who speaks a
// cue, and the engine mixing what it plays in the host's time.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "audio-standin/standin_engine.h"

namespace {

namespace fs = std::filesystem;
using standin::Speaker;
using standin::StreamRole;

TEST(StandinMix, VolumeAndPanLaws) {
  struct Case {
    float x, streamVolume, cueVolume, left, right;
  };
  const Case cases[] = {
      {6.0f, 5.0f, 5.0f, 0.0f, 1.0f},             // the first officer ahead on the right
      {-6.0f, 5.0f, 5.0f, 1.0f, 0.0f},            // behind the listener, on the left
      {0.0f, 5.0f, 5.0f, 0.70711f, 0.70711f},     // straight ahead
      {4.2426f, 5.0f, 5.0f, 0.22802f, 0.97366f},  // the captain's side, 45 degrees
      {12.0f, 5.0f, 5.0f, 0.0f, 1.0f},            // beyond the circle: right only
      {6.0f, 3.0f, 7.0f, 0.0f, 0.84f},            // volumes multiply
      {6.0f, 0.0f, 8.0f, 0.0f, 0.0f},             // a silenced stream
      {6.0f, -2.0f, 8.0f, 0.0f, 0.0f},            // a negative volume is silence
  };
  for (const Case& c : cases) {
    standin::Gains gains = standin::gainsFor(c.x, c.streamVolume, c.cueVolume);
    EXPECT_NEAR(gains.left, c.left, 1e-4) << c.x << " " << c.streamVolume << " " << c.cueVolume;
    EXPECT_NEAR(gains.right, c.right, 1e-4) << c.x << " " << c.streamVolume << " " << c.cueVolume;
  }
}

TEST(StandinMix, SoundsPlacedAndCutInTime) {
  std::vector<int16_t> out;
  standin::Mixer mixer(
      [&](const int16_t* frames, std::size_t count) { out.insert(out.end(), frames, frames + count * 2); });
  auto tone = std::make_shared<const standin::Samples>(16000, 0.5f);  // one second
  mixer.add(1, tone, 250, {1.0f, 0.0f});                              // left, from frame 4000
  mixer.add(2, tone, 500, {0.0f, 1.0f});                              // right, from frame 8000
  mixer.stop(2, 750);                                                 // cut at frame 12000
  mixer.renderUntil(2000);
  ASSERT_EQ(out.size(), 2u * 32000);
  auto left = [&](std::size_t frame) { return out[frame * 2]; };
  auto right = [&](std::size_t frame) { return out[frame * 2 + 1]; };
  EXPECT_EQ(left(3999), 0);
  EXPECT_EQ(left(4000), 16384);
  EXPECT_EQ(left(19999), 16384);
  EXPECT_EQ(left(20000), 0);
  EXPECT_EQ(right(7999), 0);
  EXPECT_EQ(right(8000), 16384);
  EXPECT_EQ(right(11999), 16384);
  EXPECT_EQ(right(12000), 0);
  // A sound added for a time already written starts at the next frame.
  mixer.add(3, tone, 0, {1.0f, 1.0f});
  mixer.renderUntil(2001);
  EXPECT_EQ(out[32000 * 2], 16384);
}

TEST(StandinMix, LoudSoundsClipInsteadOfWrapping) {
  std::vector<int16_t> out;
  standin::Mixer mixer(
      [&](const int16_t* frames, std::size_t count) { out.insert(out.end(), frames, frames + count * 2); });
  auto loud = std::make_shared<const standin::Samples>(160, -0.9f);
  mixer.add(1, loud, 0, {3.0f, 3.0f});
  mixer.renderUntil(10);
  ASSERT_EQ(out.size(), 320u);
  EXPECT_EQ(out[0], -32767);
}

TEST(StandinSpeaker, FromNameAndStream) {
  struct Case {
    const char* cue;
    StreamRole role;
    Speaker speaker;
  };
  const Case cases[] = {
      {"us_fo_80_knots", StreamRole::Crew, Speaker::FirstOfficer},
      {"_fo_okay", StreamRole::Effects, Speaker::FirstOfficer},
      {"uk_capt_gear_up", StreamRole::Crew, Speaker::Captain},
      {"eu_start2", StreamRole::Crew, Speaker::GroundCrew},
      {"us_di_4_see_script", StreamRole::Crew, Speaker::GroundCrew},
      {"us_welcome", StreamRole::Cabin, Speaker::CabinCrew},
      {"us_door_open", StreamRole::Effects, Speaker::CabinCrew},
      {"button", StreamRole::Effects, Speaker::Effect},
      {"tug_sound", StreamRole::Effects, Speaker::Effect},
  };
  for (const Case& c : cases) EXPECT_EQ(standin::speakerOf(c.cue, c.role), c.speaker) << c.cue;
}

// A host that takes the engine's mix.
struct MixHost {
  uint64_t nowMs = 0;
  std::vector<int16_t> frames;
  std::string soundFolder;
  StandinHost host{};

  MixHost() {
    host.size = sizeof host;
    host.ctx = this;
    host.now_ms = [](void* ctx) { return static_cast<MixHost*>(ctx)->nowMs; };
    host.mix_ctx = this;
    host.on_mix = [](void* ctx, const int16_t* data, uint32_t count) {
      auto& self = *static_cast<MixHost*>(ctx);
      self.frames.insert(self.frames.end(), data, data + count * 2);
    };
  }
  // Sums of squares of each channel over [fromMs, toMs).
  std::pair<double, double> energy(uint64_t fromMs, uint64_t toMs) const {
    double left = 0, right = 0;
    for (uint64_t frame = fromMs * 16; frame < toMs * 16 && frame * 2 + 1 < frames.size(); ++frame) {
      left += std::pow(frames[frame * 2], 2);
      right += std::pow(frames[frame * 2 + 1], 2);
    }
    return {left, right};
  }
};

class StandinSpeech : public ::testing::Test {
 protected:
  void attach() {
    host.host.sound_folder = host.soundFolder.empty() ? nullptr : host.soundFolder.c_str();
    engine.attach(&host.host);
    engine.initialize(nullptr);
    crew = engine.createStream(0);
    engine.setStreamVolume(crew, 5.0f);
  }
  MixHost host;
  standin::Engine engine;
  uintptr_t crew = 0;
};

TEST_F(StandinSpeech, QueuedCuesSpeakInTurnWhereTheirEmittersAre) {
  attach();
  // Two words each: 800 ms a cue, the second after the first.
  engine.addToQueue(crew, "us_fo_positive_rate", {6.0f, 0.0f, 0.0f, 5.0f});
  engine.addToQueue(crew, "us_capt_gear_up", {-6.0f, 0.0f, 0.0f, 5.0f});
  host.nowMs = 3000;
  engine.tick(host.nowMs);
  ASSERT_EQ(host.frames.size(), 2u * 3 * 16000);
  auto [foLeft, foRight] = host.energy(0, 800);
  auto [captainLeft, captainRight] = host.energy(800, 1600);
  auto [afterLeft, afterRight] = host.energy(1600, 3000);
  EXPECT_GT(foRight, 0.0);
  EXPECT_EQ(foLeft, 0.0);
  EXPECT_GT(captainLeft, 0.0);
  EXPECT_EQ(captainRight, 0.0);
  EXPECT_EQ(afterLeft + afterRight, 0.0);
}

TEST_F(StandinSpeech, StoppedSoundsFallSilent) {
  attach();
  engine.addToQueue(crew, "us_fo_before_start_checklist_complete", {0.0f, 0.0f, 0.0f, 5.0f});
  host.nowMs = 300;
  engine.tick(host.nowMs);
  engine.stopSound(0);
  host.nowMs = 2000;
  engine.tick(host.nowMs);
  auto [beforeLeft, beforeRight] = host.energy(0, 300);
  auto [afterLeft, afterRight] = host.energy(300, 2000);
  EXPECT_GT(beforeLeft + beforeRight, 0.0);
  EXPECT_EQ(afterLeft + afterRight, 0.0);
}

TEST_F(StandinSpeech, RecordingsWinOverSpeech) {
  fs::path folder = fs::temp_directory_path() / ("standin-sounds-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open((folder / "us_fo_okay.wav").c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  std::vector<short> level(4000, 8192);  // half a second at a steady level
  sf_write_short(file, level.data(), static_cast<sf_count_t>(level.size()));
  sf_close(file);
  host.soundFolder = folder.string();
  attach();
  engine.addToQueue(crew, "us_fo_okay", {0.0f, 0.0f, 0.0f, 5.0f});
  engine.addToQueue(crew, "us_fo_check", {0.0f, 0.0f, 0.0f, 5.0f});
  host.nowMs = 1000;
  engine.tick(host.nowMs);
  // The recording, at 8 kHz, plays its half second at the mix's rate: steady
  // frames at 0.25 of full scale times 0.707 on each side.
  for (uint64_t frame = 0; frame < 8000; ++frame) ASSERT_NEAR(host.frames[frame * 2], 5793, 1) << frame;
  // "us_fo_check" has no recording: spoken, so not steady.
  auto [left, right] = host.energy(500, 1000);
  EXPECT_GT(left, 0.0);
  EXPECT_NE(host.frames[8100 * 2], host.frames[8200 * 2]);
  fs::remove_all(folder);
}

}  // namespace
