/*
 * Turns a flap command into the detent it asks for and the travel time, remembering the last
 * target so that commands in quick succession chain.
 */
#include "crewsim/flap_lever.h"

#include <iterator>

#include "aircraft/sdk_commands.h"

namespace crewsim {
namespace {

constexpr int32_t kFlapsUpCommand = aircraft::cmd::kFlapsUp;
// Seconds of flap travel from UP to each detent, UP to 40.
constexpr uint64_t kSecondsFromUp[] = {0, 3, 5, 7, 10, 13, 16, 19, 22};
constexpr int32_t kDetents = kFlapLeverDetents;
static_assert(std::size(kSecondsFromUp) == kFlapLeverDetents);

uint64_t secondsFromUp(int32_t detent) {
  // The caller's current detent arrives unchecked, so one outside the table counts as UP or 40.
  if (detent < 0) return kSecondsFromUp[0];
  if (detent >= kDetents) return kSecondsFromUp[kDetents - 1];
  return kSecondsFromUp[detent];
}

}  // namespace

std::optional<FlapTravel> FlapLever::command(int32_t command, int32_t currentDetent) {
  int32_t detent = command - kFlapsUpCommand;
  if (detent < 0 || detent >= kDetents) return std::nullopt;
  // The last target is the start even if the flaps are still moving: 5 and then 15 at once gives
  // 13 - 7 = 6 s.
  int32_t from = commanded_.value_or(currentDetent);
  commanded_ = detent;
  uint64_t start = secondsFromUp(from), end = secondsFromUp(detent);
  uint64_t seconds = start > end ? start - end : end - start;
  return FlapTravel{detent, seconds * 1'000'000};
}

}  // namespace crewsim
