#include "crewsim/host.h"

#include <dlfcn.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "aircraft/sdk_link.h"

namespace crewsim {
namespace {

constexpr uint32_t kOpenPanelWindow = 66507;
constexpr uint32_t kClosePanelWindow = 66508;
constexpr int32_t kTickToken = 1;  // the host's tick counter, 18 ticks a second
constexpr uint64_t kTicksPerSecond = 18;
constexpr uint32_t kFirstMessageNumber = 0xC000;
constexpr uintptr_t kFirstWindowHandle = 0x10010;
constexpr int kHttpOk = 200;
constexpr const char* kInitialStreamRoles[] = {"crew", "effects", "cabin"};

Host* g_host = nullptr;

bool sameText(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }
std::string text(const char* value) { return value ? value : ""; }

// Gauge API: the host's function table has no context argument.
int32_t CREW_FSAPI apiIsPanelWindowVisible(uint32_t window) { return g_host->isPanelWindowVisible(window); }
void CREW_FSAPI apiTriggerKeyEvent(uint32_t id, uint32_t param) { g_host->triggerKeyEvent(id, param); }
void CREW_FSAPI apiLookupVar(gauge::ModuleVar* var) { g_host->lookupVar(var); }
int32_t CREW_FSAPI apiExecuteCalculatorCode(const char* code, double* number, int32_t* integer, const char** text) {
  return g_host->executeCalculatorCode(code, number, integer, text);
}
void CREW_FSAPI apiRegisterKeyHandler(gauge::KeyEventHandler handler, void* user) {
  g_host->registerKeyHandler(handler, user);
}
void CREW_FSAPI apiUnregisterKeyHandler(gauge::KeyEventHandler handler, void* user) {
  g_host->unregisterKeyHandler(handler, user);
}

Host& self(void* ctx) { return *static_cast<Host*>(ctx); }

uint64_t hostNowMs(void* ctx) { return self(ctx).clockNowMs(); }
void hostSleepMs(void* ctx, uint32_t ms) { self(ctx).virtualTime()->sleepMs(ms); }
int hostStartThread(void* ctx, void (*entry)(void*), void* arg) {
  return self(ctx).virtualTime()->startThread(entry, arg) ? 1 : 0;
}
void hostMessageBox(void* ctx, const char* caption, const char* body) { self(ctx).messageBox(caption, body); }
uintptr_t hostFindWindow(void* ctx, const char* windowClass, const char* title) {
  return self(ctx).findWindow(windowClass, title, 0);
}
uintptr_t hostFindChildWindow(void* ctx, uintptr_t parent, const char* windowClass, const char* title) {
  return parent ? self(ctx).findWindow(windowClass, title, parent) : 0;
}
uint32_t hostRegisterWindowMessage(void* ctx, const char* name) { return self(ctx).registerWindowMessage(name); }
void hostPostMessage(void* ctx, uintptr_t window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  self(ctx).postMessage(window, message, wparam, lparam);
}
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

void standinCall(void* ctx, int op, uintptr_t stream, const char* name, float x, float y, float z, float volume) {
  self(ctx).audioCall(op, stream, name, x, y, z, volume);
}
void standinEdge(void* ctx, uint64_t atMs, int edge, uintptr_t stream, const char* name) {
  self(ctx).audioEdge(atMs, edge, stream, name);
}
void standinStream(void* ctx, int event, uintptr_t stream, int) { self(ctx).audioStream(event, stream); }

}  // namespace

Host::Host(Transcript& transcript, bool realtime, std::string appDataFolder)
    : transcript_(transcript),
      realtime_(realtime),
      appDataFolder_(std::move(appDataFolder)),
      startedAt_(std::chrono::steady_clock::now()) {
  g_host = this;
  if (!realtime_) virtualTime_ = std::make_unique<VirtualTime>(*this);
  declareWindow(aircraft::kHostWindowClass, "Prepar3D", "");
  for (int32_t detent = 0; detent < kFlapLeverDetents; ++detent) {
    SdkRule rule;
    for (const char* field : {"sdk.FlapLeverPosition", "token.329"}) {
      std::string unused;
      Assignment assignment{*parseField(field, unused), {}};
      assignment.value.number = detent;
      rule.assignments.push_back(assignment);
    }
    flapDetentRules_.push_back(rule);
  }

  gaugeApi_ = {&apiIsPanelWindowVisible, &apiTriggerKeyEvent,    &apiLookupVar,
               &apiExecuteCalculatorCode, &apiRegisterKeyHandler, &apiUnregisterKeyHandler};

  hostApi_.size = sizeof hostApi_;
  hostApi_.ctx = this;
  if (!realtime_) {
    hostApi_.now_ms = &hostNowMs;
    hostApi_.sleep_ms = &hostSleepMs;
    hostApi_.start_thread = &hostStartThread;
  }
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
  attachVoiceHooks(hostApi_);

  standinHost_.size = sizeof standinHost_;
  standinHost_.ctx = this;
  standinHost_.now_ms = &hostNowMs;
  standinHost_.on_call = &standinCall;
  standinHost_.on_audio = &standinEdge;
  standinHost_.on_stream = &standinStream;
}

Host::~Host() {
  // Workers that never finished keep the module's code in use: the module
  // stays loaded, and the stand-in stops reporting to a host that is gone.
  if (standinAttach_) standinAttach_(nullptr);
  virtualTime_.reset();
  g_host = nullptr;
}

Host& Host::current() { return *g_host; }

uint64_t Host::nowUs() const {
  if (virtualTime_) return virtualTime_->nowUs();
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - startedAt_).count());
}

