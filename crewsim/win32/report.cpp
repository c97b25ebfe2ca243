// crewsim.exe flies the Windows modules; the report page is made on Linux.
#include "crewsim/report.h"

namespace crewsim {

bool writeReport(const ReportFiles&, std::string& error) {
  error = "crewsim.exe makes no report; run crewsim report on Linux";
  return false;
}

}  // namespace crewsim
