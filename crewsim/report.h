// `crewsim report`: a flight's JSON Lines transcript as one self-contained HTML
// page, a timeline of the crew's phases, the aircraft's speed, altitude and
// flap lever, every cue heard, the commands sent, the windows and snapshots,
// beside the readable transcript; with the flight's sound when given.
#pragma once

#include <string>

namespace crewsim {

struct ReportFiles {
  std::string transcript;  // the run's JSON Lines (best with --report-events)
  std::string audio;       // the run's WAV; empty: a page without sound
  std::string page;        // the HTML written
};

// False with `error` filled when a file cannot be read or written.
bool writeReport(const ReportFiles& files, std::string& error);

}  // namespace crewsim
