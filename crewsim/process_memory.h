// The memory this process holds, for the soak's hourly report.
#pragma once

namespace crewsim {

// Resident memory in kilobytes; -1 where the system does not say.
long long residentKilobytes();

}  // namespace crewsim
