// Form POSTs with libcurl: one easy handle per request, no signals (the
// caller is a worker thread), limits on the connection and the whole request.
#include <curl/curl.h>

#include <mutex>
#include <string>

#include "platform/http.h"

namespace platform::os {
namespace {

// The response body is not used; taking it keeps curl from printing it.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

bool curlReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ready;
}

}  // namespace

int postForm(const char* host, int port, const char* path, std::string_view body, HttpLimits limits) {
  if (!host || !path || !curlReady()) return 0;
  CURL* curl = curl_easy_init();
  if (!curl) return 0;
  std::string url = std::string("http://") + host + ":" + std::to_string(port) + path;
  std::string contentType = std::string("Content-Type: ") + kFormContentType;
  curl_slist* headers = curl_slist_append(nullptr, contentType.c_str());
  // No "Expect: 100-continue" for longer bodies: WinHTTP sends none either.
  if (curl_slist* both = headers ? curl_slist_append(headers, "Expect:") : nullptr) headers = both;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kHttpUserAgent);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectMs));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalMs));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBody);

  long status = 0;
  if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return static_cast<int>(status);
}

}  // namespace platform::os
