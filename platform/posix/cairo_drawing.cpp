// Text drawing with cairo on the pixel surface a host without device contexts
// hands the gauge (32-bit premultiplied ARGB rows).
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/drawing.h"
#include "platform/field_cache.h"
#include "platform/gauge_abi.h"

namespace platform {
namespace {

constexpr const char* kGenericSansSerif = "sans-serif";

// `FcFontList` returns only fonts that match the pattern and never a nearest substitute, so an
// empty set means the family is missing. Creating a toy face would not reveal that, because
// another font is quietly used in its place.
bool familyInstalled(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = wanted ? FcFontList(nullptr, pattern, wanted) : nullptr;
  bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  if (wanted) FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return found;
}

cairo_font_face_t* regularFace(const char* family) {
  return cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

void setSource(cairo_t* cr, uint32_t argb) {
  // cairo takes colour components from 0 to 1 that are not premultiplied, so each byte is only
  // divided by 255: 0x80FF0000 gives red 1.0 and alpha of about 0.5.
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                        ((argb >> 24) & 0xFF) / 255.0);
}

}  // namespace

struct DrawingLibrary::Impl {
  const char* family = kPanelFontFamily;
  cairo_font_face_t* face = nullptr;
  cairo_font_options_t* options = nullptr;
  bool cache_fields = true;
  // Mutable because a canvas holds the library as const, yet fills this cache while it draws.
  mutable FieldCache fields;
};

DrawingLibrary::DrawingLibrary() : impl_(std::make_unique<Impl>()) {
  if (familyInstalled(kPanelFontFamily)) impl_->face = regularFace(kPanelFontFamily);
  // A missing family leaves the face null, and a failed creation leaves one with an error status
  // that still has to be destroyed. Both cases end with the generic face, and `family` changes
  // with it so that `fontFamily` names the one asked for.
  if (!impl_->face || cairo_font_face_status(impl_->face) != CAIRO_STATUS_SUCCESS) {
    if (impl_->face) cairo_font_face_destroy(impl_->face);
    impl_->family = kGenericSansSerif;
    impl_->face = regularFace(kGenericSansSerif);
  }
  // Anti-aliased glyphs on whole-pixel metrics, as the anti-alias grid-fit
  // rendering does.
  impl_->options = cairo_font_options_create();
  cairo_font_options_set_antialias(impl_->options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(impl_->options, CAIRO_HINT_METRICS_ON);
  const char* cache = std::getenv(kFieldCacheVariable);
  // Read once, here: fields are cached unless the variable is exactly "off".
  impl_->cache_fields = !cache || std::strcmp(cache, "off") != 0;
}

DrawingLibrary::~DrawingLibrary() {
  cairo_font_options_destroy(impl_->options);
  cairo_font_face_destroy(impl_->face);
}

const char* DrawingLibrary::fontFamily() const { return impl_->family; }

bool DrawingLibrary::cachesFields() const { return impl_->cache_fields; }

// The cairo context is made on the first call that rasterises: a frame whose
// fields all come from the cache touches the pixels only.
struct Canvas::Impl {
  // The library and the pixel surface are held by reference, so both must outlive the canvas.
  const DrawingLibrary::Impl& library;
  gauge::PixelSurface& pixels;
  double scale_x;
  double scale_y;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;

  cairo_t* context() {
    if (cr) return cr;
    // The surface draws straight into the host's buffer without a copy, which is why direct access
    // to the pixels has to be coordinated with cairo.
    surface = cairo_image_surface_create_for_data(pixels.pixels, CAIRO_FORMAT_ARGB32, pixels.width, pixels.height,
                                                  pixels.stride);
    cr = cairo_create(surface);
    // From here on coordinates are in design units, and cairo scales them to pixels.
    cairo_scale(cr, scale_x, scale_y);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_face(cr, library.face);
    cairo_set_font_options(cr, library.options);
    return cr;
  }
  // Pending cairo drawing written out, before the pixels are read directly.
  void flush() {
    if (surface) cairo_surface_flush(surface);
  }
};

Canvas::Canvas(const DrawingLibrary& library, void* surface, int width, int height, float design_width,
               float design_height) {
  auto* pixels = static_cast<gauge::PixelSurface*>(surface);
  // A rejected surface or size leaves `impl_` null, and every drawing method then returns without
  // drawing.
  if (!pixels || !pixels->pixels || width <= 0 || height <= 0 || design_width <= 0.0f || design_height <= 0.0f) return;
  if (pixels->width <= 0 || pixels->height <= 0 ||
      pixels->stride < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pixels->width))
    return;
  // The buffer's own size bounds the drawing; the image size sets the scale.
  scale_x_ = static_cast<float>(width) / design_width;
  scale_y_ = static_cast<float>(height) / design_height;
  impl_.reset(new Impl{library.impl(), *pixels, scale_x_, scale_y_});
}

Canvas::~Canvas() {
  // A canvas that drew nothing, or only copied cached fields, has no cairo objects to release.
  if (!impl_ || !impl_->cr) return;
  cairo_destroy(impl_->cr);
  cairo_surface_flush(impl_->surface);
  cairo_surface_destroy(impl_->surface);
}

void Canvas::fillBox(RectF box, uint32_t argb) {
  if (!impl_) return;
  cairo_t* cr = impl_->context();
  setSource(cr, argb);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  // cairo's default operator blends, so a colour with alpha below 0xFF lets the background show
  // through.
  cairo_fill(cr);
}

void Canvas::drawText(RectF box, std::string_view text, uint32_t argb, FontSize font, TextAlign align) {
  if (!impl_ || text.empty()) return;
  cairo_t* cr = impl_->context();
  // cairo needs null-terminated text, which a string view does not promise.
  const std::string line(text);
  // The save and restore pair keeps the clip and the font size from reaching later drawing calls.
  cairo_save(cr);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  cairo_clip(cr);
  cairo_set_font_size(cr, static_cast<double>(font));
  cairo_font_extents_t font_extents;
  cairo_font_extents(cr, &font_extents);
  cairo_text_extents_t text_extents;
  cairo_text_extents(cr, line.c_str(), &text_extents);
  double x = box.x;
  // A text advance of 60 in a box of 100 starts 20 units in. Text wider than the box gets a
  // negative offset, so the clip cuts it on both sides.
  if (align == TextAlign::Center) x += (box.w - text_extents.x_advance) / 2.0;
  // cairo places text by its baseline; adding the ascent puts the top of the line at the top of
  // the box.
  cairo_move_to(cr, x, box.y + font_extents.ascent);
  setSource(cr, argb);
  cairo_show_text(cr, line.c_str());
  cairo_restore(cr);
}

// Draws a filled box with text, from the cache if possible. A hit needs no text rendering at all.
// On a miss the drawing runs between `keepBefore` and `keepAfter`, which must stay in this order
// around it.
void Canvas::drawField(RectF box, uint32_t fill_argb, std::string_view text, uint32_t argb, FontSize font,
                       TextAlign align) {
  if (!impl_) return;
  const gauge::PixelSurface& surface = impl_->pixels;
  FieldPixels pixels = fieldPixels(box, scale_x_, scale_y_, surface.width, surface.height, 0);
  // Under a see-through box the field's pixels depend on what lay beneath.
  if (!impl_->library.cache_fields || pixels.outer.empty() || (fill_argb >> 24) != 0xFF) {
    fillBox(box, fill_argb);
    drawText(box, text, argb, font, align);
    return;
  }
  const FieldLook look{box, fill_argb, text, argb, font, align, scale_x_, scale_y_};
  // Earlier cairo drawing must have reached the buffer before the cache works on the pixels
  // directly.
  impl_->flush();
  // The view counts its stride in 32-bit pixels, not bytes: 1280 bytes become 320.
  const PixelView view{reinterpret_cast<uint32_t*>(surface.pixels), surface.stride / 4};
  FieldCache& cache = impl_->library.fields;
  const PixelRect& o = pixels.outer;
  if (cache.copyIfCached(impl_->pixels.pixels, look, pixels, view)) {
    // The copy went past cairo, so cairo must be told which pixels changed before it draws there
    // again. Without a surface it holds no state to correct.
    if (impl_->surface) cairo_surface_mark_dirty_rectangle(impl_->surface, o.x, o.y, o.w, o.h);
    return;
  }
  cache.keepBefore(impl_->pixels.pixels, look, pixels, view);
  fillBox(box, fill_argb);
  drawText(box, text, argb, font, align);
  // Completes the new drawing in the buffer, so that `keepAfter` sees the finished field.
  impl_->flush();
  cache.keepAfter(view);
}

}  // namespace platform
