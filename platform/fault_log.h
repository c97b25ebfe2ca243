// The firewall's log: every host entry point catches what its crew code
// throws, so the simulator keeps running, and reports it here. The first
// fault of each kind (where it was caught and what it said) is appended to
// "PelkinFaults.log" in "Pelkin2010\Crew Log" under the application-data
// folder; later faults of a kind already logged write nothing, so a fault
// repeated every frame never floods the log or stalls the frame. A missing
// folder means no log, as for the crew's other logs. Safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kFaultLogFolder = "Pelkin2010\\Crew Log";
inline constexpr const char* kFaultLogFile = "PelkinFaults.log";

// The module named in each record ("Orvanta"); a string literal.
void nameFaultLogModule(const char* module) noexcept;

// Call only inside a catch block: logs the exception being handled, caught at
// `entry_point` ("mouse area", "key event").
void logCaughtFault(const char* entry_point) noexcept;

// "<module> <entry point>: <what>", line end.
std::string faultRecord(std::string_view module, std::string_view entry_point, std::string_view what);

}  // namespace platform
