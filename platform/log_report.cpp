#include "platform/host.h"
#include "platform/log_file.h"

namespace platform {

void reportLogLines(const char* file_name, std::string_view record) {
  const CrewHostApi* host = attachedHost();
  if (!host || !host->append_log) return;
  while (!record.empty()) {
    std::size_t end = record.find("\r\n");
    std::string line(record.substr(0, end));
    host->append_log(host->ctx, file_name, line.c_str());
    if (end == std::string_view::npos) break;
    record.remove_prefix(end + 2);
  }
}

}  // namespace platform
