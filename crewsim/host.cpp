// The host's frame: the clock, loading and attaching the module, the gauge
// services of each frame, unloading, and the scenario's actions. The gauge
// API, the desktop, the aircraft's reactions and the audio reports each have
// a file of their own.
#include "crewsim/host.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "aircraft/sdk_link.h"
#include "crewsim/os_support.h"

namespace crewsim {
namespace {

// The host that the context-free gauge API functions reach through Host::current(). The
// constructor sets it and the destructor clears it, so only one host can be served at a time.
Host* g_host = nullptr;

Host& self(void* ctx) { return *static_cast<Host*>(ctx); }

uint64_t hostNowMs(void* ctx) { return self(ctx).clockNowMs(); }
// virtualTime() exists only without `realtime`, and the constructor installs this hook and
// hostStartThread only then.
void hostSleepMs(void* ctx, uint32_t ms) { self(ctx).virtualTime()->sleepMs(ms); }
// The real clock run faster: a wait of `ms` simulated milliseconds.
void hostSleepFasterMs(void* ctx, uint32_t ms) { self(ctx).sleepFasterMs(ms); }
int hostStartThread(void* ctx, void (*entry)(void*), void* arg) {
  return self(ctx).virtualTime()->startThread(entry, arg) ? 1 : 0;
}

}  // namespace

// `speed` counts only with `realtime`; otherwise it is held at 1. It must be above zero, since
// waits are divided by it.
Host::Host(Transcript& transcript, bool realtime, std::string appDataFolder, double speed)
    : transcript_(transcript),
      realtime_(realtime),
      speed_(realtime ? speed : 1.0),
      appDataFolder_(std::move(appDataFolder)),
      startedAt_(std::chrono::steady_clock::now()) {
  g_host = this;
  if (!realtime_) virtualTime_ = std::make_unique<VirtualTime>(*this);
  declareWindow(aircraft::kHostWindowClass, "Prepar3D", "");
  prepareFlapLever();
  connectGaugeApi();

  hostApi_.size = sizeof hostApi_;
  hostApi_.ctx = this;
  // On simulated time the host supplies clock, sleep and threads. On a faster real clock it
  // supplies clock and sleep only, and at normal speed it sets none of the three here.
  if (!realtime_) {
    hostApi_.now_ms = &hostNowMs;
    hostApi_.sleep_ms = &hostSleepMs;
    hostApi_.start_thread = &hostStartThread;
  } else if (speed_ != 1.0) {
    hostApi_.now_ms = &hostNowMs;
    hostApi_.sleep_ms = &hostSleepFasterMs;
  }
  connectDesktop();
  connectOsDesktop();
  attachVoiceHooks(hostApi_);
  attachSpeechHooks(hostApi_);
  connectAudioReports();
}

Host::~Host() {
  // Workers that never finished keep the module's code in use: the module
  // stays loaded, and the stand-in stops reporting to a host that is gone.
  if (standinAttach_) standinAttach_(nullptr);
  // Dropped by hand while the rest of the host, to which it was given a reference, is still whole.
  virtualTime_.reset();
  g_host = nullptr;
}

// Dereferences without a check, so it may be called only while a Host exists.
Host& Host::current() { return *g_host; }

// Microseconds since the start in simulated time: at speed 4, two real seconds count as 8,000,000.
uint64_t Host::nowUs() const {
  if (virtualTime_) return virtualTime_->nowUs();
  const auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - startedAt_);
  return static_cast<uint64_t>(elapsed.count() * speed_);
}

// At speed 4, a wait of 100 simulated milliseconds takes 25 real ones.
void Host::sleepFasterMs(uint32_t ms) const {
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms / speed_));
}

void Host::advanceTo(uint64_t targetUs) {
  if (virtualTime_) {
    virtualTime_->advanceTo(targetUs);
    return;
  }
  // The deadline is counted from the start of the run, not from the previous frame, so a slow
  // frame does not push back the later ones; a deadline already past returns at once.
  std::this_thread::sleep_until(startedAt_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                 std::chrono::duration<double, std::micro>(targetUs / speed_)));
  // Passes the time actually reached, which can be later than the target.
  timeAdvanced(nowUs());
}

void Host::timeAdvanced(uint64_t nowUs) {
  if (standinTick_) standinTick_(nowUs / 1000);
  feedAudio(nowUs);
}

void Host::sliceEnded() {
  pumpOsMessages();
  readCommandSlot();
}

bool Host::loadModule(const std::string& path, std::string& error) {
  module_ = os::openLibrary(path, error);
  if (!module_) return false;
  linkage_ = static_cast<gauge::Linkage*>(os::librarySymbol(module_, "Linkage"));
  auto* imports = static_cast<gauge::ImportTable*>(os::librarySymbol(module_, "ImportTable"));
  // Both tables and the expected module id are required before anything is written into the
  // module.
  if (!linkage_ || !imports || linkage_->module_id != gauge::kLinkageModuleId) {
    error = path + " is no gauge module (no Linkage or ImportTable)";
    return false;
  }
  // The module keeps a pointer into this object, so the host must outlive its calls to the gauge
  // API.
  imports->panels.function_table = &gaugeApi_;
  // Attaching is optional. The message is printed only on simulated time, where a module without
  // it would not follow the host's clock.
  if (auto attach = reinterpret_cast<CrewHostAttachFn>(os::librarySymbol(module_, "CrewHostAttach")))
    attach(&hostApi_);
  else if (virtualTime_)
    std::fprintf(stderr, "crewsim: %s has no CrewHostAttach: it runs on its own clock\n", path.c_str());
  panels_.adopt(*linkage_);
  panels_.setArtFolder((std::filesystem::path(path).parent_path() / "art").string());
  return true;
}

