/*
 * Appends records to log files, deletes such files, and passes records on to an attached host line
 * by line. Both file operations take their path from `logFilePath` and do nothing when it is
 * empty. An appended record is reported only after `fwrite` has taken all of it.
 */
#include "platform/log_file.h"

#include <cstdio>

#include "platform/host.h"

namespace platform {

bool appendLogRecord(const std::string& folder, const char* file_name, std::string_view record) {
  std::string path = logFilePath(folder, file_name);
  if (path.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return false;
  bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
  std::fclose(file);
  if (written) reportLogLines(file_name, record);
  return written;
}

void deleteLogFile(const std::string& folder, const char* file_name) {
  std::string path = logFilePath(folder, file_name);
  if (!path.empty()) std::remove(path.c_str());
}

void reportLogLines(const char* file_name, std::string_view record) {
  const CrewHostApi* host = attachedHost();
  if (!host || !host->append_log) return;
  while (!record.empty()) {
    std::size_t end = record.find("\r\n");
    // Without a further line end `end` is npos, and `substr` takes the whole rest.
    std::string line(record.substr(0, end));
    host->append_log(host->ctx, file_name, line.c_str());
    if (end == std::string_view::npos) break;
    // Skips the two characters of the line end, so a record that closes with one yields no empty
    // last line.
    record.remove_prefix(end + 2);
  }
}

}  // namespace platform
