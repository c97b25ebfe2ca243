// The aircraft's answers to the crew: the commands read from the SDK command
// slot, the scenario's reactions to them (and the built-in flap lever), due
// in their own time, and the linear ramps of scenario values.
#include <algorithm>
#include <cstring>

#include "aircraft/sdk_link.h"
#include "crewsim/host.h"

namespace crewsim {

// Builds one rule per lever detent, stored so that the detent is the index reactToFlapLever uses.
// Queued reactions point at these rules, so they must stay in place once commands are read.
void Host::prepareFlapLever() {
  for (int32_t detent = 0; detent < kFlapLeverDetents; ++detent) {
    SdkRule rule;
    for (const char* field : {"sdk.FlapLeverPosition", "token.329"}) {
      std::string unused;
      Assignment assignment{*parseField(field, unused), {}};
      assignment.value.number = detent;
      rule.assignments.push_back(assignment);
    }
    flapDetentRules_.push_back(rule);
  }
}

void Host::readCommandSlot() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::optional<int32_t> command = memory_.takeCommand();
  if (!command) return;
  emit(Event(nowMs(), "sdk").integer("id", *command));
  reactToFlapLever(*command);
  // One command may match several rules; each match waits its own delay, and nextReaction_ records
  // the order of queuing.
  for (const SdkRule& rule : rules_)
    if (rule.command == *command) reactions_.push_back({nowUs() + rule.delayUs, nextReaction_++, &rule});
}

// Built in, so a scenario's own rule for the same command and time acts after it.
void Host::reactToFlapLever(int32_t command) {
  int32_t current = 0;
  std::memcpy(&current, values_.stateBlock() + aircraft::sdk::FlapLeverPosition.offset, sizeof current);
  std::optional<FlapTravel> travel = flapLever_.command(command, current);
  if (!travel) return;
  reactions_.push_back({nowUs() + travel->travelUs, nextReaction_++, &flapDetentRules_[travel->detent]});
}

void Host::applyDueReactions() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Sorted by due time, then by order of queuing: entries 7 and 5, both due at 2000, apply as 5,
  // 7, so on a shared field the later one's value stands.
  std::sort(reactions_.begin(), reactions_.end(), [](const Reaction& a, const Reaction& b) {
    return std::tie(a.dueUs, a.order) < std::tie(b.dueUs, b.order);
  });
  std::size_t done = 0;
  uint64_t now = nowUs();
  while (done < reactions_.size() && reactions_[done].dueUs <= now) assign(reactions_[done++].rule->assignments);
  reactions_.erase(reactions_.begin(), reactions_.begin() + static_cast<std::ptrdiff_t>(done));
}

void Host::assign(const std::vector<Assignment>& assignments) {
  // applyDueReactions calls this with the lock already held, which the recursive mutex allows.
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (const Assignment& assignment : assignments) {
    values_.set(assignment.field, assignment.value);
    // A direct assignment ends a ramp on the same field, or the next updateRamps would overwrite
    // the value.
    std::erase_if(ramps_, [&](const Ramp& ramp) {
      return ramp.field.kind == assignment.field.kind && ramp.field.name == assignment.field.name;
    });
  }
}

// A new ramp replaces the one on its field, and updateRamps writes its first value at once; with a
// duration of 0 that is already the end value and the ramp is gone again.
void Host::startRamp(const Action& action) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::erase_if(ramps_, [&](const Ramp& ramp) {
    return ramp.field.kind == action.field.kind && ramp.field.name == action.field.name;
  });
  ramps_.push_back({action.field, action.from, action.to, nowUs(), action.durationUs});
  updateRamps();
}

void Host::updateRamps() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  uint64_t now = nowUs();
  std::erase_if(ramps_, [&](const Ramp& ramp) {
    double elapsed = static_cast<double>(now - ramp.startUs);
    // From 10 to 20 over 4000000 us, 1000000 us after the start, the share is 0.25 and the value
    // 12.5. A duration of 0 counts as finished, which avoids the division.
    double share = ramp.durationUs == 0 ? 1.0 : std::min(1.0, elapsed / static_cast<double>(ramp.durationUs));
    Value value;
    value.number = ramp.from + (ramp.to - ramp.from) * share;
    values_.set(ramp.field, value);
    // The value is written before this answer, so a ramp sets its end value before it is removed.
    return share >= 1.0;
  });
}

}  // namespace crewsim
