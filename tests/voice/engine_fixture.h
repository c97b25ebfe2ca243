// The speech engine against a fake recogniser whose steps the test sets, a
// private application-data folder for the logs, a clock that starts no
// threads, and a simulator text connection that records what it shows.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/speech_recogniser.h"
#include "platform/voice_host.h"
#include "tests/voice/voice_fixture.h"

namespace voice_tests {

// What the next fake recogniser does: a failing result per step name, the
// language it accepts, the phrases it hears.
struct RecogniserScript {
  std::map<std::string, int32_t> failures;
  uint16_t language = 0x0409;
  std::vector<std::string> phrases;
  int released = 0;
};

RecogniserScript& recogniserScript();
std::unique_ptr<platform::SpeechRecogniser> makeFakeRecogniser();

class NoThreadClock final : public platform::Clock {
 public:
  uint64_t nowMs() override { return 0; }
  void sleepMs(uint32_t) override {}
  bool startThread(void (*)(void*), void*) override {
    ++started;
    return false;
  }
  int started = 0;
};

class RecordedText final : public platform::SimConnectText {
 public:
  void open(const char*) override {}
  bool isOpen() const override { return true; }
  void show(const char (&text)[260], float seconds) override {
    shown.emplace_back(text);
    lastSeconds = seconds;
  }
  void close() override {}
  std::vector<std::string> shown;
  float lastSeconds = 0.0f;
};

class EngineFixture : public VoiceFixture {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  std::string readLog(const std::string& folder, const char* file) const;
  std::string engineLog() const;
  std::string recorderLog() const;

  std::filesystem::path appData;
  NoThreadClock clock;
  RecordedText* text = nullptr;

 private:
  std::string previousAppData_;
  bool hadAppData_ = false;
};

}  // namespace voice_tests
