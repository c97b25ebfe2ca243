// The first-officer action worker of the voice crew: one pass serves, in a
// fixed order, the cabin and ground-service blocks, the re-taxi flow, the
// radios, the cabin service, the button edition's flows raised by the
// captain's phrases, and the single commands. A pause that finds `WorkerStop`
// set ends the pass and leaves the interrupted block's request raised.
#pragma once

#include "frame/crew_workers.h"

struct CrewState;

namespace voice {

// Uses the FO-flow worker's running flag: the voice crew has no FO-flow worker.
extern const frame::WorkerKind kFoActionWorker;

void foActionPass(CrewState& state);

// The single commands the captain asks for, in their order; each request is
// cleared as it is served. False when a pause found `WorkerStop` set.
bool runSingleCommands(CrewState& state);

}  // namespace voice
