/*
 * Checks the two rule sets that turn a latitude and longitude into a region, one used per frame
 * and one at load, against a shared table. Both take the previous region and return it when no
 * rule matches, so the table covers gaps and exact bounds as well as matches.
 */
#include <gtest/gtest.h>

#include "frame/ground_region.h"

namespace {

using frame::groundRegionAtLoad;
using frame::groundRegionPerFrame;
using frame::kRegionEu;
using frame::kRegionUk;
using frame::kRegionUs;

constexpr int kKeep = 7;  // a previous value no rule produces

// South and west are negative. A kKeep in either result column means that function must hand back
// the previous region: the open sea row expects 7 from both.
struct RegionCase {
  const char* where;
  float latitude, longitude;
  int perFrame, atLoad;
};

// clang-format off
const RegionCase kCases[] = {
    {"New York", 40.6f, -73.8f, kRegionUs, kRegionUs},
    {"Anchorage: west of the load-time box", 61.2f, -172.0f, kRegionUs, kKeep},
    {"Sao Paulo", -23.4f, -46.5f, kRegionEu, kRegionEu},
    {"Tierra del Fuego: south of the load-time box", -80.0f, -60.0f, kRegionEu, kKeep},
    {"London", 51.5f, -0.4f, kRegionUk, kRegionUk},
    {"Paris: rule 4 gives uk per frame, eu at load", 47.0f, 2.0f, kRegionUk, kRegionEu},
    {"Toulouse: rule 5 after rule 4", 43.0f, 2.0f, kRegionEu, kRegionEu},
    {"exactly 45 degrees: rule 5 is open", 45.0f, 2.0f, kRegionUk, kRegionEu},
    {"Frankfurt", 50.0f, 8.6f, kRegionEu, kRegionEu},
    {"Sydney", -33.9f, 151.2f, kRegionUk, kRegionUk},
    {"Hobart: south of the load-time rule 7", -50.0f, 147.5f, kRegionUk, kKeep},
    {"Johannesburg: rule 8 per frame only", -30.0f, 20.0f, kRegionUk, kKeep},
    {"open sea", 0.0f, -20.0f, kKeep, kKeep},
    {"exactly 15 north, -100: neither rule 1 nor 2", 15.0f, -100.0f, kKeep, kKeep},
    {"exactly -30 longitude", 40.0f, -30.0f, kKeep, kKeep},
};
// clang-format on

TEST(GroundRegion, RulesPerFrameAndAtLoad) {
  // Each row passes kKeep afresh, so no result carries over into the next.
  for (const RegionCase& c : kCases) {
    EXPECT_EQ(groundRegionPerFrame(c.latitude, c.longitude, kKeep), c.perFrame) << c.where;
    EXPECT_EQ(groundRegionAtLoad(c.latitude, c.longitude, kKeep), c.atLoad) << c.where;
  }
}

}  // namespace
