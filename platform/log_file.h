// The voice edition's log files in the user's application-data tree: whole
// records appended in one write, in binary (the record carries its own line
// ends). A folder that does not exist, or that leads out of the
// application-data folder, is skipped: nothing is written and no folder is
// created. An attached host also hears every line written.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `folder` is a native path under `appDataFolder()`; `file_name` a plain name.
bool appendLogRecord(const std::string& folder, const char* file_name, std::string_view record);
void deleteLogFile(const std::string& folder, const char* file_name);

// Hands each line of a written record to the attached host, if any.
void reportLogLines(const char* file_name, std::string_view record);

// The path of `file_name` in `folder` when the folder exists inside the
// application-data folder (no link leading out of it); empty otherwise.
std::string logFilePath(const std::string& folder, const char* file_name);

}  // namespace platform
