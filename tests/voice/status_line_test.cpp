// The status line written by two threads and taken by the gauge thread: each
// take is one writer's whole text, never a mix, never longer than the line.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "voice/status_line.h"

namespace voice_tests {
namespace {

TEST(StatusLineTest, TheLaterOfTwoWritesIsShown) {
  voice::StatusText line;
  line.write("Captain: gear up");
  line.write("Captain: flaps five");
  char taken[voice::kStatusLineBytes];
  ASSERT_TRUE(line.take(taken));
  EXPECT_STREQ(taken, "Captain: flaps five");
  EXPECT_FALSE(line.take(taken));
}

TEST(StatusLineTest, ALineLongerThanTheBufferIsCutOnACharacter) {
  voice::StatusText line;
  std::string text = std::string(258, 'a') + "\xE2\x82\xAC";  // a three-byte euro sign across the end
  line.write(text);
  char taken[voice::kStatusLineBytes];
  ASSERT_TRUE(line.take(taken));
  EXPECT_EQ(std::string(taken), std::string(258, 'a'));
}

TEST(StatusLineTest, WritersOnTwoThreadsNeverTearTheLine) {
  voice::StatusText line;
  const std::string gauge(200, 'g');
  const std::string worker(120, 'w');
  std::atomic<bool> done{false};
  std::thread first([&] {
    while (!done) {
      line.write(gauge);
      std::this_thread::yield();
    }
  });
  std::thread second([&] {
    while (!done) {
      line.write(worker);
      std::this_thread::yield();
    }
  });
  int torn = 0, seen = 0;
  char taken[voice::kStatusLineBytes];
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (seen < 2000 && std::chrono::steady_clock::now() < deadline) {
    if (!line.take(taken)) continue;
    ++seen;
    std::string text(taken);
    if (text != gauge && text != worker) ++torn;
  }
  done = true;
  first.join();
  second.join();
  EXPECT_GT(seen, 0);
  EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace voice_tests
