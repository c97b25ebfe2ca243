// The aircraft's own answer to the flap lever commands 606 to 614: the lever's
// detent (`FlapLeverPosition`) and the simulator's flaps handle index (token
// 329) follow once the flaps have travelled from where they were going.
//
//   command   606  607  608  609  610  611  612  613  614
//   flaps      UP    1    2    5   10   15   25   30   40
//   detent      0    1    2    3    4    5    6    7    8
//   seconds     0    3    5    7   10   13   16   19   22   travel from UP
//
// The travel between two detents is the difference of their times from UP,
// so flaps 5 to 15 take 6 s and 40 to UP 22 s; each is a little shorter than
// the pause the first officer allows after the command, so the detent is set
// when he reports it.
#pragma once

#include <cstdint>
#include <optional>

#include "aircraft/sdk_commands.h"

namespace crewsim {

constexpr int32_t kFlapLeverDetents = aircraft::cmd::kFlapDetentCount;  // UP to 40

struct FlapTravel {
  int32_t detent;
  uint64_t travelUs;
};

class FlapLever {
 public:
  // The detent a flap command moves to and how long the flaps take to get
  // there from the detent last commanded, or from `currentDetent` when none was;
  // nullopt for other commands.
  std::optional<FlapTravel> command(int32_t command, int32_t currentDetent);

 private:
  std::optional<int32_t> commanded_;
};

}  // namespace crewsim
