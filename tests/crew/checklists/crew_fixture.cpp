/*
 * Routes the audio engine's queue, play and list calls into a log that tests can read in place of
 * sound. The constructor empties that log, puts the recorders into the first engine table and
 * gives the crew state known streams, voice and power. Each fire helper stores a number with its
 * request and runs one step engine update, after which the test reads or drains the log.
 */
#include "crew_fixture.h"

#include "audio/audio_engine.h"
#include "crew/checklists/crew_step_engine.h"

namespace checklist_tests {
namespace {

// The engine table carries no context, so the recorder is one per process;
// the tests run one at a time.
std::vector<CueCall> g_calls;
// Counts queued lists apart from the cue log; clearing or taking cues leaves it alone, and the
// constructor zeroes it.
int g_listsQueued = 0;
char g_list;

void record(const char* op, void* stream, const char* cue, float x, float y, float z, float volume) {
  g_calls.push_back({op, stream, cue ? cue : "", x, y, z, volume});
}

void queueCue(void* stream, const char* cue, float x, float y, float z, float volume) {
  record("queue", stream, cue, x, y, z, volume);
}
void* playSound(void* stream, const char* cue, float x, float y, float z, float volume) {
  record("play", stream, cue, x, y, z, volume);
  return nullptr;
}
// Every list is the same non-null address, so cues from different lists share one log in append
// order.
void* createList() { return &g_list; }
void appendList(void*, void* stream, const char* cue, float x, float y, float z, float volume) {
  record("list", stream, cue, x, y, z, volume);
}
void addListToQueue(void*) { ++g_listsQueued; }

// The cast drops the signature, so each recorder must match the parameters its slot is called
// with.
template <class F>
audio::AudioEngine::RawFunction raw(F function) {
  return reinterpret_cast<audio::AudioEngine::RawFunction>(function);
}

}  // namespace

CrewFixture::CrewFixture() {
  g_calls.clear();
  g_listsQueued = 0;
  audio::AudioEngine& engine = state.Audio.Tables.front();
  engine.setSlot(audio::kAddToQue, raw(&queueCue));
  engine.setSlot(audio::kPlaySound, raw(&playSound));
  engine.setSlot(audio::kCreateList, raw(&createList));
  engine.setSlot(audio::kAppendList, raw(&appendList));
  engine.setSlot(audio::kAddListToQue, raw(&addListToQueue));
  state.CrewStream = kCrewStream;
  state.EffectsStream = kEffectsStream;
  state.CabinStream = kCabinStream;
  state.VoicePrefix = "us";
  state.GroundRegion = 0;
  state.CrewVolume = 5.0f;
  state.CrewPower = 1;
}

CrewFixture::~CrewFixture() { g_calls.clear(); }

void CrewFixture::update() { crew::crewStepEngine(state); }

void CrewFixture::fireLine(int line) {
  state.ChecklistLine = line;
  state.ChecklistStepRequest = 1;
  update();
}

void CrewFixture::fireStep(int step) {
  state.CommandStep = step;
  state.CommandStepRequest = 1;
  update();
}

// Draining means a second call returns just the cues logged since the first.
std::vector<std::string> CrewFixture::takeCues() {
  std::vector<std::string> names;
  for (const CueCall& call : g_calls) names.push_back(call.name);
  g_calls.clear();
  return names;
}

const std::vector<CueCall>& CrewFixture::calls() const { return g_calls; }
void CrewFixture::clearCalls() { g_calls.clear(); }
int CrewFixture::listsQueued() const { return g_listsQueued; }

}  // namespace checklist_tests
