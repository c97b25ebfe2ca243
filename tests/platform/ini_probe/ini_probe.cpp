// Prints how this platform's settings reader reads an INI file, or writes one
// key: built for Windows it answers with the system's private-profile
// functions, so the Linux reader can be compared with them under Wine.
//   ini_probe read FILE SECTION KEY [SECTION KEY ...]
//   ini_probe write FILE SECTION KEY VALUE
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/platform/ini_probe/ini_readings.h"

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "read") == 0 && argc % 2 == 1) {
    std::vector<ini_probe::Query> queries;
    for (int i = 3; i + 1 < argc; i += 2) queries.emplace_back(argv[i], argv[i + 1]);
    std::fputs(ini_probe::readings(argv[2], queries).c_str(), stdout);
    return 0;
  }
  if (argc == 6 && std::strcmp(argv[1], "write") == 0)
    return platform::iniWriteString(argv[2], argv[3], argv[4], argv[5]) ? 0 : 1;
  std::fputs("usage: ini_probe read FILE SECTION KEY [SECTION KEY ...] | ini_probe write FILE SECTION KEY VALUE\n",
             stderr);
  return 2;
}