void Host::advanceTo(uint64_t targetUs) {
  if (virtualTime_) {
    virtualTime_->advanceTo(targetUs);
    return;
  }
  std::this_thread::sleep_until(startedAt_ + std::chrono::microseconds(targetUs));
  timeAdvanced(nowUs());
}

void Host::timeAdvanced(uint64_t nowUs) {
  if (standinTick_) standinTick_(nowUs / 1000);
}

void Host::sliceEnded() { readCommandSlot(); }

void Host::linkAudio(const std::string& library, const std::optional<StartupError>& startupError) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return;
  standinAttach_ = reinterpret_cast<StandinAttachFn>(dlsym(handle, "STANDIN_ATTACH"));
  standinTick_ = reinterpret_cast<StandinTickFn>(dlsym(handle, "STANDIN_TICK"));
  standinCounts_ = reinterpret_cast<StandinLiveCountsFn>(dlsym(handle, "STANDIN_LIVE_COUNTS"));
  if (startupError) {
    standinHost_.report_startup_error = 1;
    standinHost_.startup_error_type = startupError->type;
    standinHost_.startup_error_code = startupError->code;
  }
  if (standinAttach_) standinAttach_(&standinHost_);
}

bool Host::loadModule(const std::string& path, std::string& error) {
  module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module_) {
    const char* reason = dlerror();
    error = reason ? reason : "cannot load " + path;
    return false;
  }
  linkage_ = static_cast<gauge::Linkage*>(dlsym(module_, "Linkage"));
  auto* imports = static_cast<gauge::ImportTable*>(dlsym(module_, "ImportTable"));
  if (!linkage_ || !imports || linkage_->module_id != gauge::kLinkageModuleId) {
    error = path + " is no gauge module (no Linkage or ImportTable)";
    return false;
  }
  imports->panels.function_table = &gaugeApi_;
  if (auto attach = reinterpret_cast<CrewHostAttachFn>(dlsym(module_, "CrewHostAttach")))
    attach(&hostApi_);
  else if (virtualTime_)
    std::fprintf(stderr, "crewsim: %s has no CrewHostAttach: it runs on its own clock\n", path.c_str());
  panels_.adopt(*linkage_);
  return true;
}

void Host::initializeModule() {
  memory_.writeState(values_.stateBlock());
  if (linkage_->module_init) linkage_->module_init();
  for (int32_t service : {gauge::kPreInstall, gauge::kPreInitialize, gauge::kConnectToWindow})
    panels_.servicePlaced(service);
}

void Host::runFrame() {
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    memory_.writeState(values_.stateBlock());
    ++frames_;
  }
  panels_.serviceShown(gauge::kPreUpdate);
  panels_.serviceShown(gauge::kPreDraw);
  readCommandSlot();
}

void Host::deinitializeModule() {
  panels_.servicePlaced(gauge::kPreKill);
  if (linkage_->module_deinit) linkage_->module_deinit();
  readCommandSlot();
  constexpr uint64_t kLastTurnsUs = 60'000'000;
  if (virtualTime_ && !virtualTime_->settle(nowUs() + kLastTurnsUs))
    std::fprintf(stderr, "crewsim: a worker was still running a minute after unload\n");
}

void Host::readCommandSlot() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::optional<int32_t> command = memory_.takeCommand();
  if (!command) return;
  emit(Event(nowMs(), "sdk").integer("id", *command));
  reactToFlapLever(*command);
  for (const SdkRule& rule : rules_)
    if (rule.command == *command) reactions_.push_back({nowUs() + rule.delayUs, nextReaction_++, &rule});
}

