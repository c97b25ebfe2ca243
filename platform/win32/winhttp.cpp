// Form POSTs with WinHTTP, synchronous, through the system's default proxy.
// WinHTTP limits each phase on its own, so the phases share the time allowed:
// lookup and connection the connect limit, sending and the response the rest.
#include <windows.h>
#include <winhttp.h>

#include <string>

#include "platform/http.h"

namespace platform::os {
namespace {

std::wstring widen(std::string_view text) {
  if (text.empty()) return {};
  int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// Closes a WinHTTP handle when it goes out of scope, if it was opened.
struct Handle {
  HINTERNET value = nullptr;
  ~Handle() {
    if (value) WinHttpCloseHandle(value);
  }
};

}  // namespace

int postForm(const char* host, int port, const char* path, std::string_view body, HttpLimits limits) {
  if (!host || !path || port <= 0 || port > 65535) return 0;
  Handle session{WinHttpOpen(widen(kHttpUserAgent).c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                             WINHTTP_NO_PROXY_BYPASS, 0)};
  if (!session.value) return 0;
  int lookupMs = static_cast<int>(limits.connectMs / 2);
  int connectMs = static_cast<int>(limits.connectMs) - lookupMs;
  int exchangeMs = static_cast<int>(limits.totalMs > limits.connectMs ? limits.totalMs - limits.connectMs : 1);
  int sendMs = exchangeMs / 2;
  int receiveMs = exchangeMs - sendMs;
  WinHttpSetTimeouts(session.value, lookupMs, connectMs, sendMs, receiveMs);

  Handle connection{WinHttpConnect(session.value, widen(host).c_str(), static_cast<INTERNET_PORT>(port), 0)};
  if (!connection.value) return 0;
  Handle request{WinHttpOpenRequest(connection.value, L"POST", widen(path).c_str(), nullptr, WINHTTP_NO_REFERER,
                                    WINHTTP_DEFAULT_ACCEPT_TYPES, 0)};
  if (!request.value) return 0;

  std::wstring header = widen(std::string("Content-Type: ") + kFormContentType + "\r\n");
  auto length = static_cast<DWORD>(body.size());
  if (!WinHttpSendRequest(request.value, header.c_str(), static_cast<DWORD>(-1), const_cast<char*>(body.data()), length,
                          length, 0))
    return 0;
  if (!WinHttpReceiveResponse(request.value, nullptr)) return 0;
  DWORD status = 0;
  DWORD size = sizeof status;
  if (!WinHttpQueryHeaders(request.value, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                           WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
    return 0;
  return static_cast<int>(status);
}

}  // namespace platform::os
