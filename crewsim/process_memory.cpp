/*
 * Multiplies the resident page count in /proc/self/statm by the page size and returns it in
 * kilobytes.
 */
#include "crewsim/process_memory.h"

#include <unistd.h>

#include <fstream>

namespace crewsim {

long long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long long sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return -1;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace crewsim
