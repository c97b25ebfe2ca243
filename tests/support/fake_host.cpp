/*
 * Fills the gauge, desktop and audio function tables with static functions that answer from the
 * active FakeHost and record into it. Those C signatures carry no host pointer, so each function
 * that needs the host reaches it through FakeHostAccess::active. The constructor sets that pointer
 * and the destructor clears it, so calls through the tables must fall within the host's life.
 * Audio functions pass through record, which applies the recording switch and the lock.
 */
#include "tests/support/fake_host.h"

#include <cstring>

#include "platform/host.h"

namespace testing_support {

struct FakeHostAccess {
  static FakeHost* active;

  static int32_t isVisible(uint32_t id) { return active->visibleWindows.count(id) ? 1 : 0; }
  // Event 66507 adds its param to visibleWindows and 66508 removes it, so isVisible follows the
  // events: after trigger(66507, 5), isVisible(5) gives 1 until trigger(66508, 5).
  static uint32_t trigger(uint32_t id, uint32_t param) {
    std::lock_guard<std::mutex> lock(active->mutex_);
    active->keyEvents.push_back({id, param});
    if (id == 66507) active->visibleWindows.insert(param);
    if (id == 66508) active->visibleWindows.erase(param);
    return 0;
  }
  static void lookup(gauge::ModuleVar* var) {
    if (active->recording) active->lookupOrder.push_back("token:" + std::to_string(var->id));
    // Uses find, not operator[], so reading an unset token gives 0.0 without adding it to the
    // test's map.
    auto it = active->tokens.find(var->id);
    var->value = it == active->tokens.end() ? 0.0 : it->second;
  }
  // Either output pointer may be null. The integer is the value cut toward zero, so 2.7 gives 2.
  // Unset code still reports success, with 0.
  static int32_t calculate(const char* code, double* number, int32_t* integer, const char**) {
    if (active->recording) active->lookupOrder.push_back(code);
    auto it = active->calculator.find(code);
    double value = it == active->calculator.end() ? 0.0 : it->second;
    if (number) *number = value;
    if (integer) *integer = static_cast<int32_t>(value);
    return 1;
  }
  // Registrations minus removals, so zero means they balance.
  static void registerHandler(gauge::KeyEventHandler, void*) { ++active->registeredHandlers; }
  static void unregisterHandler(gauge::KeyEventHandler, void*) { --active->registeredHandlers; }

  static void record(AudioCall call) {
    if (!active->recording) return;
    std::lock_guard<std::mutex> lock(active->mutex_);
    // Counted apart from the audio vector, so the count survives when a test clears that.
    if (call.op == "list_to_queue") ++active->listsQueued;
    active->audio.push_back(std::move(call));
  }
  static int initialize(const char16_t*, const char16_t*, const char16_t*, PknErrorCallback) {
    record({"initialize"});
    return 1;
  }
  static void* createStream(int device) {
    // The counter belongs to the process, not the host: the first handle is 0x1001, the next
    // 0x1002, and a later FakeHost carries on from there.
    static int next = 0;
    void* handle = reinterpret_cast<void*>(static_cast<uintptr_t>(0x1000 + ++next));
    AudioCall call{"create_stream", handle};
    call.device = device;
    record(call);
    return handle;
  }
  static void destroyStream(void* stream) { record({"destroy_stream", stream}); }
  static float setStreamVolume(void* stream, float volume) {
    AudioCall call{"stream_volume", stream};
    call.volume = volume;
    record(call);
    return volume;
  }
  static void* playSound(void* stream, const char* cue, float x, float y, float z, float volume) {
    record({"play", stream, cue, x, y, z, volume});
    return nullptr;
  }
  static void stopSound(void*, int) { record({"stop_sound"}); }
  static void addToQueue(void* stream, const char* cue, float x, float y, float z, float volume) {
    record({"queue", stream, cue, x, y, z, volume});
  }
  static void addListToQueue(void* list) { record({"list_to_queue", list}); }
  static void emptyQueue() { record({"empty_queue"}); }
  static void* createList() {
    record({"create_list"});
    // Every list gets this same handle, so recorded calls can't tell two lists apart.
    return reinterpret_cast<void*>(uintptr_t{0x2000});
  }
  static void destroyList(void* list) { record({"destroy_list", list}); }
  // Drops the list handle and records the target stream. The other list calls that take a list put
  // its handle in the stream field instead.
  static void appendList(void*, void* stream, const char* cue, float x, float y, float z, float volume) {
    record({"list", stream, cue, x, y, z, volume});
  }
  static void clearList(void* list) { record({"clear_list", list}); }

