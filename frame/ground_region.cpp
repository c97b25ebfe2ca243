/*
 * Picks a region code by testing a position against latitude and longitude boxes. The two public
 * functions share one matcher and differ only in their tables: latitude 47, longitude 2 is
 * kRegionUk per frame but kRegionEu at load.
 */
#include "frame/ground_region.h"
#include <cstddef>

namespace frame {
namespace {

// Open boxes: lat_min < latitude < lat_max and lon_min < longitude < lon_max.
struct RegionRule {
  float latMin, latMax, lonMin, lonMax;
  int region;
};

// clang-format off
constexpr RegionRule kPerFrameRules[] = {
    {15, 90, -180, -30, kRegionUs},  {-90, 15, -180, -30, kRegionEu}, {50, 90, -20, 2, kRegionUk},
    {40, 50, -5, 5, kRegionUk},      {35, 45, -10, 5, kRegionEu},     {35, 70, 5, 150, kRegionEu},
    {-90, 0, 105, 180, kRegionUk},   {-90, -20, 0, 60, kRegionUk},
};
// clang-format on

// clang-format off
constexpr RegionRule kAtLoadRules[] = {
    {15, 90, -170, -45, kRegionUs}, {-75, 15, -170, -45, kRegionEu}, {50, 90, -20, 2, kRegionUk},
    {40, 50, -5, 5, kRegionEu},     {35, 45, -10, 5, kRegionEu},     {35, 70, 5, 150, kRegionEu},
    {-45, 0, 105, 180, kRegionUk},
};
// clang-format on

template <std::size_t N>
int applyRules(const RegionRule (&rules)[N], float latitude, float longitude, int region) {
  // The loop does not stop at a match, so the order of the rules matters: latitude 43, longitude 0
  // matches a kRegionUk box per frame, then a kRegionEu one, and ends as kRegionEu. Edges belong
  // to no box, so latitude 50, longitude 0 keeps the previous region.
  for (const RegionRule& rule : rules)
    if (latitude > rule.latMin && latitude < rule.latMax && longitude > rule.lonMin && longitude < rule.lonMax)
      region = rule.region;
  return region;
}

}  // namespace

int groundRegionPerFrame(float latitude, float longitude, int previous) {
  return applyRules(kPerFrameRules, latitude, longitude, previous);
}

int groundRegionAtLoad(float latitude, float longitude, int previous) {
  return applyRules(kAtLoadRules, latitude, longitude, previous);
}

}  // namespace frame
