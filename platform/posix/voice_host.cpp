/*
 * Passes text and key checks to the attached host's optional hooks, while the system version and
 * simulator kind are fixed empty answers.
 */
#include "platform/voice_host.h"
#include "platform/host.h"

namespace platform {
namespace {

constexpr int kKeyHeldBit = 0x8000;

// The host's text hook stands in for the simulator connection.
class HostText final : public SimConnectText {
 public:
  void open(const char*) override {
    const CrewHostApi* host = attachedHost();
    // One text hook is enough to count as open, so show() can rely on `screen_text` when
    // `simulator_text` is null.
    host_ = host && (host->simulator_text || host->screen_text) ? host : nullptr;
  }
  bool isOpen() const override { return host_ != nullptr; }
  void show(const char (&text)[260], float seconds) override {
    if (!host_) return;
    // One byte longer than the text and zeroed, so 260 filled characters still end in a
    // terminator.
    char shown[261] = {};
    for (int i = 0; i < 260; ++i) shown[i] = text[i];
    if (host_->simulator_text)
      host_->simulator_text(host_->ctx, shown, seconds);
    else
      host_->screen_text(host_->ctx, shown);
  }
  void close() override { host_ = nullptr; }

 private:
  const CrewHostApi* host_ = nullptr;
};

}  // namespace

OsVersion osVersion() { return {}; }

int probeSimulatorKind() { return 0; }

bool keyHeld(int virtual_key) {
  const CrewHostApi* host = attachedHost();
  // Only bit 15 counts: a state of 0x0001 gives false, 0x8001 true.
  return host && host->key_state && (host->key_state(host->ctx, virtual_key) & kKeyHeldBit) != 0;
}

std::unique_ptr<SimConnectText> makeSimConnectText() { return std::make_unique<HostText>(); }

}  // namespace platform