  static void messageBox(void*, const char* caption, const char* text) {
    active->messageBoxes.push_back({caption, text});
  }
  // The main window class wins whatever the title is. Otherwise the title decides, and a null or
  // unlisted title gives 0, meaning not found.
  static uintptr_t findWindow(void*, const char* window_class, const char* title) {
    if (window_class && std::strcmp(window_class, "FS98MAIN") == 0) return active->hostWindow;
    auto found = title ? active->windowsByTitle.find(title) : active->windowsByTitle.end();
    return found == active->windowsByTitle.end() ? 0 : found->second;
  }
  static void sendCopyData(void*, uintptr_t window, uintptr_t wparam, uint32_t type, const void* data,
                           uint32_t length) {
    // Copies exactly length bytes, embedded zeros included, so the record doesn't depend on the
    // sender's buffer.
    active->copied.push_back({window, wparam, type, std::string(static_cast<const char*>(data), length)});
  }
  static uint32_t registerMessage(void*, const char*) { return active->sdkMessage; }
  static void postMessage(void*, uintptr_t window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    active->posted.push_back({window, message, wparam, lparam});
  }
};

FakeHost* FakeHostAccess::active = nullptr;

FakeHost::FakeHost() {
  // Set before attachHost, so a call through the desktop table finds its host from the start.
  FakeHostAccess::active = this;
  api_.is_panel_window_visible_ident = &FakeHostAccess::isVisible;
  api_.trigger_key_event = &FakeHostAccess::trigger;
  api_.lookup_var = &FakeHostAccess::lookup;
  api_.execute_calculator_code = &FakeHostAccess::calculate;
  api_.register_key_event_handler = &FakeHostAccess::registerHandler;
  api_.unregister_key_event_handler = &FakeHostAccess::unregisterHandler;
  desktop_.size = sizeof desktop_;
  desktop_.message_box = &FakeHostAccess::messageBox;
  desktop_.find_window = &FakeHostAccess::findWindow;
  desktop_.send_copydata = &FakeHostAccess::sendCopyData;
  desktop_.register_window_message = &FakeHostAccess::registerMessage;
  desktop_.post_message = &FakeHostAccess::postMessage;
  platform::attachHost(&desktop_);
}

FakeHost::~FakeHost() {
  // Detached before active is cleared, the reverse of the constructor's order.
  platform::attachHost(nullptr);
  FakeHostAccess::active = nullptr;
}

void FakeHost::installAudio(audio::AudioEngine& engine) {
  using audio::AudioEngine;
  // The cast drops the signature, so the compiler can't check it: each fake must match the type
  // the engine calls that slot with.
  auto raw = [](auto f) { return reinterpret_cast<AudioEngine::RawFunction>(f); };
  engine.setSlot(audio::kInitializeAudioEngine, raw(&FakeHostAccess::initialize));
  engine.setSlot(audio::kCreateStream, raw(&FakeHostAccess::createStream));
  engine.setSlot(audio::kDestroyStream, raw(&FakeHostAccess::destroyStream));
  engine.setSlot(audio::kSetStreamVolume, raw(&FakeHostAccess::setStreamVolume));
  engine.setSlot(audio::kPlaySound, raw(&FakeHostAccess::playSound));
  engine.setSlot(audio::kStopSound, raw(&FakeHostAccess::stopSound));
  engine.setSlot(audio::kAddToQue, raw(&FakeHostAccess::addToQueue));
  engine.setSlot(audio::kAddListToQue, raw(&FakeHostAccess::addListToQueue));
  engine.setSlot(audio::kEmptyQue, raw(&FakeHostAccess::emptyQueue));
  engine.setSlot(audio::kCreateList, raw(&FakeHostAccess::createList));
  engine.setSlot(audio::kDestroyList, raw(&FakeHostAccess::destroyList));
  engine.setSlot(audio::kAppendList, raw(&FakeHostAccess::appendList));
  engine.setSlot(audio::kClearList, raw(&FakeHostAccess::clearList));
}

std::vector<std::string> FakeHost::cueNames() const {
  std::vector<std::string> names;
  // A listed cue counts when it is appended, not when its list is queued.
  for (const AudioCall& call : audio)
    if (call.op == "queue" || call.op == "play" || call.op == "list") names.push_back(call.name);
  return names;
}

}  // namespace testing_support
