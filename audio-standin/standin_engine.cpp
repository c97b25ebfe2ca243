/*
 * Keeps streams, their queues, cue lists and sounds played at once, and turns them into timed
 * start and end edges. Calls from the program only record what is wanted; tick then makes missing
 * sounds, walks the due edges and renders the mix up to the same moment. Output goes to an
 * attached host's callbacks or to the system's device. One lock guards all this state and is held
 * during the callbacks, so a callback must not call a locking method of the engine.
 */
#include "audio-standin/standin_engine.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "audio/cue_words.h"

namespace standin {
namespace {

constexpr const char* kDeviceNames[kDeviceCount] = {"Stand-in Speakers", "Stand-in Headset"};
constexpr const char* kNoDevice = "";

}  // namespace

void Engine::attach(const StandinHost* host) {
  std::lock_guard<std::mutex> guard(lock_);
  attached_ = host != nullptr;
  host_ = StandinHost{};
  // Copies no more than the host's own size, so fields that a shorter struct lacks stay null and
  // their callbacks are skipped.
  if (host) std::memcpy(&host_, host, std::min<std::size_t>(host->size, sizeof host_));
  mixer_.reset();
  if (attached_ && host_.on_mix) {
    StandinHost target = host_;
    mixer_ = std::make_unique<Mixer>([target](const int16_t* frames, std::size_t count) {
      target.on_mix(target.mix_ctx, frames, static_cast<uint32_t>(count));
    });
    // This mixer begins at frame 0, so the host first gets silence up to now and its frame count
    // matches its clock: 2000 ms gives 32000 frames.
    mixer_->renderUntil(now());
    cueSounds_.setSoundFolder(host_.sound_folder ? host_.sound_folder : "");
  }
}

uint64_t Engine::now() const {
  if (attached_ && host_.now_ms) return host_.now_ms(host_.ctx);
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Reports the request itself, even when the stream is unknown and nothing will play.
void Engine::report(int op, const Cue& cue) const {
  if (attached_ && host_.on_call)
    host_.on_call(host_.ctx, op, cue.stream, cue.name.c_str(), cue.at.x, cue.at.y, cue.at.z, cue.at.volume);
}

void Engine::reportEdge(uint64_t at, int edge, const Sound& sound) const {
  if (attached_ && host_.on_audio) host_.on_audio(host_.ctx, at, edge, sound.stream, sound.name.c_str());
}

// The start is reported even without a mixer or when the stream is gone; only the audio is left
// out. The stream's volume is read here, so a later change affects only sounds that start after
// it.
void Engine::startSound(uint64_t at, Sound& sound) {
  reportEdge(at, kStandinStart, sound);
  if (!mixer_) return;
  auto stream = streams_.find(sound.stream);
  if (stream == streams_.end()) return;
  Speaker who = speakerOf(sound.name, stream->second.role);
  // Counted up before use, so 0 can mean that the sound has no voice in the mixer.
  sound.voice = ++voices_;
  mixer_->add(sound.voice, cueSounds_.soundOf(sound.name, who, sound.end - sound.start), at,
              gainsFor(sound.at.x, stream->second.volume, sound.at.volume));
}

int Engine::initialize(PknErrorCallback on_error) {
  std::lock_guard<std::mutex> guard(lock_);
  if (attached_ && host_.on_stream) host_.on_stream(host_.ctx, kStandinEngineStarted, 0, 0);
  // Stream roles are dealt by order of creation after each start, so the count begins again here.
  streamsSinceStart_ = 0;
  if (!attached_ && !device_) {
    // Speaking through the system's output: the first start opens it.
    device_ = openDeviceOutput([this](uint64_t nowMs) { tick(nowMs); }).release();
    if (device_) {
      DeviceOutput* device = device_;
      // Begins at the current time, so the device is not sent silence for the clock's past.
      mixer_ = std::make_unique<Mixer>(
          [device](const int16_t* frames, std::size_t count) { device->push(frames, count); }, now());
    }
  }
  if (attached_ && host_.report_startup_error) {
    // The host can ask for a failed start; the error callback runs before the failure is returned.
    if (on_error) on_error(host_.startup_error_type, host_.startup_error_code);
    return 0;
  }
  return 1;
}

const char* Engine::deviceName(int device) const {
  return device >= 0 && device < kDeviceCount ? kDeviceNames[device] : kNoDevice;
}

uintptr_t Engine::createStream(int device) {
  std::lock_guard<std::mutex> guard(lock_);
  uintptr_t handle = nextHandle();
  Stream& stream = streams_[handle];
  stream.device = device;
  stream.freeAt = now();
  static constexpr StreamRole kFirstRoles[] = {StreamRole::Crew, StreamRole::Effects, StreamRole::Cabin};
  const int index = streamsSinceStart_++;
  // The fourth stream and later ones are crew streams. Destroying a stream does not give its role
  // back.
  stream.role = index < 3 ? kFirstRoles[index] : StreamRole::Crew;
  if (attached_ && host_.on_stream) host_.on_stream(host_.ctx, kStandinStreamCreated, handle, device);
  return handle;
}

void Engine::destroyStream(uintptr_t handle) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = streams_.find(handle);
  if (found == streams_.end()) return;
  uint64_t at = now();
  // Edges already due are reported at their own times before the rest is cut. Cues still queued
  // vanish with the stream, without any edge.
  advance(at);
  for (Sound& sound : found->second.playing) cut(sound, at);
  streams_.erase(found);
  if (attached_ && host_.on_stream) host_.on_stream(host_.ctx, kStandinStreamDestroyed, handle, 0);
}

float Engine::setStreamVolume(uintptr_t handle, float volume) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = streams_.find(handle);
  if (found == streams_.end()) return 0.0f;
  // Sounds already in the mixer keep the gain they started with.
  found->second.volume = volume;
  return volume;
}

