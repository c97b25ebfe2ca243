// The drawing surface crewsim hands a gauge as its device context, and the
// snapshot of what was drawn on it. posix: a gauge::PixelSurface over pixels
// of its own, written out with cairo, composed with the module's panel art;
// win32: a memory device context with a 32-bit top-down DIB section selected,
// written out with GDI+, the elements as plain shapes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crewsim/elements.h"
#include "platform/gauge_abi.h"

namespace crewsim {

// What a snapshot shows of a gauge.
struct SnapshotScene {
  std::string gaugeName;
  gauge::PixPoint size{};    // the background's
  gauge::PixPoint textAt{};  // the text surface's place on it
  const std::vector<gauge::Element*>* elements = nullptr;
  std::string artFolder;  // the module's bitmaps; empty when it has none
  bool textOnly = false;  // the text surface alone, over black
};

class GaugeSurface {
 public:
  // Null when the OS could not make the surface.
  static std::unique_ptr<GaugeSurface> create(int32_t width, int32_t height);
  ~GaugeSurface();
  GaugeSurface(const GaugeSurface&) = delete;
  GaugeSurface& operator=(const GaugeSurface&) = delete;

  // What the gauge's element image carries as its device context.
  void* deviceContext() const;

  // Writes `scene` as PNG; `surface` is the gauge's text surface, null when it
  // has none.
  static bool writeSnapshot(const GaugeSurface* surface, const SnapshotScene& scene, const std::string& file,
                            std::string& problem);

  struct Impl;

 private:
  explicit GaugeSurface(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace crewsim
