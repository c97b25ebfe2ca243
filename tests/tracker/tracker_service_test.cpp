// The tracker worker against a real tracking service on this machine: an HTTP
// server on 127.0.0.1 on a port the OS picks, reached through the module's
// own HTTP client (no host is attached to take the reports).
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frame/crew_workers.h"
#include "frame/module_frame.h"
#include "tests/support/crew_harness.h"
#include "tests/support/manual_clock.h"
#include "tracker/tracker.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Report {
  std::string path;
  std::string contentType;
  std::string userAgent;
  std::map<std::string, std::string> fields;  // as the service decodes them
};

// A tracking service that keeps what it is sent. With `silent` it takes each
// request and answers none until `release`.
class LocalService {
 public:
  explicit LocalService(bool silent = false) : silent_(silent) {
    server_.Post(tracker::kTrackerPath, [this](const httplib::Request& request, httplib::Response& response) {
      Report report{request.path, request.get_header_value("Content-Type"), request.get_header_value("User-Agent"), {}};
      for (const auto& [name, value] : request.params) report.fields[name] = value;
      std::unique_lock<std::mutex> lock(mutex_);
      reports_.push_back(report);
      changed_.notify_all();
      if (silent_) changed_.wait(lock, [this] { return released_; });
      response.set_content("ok", "text/plain");
    });
  }
  ~LocalService() {
    release();
    stop();
  }

  // Listens on a port the OS picks, or on `port`; false when it cannot.
  bool start(int port = 0) {
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1") : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the server runs would be lost.
    for (int wait = 0; wait < 500 && !server_.is_running(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server_.is_running();
  }
  void stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Waits (at most 10 s) until `count` reports have come in.
  bool awaitReports(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return reports_.size() >= count; });
  }

  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  std::vector<Report> reports() {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
  }

 private:
  bool silent_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Report> reports_;
  bool released_ = false;
};

class TrackerService : public ::testing::Test, protected testing_support::CrewHarness {
 protected:
  void useService(const std::string& address) {
    std::strncpy(state.TrackerHost, address.c_str(), sizeof state.TrackerHost - 1);
  }
  void setAircraft(const char* flightNumber, double distanceNm) {
    std::vector<unsigned char> block(aircraft::kStateBlockBytes);
    std::strncpy(reinterpret_cast<char*>(block.data()) + aircraft::sdk::kFlightNumberOffset, flightNumber,
                 aircraft::sdk::kFlightNumberLength - 1);
    std::memcpy(block.data() + aircraft::sdk::DistanceToDestination.offset, &distanceNm, sizeof distanceNm);
    state.Aircraft.copyFrom(block.data());
  }
};

// Reports come from the worker in virtual time; every request is real.
class TrackerWorker : public TrackerService {
 protected:
  TrackerWorker() { state.CrewClock = &clock; }
  ~TrackerWorker() override { core::stopAndAwaitWorkers(state); }

  testing_support::ManualClock clock;  // destroyed first: it waits for the workers
};

TEST_F(TrackerWorker, ReportsEveryPassFromTheFirstPowerPressWithTheFieldsSent) {
  LocalService service;
  ASSERT_TRUE(service.start());
  useService(service.address());
  setAircraft("PK&1=2+3%", 512.7);
  state.TrackerSessionId = 1234.5f;
  state.AircraftLatitude = -33.9f;
  state.AircraftLongitude = 151.25f;
  state.SpeedKnots = 250;
  state.AltitudeFeet = 12000;

  tracker::trackerPass(state);  // the power button has not been pressed
  clock.advance(3000);
  EXPECT_TRUE(service.reports().empty());

  frame::pressCrewPower(state, gauge::kLeftSingle);
  clock.advance(1);
  ASSERT_EQ(service.reports().size(), 1u);
  clock.advance(1500);
  EXPECT_EQ(service.reports().size(), 2u);
  frame::pressCrewPower(state, gauge::kLeftSingle);  // crew off: the reports go on
  clock.advance(1500);
  EXPECT_EQ(service.reports().size(), 3u);

  const std::map<std::string, std::string> sent = {
      {"id", "1234.500000"},
      {"aircraft", "Pelkin iFly 737NG"},
      {"flightNumber", "PK&1=2+3%"},
      {"dtd", "512"},
      {"lat", "-33.900002"},
      {"lon", "151.250000"},
      {"speed", "250"},
      {"hdg", "0"},
      {"alt", "12000"},
  };
  for (const Report& report : service.reports()) {
    EXPECT_EQ(report.path, "/SimpleTracker/track.do");
    EXPECT_EQ(report.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(report.userAgent, "WinHTTP/1.0");
    EXPECT_EQ(report.fields, sent);
  }
}

TEST_F(TrackerWorker, ARefusedReportIsFollowedByTheNextPassAfterItsPause) {
  LocalService first;
  ASSERT_TRUE(first.start());
  int port = first.port();
  first.stop();  // nothing listens there now
  useService("127.0.0.1:" + std::to_string(port));
  state.PowerPressed = 1;
  frame::startWorker(state, frame::kTrackerWorker);
  clock.advance(1);

  LocalService second;
  ASSERT_TRUE(second.start(port));
  clock.advance(1498);  // 1499 ms after the refused report
  EXPECT_TRUE(second.reports().empty());
  clock.advance(1);
  EXPECT_EQ(second.reports().size(), 1u);
}

TEST_F(TrackerService, NoReportWithoutAUsableTrackerHost) {
  LocalService service;
  ASSERT_TRUE(service.start());
  state.PowerPressed = 1;
  const std::string port = std::to_string(service.port());
  const std::string settings[] = {
      "",  // the default: the user has not named a service
      "127.0.0.1:" + port + "/other",
      "127.0.0.1:0",
      "127.0.0.1:99999",
      "127.0.0.1:" + port + " ",
      "user@127.0.0.1:" + port,
      ":" + port,
  };
  for (const std::string& setting : settings) {
    useService(setting);
    tracker::trackerPass(state);
  }
  useService(service.address());
  state.WorkerStop = 1;  // unloading: the pass leaves at once
  tracker::trackerPass(state);
  EXPECT_TRUE(service.reports().empty());

  state.WorkerStop = 0;
  tracker::trackerPass(state);
  EXPECT_EQ(service.reports().size(), 1u);
}

// Real time: the worker is held by a service that never answers.
TEST_F(TrackerService, ASilentServiceDoesNotHoldUnloadPastTheRequestLimit) {
  LocalService service(/*silent=*/true);
  ASSERT_TRUE(service.start());
  useService(service.address());
  state.PowerPressed = 1;
  frame::startWorker(state, frame::kTrackerWorker);
  ASSERT_TRUE(service.awaitReports(1));

  Clock::time_point unload = Clock::now();
  EXPECT_TRUE(core::stopAndAwaitWorkers(state));
  auto held = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - unload);
  EXPECT_LE(held.count(), tracker::kTrackerLimits.totalMs + 1000);
  // A worker still waiting for the answer would outlive the crew state: let
  // the service answer, and wait for the worker's last word, its running flag.
  service.release();
  for (int wait = 0; wait < 1000 && state.TrackerWorkerRunning; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(state.TrackerWorkerRunning, 0);
  EXPECT_EQ(service.reports().size(), 1u);
}

}  // namespace
