// HTTP form POSTs (the web tracker's reports). An attached host takes them;
// otherwise the OS's client sends them: WinHTTP on Windows, libcurl elsewhere.
// A request never takes longer than its limits, so a silent server cannot
// hold the calling worker. Worker threads only.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

struct HttpLimits {
  uint32_t connectMs;  // name lookup and connection
  uint32_t totalMs;    // the whole request, response included
};

inline constexpr const char* kHttpUserAgent = "WinHTTP/1.0";
inline constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

// POSTs `body`, already form-encoded, to http://host:port/path through the
// system's default proxy settings. Returns the response's status code, or 0
// when no response came (no server, refused, timed out).
int postForm(const char* host, int port, const char* path, std::string_view body, HttpLimits limits);

namespace os {
int postForm(const char* host, int port, const char* path, std::string_view body, HttpLimits limits);
}  // namespace os

}  // namespace platform
