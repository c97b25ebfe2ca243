// The crew's recent lines: a cue name longer than a line holds is kept cut.
#include "audio/recent_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

TEST(RecentLines, ALongNameIsKeptCut) {
  audio::RecentLines lines;
  lines.record(std::string(200, 'x'), 0, true, 5);
  std::array<audio::RecentLine, audio::kRecentLineCount> copied;
  ASSERT_EQ(lines.copy(copied), 1u);
  EXPECT_EQ(std::strlen(copied[0].name), audio::kRecentNameBytes - 1);
}

}  // namespace
