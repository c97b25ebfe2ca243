// The record of a run: JSON Lines for tools (one event a line, `t` in simulated
// seconds with three decimals) and, on request, a readable cockpit transcript.
// Any thread may emit; events keep the order they are emitted in.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace crewsim {

class Event {
 public:
  Event(uint64_t atMs, std::string_view ev) : atMs_(atMs), ev_(ev) {}
  Event& text(std::string_view key, std::string_view value);
  Event& integer(std::string_view key, long long value);
  Event& real(std::string_view key, double value);
  Event& boolean(std::string_view key, bool value);
  Event& box(std::string_view key, int x, int y, int w, int h);

  uint64_t atMs() const { return atMs_; }
  const std::string& ev() const { return ev_; }
  // The plain value of a field, empty when absent.
  std::string_view field(std::string_view key) const;
  std::string json() const;

 private:
  struct Field {
    std::string key;
    std::string json;
    std::string plain;
  };
  uint64_t atMs_;
  std::string ev_;
  std::vector<Field> fields_;
};

// "First officer", "Captain", "Ground", "Cabin" or "Effects" for a cue, by the
// cue catalogue; "Crew" (or "Effects" on the effects stream) for a name outside it.
std::string_view speakerOf(std::string_view cue, std::string_view stream);
// True for a name that is an accent prefix alone: it says nothing.
bool saysNothing(std::string_view cue);
std::string jsonString(std::string_view text);

// What the readable transcript shows: what people follow, or that with every
// lamp and needle change.
enum class ReadableDetail { People, All };
class ReadableTranscript;

class Transcript {
 public:
  // Either sink may be null.
  Transcript(std::FILE* jsonLines, std::FILE* readable, ReadableDetail detail = ReadableDetail::People);
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  void emit(const Event& event);
  void flush();
  // `observer` sees every event as it is emitted (the subtitles), under the lock.
  void observe(std::function<void(const Event&)> observer) { observer_ = std::move(observer); }

 private:
  static constexpr std::size_t kFlushBytes = 1 << 16;
  std::mutex lock_;
  std::FILE* jsonLines_;
  std::FILE* readable_;
  std::unique_ptr<ReadableTranscript> readableForm_;
  std::string jsonBuffer_;
  std::string readableBuffer_;
  std::function<void(const Event&)> observer_;
};

}  // namespace crewsim
