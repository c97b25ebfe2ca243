/*
 * Records the pixels a draw leaves as runs and replays them when the same draw comes again over
 * the same edges. A caller tries copyIfCached first; on false it calls keepBefore, draws, then
 * calls keepAfter, and pending_ carries the field between the last two. Edge pixels are saved and
 * compared through one walk, forEachEdgeRun, so both see them in the same order. clock_ stamps
 * surfaces and fields, and a full list gives up its lowest stamp.
 */
#include "platform/field_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// The span [from, to) of device pixels, clamped to [0, limit).
PixelRect span(double x0, double x1, double y0, double y1, int width, int height) {
  // Clamped before the cast, since converting a double beyond int's range is undefined.
  auto clampTo = [](double value, int limit) { return static_cast<int>(std::clamp(value, 0.0, double(limit))); };
  int left = clampTo(x0, width);
  int top = clampTo(y0, height);
  int right = clampTo(x1, width);
  int bottom = clampTo(y1, height);
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

// Calls `run(x, y, count)` for each row piece of `outer` outside `inner`.
template <typename Run>
void forEachEdgeRun(const FieldPixels& pixels, Run run) {
  const PixelRect& o = pixels.outer;
  const PixelRect& i = pixels.inner;
  for (int y = o.y; y < o.y + o.h; ++y) {
    // With an empty inner every row of outer is edge. For an outer of x 9, w 8 and an inner of x
    // 12, w 2, a shared row gives runs of 3 at 9 and 3 at 14.
    if (i.empty() || y < i.y || y >= i.y + i.h) {
      run(o.x, y, o.w);
      continue;
    }
    if (i.x > o.x) run(o.x, y, i.x - o.x);
    if (o.x + o.w > i.x + i.w) run(i.x + i.w, y, o.x + o.w - (i.x + i.w));
  }
}

// Runs shorter than this are kept as they are with their neighbours.
constexpr int kShortestSolidRun = 16;

// Writes `count` pixels of `colour` from `to` where they are not so already:
// reading an unchanged row is cheaper than writing it again. The row is all
// `colour` when its first pixel is and each pixel equals the next.
void paintSolid(uint32_t* to, int count, uint32_t colour) {
  // Needs a count of at least 1, as 0 would wrap to a huge size; keepAfter makes solid runs no
  // shorter than kShortestSolidRun.
  auto rest = sizeof(uint32_t) * static_cast<std::size_t>(count - 1);
  if (to[0] != colour || std::memcmp(to, to + 1, rest) != 0) std::fill_n(to, count, colour);
}

std::size_t edgeSize(const FieldPixels& pixels) {
  std::size_t size = 0;
  forEachEdgeRun(pixels, [&](int, int, int count) { size += static_cast<std::size_t>(count); });
  return size;
}

}  // namespace

FieldPixels fieldPixels(RectF box, float scale_x, float scale_y, int surface_width, int surface_height, int margin) {
  double x0 = double(box.x) * scale_x;
  double x1 = (double(box.x) + box.w) * scale_x;
  double y0 = double(box.y) * scale_y;
  double y1 = (double(box.y) + box.h) * scale_y;
  // Written as negations so that NaN is turned away too, along with empty and negative boxes.
  if (!(x1 > x0) || !(y1 > y0)) return {};
  FieldPixels pixels;
  // Outer rounds outwards and inner inwards: 10.25 to 15.75 with margin 1 gives an outer of 9 to
  // 17 and an inner of 12 to 14.
  pixels.outer = span(std::floor(x0) - margin, std::ceil(x1) + margin, std::floor(y0) - margin, std::ceil(y1) + margin,
                      surface_width, surface_height);
  pixels.inner = span(std::ceil(x0) + margin, std::floor(x1) - margin, std::ceil(y0) + margin, std::floor(y1) - margin,
                      surface_width, surface_height);
  return pixels;
}

bool FieldCache::Field::samePlace(const FieldLook& look) const {
  return box.x == look.box.x && box.y == look.box.y && box.w == look.box.w && box.h == look.box.h &&
         scale_x == look.scale_x && scale_y == look.scale_y;
}

// A field between keepBefore and keepAfter is not complete and so never matches.
bool FieldCache::Field::sameLook(const FieldLook& look) const {
  return complete && samePlace(look) && fill_argb == look.fill_argb && text_argb == look.text_argb &&
         font == look.font && align == look.align && text == look.text;
}

FieldCache::Surface& FieldCache::surfaceFor(const void* id) {
  for (Surface& surface : surfaces_)
    if (surface.id == id) return surface;
  if (surfaces_.size() < kSurfaces) {
    surfaces_.push_back({});
  } else {
    auto oldest = std::min_element(surfaces_.begin(), surfaces_.end(),
                                   [](const Surface& a, const Surface& b) { return a.last_use < b.last_use; });
    *oldest = {};
    // Moves the emptied entry to the back, where push_back also puts a new one.
    std::rotate(oldest, oldest + 1, surfaces_.end());
  }
  surfaces_.back().id = id;
  return surfaces_.back();
}

