/*
 * Gives a gauge a block of memory to draw on and writes pictures of it as PNG through cairo.
 * create allots zeroed pixels and describes them in a PixelSurface, whose address deviceContext
 * hands out. writeSnapshot wraps the same pixels, without a copy, and either paints them over
 * black or passes them to composeGauge.
 */
#include "crewsim/gauge_surface.h"

#include <cairo.h>

#include "crewsim/composition.h"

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
  // Cairo returns -1 for a width it cannot handle.
  if (stride <= 0) return nullptr;
  impl->pixels.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
  // The surface points into `pixels`, so that vector must not be resized afterwards; moving `impl`
  // leaves its buffer in place.
  impl->surface = {impl->pixels.data(), width, height, stride};
  return std::unique_ptr<GaugeSurface>(new GaugeSurface(std::move(impl)));
}

void* GaugeSurface::deviceContext() const { return &impl_->surface; }

bool GaugeSurface::writeSnapshot(const GaugeSurface* surface, const SnapshotScene& scene, const std::string& file,
                                 std::string& problem) {
  const gauge::PixelSurface* s = surface ? &surface->impl_->surface : nullptr;
  cairo_surface_t* drawn =
      s ? cairo_image_surface_create_for_data(s->pixels, CAIRO_FORMAT_ARGB32, s->width, s->height, s->stride) : nullptr;
  gauge::PixPoint size = scene.textOnly && s ? gauge::PixPoint{s->width, s->height} : scene.size;
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
  cairo_t* cr = cairo_create(picture);
  if (scene.textOnly) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, drawn, 0, 0);
    cairo_paint(cr);
  } else {
    PanelArt art;
    art.setFolder(scene.artFolder);
    composeGauge(cr, art, {scene.gaugeName, size, drawn, scene.textAt, scene.elements});
  }
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(picture, file.c_str());
  cairo_surface_destroy(picture);
  // Frees cairo's wrapper only; the pixels belong to the GaugeSurface.
  if (drawn) cairo_surface_destroy(drawn);
  if (status != CAIRO_STATUS_SUCCESS) {
    problem = "cannot write " + file + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace crewsim
