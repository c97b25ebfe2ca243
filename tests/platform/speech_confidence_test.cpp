#include "platform/speech_confidence.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SpeechConfidence, TheSettingScalesTheRecognisersOwnThreshold) {
  struct Case {
    long own;
    int setting;
    std::optional<int> threshold;
  };
  const Case cases[] = {
      {60, 100, std::nullopt},  // the default keeps the recogniser's own
      {60, 130, 78},
      {60, 70, 42},
      {60, 200, 100},  // never above 100
      {20, 150, 30},
      {60, 0, 0},
      {60, -40, 0},  // a setting below 0 takes every phrase
      {0, 150, 0},
      {100, 50, 50},
      {-1, 130, std::nullopt},  // the recogniser names no threshold of its own
      {101, 130, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::rejectionThreshold(c.own, c.setting), c.threshold) << c.own << " at " << c.setting;
}

TEST(SpeechConfidence, OnlyAWarierSettingRefusesPhrasesRatedLow) {
  EXPECT_FALSE(platform::refusesLowConfidence(70));
  EXPECT_FALSE(platform::refusesLowConfidence(platform::kDefaultConfidence));
  EXPECT_TRUE(platform::refusesLowConfidence(101));
}

}  // namespace
