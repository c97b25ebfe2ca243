// Text drawing into a gauge's surface: one drawing library per module (the
// graphics instance, the fonts and the string format), and a canvas opened for
// each draw call on the surface the host gives, scaled from the panel's design
// size. win32: GDI+ on the surface's device context; posix: cairo on the
// surface's pixels. Gauge thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

// Em sizes in pixels of the panel fonts.
enum class FontSize : int { Small = 10, Medium = 12, Large = 14, Text = 18, Title = 20 };

enum class TextAlign { Near, Center };

struct RectF {
  float x;
  float y;
  float w;
  float h;
};

inline constexpr const char* kPanelFontFamily = "Arial Narrow";

// Set to "off" in the environment, fields are rasterised on every draw instead
// of copied from the pixels drawn last time (to compare the two).
inline constexpr const char* kFieldCacheVariable = "CREW_FIELD_CACHE";

class DrawingLibrary {
 public:
  // Starts the graphics instance and creates the fonts from "Arial Narrow",
  // or from the generic sans-serif family when that one is missing.
  DrawingLibrary();
  ~DrawingLibrary();
  DrawingLibrary(const DrawingLibrary&) = delete;
  DrawingLibrary& operator=(const DrawingLibrary&) = delete;

  // The family the fonts were made from.
  const char* fontFamily() const;
  // Whether fields drawn again unchanged are copied from their last pixels.
  bool cachesFields() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// One draw call on a surface: every coordinate given to it is in the panel's
// design space. Colours are non-premultiplied ARGB.
class Canvas {
 public:
  // `surface` is the element's device context (win32: HDC; posix:
  // gauge::PixelSurface*). The canvas is not valid when the surface is
  // missing or unusable; it then draws nothing.
  Canvas(const DrawingLibrary& library, void* surface, int width, int height, float design_width, float design_height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool valid() const { return impl_ != nullptr; }
  float scaleX() const { return scale_x_; }
  float scaleY() const { return scale_y_; }

  void fillBox(RectF box, uint32_t argb);
  // One line of UTF-8 text from the top of `box`, clipped to it.
  void drawText(RectF box, std::string_view text, uint32_t argb, FontSize font, TextAlign align);
  // A text field on its own box: fillBox then drawText, copied from the pixels
  // of the last draw when nothing of it has changed since.
  void drawField(RectF box, uint32_t fill_argb, std::string_view text, uint32_t argb, FontSize font, TextAlign align);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  float scale_x_ = 0.0f;
  float scale_y_ = 0.0f;
};

}  // namespace platform
