// The pixels of the text fields drawn last time on each panel surface, so that
// a field drawn again with the same text, colours, font, box and scale is
// copied instead of rasterised. A field's pixels depend on what lay beneath it
// only where its box covers a pixel in part; the copy is taken only when those
// edge pixels are what they were when the field was rendered, so a copied
// field is the very image a fresh draw would leave. Gauge thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"

namespace platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The surface pixels a field may touch (`outer`) and those its box covers
// whole (`inner`), with `margin` pixels more on each side for a rasteriser
// that blurs edges further.
struct FieldPixels {
  PixelRect outer;
  PixelRect inner;
};
FieldPixels fieldPixels(RectF box, float scale_x, float scale_y, int surface_width, int surface_height, int margin);

// 32-bit pixels in rows of `stride` pixels; (0, 0) is `origin`'s pixel.
struct PixelView {
  uint32_t* pixels;
  int stride;
  int origin_x = 0;
  int origin_y = 0;

  uint32_t* row(int x, int y) const {
    return pixels + static_cast<std::ptrdiff_t>(y - origin_y) * stride + (x - origin_x);
  }
};

// What a field is drawn from: its box, its black box's colour, its text and
// the way it is drawn, and the canvas scale.
struct FieldLook {
  RectF box;
  uint32_t fill_argb;
  std::string_view text;
  uint32_t text_argb;
  FontSize font;
  TextAlign align;
  float scale_x;
  float scale_y;
};

class FieldCache {
 public:
  // A panel holds at most a screenful of fields; few panels are open at once.
  static constexpr std::size_t kFieldsPerSurface = 16;
  static constexpr std::size_t kSurfaces = 8;

  // Copies the field into `view` when it was rendered with this look on this
  // surface over the same edge pixels; false when it must be drawn.
  bool copyIfCached(const void* surface, const FieldLook& look, const FieldPixels& pixels, const PixelView& view);
  // Keeps the edge pixels beneath a field about to be drawn...
  void keepBefore(const void* surface, const FieldLook& look, const FieldPixels& pixels, const PixelView& view);
  // ...and the pixels it left, once drawn.
  void keepAfter(const PixelView& view);

  std::size_t surfaceCount() const { return surfaces_.size(); }
  std::size_t fieldCount(const void* surface) const;

 private:
  struct Run {
    int x;
    int y;
    int count;
    uint32_t colour;
    // Where the run's pixels start in `after_literals`; kSolid for one colour.
    uint32_t literals;
  };
  static constexpr uint32_t kSolid = UINT32_MAX;

  struct Field {
    RectF box{};
    uint32_t fill_argb = 0;
    std::string text;
    uint32_t text_argb = 0;
    FontSize font = FontSize::Text;
    TextAlign align = TextAlign::Center;
    float scale_x = 0.0f;
    float scale_y = 0.0f;
    FieldPixels pixels;
    std::vector<uint32_t> edge_before;
    // The pixels left, by rows: long runs of one colour (mostly the black
    // box) and the pixels between them as they are.
    std::vector<Run> after;
    std::vector<uint32_t> after_literals;
    uint64_t last_use = 0;
    bool complete = false;

    bool sameLook(const FieldLook& look) const;
    bool samePlace(const FieldLook& look) const;
  };
  struct Surface {
    const void* id = nullptr;
    std::vector<Field> fields;
    uint64_t last_use = 0;
  };

  Surface& surfaceFor(const void* id);
  Field& slotFor(Surface& surface, const FieldLook& look);

  std::vector<Surface> surfaces_;
  Field* pending_ = nullptr;
  uint64_t clock_ = 0;
};

}  // namespace platform
