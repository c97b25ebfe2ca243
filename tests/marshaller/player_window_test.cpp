/*
 * Checks which window receives a text for the player, and which sender goes with it, under each
 * host process. Each case declares a set of windows on a fresh RecordingHost, sends one text, and
 * compares the recorded message with the expected handles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "marshaller/player_window.h"
#include "tests/marshaller/recording_host.h"

namespace {

using marshaller_tests::DeclaredWindow;
using marshaller_tests::RecordingHost;

// Distinct handles, so a failure shows which window was chosen instead. The child and the
// top-level window share a title and differ in their parent.
constexpr uintptr_t kFrame = 0x10, kChild = 0x11, kTopLevel = 0x20, kSimulator = 0x30;

// A sender of 0 means that no simulator window was passed along. In these cases only the FSX
// lookup with FS98Main declared expects one.
struct LookupCase {
  const char* what;
  marshaller::HostProcess hostProcess;
  std::vector<DeclaredWindow> windows;
  uintptr_t window, sender;  // window 0: nothing sent
};

// clang-format off
const std::vector<DeclaredWindow> kEveryWindow = {
    {kFrame, "BayvistaWND$", ""},
    {kChild, "", "Bayvista", kFrame},
    {kTopLevel, "", "Bayvista"},
    {kSimulator, "", "FS98Main"},
};
// clang-format on

// clang-format off
const LookupCase kCases[] = {
    {"Prepar3D: never", marshaller::HostProcess::Other, kEveryWindow, 0, 0},
    {"FS2004: the child of the player's frame", marshaller::HostProcess::Fs9, kEveryWindow, kChild, 0},
    {"FS2004 without the frame: the top-level window", marshaller::HostProcess::Fs9,
     {{kTopLevel, "", "Bayvista"}, {kSimulator, "", "FS98Main"}}, kTopLevel, 0},
    {"FS2004: the frame is found by its class, not a title", marshaller::HostProcess::Fs9,
     {{kFrame, "", "BayvistaWND$"}, {kChild, "", "Bayvista", kFrame}, {kTopLevel, "", "Bayvista"}}, kTopLevel, 0},
    {"FSX: the top-level window, from the simulator's window", marshaller::HostProcess::Fsx, kEveryWindow, kTopLevel,
     kSimulator},
    {"FSX without the simulator's window", marshaller::HostProcess::Fsx, {{kTopLevel, "", "Bayvista"}}, kTopLevel, 0},
    {"FSX without the player", marshaller::HostProcess::Fsx, {{kFrame, "BayvistaWND$", ""}, {kSimulator, "", "FS98Main"}},
     0, 0},
};
// clang-format on

TEST(PlayerWindow, LookupPerHostProcess) {
  for (const LookupCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so messages from the case before cannot be counted.
    RecordingHost host;
    host.windows = c.windows;
    marshaller::sendToPlayer(c.hostProcess, "quit:");
    // No message exists in these cases, so the loop moves on before reading the first one.
    if (!c.window) {
      EXPECT_TRUE(host.messages.empty());
      continue;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].window, c.window);
    EXPECT_EQ(host.messages[0].sender, c.sender);
    EXPECT_EQ(host.messages[0].type, 1u);
    EXPECT_EQ(host.messages[0].text, "quit:");  // five bytes, no terminator
  }
}

}  // namespace
