// Crew-state words of the flight-event monitor.
#pragma once

#include "frame/relaxed.h"

namespace crew {

struct MonitorState {};

}  // namespace crew
