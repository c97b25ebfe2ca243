/*
 * Sends a form POST through the attached host's entry if it has one, otherwise through the OS
 * client.
 */
#include "platform/http.h"

#include <string>

#include "platform/host.h"

namespace platform {

int postForm(const char* host, int port, const char* path, std::string_view body, HttpLimits limits) {
  if (auto* h = attachedHost(); h && h->http_post)
    return h->http_post(h->ctx, host, port, path, std::string(body).c_str());
  return os::postForm(host, port, path, body, limits);
}

}  // namespace platform
