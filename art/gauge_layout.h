// What the art of one gauge is drawn from: its size and everything the
// module's tables place on it, in gauge pixels. Built from a module's
// linkage (mouse areas, text surface, icons, needles), the panels' field
// lists and the button tables' labels, so the art follows the tables.
#pragma once

#include <string>
#include <vector>

#include "panels/button_rows.h"
#include "platform/gauge_abi.h"

namespace art {

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(const Rect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
  }
  bool overlaps(const Rect& other) const {
    return other.x < right() && x < other.right() && other.y < bottom() && y < other.bottom();
  }
  Rect intersect(const Rect& other) const;
};

inline Rect rectOf(const gauge::PixBox& box) { return {double(box.x), double(box.y), double(box.w), double(box.h)}; }

using panels::ButtonLabel;
using panels::Mark;

struct Button {
  Rect area;  // the mouse area
  ButtonLabel label;
};

struct Field {
  Rect box;                       // gauge pixels, clipped to the text surface
  const char* caption = nullptr;  // engraved beside the box, naming what it shows
};

enum class IconKind { Overlay, Lamp, OptionLamps, StartLight, ButtonLight };

struct Icon {
  std::string name;
  Rect place;
  int images = 0;
  int resource = 0;  // the bitmap resource of its first image; the others follow
  IconKind kind = IconKind::Lamp;
  ButtonLabel label{};  // of the button a button light covers
};

struct Needle {
  std::string name;
  gauge::PixPoint pivot{};
  int length = 0;
  bool overlay = false;  // the image shown while the panel overlay is on
  int resource = 0;      // its bitmap resource
  gauge::PixPoint pivotInImage{};
};

struct GaugeLayout {
  std::string name;
  int width = 0, height = 0;
  int backgroundResource = 0;
  int textResource = 0;  // 0: no text surface
  std::vector<Button> buttons;
  Rect textArea;
  std::vector<Field> fields;
  std::vector<Icon> icons;
  std::vector<Needle> needles;
};

}  // namespace art
