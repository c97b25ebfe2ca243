// A fresh crew for a unit test: its state on the fake host (gauge API,
// desktop hooks and the recording audio engine), the three streams as fixed
// handles the recorder tells apart, the command slot the aircraft reads, and
// named setters for what the tests set again and again. A fixture derives
// from it, or a test body holds one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "aircraft/sdk_view.h"
#include "frame/crew_state.h"
#include "tests/support/aircraft_state.h"
#include "tests/support/fake_host.h"

namespace testing_support {

// The streams' handles: the engine never looks behind them.
inline void* const kCrewStream = reinterpret_cast<void*>(0x100);
inline void* const kEffectsStream = reinterpret_cast<void*>(0x200);
inline void* const kCabinStream = reinterpret_cast<void*>(0x300);

class CrewHarness {
 public:
  CrewHarness();
  CrewHarness(const CrewHarness&) = delete;
  CrewHarness& operator=(const CrewHarness&) = delete;

  // The crew's cues in the US voices ("us_..."), with no frame run to take
  // them from the accent setting.
  void useUsVoices() { state.VoicePrefix = "us"; }
  // The crew switched on in the US voices, at volume 5 with the US ground
  // crew, as the checklist and voice tests want it.
  void powerOn();
  // The crew that hears its captain (the voice edition's rules).
  void useVoiceCrew();

  // The checklist line or command step the next engine update fires.
  void requestLine(int line);
  void requestStep(int step);
  // One field of the aircraft's state copy.
  template <class T>
  void setField(aircraft::Field<T> field, std::type_identity_t<T> value) {
    put(state.Aircraft, field, value);
  }
  // A gauge token or calculator-code value the simulator answers with.
  void setSimVar(int32_t token, double value) { host.tokens[token] = value; }
  void setSimVar(const std::string& code, double value) { host.calculator[code] = value; }

  // Queue, list and play calls since the last take, in order.
  std::vector<AudioCall> cueCalls() const;
  // Their cue names; the record of every audio call starts afresh.
  std::vector<std::string> takeCues();
  void clearAudio() { host.audio.clear(); }
  // Lists handed to the queue since the start.
  int listsQueued() const { return host.listsQueued; }
  // "crew", "effects", "cabin" or "other".
  std::string streamName(void* stream) const;

  // The command in the slot, and the same read as the aircraft does: the
  // record cleared after.
  int32_t sentCommand() const;
  int32_t takeCommand();

  FakeHost host;
  std::unique_ptr<CrewState> owned = std::make_unique<CrewState>();
  CrewState& state = *owned;
  alignas(16) std::array<unsigned char, aircraft::kCommandViewBytes> commandSlot{};
};

}  // namespace testing_support
