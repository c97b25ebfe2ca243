// The desktop around the simulator as a module sees it through `CrewHostApi`:
// windows it may look up, registered messages, posted and copied messages,
// message boxes, process launches, the registry, on-screen text, log files,
// recognised phrases, HTTP and the panel texts the module draws.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "aircraft/sdk_link.h"
#include "crewsim/host.h"

namespace crewsim {
namespace {

// Windows gives registered messages numbers from 0xC000 up, clear of the fixed message numbers
// below.
constexpr uint32_t kFirstMessageNumber = 0xC000;
// Handles start above zero because 0 means that no window was found.
constexpr uintptr_t kFirstWindowHandle = 0x10010;
constexpr int kHttpOk = 200;

// A null b matches nothing. Case is ignored, as it is when Windows looks up window classes and
// titles.
bool sameText(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }
std::string text(const char* value) { return value ? value : ""; }
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The cast checks nothing: ctx has to be the Host whose function table is being called.
Host& self(void* ctx) { return *static_cast<Host*>(ctx); }

void hostMessageBox(void* ctx, const char* caption, const char* body) { self(ctx).messageBox(caption, body); }
uintptr_t hostFindWindow(void* ctx, const char* windowClass, const char* title) {
  return self(ctx).findWindow(windowClass, title, 0);
}
uintptr_t hostFindChildWindow(void* ctx, uintptr_t parent, const char* windowClass, const char* title) {
  // A zero parent is answered here, because findWindow takes 0 to mean a search among top-level
  // windows.
  return parent ? self(ctx).findWindow(windowClass, title, parent) : 0;
}
uint32_t hostRegisterWindowMessage(void* ctx, const char* name) { return self(ctx).registerWindowMessage(name); }
void hostPostMessage(void* ctx, uintptr_t window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  self(ctx).postMessage(window, message, wparam, lparam);
}
// The two unnamed arguments are not passed on, so the copydata event does not show them.
void hostSendCopyData(void* ctx, uintptr_t window, uintptr_t, uint32_t, const void* data, uint32_t length) {
  self(ctx).sendCopyData(window, data, length);
}
int hostLaunchProcess(void* ctx, const char* file, const char* verb, const char* parameters) {
  return self(ctx).launchProcess(file, verb, parameters);
}
int hostRegistryKeyExists(void* ctx, const char* path) { return self(ctx).registryKeyExists(path); }
void hostScreenText(void* ctx, const char* body) { self(ctx).screenText(body); }
void hostAppendLog(void* ctx, const char* file, const char* line) { self(ctx).appendLog(file, line); }
int hostNextPhrase(void* ctx, char* buffer, int capacity) { return self(ctx).nextPhrase(buffer, capacity); }
int hostHttpPost(void* ctx, const char* host, int port, const char* path, const char* body) {
  return self(ctx).httpPost(host, port, path, body);
}
void hostPanelText(void* ctx, const char* gauge, int x, int y, int w, int h, const char* body, uint32_t argb) {
  self(ctx).panelText(gauge, x, y, w, h, body, argb);
}

}  // namespace

// The table holds plain function pointers, which cannot carry an object, so each wrapper finds its
// Host again through ctx. Entries of the table not set here are left as they are.
void Host::connectDesktop() {
  hostApi_.message_box = &hostMessageBox;
  hostApi_.find_window = &hostFindWindow;
  hostApi_.find_child_window = &hostFindChildWindow;
  hostApi_.register_window_message = &hostRegisterWindowMessage;
  hostApi_.post_message = &hostPostMessage;
  hostApi_.send_copydata = &hostSendCopyData;
  hostApi_.launch_process = &hostLaunchProcess;
  hostApi_.registry_key_exists = &hostRegistryKeyExists;
  hostApi_.screen_text = &hostScreenText;
  hostApi_.append_log = &hostAppendLog;
  hostApi_.next_phrase = &hostNextPhrase;
  hostApi_.http_post = &hostHttpPost;
  hostApi_.panel_text = &hostPanelText;
}

void Host::declareWindow(const std::string& windowClass, const std::string& title, const std::string& parentClass) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // A dash stands for an empty field. An empty parent class makes the window top-level for
  // findWindow.
  auto none = [](const std::string& s) { return s == "-" ? std::string() : s; };
  // Proposed handles are 0x10 apart: with two windows declared, the third gets 0x10010 + 0x20 =
  // 0x10030. osWindow then decides the final handle, which has to be set before the window is
  // stored, since the list keeps a copy.
  DesktopWindow window{kFirstWindowHandle + 0x10 * windows_.size(), none(windowClass), none(title), none(parentClass)};
  window.handle = osWindow(window);
  windows_.push_back(window);
}

// Returns at once: the box becomes an event, and no answer is waited for.
void Host::messageBox(const char* caption, const char* body) {
  emit(Event(nowMs(), "msgbox").text("caption", text(caption)).text("text", text(body)));
}

uintptr_t Host::findWindow(const char* windowClass, const char* title, uintptr_t parent) {
  // postMessage calls this while it already holds the lock, which works only because the mutex is
  // recursive.
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // With neither a class nor a title, the first top-level window would match, so the search is
  // refused.
  if (!windowClass && !title) return 0;
  std::string parentClass;
  if (parent) {
    // Children name their parent by class, not by handle, so the handle is first turned into its
    // window's class. An unknown handle finds nothing.
    auto found =
        std::find_if(windows_.begin(), windows_.end(), [&](const DesktopWindow& w) { return w.handle == parent; });
    if (found == windows_.end()) return 0;
    parentClass = found->windowClass;
  }
  for (const DesktopWindow& window : windows_) {
    // Without a parent only top-level windows are considered, with one only windows naming that
    // parent class. Among those that pass the other tests, the one declared first wins.
    if (parent ? !sameText(window.parentClass, parentClass.c_str()) : !window.parentClass.empty()) continue;
    if (windowClass && !sameText(window.windowClass, windowClass)) continue;
    if (title && !sameText(window.title, title)) continue;
    return window.handle;
  }
  return 0;
}

