// A fresh crew, powered and speaking with the "us" accent, whose monitor is
// stepped frame by frame. Every cue, SDK command and key event is logged with
// the number of the frame that produced it (frames count from 1).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "crew/monitor/flight_event_monitor.h"
#include "tests/support/crew_harness.h"

namespace monitor_test {

struct LoggedCue {
  int frame;
  std::string op;  // "queue", "list" or "play"
  void* stream;
  std::string name;
  float x, z, volume;
};

struct LoggedCommand {
  int frame;
  int32_t id;
};

class MonitorTest : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  MonitorTest() {
    state.Accent = 0;
    state.CrewPower = 1;
  }

  void runFrame() {
    ++frameNumber;
    crew::flightEventMonitor(state);
    for (const auto& call : cueCalls())
      cues.push_back({frameNumber, call.op, call.stream, call.name, call.x, call.z, call.volume});
    clearAudio();
    if (int32_t id = takeCommand(); id != 0) commands.push_back({frameNumber, id});
    for (const auto& key : host.keyEvents) keys.push_back({frameNumber, static_cast<int32_t>(key.id)});
    host.keyEvents.clear();
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
  }

  // Frame of the first cue with this name, 0 when it never came.
  int frameOf(const std::string& name) const {
    for (const LoggedCue& cue : cues)
      if (cue.name == name) return cue.frame;
    return 0;
  }
  int countOf(const std::string& name) const {
    return static_cast<int>(
        std::count_if(cues.begin(), cues.end(), [&](const LoggedCue& c) { return c.name == name; }));
  }
  std::vector<std::string> namesAt(int frame) const {
    std::vector<std::string> names;
    for (const LoggedCue& cue : cues)
      if (cue.frame == frame) names.push_back(cue.name);
    return names;
  }
  std::vector<std::string> allNames() const {
    std::vector<std::string> names;
    for (const LoggedCue& cue : cues) names.push_back(cue.name);
    return names;
  }
  int commandFrame(int32_t id) const {
    for (const LoggedCommand& command : commands)
      if (command.id == id) return command.frame;
    return 0;
  }
  int keyFrame(int32_t id) const {
    for (const LoggedCommand& key : keys)
      if (key.id == id) return key.frame;
    return 0;
  }
  int keyCount(int32_t id) const {
    return static_cast<int>(
        std::count_if(keys.begin(), keys.end(), [&](const LoggedCommand& k) { return k.id == id; }));
  }

  bool latched(crew::MonitorLatch latch) const { return crew::monitorLatchSet(state, latch); }

  int frameNumber = 0;
  std::vector<LoggedCue> cues;
  std::vector<LoggedCommand> commands;
  std::vector<LoggedCommand> keys;
};

}  // namespace monitor_test