uintptr_t Engine::playSound(uintptr_t stream, const char* cue, Placement at) {
  std::lock_guard<std::mutex> guard(lock_);
  Cue played{stream, cue ? cue : "", at};
  report(kStandinPlay, played);
  // 0 stands for no sound here, but stopSound takes 0 to mean all sounds.
  if (!cue || !streams_.count(stream)) return 0;
  uint64_t start = now();
  uintptr_t handle = nextHandle();
  // Only recorded as not started; the next advance reports its start, at this time. It waits for
  // neither the stream's queue nor the cue playing there.
  sounds_.push_back({handle, stream, played.name, start, start + audio::cueSpokenMs(played.name), false, at});
  return handle;
}

// Ends a sound early. A sound that never started gets no end edge, so each end the host hears
// follows a start. The callers remove the sound afterwards.
void Engine::cut(Sound& sound, uint64_t at) const {
  if (sound.started) reportEdge(at, kStandinEnd, sound);
  if (mixer_ && sound.voice) mixer_->stop(sound.voice, at);
  sound.end = at;
  sound.started = true;
}

void Engine::stopSound(uintptr_t handle) {
  std::lock_guard<std::mutex> guard(lock_);
  uint64_t at = now();
  advance(at);
  // Queued cues play under handle 0, so they are stopped by 0 and not by the handle of a single
  // sound.
  auto stopped = [&](const Sound& sound) { return handle == 0 || sound.handle == handle; };
  for (Sound& sound : sounds_)
    if (stopped(sound)) cut(sound, at);
  std::erase_if(sounds_, stopped);
  for (auto& [id, stream] : streams_) {
    for (Sound& sound : stream.playing)
      if (stopped(sound)) {
        cut(sound, at);
        // Lets the next queued cue start from this moment; the queue itself is kept, and
        // emptyQueue is what clears it.
        stream.freeAt = at;
      }
    std::erase_if(stream.playing, stopped);
  }
}

// The caller must hold the lock. The time of queueing is stored with the cue, so it cannot start
// earlier: on a stream free since 5000 ms, a cue queued at 7000 starts at 7000.
void Engine::enqueue(Cue cue, int op) {
  report(op, cue);
  auto found = streams_.find(cue.stream);
  if (found == streams_.end() || cue.name.empty()) return;
  found->second.queue.push_back({std::move(cue), now()});
}

void Engine::addToQueue(uintptr_t stream, const char* cue, Placement at) {
  std::lock_guard<std::mutex> guard(lock_);
  enqueue({stream, cue ? cue : "", at}, kStandinQueue);
}

void Engine::addListToQueue(uintptr_t list) {
  // Held for the whole list, so no cue from another thread gets in between. Each entry names its
  // own stream, so one list can feed several.
  std::lock_guard<std::mutex> guard(lock_);
  auto found = lists_.find(list);
  if (found == lists_.end()) return;
  // The entries are copied: the list may be cleared or destroyed at once.
  for (const Cue& cue : found->second) enqueue(cue, kStandinList);
}

void Engine::emptyQueue() {
  std::lock_guard<std::mutex> guard(lock_);
  // Cues already playing run on to their end.
  for (auto& [id, stream] : streams_) stream.queue.clear();
}

uintptr_t Engine::createList() {
  std::lock_guard<std::mutex> guard(lock_);
  uintptr_t handle = nextHandle();
  // Naming the key creates the empty list; appendList ignores handles that have no entry.
  lists_[handle];
  return handle;
}

void Engine::destroyList(uintptr_t list) {
  std::lock_guard<std::mutex> guard(lock_);
  lists_.erase(list);
}

void Engine::appendList(uintptr_t list, uintptr_t stream, const char* cue, Placement at) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = lists_.find(list);
  if (found == lists_.end() || !cue) return;
  // The stream is not checked until the list is queued.
  found->second.push_back({stream, cue, at});
}

