// A gauge's surface as the simulator gives it on Windows: a device context the
// module draws on with GDI+. Snapshots are written with GDI+'s PNG encoder.
#include "crewsim/gauge_surface.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <gdiplus.h>

#include <cmath>

namespace crewsim {
namespace {

// GDI+'s built-in PNG encoder.
constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// The length of -1 makes the conversion count the terminating null, so "abc" needs four characters
// and the last is cut off again. A failed conversion gives an empty string.
std::wstring widen(const std::string& text) {
  int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

// Channels run from 0 to 1 and are rounded, so 0.5 becomes 128. The cast does not clamp, so values
// must already be in that range. Color takes alpha first.
Gdiplus::Color colourOf(const ElementShape& shape) {
  auto byte = [](double value) { return static_cast<BYTE>(std::lround(value * 255.0)); };
  return Gdiplus::Color(byte(shape.alpha), byte(shape.red), byte(shape.green), byte(shape.blue));
}

}  // namespace

// Owns the device context and the bitmap. `bits` points into the bitmap's own memory, so it is
// valid only as long as the bitmap is.
struct GaugeSurface::Impl {
  HDC context = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  void* bits = nullptr;
  int32_t width = 0;
  int32_t height = 0;

  // GDI does not delete a bitmap while it is selected into a context, so the previous object goes
  // back first. The tests let a partly built Impl be destroyed after a failure in create().
  ~Impl() {
    if (context && previous) SelectObject(context, previous);
    if (bitmap) DeleteObject(bitmap);
    if (context) DeleteDC(context);
  }
};

GaugeSurface::GaugeSurface(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
GaugeSurface::~GaugeSurface() = default;

std::unique_ptr<GaugeSurface> GaugeSurface::create(int32_t width, int32_t height) {
  auto impl = std::make_unique<Impl>();
  impl->context = CreateCompatibleDC(nullptr);
  if (!impl->context) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run from the top down, which writeSnapshot relies on when it
  // reads `bits` with a positive stride.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel the rows need no padding, so a row is exactly width * 4 bytes: 400 for a
  // width of 100.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  impl->bitmap = CreateDIBSection(impl->context, &info, DIB_RGB_COLORS, &impl->bits, nullptr, 0);
  if (!impl->bitmap || !impl->bits) return nullptr;
  impl->previous = SelectObject(impl->context, impl->bitmap);
  impl->width = width;
  impl->height = height;
  return std::unique_ptr<GaugeSurface>(new GaugeSurface(std::move(impl)));
}

void* GaugeSurface::deviceContext() const { return impl_->context; }

// Starts GDI+ for this one call, paints the surface's pixels on black, lays the scene's shapes
// over them and saves the result. `surface` may be null, which leaves only the shapes; on failure
// `problem` says why.
bool GaugeSurface::writeSnapshot(const GaugeSurface* surface, const SnapshotScene& scene, const std::string& file,
                                 std::string& problem) {
  const Impl* drawnSurface = surface ? surface->impl_.get() : nullptr;
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) {
    problem = "GDI+ did not start";
    return false;
  }
  // GDI may batch its drawing, so it is flushed before the pixels are read straight from memory.
  GdiFlush();
  Gdiplus::Status status = Gdiplus::GenericError;
  {
    // A text-only picture takes the surface's size and puts it at the origin. Without a surface
    // there is no size to take, so the scene's is used.
    const bool textOnly = scene.textOnly && drawnSurface;
    const int32_t width = textOnly ? drawnSurface->width : scene.size.x;
    const int32_t height = textOnly ? drawnSurface->height : scene.size.y;
    Gdiplus::Bitmap picture(width, height, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&picture);
    graphics.Clear(Gdiplus::Color(255, 0, 0, 0));
    if (drawnSurface) {
      // GDI leaves the DIB's alpha alone: its colours are what the panel shows.
      Gdiplus::Bitmap drawn(drawnSurface->width, drawnSurface->height, drawnSurface->width * 4, PixelFormat32bppRGB,
                            static_cast<BYTE*>(drawnSurface->bits));
      const gauge::PixPoint at = textOnly ? gauge::PixPoint{0, 0} : scene.textAt;
      graphics.DrawImage(&drawn, at.x, at.y, drawnSurface->width, drawnSurface->height);
    }
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const std::vector<ElementShape> shapes =
        textOnly || !scene.elements ? std::vector<ElementShape>{} : elementShapes(*scene.elements);
    // Shapes are painted in list order, so later ones cover earlier ones.
    for (const ElementShape& shape : shapes) {
      if (shape.line) {
        Gdiplus::Pen pen(colourOf(shape), static_cast<Gdiplus::REAL>(shape.lineWidth));
        pen.SetStartCap(Gdiplus::LineCapRound);
        pen.SetEndCap(Gdiplus::LineCapRound);
        // For a line, w and h are the offset to its far end: x 10 with w 5 ends at 15.
        graphics.DrawLine(&pen, static_cast<Gdiplus::REAL>(shape.x), static_cast<Gdiplus::REAL>(shape.y),
                          static_cast<Gdiplus::REAL>(shape.x + shape.w), static_cast<Gdiplus::REAL>(shape.y + shape.h));
      } else {
        Gdiplus::SolidBrush brush(colourOf(shape));
        graphics.FillRectangle(&brush, static_cast<Gdiplus::REAL>(shape.x), static_cast<Gdiplus::REAL>(shape.y),
                               static_cast<Gdiplus::REAL>(shape.w), static_cast<Gdiplus::REAL>(shape.h));
      }
    }
    std::wstring path = widen(file);
    status = picture.Save(path.c_str(), &kPngEncoder, nullptr);
  }
  // GDI+ objects must be destroyed before shutdown, which is why the bitmaps, pens and brushes
  // live in the block above.
  Gdiplus::GdiplusShutdown(token);
  if (status != Gdiplus::Ok) {
    problem = "cannot write " + file + ": GDI+ status " + std::to_string(static_cast<int>(status));
    return false;
  }
  return true;
}

}  // namespace crewsim
