/*
 * Tests the shared-memory link to the aircraft: command records written into one object, a state
 * copy taken from another, and command messages posted to the host's window. The fixture plays the
 * aircraft, creating the objects under a scoped name. A test that needs an object creates it
 * before openSdkLink, then sends or refreshes and looks at the raw bytes or at the crew state.
 * Other tests leave the object out, make it too short or close the link, and expect the same calls
 * to do nothing.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "aircraft/sdk_link.h"
#include "frame/crew_state.h"
#include "tests/support/fake_host.h"

namespace {

using testing_support::FakeHost;

// The aircraft's two shared-memory objects, as the aircraft creates them.
class AircraftSdk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel from opening each other's
    // objects.
    scope_ = "sdktest" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_";
    setenv("CREWSIM_SHM_SCOPE", scope_.c_str(), 1);
  }
  void TearDown() override {
    // The link is closed while its objects still have names; unlinking then removes them, since
    // POSIX shared memory otherwise outlives the process.
    aircraft::closeSdkLink(state);
    for (const std::string& name : created_) shm_unlink(name.c_str());
    unsetenv("CREWSIM_SHM_SCOPE");
  }
  unsigned char* create(const char* name, std::size_t size) {
    std::string full = "/" + scope_ + name;
    int fd = shm_open(full.c_str(), O_CREAT | O_RDWR, 0600);
    EXPECT_GE(fd, 0);
    // A new object has length zero, so it must be sized before its pages are touched.
    EXPECT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
    void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    created_.push_back(full);
    return static_cast<unsigned char*>(address);
  }

  std::string scope_;
  std::vector<std::string> created_;
  FakeHost host;
  CrewState state;
};

TEST_F(AircraftSdk, CommandRecordIsSixteenBytesAndSparesTheSeventeenth) {
  unsigned char* slot = create(aircraft::kCommandMappingName, 17);
  // The fill tells written bytes from untouched ones: after the send, bytes 0 to 3 hold the id, 4
  // to 15 must have become 0, and byte 16 must still be 0xAB.
  std::memset(slot, 0xAB, 17);
  aircraft::openSdkLink(state);
  aircraft::sendCommand(state, 1213);
  int32_t id;
  std::memcpy(&id, slot, 4);
  EXPECT_EQ(id, 1213);
  for (int i = 4; i < 16; ++i) EXPECT_EQ(slot[i], 0) << i;
  EXPECT_EQ(slot[16], 0xAB);
}

// The gauge thread and a worker send at once; the aircraft, reading between
// records, only ever sees one sender's whole record.
TEST_F(AircraftSdk, TwoSendersNeverTearOrInterleaveARecord) {
  unsigned char* slot = create(aircraft::kCommandMappingName, 17);
  aircraft::openSdkLink(state);
  constexpr int32_t kGaugeCommand = 675;
  constexpr int32_t kWorkerCommand = -1;  // every byte differs from the other sender's
  constexpr int kRecords = 20000;
  auto sender = [this](int32_t command) {
    for (int i = 0; i < kRecords; ++i) aircraft::sendCommand(state, command);
  };
  std::thread gauge(sender, kGaugeCommand);
  std::thread worker(sender, kWorkerCommand);
  int torn = 0;
  for (int i = 0; i < kRecords; ++i) {
    unsigned char seen[aircraft::kCommandRecordBytes];
    {
      // Reads under the mutex the senders are expected to hold, so a record can be seen only
      // before or after a write, not halfway through.
      std::lock_guard<std::mutex> aircraftRead(state.CommandSlotLock);
      std::memcpy(seen, slot, sizeof seen);
    }
    int32_t id;
    std::memcpy(&id, seen, sizeof id);
    // Zero is the fresh object before the first record. 675 is stored as A3 02 00 00 and -1 as FF
    // FF FF FF, so a mix such as A3 02 FF FF matches no accepted id.
    bool whole = id == 0 || id == kGaugeCommand || id == kWorkerCommand;
    for (std::size_t b = sizeof id; b < sizeof seen; ++b) whole = whole && seen[b] == 0;
    if (!whole) ++torn;
  }
  gauge.join();
  worker.join();
  EXPECT_EQ(torn, 0);
  // Both threads have ended, so no lock is needed; which of them wrote last is left open.
  int32_t last;
  std::memcpy(&last, slot, sizeof last);
  EXPECT_TRUE(last == kGaugeCommand || last == kWorkerCommand) << last;
}

// A sender that finds the slot busy waits for the record in progress and then
// lands its own whole.
TEST_F(AircraftSdk, SenderWaitsForTheRecordInProgress) {
  unsigned char* slot = create(aircraft::kCommandMappingName, 17);
  aircraft::openSdkLink(state);
  aircraft::sendCommand(state, 611);
  // Declared outside the block so that it is joined after the lock is released; joining inside
  // would wait forever on a sender that is itself waiting for the lock.
  std::thread sender;
  {
    std::lock_guard<std::mutex> inProgress(state.CommandSlotLock);
    sender = std::thread([this] { aircraft::sendCommand(state, 675); });
    // Gives the sender time to reach the lock, so that a write ignoring it would show up in the
    // check below.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int32_t id;
    std::memcpy(&id, slot, sizeof id);
    EXPECT_EQ(id, 611);
  }
  sender.join();
  int32_t id;
  std::memcpy(&id, slot, sizeof id);
  EXPECT_EQ(id, 675);
}

TEST_F(AircraftSdk, StateCopyIsTakenFromTheView) {
  unsigned char* view = create(aircraft::kStateMappingName, 4241);
  aircraft::openSdkLink(state);
  // Written after the link is opened, so the values can reach the state only through
  // refreshStateCopy.
  int32_t flaps = 5;
  double v1 = 141.5;
  std::memcpy(view + 3356, &flaps, 4);
  std::memcpy(view + 3368, &v1, 8);
  // Of the 20 characters only the first 16 belong to the flight number, so the text read back must
  // stop at the second D.
  std::memcpy(view + 3700, "AB1234567890ABCDEFGH", 20);           // runs into the next field
  EXPECT_EQ(state.Aircraft.get(aircraft::sdk::TakeoffFlaps), 0);  // the previous frame's copy
  aircraft::refreshStateCopy(state);
  EXPECT_EQ(state.Aircraft.get(aircraft::sdk::TakeoffFlaps), 5);
  EXPECT_DOUBLE_EQ(state.Aircraft.get(aircraft::sdk::V1Speed), 141.5);
  EXPECT_EQ(state.Aircraft.text(aircraft::sdk::kFlightNumberOffset, aircraft::sdk::kFlightNumberLength),
            "AB1234567890ABCD");
}

TEST_F(AircraftSdk, ShortObjectIsRefused) {
  // 100 bytes cannot hold the fields at offsets such as 3700; the link must leave the address
  // null, and the refresh below must cope with that.
  create(aircraft::kStateMappingName, 100);
  aircraft::openSdkLink(state);
  EXPECT_EQ(state.StateMapping.address, nullptr);
  aircraft::refreshStateCopy(state);
}

TEST_F(AircraftSdk, WithoutTheAircraftNothingIsSent) {
  aircraft::openSdkLink(state);
  EXPECT_EQ(state.CommandSlot.get(), nullptr);
  aircraft::sendCommand(state, 611);
  aircraft::refreshStateCopy(state);
  EXPECT_EQ(state.Aircraft.get(aircraft::sdk::AircraftVariant), 0);
}

TEST_F(AircraftSdk, CommandMessageCarriesTheValueAsAnInteger) {
  aircraft::openSdkLink(state);
  struct Case {
    double value;
    intptr_t carried;
  };
  // 0.5 arrives as 50, while 2.7 and -1.5 lose their fraction towards zero and 1e300, too large
  // for the integer, becomes 0.
  for (Case c : {Case{0.5, 50}, Case{0.0, 0}, Case{2.7, 2}, Case{-1.5, -1}, Case{1e300, 0}}) {
    host.posted.clear();
    aircraft::postCommandMessage(state, c.value);
    ASSERT_EQ(host.posted.size(), 1u);
    EXPECT_EQ(host.posted[0].window, host.hostWindow);
    EXPECT_EQ(host.posted[0].message, host.sdkMessage);
    EXPECT_EQ(host.posted[0].wparam, 1199u);
    EXPECT_EQ(host.posted[0].lparam, c.carried) << c.value;
  }
}

TEST_F(AircraftSdk, CommandMessageIsDroppedWithoutTheHostWindow) {
  // Cleared before the link is opened, so no window is known at any point.
  host.hostWindow = 0;
  aircraft::openSdkLink(state);
  aircraft::postCommandMessage(state, 0);
  EXPECT_TRUE(host.posted.empty());
}

TEST_F(AircraftSdk, CloseForgetsTheViewsAndReopensAfresh) {
  create(aircraft::kCommandMappingName, 17);
  aircraft::openSdkLink(state);
  EXPECT_NE(state.CommandSlot.get(), nullptr);
  aircraft::closeSdkLink(state);
  EXPECT_EQ(state.CommandSlot.get(), nullptr);
  EXPECT_EQ(state.CommandMapping.handle, nullptr);
  // The object still exists here, but the link has let go of it: the send must do nothing, and the
  // next open must find the object again.
  aircraft::sendCommand(state, 611);
  aircraft::openSdkLink(state);
  EXPECT_NE(state.CommandSlot.get(), nullptr);
}

}  // namespace