void Engine::clearList(uintptr_t list) {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = lists_.find(list);
  if (found != lists_.end()) found->second.clear();
}

// Returns copies, so the sounds can be made after the lock is released. A cue waiting twice may be
// listed twice; the second request then finds it kept.
std::vector<Engine::Unmade> Engine::unmadeSounds() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<Unmade> unmade;
  if (!mixer_) return unmade;
  auto want = [&](const std::string& name, StreamRole role, uint64_t durationMs) {
    // Must choose the speaker as startSound does, or the sound would be kept under a key that is
    // not asked for.
    Speaker who = speakerOf(name, role);
    if (!cueSounds_.isMade(name, who)) unmade.push_back({name, who, durationMs});
  };
  for (const auto& [id, stream] : streams_)
    for (const Waiting& waiting : stream.queue) want(waiting.cue.name, stream.role, audio::cueSpokenMs(waiting.cue.name));
  for (const Sound& sound : sounds_) {
    auto stream = streams_.find(sound.stream);
    if (!sound.started && stream != streams_.end()) want(sound.name, stream->second.role, sound.end - sound.start);
  }
  return unmade;
}

void Engine::tick(uint64_t now_ms) {
  // Speech takes a while to make: it is made before the engine is locked, so
  // the threads queueing cues never wait for it.
  for (const Unmade& sound : unmadeSounds()) cueSounds_.soundOf(sound.name, sound.who, sound.durationMs);
  std::lock_guard<std::mutex> guard(lock_);
  // Edges come before rendering. With the mix written to 980 ms, a sound due at 985 in a tick for
  // 1000 must be added first, or the mixer would move it to 1000.
  advance(now_ms);
  if (mixer_) mixer_->renderUntil(now_ms);
}

// Walks the edges up to `now_ms` in time order (ends before starts at the same
// moment; then streams in creation order, then sounds played at once).
void Engine::advance(uint64_t now_ms) {
  // Each pass handles the earliest due edge and searches again, as one edge can bring the next: if
  // a cue ends at 400 and the next lasts 300 ms, a call for 1000 handles an end at 400, a start at
  // 400 and an end at 700.
  for (;;) {
    uint64_t bestAt = UINT64_MAX;
    int bestKind = 2;
    Stream* bestStream = nullptr;
    Sound* bestSound = nullptr;
    auto consider = [&](uint64_t at, int kind, Stream* stream, Sound* sound) {
      if (at > now_ms) return;
      if (at < bestAt || (at == bestAt && kind < bestKind)) {
        bestAt = at;
        bestKind = kind;
        bestStream = stream;
        bestSound = sound;
      }
    };
    // A stream offers its playing cue's end or its queue's next start, never both, so at most one
    // queued cue plays on it.
    for (auto& [id, stream] : streams_) {
      if (!stream.playing.empty())
        consider(stream.playing.front().end, kStandinEnd, &stream, &stream.playing.front());
      else if (!stream.queue.empty())
        consider(std::max(stream.freeAt, stream.queue.front().readyAt), kStandinStart, &stream, nullptr);
    }
    for (Sound& sound : sounds_)
      consider(sound.started ? sound.end : sound.start, sound.started ? kStandinEnd : kStandinStart, nullptr, &sound);
    if (bestAt == UINT64_MAX) return;

    if (bestStream && !bestSound) {
      Waiting next = std::move(bestStream->queue.front());
      bestStream->queue.pop_front();
      // The length is taken before the name is moved into the playing sound.
      uint64_t end = bestAt + audio::cueSpokenMs(next.cue.name);
      bestStream->playing.push_back({0, next.cue.stream, std::move(next.cue.name), bestAt, end, true, next.cue.at});
      startSound(bestAt, bestStream->playing.front());
    } else if (bestStream) {
      reportEdge(bestAt, kStandinEnd, *bestSound);
      // The time the cue was due to end, not the time of this call, so late ticks add no gaps
      // between cues.
      bestStream->freeAt = bestAt;
      bestStream->playing.clear();
    } else if (!bestSound->started) {
      // Without this the next pass would offer the same start again without end.
      bestSound->started = true;
      startSound(bestAt, *bestSound);
    } else {
      reportEdge(bestAt, kStandinEnd, *bestSound);
      // Copied first, because erasing shifts the elements that bestSound points into.
      uintptr_t done = bestSound->handle;
      std::erase_if(sounds_, [done](const Sound& sound) { return sound.handle == done; });
    }
  }
}

void Engine::liveCounts(int& streams, int& lists) const {
  std::lock_guard<std::mutex> guard(lock_);
  streams = static_cast<int>(streams_.size());
  lists = static_cast<int>(lists_.size());
}

}  // namespace standin
