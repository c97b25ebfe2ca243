/*
 * Calls the audio functions on a harness state and checks the engine calls they leave in
 * `host.audio`: operation, stream, name, place and volume. The fixture creates the streams,
 * resolves the accent prefix and then empties the record, so a test starts from its own calls.
 * Tests set fields such as `HeadsetMode`, `HeadsetDevice` and `GroundRegion` by hand before the
 * call under test. The later ones follow the streams through a device change, a shutdown and a
 * reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/cue_line.h"
#include "tests/support/crew_harness.h"

namespace {

using audio::Stream;
using testing_support::AudioCall;

class Cues : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  // `Accent` must be set before the prefix is refreshed, and the record is cleared last so that
  // creating the streams does not count as a test's call.
  void SetUp() override {
    audio::createStreams(state);
    state.CrewVolume = 5.0f;
    state.Accent = 1;
    audio::refreshVoicePrefix(state);
    clearAudio();
  }
  // The reference points into `host.audio`, so use it before the next clear or audio call.
  const AudioCall& only() {
    EXPECT_EQ(host.audio.size(), 1u);
    return host.audio.back();
  }
};

struct SpeakerCase {
  const char* what;
  std::function<void(CrewState&)> speak;
  int headset;
  const char* op;
  Stream stream;
  const char* name;
  float x, z, volume;
};

TEST_F(Cues, NamesPlacesAndVolumesBySpeaker) {
  // 6 / sqrt(2): a speaker at (d, d) is as far from the listener as one at (6, 0), but halfway
  // between the two axes.
  const float d = 4.2426405f;
  // Accent 1 gives "uk", yet the ground call expects "eu", because its prefix comes from the
  // region. The first officer and captain carry the `CrewVolume` of 5; the other voices have
  // volumes of their own.
  const SpeakerCase cases[] = {
      {"first officer", [](CrewState& s) { audio::sayFirstOfficer(s, "_fo_positive_rate"); }, 0, "queue", Stream::Crew,
       "uk_fo_positive_rate", 6.0f, 0.0f, 5.0f},
      {"first officer on the headset", [](CrewState& s) { audio::sayFirstOfficer(s, "_fo_positive_rate"); }, 1, "queue",
       Stream::Crew, "uk_fo_positive_rate", d, d, 5.0f},
      {"captain", [](CrewState& s) { audio::sayCaptain(s, "_capt_gear_up"); }, 0, "queue", Stream::Crew,
       "uk_capt_gear_up", d, d, 5.0f},
      {"ground crew", [](CrewState& s) { audio::sayGround(s, "_pb_roger"); }, 0, "queue", Stream::Crew, "eu_pb_roger",
       d, d, 8.0f},
      {"cabin",
       [](CrewState& s) { audio::playNow(s, Stream::Cabin, audio::crewCueName(s, "_welcome"), audio::cabinVoice(s)); },
       0, "play", Stream::Cabin, "uk_welcome", d, d, 2.0f},
      {"button", [](CrewState& s) { audio::playButtonClick(s); }, 1, "play", Stream::Effects, "button", d, d, 8.0f},
      {"bell",
       [](CrewState& s) { audio::playNow(s, Stream::Effects, audio::fixedCueName("bell"), audio::bellVoice()); }, 0,
       "play", Stream::Effects, "bell", -6.0f, 0.0f, 12.0f},
      {"cargo door",
       [](CrewState& s) { audio::playNow(s, Stream::Effects, audio::fixedCueName("cargoopen"), audio::cargoVoice()); },
       0, "play", Stream::Effects, "cargoopen", d, -d, 14.0f},
  };
  for (const SpeakerCase& c : cases) {
    // Without this, `only()` would also count the calls of the cases before.
    clearAudio();
    state.HeadsetMode = c.headset;
    c.speak(state);
    const AudioCall& call = only();
    EXPECT_EQ(call.op, c.op) << c.what;
    EXPECT_EQ(call.stream, audio::streamHandle(state, c.stream)) << c.what;
    EXPECT_EQ(call.name, c.name) << c.what;
    EXPECT_NEAR(call.x, c.x, 1e-4) << c.what;
    EXPECT_NEAR(call.y, 0.0f, 1e-6) << c.what;
    EXPECT_NEAR(call.z, c.z, 1e-4) << c.what;
    EXPECT_FLOAT_EQ(call.volume, c.volume) << c.what;
  }
}

TEST_F(Cues, GroundCrewFollowsTheRegionNotTheAccent) {
  // Indexed by `GroundRegion`. Region 1 is "eu" while accent 1 is "uk", so the two numberings must
  // not be mixed.
  const char* expected[] = {"us_start2", "eu_start2", "uk_start2"};
  for (int region = 0; region < 3; ++region) {
    state.GroundRegion = region;
    EXPECT_STREQ(audio::groundCueName(state, "_start2").text, expected[region]);
  }
  // 3 is one past the last region, and nothing is queued for it. The record is still empty here
  // because building names makes no engine call.
  state.GroundRegion = 3;
  audio::sayGround(state, "_start2");
  EXPECT_TRUE(host.audio.empty());
}

TEST_F(Cues, WithoutAValidAccentNamesHaveNoPrefix) {
  CrewState fresh;
  fresh.Accent = 100;
  audio::refreshVoicePrefix(fresh);
  EXPECT_STREQ(audio::crewCueName(fresh, "_fo_okay").text, "_fo_okay");
}

TEST_F(Cues, OverlongNamesAreCut) {
  std::string suffix(400, 'x');
  audio::CueName name = audio::crewCueName(state, suffix);
  // The last byte is left for the terminating null, so the text is one shorter than the buffer.
  EXPECT_EQ(std::string(name.text).size(), audio::kCueNameBytes - 1);
}

TEST_F(Cues, AListIsQueuedWholeThenReleased) {
  const audio::ListEntry digits[] = {{audio::crewCueName(state, "_fo_2"), audio::firstOfficerVoice(state)},
                                     {audio::crewCueName(state, "_fo_9"), audio::firstOfficerVoice(state)}};
  audio::queueList(state, Stream::Crew, digits, 2);
  std::vector<std::string> ops;
  for (const AudioCall& call : host.audio) ops.push_back(call.op + (call.name.empty() ? "" : " " + call.name));
  EXPECT_EQ(ops, (std::vector<std::string>{"create_list", "list uk_fo_2", "list uk_fo_9", "list_to_queue", "clear_list",
                                           "destroy_list"}));
  // A count of 0 makes no engine call at all, not even the creation of an empty list.
  host.audio.clear();
  audio::queueList(state, Stream::Crew, digits, 0);
  EXPECT_TRUE(host.audio.empty());
}

TEST_F(Cues, CrewStreamMovesToTheHeadsetOnlyWhenTheDeviceChanges) {
  // Kept to show below that the stream destroyed is the one that was bound before the change.
  void* first = state.CrewStream;
  audio::bindCrewStream(state);
  EXPECT_TRUE(host.audio.empty());  // still device 0

  state.HeadsetDevice = 2;
  state.HeadsetMode = 1;
  audio::bindCrewStream(state);
  // The new stream is created before the old one is destroyed. This is an ASSERT because the lines
  // below index both calls.
  ASSERT_EQ(host.audio.size(), 2u);
  EXPECT_EQ(host.audio[0].op, "create_stream");
  EXPECT_EQ(host.audio[0].device, 2);
  EXPECT_EQ(host.audio[1].op, "destroy_stream");
  EXPECT_EQ(host.audio[1].stream, first);
  EXPECT_EQ(state.CrewStream.get(), host.audio[0].stream);

  host.audio.clear();
  // Binding again with the device unchanged must stay silent, however often it is repeated.
  for (int pass = 0; pass < 5; ++pass) audio::bindCrewStream(state);
  EXPECT_TRUE(host.audio.empty());
}

TEST_F(Cues, NoCrewStreamIsCreatedAfterShutdownDestroyedThem) {
  audio::destroyStreams(state);
  host.audio.clear();
  // These settings ask for another device, which would move a live stream; with the streams
  // destroyed, the bind must leave `CrewStream` null.
  state.HeadsetMode = 1;
  state.HeadsetDevice = 1;
  audio::bindCrewStream(state);  // a worker's last pass before it sees the stop flag
  EXPECT_TRUE(host.audio.empty());
  EXPECT_EQ(state.CrewStream.get(), nullptr);
}

TEST_F(Cues, AudioResetReplacesTheStreamsOnDeviceZero) {
  state.HeadsetMode = 1;
  state.HeadsetDevice = 1;
  audio::bindCrewStream(state);
  host.audio.clear();
  void* oldEffects = state.EffectsStream;
  audio::resetAudio(state);
  EXPECT_EQ(state.HeadsetMode, 0);
  // Counting in call order proves that all three streams are destroyed before the first new one is
  // created.
  int destroyed = 0, created = 0;
  for (const AudioCall& call : host.audio) {
    if (call.op == "destroy_stream") {
      ++destroyed;
      EXPECT_EQ(created, 0) << "old streams go before new ones";
    }
    if (call.op == "create_stream") {
      ++created;
      EXPECT_EQ(call.device, 0);
    }
  }
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(created, 3);
  EXPECT_NE(state.EffectsStream.get(), oldEffects);
}

}  // namespace
