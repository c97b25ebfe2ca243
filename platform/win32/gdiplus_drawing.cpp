// Text drawing with GDI+ on the device context of the gauge's surface.
// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <gdiplus.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/drawing.h"
#include "platform/field_cache.h"

namespace platform {
namespace {

// The position of a size here is its index in `Impl::fonts`, and its numeric value becomes the
// font's height in pixels; a sixth size needs that array enlarged too.
constexpr std::array<FontSize, 5> kFontSizes = {FontSize::Small, FontSize::Medium, FontSize::Large, FontSize::Text,
                                                FontSize::Title};

// Finds the slot of `size` in `Impl::fonts`; a value not in the table falls back to slot 3,
// `FontSize::Text`.
std::size_t fontIndex(FontSize size) {
  for (std::size_t i = 0; i < kFontSizes.size(); ++i)
    if (kFontSizes[i] == size) return i;
  return 3;
}

// Measures first, then converts. The explicit byte count leaves the terminator out of `length`,
// and empty text returns early because the call reports a zero length as an error.
std::wstring widen(std::string_view text) {
  if (text.empty()) return {};
  int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// The generic sans-serif family, by name, so that the family we keep is our
// own object and dies with our GDI+ instance.
std::unique_ptr<Gdiplus::FontFamily> genericSansSerif() {
  Gdiplus::GpFontFamily* generic = nullptr;
  WCHAR name[LF_FACESIZE] = {};
  if (Gdiplus::DllExports::GdipGetGenericFontFamilySansSerif(&generic) != Gdiplus::Ok || !generic ||
      Gdiplus::DllExports::GdipGetFamilyName(generic, name, LANG_NEUTRAL) != Gdiplus::Ok)
    return nullptr;
  return std::make_unique<Gdiplus::FontFamily>(name);
}

// GDI+ may blur a field's edge one pixel past its box.
constexpr int kEdgeMargin = 1;

// A top-down 32-bit bitmap in memory that the pixels of a field are copied
// through, grown to the largest field.
class ScratchPixels {
 public:
  ScratchPixels() = default;
  // A copy would own the same device context and bitmap and delete them twice.
  ScratchPixels(const ScratchPixels&) = delete;
  ScratchPixels& operator=(const ScratchPixels&) = delete;
  ~ScratchPixels() { release(); }

  // The pixels of `rect` on `target`, in a view at the rectangle's place.
  bool read(HDC target, const PixelRect& rect, PixelView& view) {
    if (!fits(rect)) return false;
    if (!BitBlt(memory_, 0, 0, rect.w, rect.h, target, rect.x, rect.y, SRCCOPY)) return false;
    // GDI may batch the copy, so it is completed here before anyone reads the pixels straight from
    // `bits_`.
    GdiFlush();
    // The row step is the bitmap's width, not the rectangle's: a field 40 wide in a bitmap 100
    // wide has its rows 100 pixels apart. At 32 bits a pixel, rows need no padding.
    view = {bits_, width_, rect.x, rect.y};
    return true;
  }
  // Copies back what the bitmap now holds, so `rect` must be the rectangle last given to `read`.
  void write(HDC target, const PixelRect& rect) const {
    BitBlt(target, rect.x, rect.y, rect.w, rect.h, memory_, 0, 0, SRCCOPY);
  }

 private:
  // Keeps the bitmap while both sides fit; otherwise builds a new one of exactly this size, which
  // drops the old pixels and makes earlier views invalid.
  bool fits(const PixelRect& rect) {
    if (memory_ && rect.w <= width_ && rect.h <= height_) return true;
    release();
    memory_ = CreateCompatibleDC(nullptr);
    if (!memory_) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = rect.w;
    // A negative height makes the bitmap top-down, so row 0 in memory is the top row of the field.
    info.bmiHeader.biHeight = -rect.h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_ || !bits) {
      release();
      return false;
    }
    previous_ = SelectObject(memory_, bitmap_);
    bits_ = static_cast<uint32_t*>(bits);
    width_ = rect.w;
    height_ = rect.h;
    return true;
  }
  void release() {
    // A bitmap cannot be deleted while selected into a device context, so the original object goes
    // back in first.
    if (memory_ && previous_) SelectObject(memory_, previous_);
    if (bitmap_) DeleteObject(bitmap_);
    if (memory_) DeleteDC(memory_);
    memory_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
  }

  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

// State shared by the canvases made from one library: the GDI+ session, the fonts and the field
// cache.
struct DrawingLibrary::Impl {
  ULONG_PTR token = 0;
  bool started = false;
  const char* familyName = kPanelFontFamily;
  std::unique_ptr<Gdiplus::FontFamily> family;
  // Indexed by `fontIndex`; a null entry means there is no such font, and `drawText` then draws
  // nothing.
  std::array<std::unique_ptr<Gdiplus::Font>, 5> fonts;
  std::unique_ptr<Gdiplus::StringFormat> format;
  bool cache_fields = true;
  // Mutable because a canvas sees the library as const yet fills the cache and the scratch bitmap
  // as it draws.
  mutable FieldCache fields;
  mutable ScratchPixels scratch;
};

// Tries the panel font at each size and, if the family or one size fails, rebuilds the whole set
// from the generic family, so the sizes never mix two families. When GDI+ does not start,
// everything below stays null and canvases draw nothing.
DrawingLibrary::DrawingLibrary() : impl_(std::make_unique<Impl>()) {
  const char* cache = std::getenv(kFieldCacheVariable);
  // Only the exact value "off" disables the cache; an unset variable or other text leaves it on.
  impl_->cache_fields = !cache || std::strcmp(cache, "off") != 0;
  Gdiplus::GdiplusStartupInput input;
  impl_->started = Gdiplus::GdiplusStartup(&impl_->token, &input, nullptr) == Gdiplus::Ok;
  if (!impl_->started) return;
  impl_->format = std::make_unique<Gdiplus::StringFormat>(0, LANG_NEUTRAL);
  impl_->family = std::make_unique<Gdiplus::FontFamily>(L"Arial Narrow");
  bool usable = impl_->family->GetLastStatus() == Gdiplus::Ok;
  for (std::size_t i = 0; usable && i < kFontSizes.size(); ++i) {
    impl_->fonts[i] = std::make_unique<Gdiplus::Font>(impl_->family.get(), static_cast<Gdiplus::REAL>(kFontSizes[i]),
                                                      Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    usable = impl_->fonts[i]->GetLastStatus() == Gdiplus::Ok;
  }
  if (usable) return;
  impl_->familyName = "sans-serif";
  for (auto& font : impl_->fonts) font.reset();
  impl_->family = genericSansSerif();
  if (!impl_->family) return;  // no font at all: text draws nothing
  for (std::size_t i = 0; i < kFontSizes.size(); ++i)
    impl_->fonts[i] = std::make_unique<Gdiplus::Font>(impl_->family.get(), static_cast<Gdiplus::REAL>(kFontSizes[i]),
                                                      Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
}

// GDI+ objects must be gone before the shutdown call, so they are reset here instead of being left
// to `Impl`'s destructor, which runs later. Canvases hold GDI+ objects as well and must be
// destroyed before the library.
DrawingLibrary::~DrawingLibrary() {
  for (auto& font : impl_->fonts) font.reset();
  impl_->family.reset();
  impl_->format.reset();
  if (impl_->started) Gdiplus::GdiplusShutdown(impl_->token);
}

const char* DrawingLibrary::fontFamily() const { return impl_->familyName; }

bool DrawingLibrary::cachesFields() const { return impl_->cache_fields; }

// Exists only while the canvas can draw. It refers to the library's state, so the library must
// outlive it.
struct Canvas::Impl {
  const DrawingLibrary::Impl& library;
  Gdiplus::Graphics graphics;
  HDC context;
  int width;
  int height;
};

// Checks the surface, the sizes and the GDI+ start before building anything; on failure `impl_`
// stays null, which the drawing calls take as nothing to do.
Canvas::Canvas(const DrawingLibrary& library, void* surface, int width, int height, float design_width,
               float design_height) {
  HDC context = static_cast<HDC>(surface);
  if (!context || !library.impl().started || width <= 0 || height <= 0 || design_width <= 0.0f || design_height <= 0.0f)
    return;
  impl_.reset(new Impl{library.impl(), Gdiplus::Graphics(context), context, width, height});
  if (impl_->graphics.GetLastStatus() != Gdiplus::Ok) {
    impl_.reset();
    return;
  }
  // Drawing calls use design units and the transform turns them into pixels: a surface 512 wide
  // for a design width of 256 gives a scale of 2, so x = 10 lands on pixel 20.
  scale_x_ = static_cast<float>(width) / design_width;
  scale_y_ = static_cast<float>(height) / design_height;
  impl_->graphics.ScaleTransform(scale_x_, scale_y_, Gdiplus::MatrixOrderPrepend);
  impl_->graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  impl_->graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
  impl_->graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
}

Canvas::~Canvas() = default;

void Canvas::fillBox(RectF box, uint32_t argb) {
  if (!impl_) return;
  Gdiplus::SolidBrush brush{Gdiplus::Color(argb)};
  impl_->graphics.FillRectangle(&brush, Gdiplus::RectF(box.x, box.y, box.w, box.h));
}

// Draws with the library's ready-made font and only creates a brush; empty text, a missing font or
// a canvas without `impl_` draws nothing.
void Canvas::drawText(RectF box, std::string_view text, uint32_t argb, FontSize font, TextAlign align) {
  if (!impl_ || text.empty()) return;
  const Gdiplus::Font* face = impl_->library.fonts[fontIndex(font)].get();
  if (!face) return;
  Gdiplus::StringFormat& format = *impl_->library.format;
  // The format object is shared by all drawing, so the alignment is set on every call rather than
  // relied on from the last one.
  format.SetAlignment(align == TextAlign::Center ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
  Gdiplus::SolidBrush brush{Gdiplus::Color(argb)};
  std::wstring wide = widen(text);
  impl_->graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), face,
                             Gdiplus::RectF(box.x, box.y, box.w, box.h), &format, &brush);
}

// Draws a box with its text, or copies the pixels an earlier identical draw left. On a miss it
// hands the cache the pixels from before and after the drawing. Fields that cannot be cached are
// drawn directly: 0xFF102030 shifted right by 24 gives 0xFF and may be cached, 0x80102030 gives
// 0x80 and may not.
void Canvas::drawField(RectF box, uint32_t fill_argb, std::string_view text, uint32_t argb, FontSize font,
                       TextAlign align) {
  if (!impl_) return;
  FieldPixels pixels = fieldPixels(box, scale_x_, scale_y_, impl_->width, impl_->height, kEdgeMargin);
  // Under a see-through box the field's pixels depend on what lay beneath.
  if (!impl_->library.cache_fields || pixels.outer.empty() || (fill_argb >> 24) != 0xFF) {
    fillBox(box, fill_argb);
    drawText(box, text, argb, font, align);
    return;
  }
  // All that shapes the field's pixels goes into the look, the scale included, since the same box
  // at another scale covers other pixels.
  const FieldLook look{box, fill_argb, text, argb, font, align, scale_x_, scale_y_};
  FieldCache& cache = impl_->library.fields;
  ScratchPixels& scratch = impl_->library.scratch;
  Gdiplus::Graphics& graphics = impl_->graphics;
  // GDI reads and writes the device context only while GDI+ lends it.
  graphics.Flush(Gdiplus::FlushIntentionSync);
  HDC target = graphics.GetHDC();
  PixelView view{};
  bool readable = target && scratch.read(target, pixels.outer, view);
  // On a hit the cache has put its pixels into the scratch view, and `write` carries them to the
  // surface.
  if (readable && cache.copyIfCached(impl_->context, look, pixels, view)) {
    scratch.write(target, pixels.outer);
    graphics.ReleaseHDC(target);
    return;
  }
  if (readable) cache.keepBefore(impl_->context, look, pixels, view);
  // The context goes back before the drawing below, because GDI+ refuses drawing calls while it is
  // lent out.
  if (target) graphics.ReleaseHDC(target);
  fillBox(box, fill_argb);
  drawText(box, text, argb, font, align);
  // Without the first read `keepBefore` was not called, so there is nothing for `keepAfter` to
  // complete.
  if (!readable) return;
  // Forces the new drawing onto the surface, so that the second read sees the finished field.
  graphics.Flush(Gdiplus::FlushIntentionSync);
  target = graphics.GetHDC();
  if (target && scratch.read(target, pixels.outer, view)) cache.keepAfter(view);
  if (target) graphics.ReleaseHDC(target);
}

}  // namespace platform
