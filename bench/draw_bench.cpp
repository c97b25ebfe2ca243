// The PRE_DRAW of each panel of the button edition on its text surface, of
// the size the host makes it, through the real drawing layer: with the texts of the previous frame,
// and with one field changing every frame. Reports `instructions` per draw
// where the kernel lets the process count its own.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "frame/crew_state.h"
#include "modules/common/export.h"
#include "modules/orvanta/orvanta_gauges.h"
#include "panels/drawing_library.h"
#include "platform/gauge_abi.h"

namespace modules {

// The gauge table's callbacks draw this state.
CrewState& moduleState() {
  static CrewState state;
  return state;
}

}  // namespace modules

// The import table the module's gauges find the host's table in; the
// benchmark plays a host that gives none.
extern "C" {
CREW_EXPORT gauge::ImportTable ImportTable = {};
}

namespace {

// Instructions retired in user space by this thread, while the counter exists.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
  }
  bool available() const { return fd_ >= 0; }
  uint64_t read() const {
    uint64_t count = 0;
    if (fd_ < 0 || ::read(fd_, &count, sizeof count) != sizeof count) return 0;
    return count;
  }

 private:
  int fd_ = -1;
};

gauge::GaugeHeader* gaugeNamed(std::string_view name) {
  static gauge::Linkage linkage = modules::orvantaLinkage(nullptr, nullptr);
  for (gauge::GaugeHeader* header : linkage.gauges)
    if (header && header->gauge_name == name) return header;
  return nullptr;
}

// The text surface stacked first on the gauge's background, with pixels of
// the size the module notes for it, as the host makes them from its bitmap
// (the gauge's size where the notes give none).
struct PanelSurface {
  using NotedStatic = gauge::NotedElement<gauge::StaticElement>;

  explicit PanelSurface(gauge::GaugeHeader* header)
      : text(reinterpret_cast<NotedStatic*>(header->elements_list[0]->next_elements[0])),
        width(text->notes.size.x > 0 ? text->notes.size.x : gauge::backgroundSize(*header).x),
        height(text->notes.size.y > 0 ? text->notes.size.y : gauge::backgroundSize(*header).y),
        pixels(static_cast<std::size_t>(width) * height, 0xFF000000u),
        surface{reinterpret_cast<uint8_t*>(pixels.data()), width, height, width * 4} {
    image.size = {width, height};
    text->record.images.shown = &image;
    text->record.device_context = &surface;
  }
  ~PanelSurface() {
    text->record.device_context = nullptr;
    text->record.images.shown = nullptr;
  }
  uint32_t& flags() { return text->record.header.image_flags; }

  NotedStatic* text;
  int32_t width;
  int32_t height;
  std::vector<uint32_t> pixels;
  gauge::PixelSurface surface;
  gauge::HostImage image{};
};

using Change = void (*)(CrewState&);

void noChange(CrewState&) {}
void countdownTicks(CrewState& state) { state.DepartureCountdown = state.DepartureCountdown % 30 + 1; }
void turnAngleMoves(CrewState& state) { state.PushTurnAngle = state.PushTurnAngle % 90 + 1; }

void drawPanel(benchmark::State& bench, const char* gauge_name, Change change) {
  gauge::GaugeHeader* header = gaugeNamed(gauge_name);
  if (!header) {
    bench.SkipWithError("no such gauge");
    return;
  }
  CrewState& state = modules::moduleState();
  state.CrewPower = 1;
  state.CountdownActive = 1;
  state.Brightness = 1.0f;
  state.BrushesStale = 1;
  panels::acquireDrawing(state);
  {
    PanelSurface surface(header);
    header->gauge_callback(header, gauge::kPreDraw, 0);
    InstructionCounter counter;
    uint64_t start = counter.read();
    for (auto _ : bench) {
      change(state);
      surface.flags() |= gauge::kImageOnScreen;
      header->gauge_callback(header, gauge::kPreDraw, 0);
      benchmark::DoNotOptimize(surface.pixels.data());
      benchmark::ClobberMemory();
    }
    if (counter.available())
      bench.counters["instructions"] =
          benchmark::Counter(static_cast<double>(counter.read() - start), benchmark::Counter::kAvgIterations);
  }
  panels::releaseDrawing(state);
}

BENCHMARK_CAPTURE(drawPanel, MainUnchanged, "Pelkin_MainPanel", &noChange);
BENCHMARK_CAPTURE(drawPanel, MainCountdownTicking, "Pelkin_MainPanel", &countdownTicks);
BENCHMARK_CAPTURE(drawPanel, PreflightUnchanged, "Pelkin_Preflight", &noChange);
BENCHMARK_CAPTURE(drawPanel, PreflightCountdownTicking, "Pelkin_Preflight", &countdownTicks);
BENCHMARK_CAPTURE(drawPanel, AudioSetupUnchanged, "Pelkin_AudioSetup", &noChange);
BENCHMARK_CAPTURE(drawPanel, PushbackUnchanged, "Pelkin_Pushback", &noChange);
BENCHMARK_CAPTURE(drawPanel, PushbackAngleMoving, "Pelkin_Pushback", &turnAngleMoves);
BENCHMARK_CAPTURE(drawPanel, FlightDataUnchanged, "Pelkin_FlightData", &noChange);
BENCHMARK_CAPTURE(drawPanel, BriefUnchanged, "Pelkin_BriefPanel", &noChange);

}  // namespace

BENCHMARK_MAIN();