// Built in, so a scenario's own rule for the same command and time acts after it.
void Host::reactToFlapLever(int32_t command) {
  int32_t current = 0;
  std::memcpy(&current, values_.stateBlock() + aircraft::sdk::FlapLeverPosition.offset, sizeof current);
  std::optional<FlapTravel> travel = flapLever_.command(command, current);
  if (!travel) return;
  reactions_.push_back({nowUs() + travel->travelUs, nextReaction_++, &flapDetentRules_[travel->detent]});
}

void Host::applyDueReactions() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::sort(reactions_.begin(), reactions_.end(), [](const Reaction& a, const Reaction& b) {
    return std::tie(a.dueUs, a.order) < std::tie(b.dueUs, b.order);
  });
  std::size_t done = 0;
  uint64_t now = nowUs();
  while (done < reactions_.size() && reactions_[done].dueUs <= now) assign(reactions_[done++].rule->assignments);
  reactions_.erase(reactions_.begin(), reactions_.begin() + static_cast<std::ptrdiff_t>(done));
}

void Host::assign(const std::vector<Assignment>& assignments) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (const Assignment& assignment : assignments) {
    values_.set(assignment.field, assignment.value);
    std::erase_if(ramps_, [&](const Ramp& ramp) {
      return ramp.field.kind == assignment.field.kind && ramp.field.name == assignment.field.name;
    });
  }
}

void Host::startRamp(const Action& action) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::erase_if(ramps_, [&](const Ramp& ramp) {
    return ramp.field.kind == action.field.kind && ramp.field.name == action.field.name;
  });
  ramps_.push_back({action.field, action.from, action.to, nowUs(), action.durationUs});
  updateRamps();
}

void Host::updateRamps() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  uint64_t now = nowUs();
  std::erase_if(ramps_, [&](const Ramp& ramp) {
    double elapsed = static_cast<double>(now - ramp.startUs);
    double share = ramp.durationUs == 0 ? 1.0 : std::min(1.0, elapsed / static_cast<double>(ramp.durationUs));
    Value value;
    value.number = ramp.from + (ramp.to - ramp.from) * share;
    values_.set(ramp.field, value);
    return share >= 1.0;
  });
}

void Host::apply(const Action& action, const std::string& scenarioPath) {
  std::string problem;
  using Kind = Action::Kind;
  switch (action.kind) {
    case Kind::Set: assign(action.assignments); return;
    case Kind::Ramp: startRamp(action); return;
    case Kind::Click:
      if (!panels_.click(action.gauge, action.x, action.y, action.mouseFlags, problem)) break;
      readCommandSlot();
      return;
    case Kind::Key: pressKey(action.id, action.param); return;
    case Kind::Say: hearPhrase(action.text); return;
    case Kind::Recogniser: setRecogniserLanguage(action.id); return;
    case Kind::Ctrl: holdCtrl(action.id != 0); return;
    case Kind::HostOpen: setWindow(action.id, true); return;
    case Kind::HostClose: setWindow(action.id, false); return;
    case Kind::Snapshot:
      if (panels_.snapshot(action.gauge, action.text, problem)) return;
      break;
    case Kind::Window: declareWindow(action.text, action.title, action.parent); return;
    case Kind::AudioLive: reportAudioCounts(); return;
    case Kind::Registry: {
      std::lock_guard<std::recursive_mutex> guard(lock_);
      std::string key = action.text;
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
      registryKeys_.insert(key);
      return;
    }
  }
  std::fprintf(stderr, "crewsim: %s:%d: at %.3f s: %s\n", scenarioPath.c_str(), action.line,
               static_cast<double>(nowUs()) / 1e6, problem.c_str());
}

void Host::declareWindow(const std::string& windowClass, const std::string& title, const std::string& parentClass) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto none = [](const std::string& s) { return s == "-" ? std::string() : s; };
  windows_.push_back({kFirstWindowHandle + 0x10 * windows_.size(), none(windowClass), none(title), none(parentClass)});
}

void Host::setWindow(uint32_t window, bool visible) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (panels_.setVisible(window, visible))
    emit(Event(nowMs(), "window").integer("id", window).boolean("visible", visible));
}

void Host::pressKey(uint32_t id, uint32_t param) {
  if (id == kOpenPanelWindow || id == kClosePanelWindow) setWindow(param, id == kOpenPanelWindow);
  std::vector<std::pair<gauge::KeyEventHandler, void*>> handlers;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    handlers = keyHandlers_;
  }
  for (auto& [handler, user] : handlers) handler(id, param, user);
  readCommandSlot();
}

