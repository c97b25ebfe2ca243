// The stand-in audio engine's reports: the cues the module hands to it, when
// each queued cue starts and ends, which stream plays which role, and the live
// stream and list counts.
#include "crewsim/host.h"
#include "crewsim/os_support.h"

namespace crewsim {
namespace {

constexpr const char* kInitialStreamRoles[] = {"crew", "effects", "cabin"};

std::string text(const char* value) { return value ? value : ""; }

// Valid because connectAudioReports stores the Host itself as ctx. The free functions below exist
// because a plain function pointer cannot carry an object.
Host& self(void* ctx) { return *static_cast<Host*>(ctx); }

uint64_t standinNowMs(void* ctx) { return self(ctx).clockNowMs(); }
void standinCall(void* ctx, int op, uintptr_t stream, const char* name, float x, float y, float z, float volume) {
  self(ctx).audioCall(op, stream, name, x, y, z, volume);
}
void standinEdge(void* ctx, uint64_t atMs, int edge, uintptr_t stream, const char* name) {
  self(ctx).audioEdge(atMs, edge, stream, name);
}
void standinStream(void* ctx, int event, uintptr_t stream, int) { self(ctx).audioStream(event, stream); }

}  // namespace

// Has to run before linkAudio passes the struct's address to the library. ctx holds this, so the
// Host must not move while the library can call back.
void Host::connectAudioReports() {
  standinHost_.size = sizeof standinHost_;
  standinHost_.ctx = this;
  standinHost_.now_ms = &standinNowMs;
  standinHost_.on_call = &standinCall;
  standinHost_.on_audio = &standinEdge;
  standinHost_.on_stream = &standinStream;
}

// sound_folder points into the member copy, not the parameter, so it outlives the call; an empty
// folder becomes null.
void Host::speakAudio(void (*onMix)(void*, const int16_t*, uint32_t), void* ctx, const std::string& soundFolder) {
  soundFolder_ = soundFolder;
  standinHost_.on_mix = onMix;
  standinHost_.mix_ctx = ctx;
  standinHost_.sound_folder = soundFolder_.empty() ? nullptr : soundFolder_.c_str();
}

// If the library does not open, the function returns without attaching and standinCounts_ is not
// set here. The startup error is written first and the attach call comes last, so the library is
// handed a finished struct.
void Host::linkAudio(const std::string& library, const std::optional<StartupError>& startupError) {
  std::string error;
  void* handle = os::openLibrary(library, error);
  if (!handle) return;
  standinAttach_ = reinterpret_cast<StandinAttachFn>(os::librarySymbol(handle, "STANDIN_ATTACH"));
  standinTick_ = reinterpret_cast<StandinTickFn>(os::librarySymbol(handle, "STANDIN_TICK"));
  standinCounts_ = reinterpret_cast<StandinLiveCountsFn>(os::librarySymbol(handle, "STANDIN_LIVE_COUNTS"));
  if (startupError) {
    standinHost_.report_startup_error = 1;
    standinHost_.startup_error_type = startupError->type;
    standinHost_.startup_error_code = startupError->code;
  }
  if (standinAttach_) standinAttach_(&standinHost_);
}

// Takes no lock itself: audioCall and audioEdge already hold lock_, which also guards the writes
// in audioStream.
const char* Host::streamRole(uintptr_t stream) const {
  auto found = streamRoles_.find(stream);
  return found == streamRoles_.end() ? "other" : found->second;
}

void Host::audioCall(int op, uintptr_t stream, const char* name, float x, float y, float z, float volume) {
  static constexpr const char* kOps[] = {"queue", "list", "play"};
  std::lock_guard<std::recursive_mutex> guard(lock_);
  emit(Event(nowMs(), "cue")
           .text("op", op >= 0 && op < 3 ? kOps[op] : "?")
           .text("stream", streamRole(stream))
           .text("name", text(name))
           .real("x", x)
           .real("y", y)
           .real("z", z)
           .real("vol", volume));
}

// Stamped with the atMs that the engine passes, not the time of the call. An edge other than
// kStandinStart is reported as an end.
void Host::audioEdge(uint64_t atMs, int edge, uintptr_t stream, const char* name) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  emit(Event(atMs, "audio")
           .text("phase", edge == kStandinStart ? "start" : "end")
           .text("stream", streamRole(stream))
           .text("name", text(name)));
}

// The module creates its crew, effects and cabin streams in that order right
// after each engine start; every other stream it creates is a new crew stream.
void Host::audioStream(int event, uintptr_t stream) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (event == kStandinEngineStarted) {
    // Only the count restarts; the roles of earlier streams stay in the map until a handle is
    // reused.
    streamsSinceEngineStart_ = 0;
  } else if (event == kStandinStreamCreated) {
    // The count is read before it is raised: the first stream gets 0 and is crew, the third gets 2
    // and is cabin, the fourth gets 3 and so is crew again.
    int index = streamsSinceEngineStart_++;
    streamRoles_[stream] = index < 3 ? kInitialStreamRoles[index] : "crew";
  }
}

void Host::reportAudioCounts() {
  if (!standinCounts_) return;
  int streams = 0, lists = 0;
  standinCounts_(&streams, &lists);
  emit(Event(nowMs(), "audio").text("phase", "live").integer("streams", streams).integer("lists", lists));
}

// Unlike reportAudioCounts, this still emits when there is no counts function, with -1 for streams
// and lists, so that unknown is told apart from zero.
void Host::reportSoak(uint64_t hour) {
  int streams = -1, lists = -1;
  if (standinCounts_) standinCounts_(&streams, &lists);
  emit(Event(nowMs(), "soak")
           .integer("hour", static_cast<long long>(hour))
           .integer("streams", streams)
           .integer("lists", lists)
           .integer("resident_kb", os::residentKilobytes()));
}

}  // namespace crewsim
