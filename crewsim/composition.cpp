/*
 * Builds the picture of one gauge with cairo by painting layers in a fixed order: black, the
 * background bitmap, the text surface, then the elements in list order, so later layers cover
 * earlier ones. Bitmaps are asked for by name from PanelArt, which tries each PNG once and keeps
 * the outcome, even a failure, until its folder is set again. An element without a bitmap falls
 * back to plain shapes. The icon image and the needle angle are read from state stored in the
 * element records, so the elements have to be updated before they are composed.
 */
#include "crewsim/composition.h"

#include <cmath>
#include <filesystem>

#include "art/bitmap_names.h"
#include "crewsim/elements.h"

namespace crewsim {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Pure black pixels become see-through.
void keyOutBlack(cairo_surface_t* surface) {
  // Cairo may hold drawing it has not yet written out, so the surface is flushed before its pixels
  // are touched directly and marked dirty afterwards.
  cairo_surface_flush(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    // Rows lie stride bytes apart, which can be more than width * 4, so the address is worked out
    // in bytes before the cast.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    // The test ignores alpha: 0xFF000000 becomes 0, fully transparent, while 0xFF000001 stays.
    // Other pixels are forced opaque, so 0x80102030 becomes 0xFF102030.
    for (int x = 0; x < width; ++x) row[x] = (row[x] & 0x00FFFFFFu) == 0 ? 0u : row[x] | 0xFF000000u;
  }
  cairo_surface_mark_dirty(surface);
}

// A picture as an ARGB surface the composition can key.
cairo_surface_t* argbCopy(cairo_surface_t* loaded) {
  int width = cairo_image_surface_get_width(loaded), height = cairo_image_surface_get_height(loaded);
  // A loaded PNG can have another pixel format; painting it onto ARGB32 gives the 32-bit pixels
  // keyOutBlack relies on. The caller owns the copy and still owns the original.
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, loaded, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return copy;
}

void drawIconArt(cairo_t* cr, PanelArt& art, const std::string& gaugeName, gauge::Element& element) {
  const auto& icon = reinterpret_cast<const gauge::IconElement&>(element);
  int shown = shownIcon(icon);
  // A hidden or out-of-range icon draws nothing, not even the fallback shape.
  if (shown < 0) return;
  cairo_surface_t* image = art.image(art::iconBitmap(gaugeName, elementName(element), shown), true);
  if (!image) {
    paintShapes(cr, elementShapes({&element}));
    return;
  }
  cairo_set_source_surface(cr, image, element.position.x, element.position.y);
  cairo_paint(cr);
}

void drawNeedleArt(cairo_t* cr, PanelArt& art, const std::string& gaugeName, gauge::Element& element) {
  const auto& needle = reinterpret_cast<const gauge::NeedleElement&>(element);
  if (element.image_flags & gauge::kImageHidden) return;
  cairo_surface_t* image = art.image(art::needleBitmap(gaugeName, elementName(element)), true);
  if (!image) {
    paintShapes(cr, elementShapes({&element}));
    return;
  }
  // The needle's bitmap turns about its pivot, the record's offset into it.
  cairo_save(cr);
  // The origin moves to the centre of the pivot pixel, and the image is then placed so that its
  // own pivot pixel lies there. With an offset of (10, 40) the image starts at (-10.5, -40.5), so
  // its pixel (10, 40) stays on the pivot at every angle.
  cairo_translate(cr, element.position.x + 0.5, element.position.y + 0.5);
  cairo_rotate(cr, needleDegrees(needle, needle.readout_goal) * kPi / 180.0);
  cairo_set_source_surface(cr, image, -(element.offset.x + 0.5), -(element.offset.y + 0.5));
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

void paintShapes(cairo_t* cr, const std::vector<ElementShape>& shapes) {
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
}

cairo_surface_t* PanelArt::image(const std::string& name, bool keyed) {
  // Keying changes the pixels, so the keyed and plain versions of one bitmap are cached under
  // separate keys.
  std::string key = name + (keyed ? "#keyed" : "");
  auto found = images_.find(key);
  if (found != images_.end()) return found->second.get();
  cairo_surface_t* loaded = nullptr;
  if (!folder_.empty()) {
    std::string file = (std::filesystem::path(folder_) / (name + ".png")).string();
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed load through the surface's status, not a null pointer, and the error
    // surface is destroyed like a good one.
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
      loaded = argbCopy(png);
      if (keyed) keyOutBlack(loaded);
    }
    cairo_surface_destroy(png);
  }
  // A null result is stored too, so a missing bitmap is not looked for on disk at each call. The
  // cache owns the surface: the returned pointer holds until setFolder clears the map.
  Surface& kept = images_.emplace(key, Surface(loaded, &cairo_surface_destroy)).first->second;
  return kept.get();
}

void composeGauge(cairo_t* cr, PanelArt& art, const GaugePicture& gauge) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  // This fills the whole current clip rather than gauge.size, so the caller's surface or clip
  // bounds the picture.
  cairo_paint(cr);
  if (cairo_surface_t* background = art.image(art::backgroundBitmap(gauge.name), false)) {
    cairo_set_source_surface(cr, background, 0, 0);
    cairo_paint(cr);
  }
  if (gauge.text) {
    cairo_set_source_surface(cr, gauge.text, gauge.textAt.x, gauge.textAt.y);
    cairo_paint(cr);
  }
  if (gauge.elements)
    for (gauge::Element* element : *gauge.elements) {
      // Whatever is not an icon is handled as a needle, so the list may hold only these two types,
      // as iconsAndNeedles delivers it.
      if (element->element_type == gauge::kElementIcon)
        drawIconArt(cr, art, gauge.name, *element);
      else
        drawNeedleArt(cr, art, gauge.name, *element);
    }
  cairo_restore(cr);
}

}  // namespace crewsim