uint32_t Host::registerWindowMessage(const char* name) {
  if (!name || !*name) return 0;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Names that differ only in case share one number, so the key is upper-cased.
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
  // The number comes from the count before insertion: the first name gets 0xC000, the second
  // 0xC001. A name already present keeps its number, as try_emplace leaves the entry alone.
  auto [entry, added] = messages_.try_emplace(key, kFirstMessageNumber + static_cast<uint32_t>(messages_.size()));
  return entry->second;
}

// Takes no lock itself, so the caller must hold lock_. It prefers the title, then the class, and
// gives an unknown handle as a decimal number.
std::string Host::windowName(uintptr_t handle) const {
  for (const DesktopWindow& window : windows_)
    if (window.handle == handle) return window.title.empty() ? window.windowClass : window.title;
  return std::to_string(handle);
}

void Host::postMessage(uintptr_t window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::string sdkKey = aircraft::kSdkMessageName;
  // The key has to be upper-cased just as registerWindowMessage stores it, or the lookup would
  // miss.
  std::transform(sdkKey.begin(), sdkKey.end(), sdkKey.begin(), [](unsigned char c) { return std::toupper(c); });
  auto sdk = messages_.find(sdkKey);
  bool toHost = findWindow(aircraft::kHostWindowClass, nullptr, 0) == window;
  // Only a message that has been registered under the SDK name and is aimed at the host's window
  // becomes an sdkmsg event; others are reported as a plain post with raw numbers.
  if (sdk != messages_.end() && sdk->second == message && toHost) {
    emit(Event(nowMs(), "sdkmsg").integer("id", static_cast<long long>(wparam)).integer("value", lparam));
    return;
  }
  emit(Event(nowMs(), "post")
           .text("window", windowName(window))
           .integer("message", message)
           .integer("wparam", static_cast<long long>(wparam))
           .integer("lparam", lparam));
}

void Host::sendCopyData(uintptr_t window, const void* data, uint32_t length) {
  // Null data gives an empty body whatever the length says. Zero bytes at the end are then
  // stripped, so the three bytes of "hi" and its terminator are reported as "hi"; zeros further in
  // stay.
  std::string body(data ? static_cast<const char*>(data) : "", data ? length : 0);
  while (!body.empty() && body.back() == '\0') body.pop_back();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  emit(Event(nowMs(), "copydata").text("window", windowName(window)).text("text", body));
}

int Host::launchProcess(const char* file, const char* verb, const char* parameters) {
  emit(Event(nowMs(), "launch").text("file", text(file)).text("verb", text(verb)).text("parameters", text(parameters)));
  // No process is started; the module is told that the launch succeeded.
  return 1;
}

void Host::declareRegistryKey(const std::string& path) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Registry paths ignore case, so paths are lower-cased both here and in the lookup.
  registryKeys_.insert(lowerCase(path));
}

int Host::registryKeyExists(const char* path) {
  std::string key = lowerCase(text(path));
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return registryKeys_.count(key) ? 1 : 0;
}

void Host::screenText(const char* body) { emit(Event(nowMs(), "screen").text("text", text(body))); }

std::string Host::shownPath(const std::string& path) const {
  // The folder is replaced so that transcripts do not depend on where it lies: with "/tmp/a" as
  // the folder, "/tmp/a/crew.log" is shown as "$APPDATA/crew.log". An unset folder is tested
  // first, because an empty prefix would match every path.
  if (!appDataFolder_.empty() && path.compare(0, appDataFolder_.size(), appDataFolder_) == 0)
    return "$APPDATA" + path.substr(appDataFolder_.size());
  return path;
}

void Host::appendLog(const char* file, const char* line) {
  // The line goes only into the transcript; this method writes no file.
  emit(Event(nowMs(), "log").text("file", shownPath(text(file))).text("line", text(line)));
}

int Host::nextPhrase(char* buffer, int capacity) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // These checks come before the pop, so a call that cannot deliver leaves the queue as it was.
  if (phrases_.empty() || !buffer || capacity <= 0) return 0;
  std::string phrase = phrases_.front();
  phrases_.pop_front();
  emit(Event(nowMs(), "phrase").text("text", phrase));
  // One byte is kept for the terminator: "flaps" with a capacity of 4 gives "fla" and returns 3.
  // The phrase has already left the queue, and the event shows it in full.
  std::size_t length = std::min(phrase.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(buffer, phrase.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

// No connection is made: the host and port are ignored, and the module sees the request succeed.
int Host::httpPost(const char*, int, const char* path, const char* body) {
  emit(Event(nowMs(), "http").text("method", "POST").text("path", text(path)).text("body", text(body)));
  return kHttpOk;
}

void Host::panelText(const char* gauge, int x, int y, int w, int h, const char* body, uint32_t argb) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Fields are told apart by gauge and box together, so the same text at another place counts as a
  // new field.
  auto& shown = panelTexts_[{text(gauge), x, y, w, h}];
  std::string now = text(body);
  // Drawing the same text again in the same colour is not reported; a change of either is.
  if (shown.first == now && shown.second == argb) return;
  shown = {now, argb};
  emit(Event(nowMs(), "text")
           .text("panel", text(gauge))
           .box("field", x, y, w, h)
           .text("text", now)
           .integer("argb", argb));
}

}  // namespace crewsim
