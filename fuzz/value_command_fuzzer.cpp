// Any spoken text (up to 1000 bytes) through the value commands: the number
// words alone, the radio-frequency parser, and the value-command parser in
// flight with the voice command worker dialling and reading back what was
// posted, then the first officer setting the radios asked for.
#include <cstdint>
#include <string_view>

#include "audio/cues.h"
#include "frame/crew_state.h"
#include "fuzz/instant_clock.h"
#include "tests/support/fake_host.h"
#include "voice/radio_frequencies.h"
#include "voice/spoken_values.h"
#include "voice/voice_crew_rules.h"
#include "voice/voice_workers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > 1000) return -1;
  std::string_view phrase(reinterpret_cast<const char*>(data), size);

  if (auto number = voice::ParseSpokenNumber(phrase); number && *number < 0) __builtin_trap();
  (void)voice::readRadioPhrase(phrase);

  testing_support::FakeHost host;
  host.recording = false;
  CrewState state;
  fuzzing::InstantClock clock(state);
  unsigned char slot[aircraft::kCommandViewBytes] = {};
  voice::composeVoiceCrew(state);
  state.CrewClock = &clock;
  state.GaugeApi = host.gaugeApi();
  host.installAudio(state.Audio.Tables.front());
  audio::createStreams(state);
  state.CommandSlot = slot;
  state.VoicePrefix = "us";
  state.CrewPower = 1;
  state.OnGround = 0;
  voice::installValueCommands(state);

  voice::parseRadioFrequency(state, phrase);
  voice::ValueCommandParser(state, phrase);
  clock.beginPass();
  voice::voiceCommandPass(state);
  clock.beginPass();
  voice::setRequestedRadios(state);
  return 0;
}
