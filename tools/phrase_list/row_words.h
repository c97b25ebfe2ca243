// A dispatcher row in words: the group of commands it belongs to, when it
// works, what the crew answers and what else it does.
#pragma once

#include <string>

#include "voice/dispatch_table.h"

namespace phrases {

enum class Group {
  Checklists,
  Ground,
  Deice,
  Briefings,
  FlapsAndGear,
  Autopilot,
  Systems,
  Cabin,
  Abnormal,
  CrewControl,
  Other,
  Count
};

const char* groupTitle(Group group);
Group groupOf(const voice::dispatch::Row& row);

// Marks a condition the generator has no words for; the docs test looks for it.
inline constexpr const char* kUndescribed = "(undescribed condition)";

std::string whenText(const voice::dispatch::Row& row);
std::string answerText(const voice::dispatch::Row& row);
std::string effectText(const voice::dispatch::Row& row);

}  // namespace phrases
