/*
 * Connects a CrewState to the fake host and then moves data both ways. The constructor hands state
 * the host's gauge table, the stream handles and the command slot. The setters only write request
 * fields and run nothing. The readers take results from host.audio and commandSlot.
 */
#include "tests/support/crew_harness.h"

#include <cstring>

#include "voice/voice_crew_rules.h"

namespace testing_support {
namespace {

// Matches the ops FakeHost::cueNames picks, so cueCalls and takeCues agree on what a cue is.
bool isCue(const AudioCall& call) { return call.op == "queue" || call.op == "list" || call.op == "play"; }

}  // namespace

CrewHarness::CrewHarness() {
  host.installAudio(state.Audio.Tables.front());
  state.GaugeApi = host.gaugeApi();
  // State holds this member's address, so the harness must stay in place while state is used.
  state.CommandSlot = commandSlot.data();
  state.HostWindow = host.hostWindow;
  state.SdkMessage = host.sdkMessage;
  state.CrewStream = kCrewStream;
  state.EffectsStream = kEffectsStream;
  state.CabinStream = kCabinStream;
}

void CrewHarness::powerOn() {
  useUsVoices();
  state.CrewPower = frame::kCrewOn;
  state.CrewVolume = 5.0f;
  state.GroundRegion = 0;
}

void CrewHarness::useVoiceCrew() { voice::composeVoiceCrew(state); }

void CrewHarness::requestLine(int line) {
  state.ChecklistLine = line;
  state.ChecklistStepRequest = 1;
}

void CrewHarness::requestStep(int step) {
  state.CommandStep = step;
  state.CommandStepRequest = 1;
}

std::vector<AudioCall> CrewHarness::cueCalls() const {
  std::vector<AudioCall> cues;
  for (const AudioCall& call : host.audio)
    if (isCue(call)) cues.push_back(call);
  return cues;
}

std::vector<std::string> CrewHarness::takeCues() {
  std::vector<std::string> names = host.cueNames();
  host.audio.clear();
  return names;
}

std::string CrewHarness::streamName(void* stream) const {
  if (stream == state.CrewStream.get()) return "crew";
  if (stream == state.EffectsStream.get()) return "effects";
  if (stream == state.CabinStream.get()) return "cabin";
  return "other";
}

int32_t CrewHarness::sentCommand() const {
  int32_t command = 0;
  // Copies the command out of the slot's first four bytes.
  std::memcpy(&command, commandSlot.data(), sizeof command);
  return command;
}

int32_t CrewHarness::takeCommand() {
  int32_t command = sentCommand();
  // Clears kCommandRecordBytes from the start of the slot, not its full declared size.
  std::memset(commandSlot.data(), 0, aircraft::kCommandRecordBytes);
  return command;
}

}  // namespace testing_support
