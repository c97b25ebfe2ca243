#include "crewsim/gauge_surface.h"

#include <cairo.h>

#include "platform/gauge_abi.h"

namespace crewsim {

struct GaugeSurface::Impl {
  std::vector<uint8_t> pixels;
  gauge::PixelSurface surface{};
};

GaugeSurface::GaugeSurface(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GaugeSurface::~GaugeSurface() = default;

std::unique_ptr<GaugeSurface> GaugeSurface::create(int32_t width, int32_t height) {
  auto impl = std::make_unique<Impl>();
  int32_t stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  if (stride <= 0) return nullptr;
  impl->pixels.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
  impl->surface = {impl->pixels.data(), width, height, stride};
  return std::unique_ptr<GaugeSurface>(new GaugeSurface(std::move(impl)));
}

void* GaugeSurface::deviceContext() const { return &impl_->surface; }

bool GaugeSurface::writeSnapshot(const std::vector<ElementShape>& shapes, const std::string& file,
                                 std::string& problem) const {
  const gauge::PixelSurface& s = impl_->surface;
  cairo_surface_t* drawn =
      cairo_image_surface_create_for_data(s.pixels, CAIRO_FORMAT_ARGB32, s.width, s.height, s.stride);
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.width, s.height);
  cairo_t* cr = cairo_create(picture);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, drawn, 0, 0);
  cairo_paint(cr);
  for (const ElementShape& shape : shapes) {
    cairo_set_source_rgba(cr, shape.red, shape.green, shape.blue, shape.alpha);
    if (shape.line) {
      cairo_set_line_width(cr, shape.lineWidth);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, shape.x, shape.y);
      cairo_line_to(cr, shape.x + shape.w, shape.y + shape.h);
      cairo_stroke(cr);
    } else {
      cairo_rectangle(cr, shape.x, shape.y, shape.w, shape.h);
      cairo_fill(cr);
    }
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(picture, file.c_str());
  cairo_surface_destroy(picture);
  cairo_surface_destroy(drawn);
  if (status != CAIRO_STATUS_SUCCESS) {
    problem = "cannot write " + file + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace crewsim
