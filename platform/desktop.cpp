/*
 * Routes the crew's desktop requests to an attached host or to the operating system. The host is
 * looked up again on every call and each callback is tested on its own, so a host may supply just
 * some of them. No state is kept here between calls.
 */
#include "platform/desktop.h"

#include "platform/host.h"
#include "platform/os_desktop.h"

namespace platform {

void messageBox(const char* caption, const char* text) {
  // Returning the host's void call leaves the function here, so the OS does not show the same box
  // a second time.
  if (auto* h = attachedHost(); h && h->message_box) return h->message_box(h->ctx, caption, text);
  os::messageBox(caption, text);
}

WindowHandle findWindow(const char* window_class, const char* title) {
  if (auto* h = attachedHost(); h && h->find_window) return h->find_window(h->ctx, window_class, title);
  return os::findWindow(window_class, title);
}

WindowHandle findChildWindow(WindowHandle parent, const char* window_class, const char* title) {
  if (auto* h = attachedHost(); h && h->find_child_window)
    return h->find_child_window(h->ctx, parent, window_class, title);
  return os::findChildWindow(parent, window_class, title);
}

uint32_t registerWindowMessage(const char* name) {
  if (auto* h = attachedHost(); h && h->register_window_message) return h->register_window_message(h->ctx, name);
  return os::registerWindowMessage(name);
}

// The handle usually comes from findWindow or findChildWindow. A host that answers those lookups
// should also supply post_message and send_copydata, or its own handles would be passed to the OS.
void postMessage(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (auto* h = attachedHost(); h && h->post_message) return h->post_message(h->ctx, window, message, wparam, lparam);
  os::postMessage(window, message, wparam, lparam);
}

void sendCopyData(WindowHandle window, uintptr_t wparam, uint32_t data_type, const void* data, uint32_t length) {
  if (auto* h = attachedHost(); h && h->send_copydata)
    return h->send_copydata(h->ctx, window, wparam, data_type, data, length);
  os::sendCopyData(window, wparam, data_type, data, length);
}

bool launchProcess(const char* file, const char* verb, const char* parameters) {
  // The host reports success as a number, and any value other than 0 counts as launched.
  if (auto* h = attachedHost(); h && h->launch_process) return h->launch_process(h->ctx, file, verb, parameters) != 0;
  return os::launchProcess(file, verb, parameters);
}

bool registryKeyExists(const char* path) {
  if (auto* h = attachedHost(); h && h->registry_key_exists) return h->registry_key_exists(h->ctx, path) != 0;
  return os::registryKeyExists(path);
}

void screenText(const char* text) {
  // There is no OS counterpart: without a host that has this callback, the text is dropped
  // silently.
  if (auto* h = attachedHost(); h && h->screen_text) h->screen_text(h->ctx, text);
}

void appendLog(const char* path, const char* line) {
  if (auto* h = attachedHost(); h && h->append_log) h->append_log(h->ctx, path, line);
  os::appendLog(path, line);
}

}  // namespace platform