int32_t Host::isPanelWindowVisible(uint32_t window) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return panels_.isVisible(window) ? 1 : 0;
}

void Host::triggerKeyEvent(uint32_t id, uint32_t param) {
  emit(Event(nowMs(), "key").integer("id", id).integer("param", param));
  if (id == kOpenPanelWindow || id == kClosePanelWindow) setWindow(param, id == kOpenPanelWindow);
}

void Host::lookupVar(gauge::ModuleVar* var) {
  if (!var) return;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  int32_t id = var->id;
  if (id == kTickToken && !values_.hasToken(kTickToken))
    var->value = static_cast<double>(nowUs() * kTicksPerSecond / 1'000'000);
  else
    var->value = values_.token(id);
}

// Calculator code as the crew uses it: numbers and readings are pushed,
// "(>L:Name, unit)" assigns the top of the stack to a local variable, the
// result is the top of the stack.
int32_t Host::executeCalculatorCode(const char* code, double* number, int32_t* integer, const char** result) {
  if (!code) return 0;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::vector<double> stack;
  auto pop = [&] {
    double top = stack.empty() ? 0.0 : stack.back();
    if (!stack.empty()) stack.pop_back();
    return top;
  };
  std::string_view rest(code);
  while (!rest.empty()) {
    if (std::isspace(static_cast<unsigned char>(rest.front()))) {
      rest.remove_prefix(1);
      continue;
    }
    if (rest.front() == '(') {
      std::size_t close = rest.find(')');
      std::string_view group = rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1);
      rest.remove_prefix(group.size());
      std::string_view inner = group.substr(1, group.size() >= 2 && group.back() == ')' ? group.size() - 2 : group.size() - 1);
      bool assigns = !inner.empty() && inner.front() == '>';
      if (assigns) inner.remove_prefix(1);
      bool local = inner.size() > 2 && (inner[0] == 'L' || inner[0] == 'l') && inner[1] == ':';
      std::string name;
      if (local) {
        name = std::string(inner.substr(2, inner.find(',') == std::string_view::npos ? std::string_view::npos : inner.find(',') - 2));
        while (!name.empty() && name.back() == ' ') name.pop_back();
      }
      if (assigns && local) {
        double value = pop();
        values_.setLvar(name, value);
        emit(Event(nowMs(), "lvar").text("name", name).real("value", value));
      } else if (assigns) {
        pop();
      } else {
        stack.push_back(local ? values_.lvar(name) : values_.var(group));
      }
      continue;
    }
    std::size_t end = rest.find_first_of(" \t\n(");
    std::string word(rest.substr(0, end));
    rest.remove_prefix(word.size());
    char* stop = nullptr;
    double value = std::strtod(word.c_str(), &stop);
    if (stop && *stop == '\0' && !word.empty()) stack.push_back(value);
  }
  double top = stack.empty() ? 0.0 : stack.back();
  if (number) *number = top;
  if (integer) *integer = static_cast<int32_t>(std::clamp(top, -2147483648.0, 2147483647.0));
  if (result) *result = "";
  return 1;
}

void Host::registerKeyHandler(gauge::KeyEventHandler handler, void* userData) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!handler) return;
  for (auto& entry : keyHandlers_)
    if (entry.first == handler && entry.second == userData) return;
  keyHandlers_.emplace_back(handler, userData);
}

void Host::unregisterKeyHandler(gauge::KeyEventHandler handler, void* userData) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::erase_if(keyHandlers_, [&](const auto& entry) { return entry.first == handler && entry.second == userData; });
}

void Host::messageBox(const char* caption, const char* body) {
  emit(Event(nowMs(), "msgbox").text("caption", text(caption)).text("text", text(body)));
}

uintptr_t Host::findWindow(const char* windowClass, const char* title, uintptr_t parent) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!windowClass && !title) return 0;
  std::string parentClass;
  if (parent) {
    auto found = std::find_if(windows_.begin(), windows_.end(), [&](const DesktopWindow& w) { return w.handle == parent; });
    if (found == windows_.end()) return 0;
    parentClass = found->windowClass;
  }
  for (const DesktopWindow& window : windows_) {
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
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
  auto [entry, added] = messages_.try_emplace(key, kFirstMessageNumber + static_cast<uint32_t>(messages_.size()));
  return entry->second;
}

std::string Host::windowName(uintptr_t handle) const {
  for (const DesktopWindow& window : windows_)
    if (window.handle == handle) return window.title.empty() ? window.windowClass : window.title;
  return std::to_string(handle);
}

