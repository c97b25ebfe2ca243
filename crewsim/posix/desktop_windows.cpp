// Linux has no desktop: crewsim answers the module's window lookups and
// records its messages itself (crewsim/desktop.cpp).
#include "crewsim/host.h"

namespace crewsim {

void Host::connectOsDesktop() {}

uintptr_t Host::osWindow(const DesktopWindow& window) { return window.handle; }

void Host::pumpOsMessages() {}

}  // namespace crewsim