// A field at the same place is reused whatever its text, so changing text takes no further slot.
// Adding a field may move the others and end earlier pointers to them.
FieldCache::Field& FieldCache::slotFor(Surface& surface, const FieldLook& look) {
  for (Field& field : surface.fields)
    if (field.samePlace(look)) return field;
  if (surface.fields.size() < kFieldsPerSurface) return surface.fields.emplace_back();
  return *std::min_element(surface.fields.begin(), surface.fields.end(),
                           [](const Field& a, const Field& b) { return a.last_use < b.last_use; });
}

bool FieldCache::copyIfCached(const void* surface_id, const FieldLook& look, const FieldPixels& pixels,
                              const PixelView& view) {
  // Drops a recording left unfinished, so that a later keepAfter cannot complete it.
  pending_ = nullptr;
  Surface& surface = surfaceFor(surface_id);
  surface.last_use = ++clock_;
  Field* field = nullptr;
  for (Field& candidate : surface.fields)
    if (candidate.sameLook(look)) field = &candidate;
  // The rectangles can differ under an equal look when the surface size or margin changes; their
  // equality also makes the walk below fit edge_before exactly.
  if (!field || !(field->pixels.outer == pixels.outer) || !(field->pixels.inner == pixels.inner)) return false;
  const uint32_t* before = field->edge_before.data();
  bool same = true;
  forEachEdgeRun(pixels, [&](int x, int y, int count) {
    if (!same) return;
    same = std::memcmp(view.row(x, y), before, sizeof(uint32_t) * static_cast<std::size_t>(count)) == 0;
    before += count;
  });
  if (!same) return false;
  // Nothing is written until all edge runs have matched, so a false return leaves the view
  // untouched.
  for (const Run& run : field->after) {
    uint32_t* to = view.row(run.x, run.y);
    if (run.literals == kSolid)
      paintSolid(to, run.count, run.colour);
    else
      std::memcpy(to, &field->after_literals[run.literals], sizeof(uint32_t) * static_cast<std::size_t>(run.count));
  }
  field->last_use = clock_;
  return true;
}

void FieldCache::keepBefore(const void* surface_id, const FieldLook& look, const FieldPixels& pixels,
                            const PixelView& view) {
  Surface& surface = surfaceFor(surface_id);
  surface.last_use = ++clock_;
  Field& field = slotFor(surface, look);
  field.box = look.box;
  field.fill_argb = look.fill_argb;
  field.text.assign(look.text);
  field.text_argb = look.text_argb;
  field.font = look.font;
  field.align = look.align;
  field.scale_x = look.scale_x;
  field.scale_y = look.scale_y;
  field.pixels = pixels;
  field.last_use = clock_;
  field.complete = false;
  field.edge_before.resize(edgeSize(pixels));
  uint32_t* before = field.edge_before.data();
  forEachEdgeRun(pixels, [&](int x, int y, int count) {
    std::memcpy(before, view.row(x, y), sizeof(uint32_t) * static_cast<std::size_t>(count));
    before += count;
  });
  pending_ = &field;
}

void FieldCache::keepAfter(const PixelView& view) {
  if (!pending_) return;
  const PixelRect& o = pending_->pixels.outer;
  std::vector<Run>& runs = pending_->after;
  std::vector<uint32_t>& literals = pending_->after_literals;
  runs.clear();
  literals.clear();
  for (int y = o.y; y < o.y + o.h; ++y) {
    const uint32_t* row = view.row(o.x, y);
    int literal_from = -1;
    auto endLiterals = [&](int end) {
      if (literal_from < 0) return;
      runs.push_back({o.x + literal_from, y, end - literal_from, 0, static_cast<uint32_t>(literals.size())});
      literals.insert(literals.end(), row + literal_from, row + end);
      literal_from = -1;
    };
    // Short stretches join one literal run, which ends only at a long stretch or the row's end: 10
    // mixed pixels, 20 black and 5 mixed become three runs.
    for (int x = 0; x < o.w;) {
      int end = x + 1;
      while (end < o.w && row[end] == row[x]) ++end;
      if (end - x >= kShortestSolidRun) {
        endLiterals(x);
        runs.push_back({o.x + x, y, end - x, row[x], kSolid});
      } else if (literal_from < 0) {
        literal_from = x;
      }
      x = end;
    }
    endLiterals(o.w);
  }
  pending_->complete = true;
  pending_ = nullptr;
}

std::size_t FieldCache::fieldCount(const void* surface_id) const {
  for (const Surface& surface : surfaces_)
    if (surface.id == surface_id) return surface.fields.size();
  return 0;
}

}  // namespace platform
