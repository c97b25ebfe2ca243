// The `VoiceDispatcher`: turns one recognised phrase into the crew's reaction
// by walking the dispatch table. Gauge thread only; never blocks.
#pragma once

#include <string_view>

#include "voice/value_command_queue.h"

struct CrewState;

namespace voice {

// The spoken value commands' entry points (radio frequencies at the end of the
// command tests; headings, speeds, altitudes after the dispatch; the posted
// commands on the voice command worker). Any may be null: the phrase then goes
// on as if it matched nothing there.
struct ValueCommandHooks {
  bool (*radioFrequency)(CrewState& state, std::string_view phrase) = nullptr;
  void (*valueCommand)(CrewState& state, std::string_view phrase) = nullptr;
  // Runs one posted value command on the voice command worker.
  void (*execute)(CrewState& state, const ValueCommandMessage& message) = nullptr;
};

// `phrase` is lower case. Nothing happens while the crew is paused or the
// talk lockout holds.
void dispatchPhrase(CrewState& state, std::string_view phrase);

}  // namespace voice
