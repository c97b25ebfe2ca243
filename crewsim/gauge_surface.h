// The drawing surface crewsim hands a gauge as its device context, and the
// snapshot of what was drawn on it. posix: a gauge::PixelSurface over pixels
// of its own, written out with cairo; win32: a memory device context with a
// 32-bit top-down DIB section selected, written out with GDI+.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crewsim/elements.h"

namespace crewsim {

class GaugeSurface {
 public:
  // Null when the OS could not make the surface.
  static std::unique_ptr<GaugeSurface> create(int32_t width, int32_t height);
  ~GaugeSurface();
  GaugeSurface(const GaugeSurface&) = delete;
  GaugeSurface& operator=(const GaugeSurface&) = delete;

  // What the gauge's element image carries as its device context.
  void* deviceContext() const;

  // Writes the drawn surface over black, with the element shapes on top, as PNG.
  bool writeSnapshot(const std::vector<ElementShape>& shapes, const std::string& file, std::string& problem) const;

  struct Impl;

 private:
  explicit GaugeSurface(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace crewsim