void Host::initializeModule() {
  // Written ahead of module_init so that the module finds the aircraft's values on its first look.
  memory_.writeState(values_.stateBlock());
  if (linkage_->module_init) linkage_->module_init();
  for (int32_t service : {gauge::kPreInstall, gauge::kPreInitialize, gauge::kConnectToWindow})
    panels_.servicePlaced(service);
}

void Host::runFrame() {
  {
    // Held for the copy alone: module threads calling the gauge API take the same lock and would
    // otherwise wait while the gauges are serviced.
    std::lock_guard<std::recursive_mutex> guard(lock_);
    memory_.writeState(values_.stateBlock());
  }
  panels_.serviceShown(gauge::kPreUpdate);
  panels_.serviceShown(gauge::kPreDraw);
  for (const Panels::ElementChange& change : panels_.updateElements()) {
    Event event(nowMs(), "element");
    event.text("gauge", change.gauge).text("element", change.element);
    if (change.icon)
      event.integer("value", static_cast<long long>(change.look.value));
    else
      event.real("value", change.look.value);
    emit(event.boolean("shown", change.look.shown));
  }
  pumpOsMessages();
  readCommandSlot();
}

void Host::reportAircraft() {
  constexpr int32_t kSpeedToken = 61, kAltitudeToken = 74;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  int32_t lever = 0;
  // Copied out because the field is at a byte offset in a raw block, which must not be read
  // through an int32_t pointer.
  std::memcpy(&lever, values_.stateBlock() + aircraft::sdk::FlapLeverPosition.offset, sizeof lever);
  std::array<long long, 3> now{std::llround(values_.token(kSpeedToken)), std::llround(values_.token(kAltitudeToken)),
                               lever};
  // Compared after rounding, so a speed moving from 249.6 to 250.4 stays 250 and reports nothing.
  if (now == reportedAircraft_) return;
  reportedAircraft_ = now;
  emit(Event(nowMs(), "aircraft").integer("ias", now[0]).integer("altitude", now[1]).integer("flaps", now[2]));
}

// Gauges are closed down before module_deinit, the reverse of the start. The workers then get up
// to 60 simulated seconds to finish; one that does not is reported and the run goes on.
void Host::deinitializeModule() {
  panels_.servicePlaced(gauge::kDisconnect);
  panels_.servicePlaced(gauge::kPreKill);
  if (linkage_->module_deinit) linkage_->module_deinit();
  readCommandSlot();
  constexpr uint64_t kLastTurnsUs = 60'000'000;
  if (virtualTime_ && !virtualTime_->settle(nowUs() + kLastTurnsUs))
    std::fprintf(stderr, "crewsim: a worker was still running a minute after unload\n");
}

// A case that succeeds returns. One that fails breaks out with `problem` filled, which is printed
// with the scenario line and time, and the flight continues.
void Host::apply(const Action& action, const std::string& scenarioPath) {
  std::string problem;
  using Kind = Action::Kind;
  switch (action.kind) {
    case Kind::Set: assign(action.assignments); return;
    case Kind::Ramp: startRamp(action); return;
    case Kind::Click:
      if (!panels_.click(action.gauge, action.x, action.y, action.mouseFlags, problem)) break;
      // Read right after the click instead of waiting for the end of the next frame.
      readCommandSlot();
      return;
    case Kind::Key: pressKey(action.id, action.param); return;
    case Kind::Say: hearPhrase(action.text); return;
    case Kind::Speak:
    case Kind::Listen:
      if (speak(action, problem)) return;
      break;
    case Kind::Recogniser: setRecogniserLanguage(action.id); return;
    // The general fields change meaning with the kind: here `id` is the key and a non-zero `param`
    // means held, while for Recogniser `id` is the language.
    case Kind::HoldKey: holdKey(static_cast<int>(action.id), action.param != 0); return;
    case Kind::HostOpen: setWindow(action.id, true); return;
    case Kind::HostClose: setWindow(action.id, false); return;
    case Kind::Snapshot:
      if (!panels_.snapshot(action.gauge, action.text, action.textOnly, problem)) break;
      if (reportEvents_) emit(Event(nowMs(), "snapshot").text("gauge", action.gauge).text("file", action.text));
      return;
    case Kind::Window: declareWindow(action.text, action.title, action.parent); return;
    case Kind::AudioLive: reportAudioCounts(); return;
    case Kind::Registry: declareRegistryKey(action.text); return;
  }
  std::fprintf(stderr, "crewsim: %s:%d: at %.3f s: %s\n", scenarioPath.c_str(), action.line,
               static_cast<double>(nowUs()) / 1e6, problem.c_str());
}

}  // namespace crewsim
