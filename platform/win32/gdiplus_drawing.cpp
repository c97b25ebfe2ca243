// Text drawing with GDI+ on the device context of the gauge's surface.
// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <gdiplus.h>

#include <array>
#include <string>

#include "platform/drawing.h"

namespace platform {
namespace {

constexpr std::array<FontSize, 5> kFontSizes = {FontSize::Small, FontSize::Medium, FontSize::Large, FontSize::Text,
                                                FontSize::Title};

std::size_t fontIndex(FontSize size) {
  for (std::size_t i = 0; i < kFontSizes.size(); ++i)
    if (kFontSizes[i] == size) return i;
  return 3;
}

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

}  // namespace

struct DrawingLibrary::Impl {
  ULONG_PTR token = 0;
  bool started = false;
  const char* familyName = kPanelFontFamily;
  std::unique_ptr<Gdiplus::FontFamily> family;
  std::array<std::unique_ptr<Gdiplus::Font>, 5> fonts;
  std::unique_ptr<Gdiplus::StringFormat> format;
};

DrawingLibrary::DrawingLibrary() : impl_(std::make_unique<Impl>()) {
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

DrawingLibrary::~DrawingLibrary() {
  for (auto& font : impl_->fonts) font.reset();
  impl_->family.reset();
  impl_->format.reset();
  if (impl_->started) Gdiplus::GdiplusShutdown(impl_->token);
}

const char* DrawingLibrary::fontFamily() const { return impl_->familyName; }

struct Canvas::Impl {
  const DrawingLibrary::Impl& library;
  Gdiplus::Graphics graphics;
};

Canvas::Canvas(const DrawingLibrary& library, void* surface, int width, int height, float design_width,
               float design_height) {
  HDC context = static_cast<HDC>(surface);
  if (!context || !library.impl().started || width <= 0 || height <= 0 || design_width <= 0.0f || design_height <= 0.0f)
    return;
  impl_.reset(new Impl{library.impl(), Gdiplus::Graphics(context)});
  if (impl_->graphics.GetLastStatus() != Gdiplus::Ok) {
    impl_.reset();
    return;
  }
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

void Canvas::drawText(RectF box, std::string_view text, uint32_t argb, FontSize font, TextAlign align) {
  if (!impl_ || text.empty()) return;
  const Gdiplus::Font* face = impl_->library.fonts[fontIndex(font)].get();
  if (!face) return;
  Gdiplus::StringFormat& format = *impl_->library.format;
  format.SetAlignment(align == TextAlign::Center ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
  Gdiplus::SolidBrush brush{Gdiplus::Color(argb)};
  std::wstring wide = widen(text);
  impl_->graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), face,
                             Gdiplus::RectF(box.x, box.y, box.w, box.h), &format, &brush);
}

}  // namespace platform