void Host::postMessage(uintptr_t window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::string sdkKey = aircraft::kSdkMessageName;
  std::transform(sdkKey.begin(), sdkKey.end(), sdkKey.begin(), [](unsigned char c) { return std::toupper(c); });
  auto sdk = messages_.find(sdkKey);
  bool toHost = findWindow(aircraft::kHostWindowClass, nullptr, 0) == window;
  if (sdk != messages_.end() && sdk->second == message && toHost) {
    emit(Event(nowMs(), "sdkmsg").integer("id", static_cast<long long>(wparam)).integer("value", lparam));
    return;
  }
  emit(Event(nowMs(), "post").text("window", windowName(window)).integer("message", message)
           .integer("wparam", static_cast<long long>(wparam)).integer("lparam", lparam));
}

void Host::sendCopyData(uintptr_t window, const void* data, uint32_t length) {
  std::string body(data ? static_cast<const char*>(data) : "", data ? length : 0);
  while (!body.empty() && body.back() == '\0') body.pop_back();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  emit(Event(nowMs(), "copydata").text("window", windowName(window)).text("text", body));
}

int Host::launchProcess(const char* file, const char* verb, const char* parameters) {
  emit(Event(nowMs(), "launch").text("file", text(file)).text("verb", text(verb)).text("parameters", text(parameters)));
  return 1;
}

int Host::registryKeyExists(const char* path) {
  std::string key = text(path);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return registryKeys_.count(key) ? 1 : 0;
}

void Host::screenText(const char* body) { emit(Event(nowMs(), "screen").text("text", text(body))); }

std::string Host::shownPath(const std::string& path) const {
  if (!appDataFolder_.empty() && path.compare(0, appDataFolder_.size(), appDataFolder_) == 0)
    return "$APPDATA" + path.substr(appDataFolder_.size());
  return path;
}

void Host::appendLog(const char* file, const char* line) {
  emit(Event(nowMs(), "log").text("file", shownPath(text(file))).text("line", text(line)));
}

int Host::nextPhrase(char* buffer, int capacity) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (phrases_.empty() || !buffer || capacity <= 0) return 0;
  std::string phrase = phrases_.front();
  phrases_.pop_front();
  emit(Event(nowMs(), "phrase").text("text", phrase));
  std::size_t length = std::min(phrase.size(), static_cast<std::size_t>(capacity - 1));
  std::memcpy(buffer, phrase.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

int Host::httpPost(const char*, int, const char* path, const char* body) {
  emit(Event(nowMs(), "http").text("method", "POST").text("path", text(path)).text("body", text(body)));
  return kHttpOk;
}

void Host::panelText(const char* gauge, int x, int y, int w, int h, const char* body, uint32_t argb) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto& shown = panelTexts_[{text(gauge), x, y, w, h}];
  std::string now = text(body);
  if (shown.first == now && shown.second == argb) return;
  shown = {now, argb};
  emit(Event(nowMs(), "text").text("panel", text(gauge)).box("field", x, y, w, h).text("text", now).integer("argb", argb));
}

const char* Host::streamRole(uintptr_t stream) const {
  auto found = streamRoles_.find(stream);
  return found == streamRoles_.end() ? "other" : found->second;
}

void Host::audioCall(int op, uintptr_t stream, const char* name, float x, float y, float z, float volume) {
  static constexpr const char* kOps[] = {"queue", "list", "play"};
  std::lock_guard<std::recursive_mutex> guard(lock_);
  emit(Event(nowMs(), "cue").text("op", op >= 0 && op < 3 ? kOps[op] : "?").text("stream", streamRole(stream))
           .text("name", text(name)).real("x", x).real("y", y).real("z", z).real("vol", volume));
}

void Host::audioEdge(uint64_t atMs, int edge, uintptr_t stream, const char* name) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  emit(Event(atMs, "audio").text("phase", edge == kStandinStart ? "start" : "end").text("stream", streamRole(stream))
           .text("name", text(name)));
}

// The module creates its crew, effects and cabin streams in that order right
// after each engine start; every other stream it creates is a new crew stream.
void Host::audioStream(int event, uintptr_t stream) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (event == kStandinEngineStarted) {
    streamsSinceEngineStart_ = 0;
  } else if (event == kStandinStreamCreated) {
    int index = streamsSinceEngineStart_++;
    streamRoles_[stream] = index < 3 ? kInitialStreamRoles[index] : "crew";
  }
}

void Host::reportAudioCounts() {
  if (!standinCounts_) return;
  int streams = 0, lists = 0;
  standinCounts_(&streams, &lists);
  emit(Event(nowMs(), "audio").text("phase", "live").integer("streams", streams).integer("lists", lists));
}

}  // namespace crewsim
