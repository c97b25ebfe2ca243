/*
 * Draws with cairo the bitmaps a gauge needs, from its GaugeLayout: the background plate, a blank
 * text surface, the images of each icon and the needles. drawGauge is the entry point and pairs
 * each picture with a file name and resource number. drawPlate does the main work and serves both
 * the day background and the night overlay, which differ just by the Palette passed in. The small
 * helpers take a cairo context and set the colour they need themselves, so their calls do not
 * depend on a colour left by an earlier one.
 */
#include "art/panel_painter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "art/bitmap_names.h"

namespace art {
namespace {

// plateLight and plateDark are the bevel colours of the plate and the field rims, light and dark
// those of the buttons. label and labelShadow are the two layers of engraved text.
struct Palette {
  unsigned plate, plateLight, plateDark, face, light, dark, label, labelShadow;
};
constexpr Palette kDay{kPlate, 0x474d53, 0x17191c, kButtonFace, kButtonLight, kButtonDark, 0xc8cdd2, 0x0e0f10};
// The overlay: the same panel under dim red flood light.
constexpr Palette kNight{0x1c1416, 0x33262a, 0x0b0809, 0x2a1d20, 0x4d3438, 0x090607, 0xd0704c, 0x050303};

void colour(cairo_t* cr, unsigned rgb, double alpha = 1.0) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void fill(cairo_t* cr, const Rect& r, unsigned rgb) {
  colour(cr, rgb);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_fill(cr);
}

// A rectangle widened to whole pixels.
Rect outward(const Rect& r) {
  // Whole-pixel edges stay sharp, while fractional ones would be blended with the plate. A box
  // from 10.4 to 15.6 becomes 10 to 16, so left is 10 and the width 6.
  double left = std::floor(r.x), top = std::floor(r.y);
  return {left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
}

// Two-colour bevel of width `w` just inside `r`: `topLeft` on the top and left edges.
void bevel(cairo_t* cr, const Rect& r, double w, unsigned topLeft, unsigned bottomRight) {
  // Each colour fills one L-shaped polygon. The two meet on the diagonals of the top right and
  // bottom left corners, which gives the mitred look.
  colour(cr, bottomRight);
  cairo_move_to(cr, r.right(), r.y);
  cairo_line_to(cr, r.right(), r.bottom());
  cairo_line_to(cr, r.x, r.bottom());
  cairo_line_to(cr, r.x + w, r.bottom() - w);
  cairo_line_to(cr, r.right() - w, r.bottom() - w);
  cairo_line_to(cr, r.right() - w, r.y + w);
  cairo_close_path(cr);
  cairo_fill(cr);
  colour(cr, topLeft);
  cairo_move_to(cr, r.x, r.bottom());
  cairo_line_to(cr, r.x, r.y);
  cairo_line_to(cr, r.right(), r.y);
  cairo_line_to(cr, r.right() - w, r.y + w);
  cairo_line_to(cr, r.x + w, r.y + w);
  cairo_line_to(cr, r.x + w, r.bottom() - w);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void font(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

// The largest size up to `biggest` at which `text` fits `width`.
double fittingSize(cairo_t* cr, std::string_view text, double width, double biggest) {
  // Tries sizes downward in steps of 0.5 and measures each with the real font. The result is never
  // below 5, so a very long text may still be wider than the width asked for, and a biggest of 5
  // or less gives 5 unmeasured. The copy supplies the ending zero that cairo needs and a
  // string_view may lack.
  std::string copy(text);
  for (double size = biggest; size > 5.0; size -= 0.5) {
    font(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, copy.c_str(), &extents);
    if (extents.x_advance <= width) return size;
  }
  return 5.0;
}

// Engraved text centred on (cx, cy): a dark cut with its lit lower edge.
void engrave(cairo_t* cr, std::string_view text, double cx, double cy, double size, const Palette& p) {
  std::string copy(text);
  font(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, copy.c_str(), &extents);
  // cairo places text by its baseline, and y_bearing is the distance from there to the top of the
  // ink, negative for ink above. With cy 20, bearing -8 and height 8, y is 20 + 8 - 4 = 24, so the
  // ink spans 16 to 24 around the centre.
  double x = cx - extents.x_advance / 2.0, y = cy - extents.y_bearing - extents.height / 2.0;
  // The shadow goes first, shifted down and right, so that the label covers all of it but the
  // edge.
  colour(cr, p.labelShadow);
  cairo_move_to(cr, x + 0.7, y + 0.7);
  cairo_show_text(cr, copy.c_str());
  colour(cr, p.label);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, copy.c_str());
}

// A word laid out in one or two lines (at its blank) to fit the face.
void engraveFitting(cairo_t* cr, std::string_view text, const Rect& face, const Palette& p) {
  // Small faces limit the size by height: a face 20 high allows 9, one 40 high would allow 18 and
  // is held at 11.
  double biggest = std::min(11.0, face.h * 0.45);
  std::size_t blank = text.find(' ');
  double oneLine = fittingSize(cr, text, face.w - 4, biggest);
  // Splits at the first blank, and just when one line would be smaller than 7.5 and the face is
  // high enough for two. Both lines then share the smaller of their fitting sizes, and their
  // centres lie 1.2 times that size apart.
  if (blank != std::string_view::npos && oneLine < 7.5 && face.h >= 30) {
    std::string_view first = text.substr(0, blank), second = text.substr(blank + 1);
    double size = std::min(fittingSize(cr, first, face.w - 4, biggest), fittingSize(cr, second, face.w - 4, biggest));
    double cy = face.y + face.h / 2.0;
    engrave(cr, first, face.x + face.w / 2.0, cy - size * 0.6, size, p);
    engrave(cr, second, face.x + face.w / 2.0, cy + size * 0.6, size, p);
    return;
  }
  engrave(cr, text, face.x + face.w / 2.0, face.y + face.h / 2.0, oneLine, p);
}

// Draws an arrow whose tip is half of size from the centre, with its base a little nearer on the
// other side. Any mark other than up, down and left points right.
void triangle(cairo_t* cr, double cx, double cy, double size, Mark mark, unsigned rgb) {
  double s = size / 2.0;
  colour(cr, rgb);
  switch (mark) {
    case Mark::ArrowUp:
      cairo_move_to(cr, cx, cy - s);
      cairo_line_to(cr, cx + s, cy + s * 0.7);
      cairo_line_to(cr, cx - s, cy + s * 0.7);
      break;
    case Mark::ArrowDown:
      cairo_move_to(cr, cx, cy + s);
      cairo_line_to(cr, cx + s, cy - s * 0.7);
      cairo_line_to(cr, cx - s, cy - s * 0.7);
      break;
    case Mark::ArrowLeft:
      cairo_move_to(cr, cx - s, cy);
      cairo_line_to(cr, cx + s * 0.7, cy - s);
      cairo_line_to(cr, cx + s * 0.7, cy + s);
      break;
    default:
      cairo_move_to(cr, cx + s, cy);
      cairo_line_to(cr, cx - s * 0.7, cy - s);
      cairo_line_to(cr, cx - s * 0.7, cy + s);
      break;
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

void cross(cairo_t* cr, double cx, double cy, double size, unsigned rgb) {
  double s = size / 2.0;
  colour(cr, rgb);
  // The stroke grows with the cross but stays at least 1.5 wide: size 12 gives 2, size 6 gives
  // 1.5.
  cairo_set_line_width(cr, std::max(1.5, size / 6.0));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - s, cy - s);
  cairo_line_to(cr, cx + s, cy + s);
  cairo_move_to(cr, cx + s, cy - s);
  cairo_line_to(cr, cx - s, cy + s);
  cairo_stroke(cr);
}

// The overlay spans the whole gauge and would count as covering every button, so it is left out.
bool coveredByIcon(const GaugeLayout& layout, const Rect& area) {
  for (const Icon& icon : layout.icons)
    if (icon.kind != IconKind::Overlay && icon.place.overlaps(area)) return true;
  return false;
}

// A rectangle of zero size turns contains into a point test for the pivot, edges included. The
// result points into layout and lives as long as its needles do.
const Needle* needleIn(const GaugeLayout& layout, const Rect& area) {
  for (const Needle& needle : layout.needles)
    if (area.contains({double(needle.pivot.x), double(needle.pivot.y), 0, 0})) return &needle;
  return nullptr;
}

// A label on the plate just above the button (below when there is no room).
void labelBeside(cairo_t* cr, std::string_view text, const Rect& area, const Palette& p) {
  // The text may reach 8 pixels past the button on each side, and has at least 30 pixels on narrow
  // buttons.
  double size = fittingSize(cr, text, std::max(area.w + 16, 30.0), 8.0);
  double cy = area.y >= size + 2 ? area.y - size / 2.0 - 1.5 : area.bottom() + size / 2.0 + 1.5;
  engrave(cr, text, area.x + area.w / 2.0, cy, size, p);
}

// A dark disc shifted by 0.8 shows as the shadow at the lower right. As y grows downward, the arc
// from pi to 1.5 pi is the upper left quarter, where the light falls.
void knob(cairo_t* cr, double cx, double cy, double radius, const Palette& p) {
  colour(cr, p.dark);
  cairo_arc(cr, cx + 0.8, cy + 0.8, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  colour(cr, 0x1c1f22);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  colour(cr, p.light);
  cairo_set_line_width(cr, 1.0);
  cairo_arc(cr, cx, cy, radius - 0.5, M_PI, 1.5 * M_PI);
  cairo_stroke(cr);
}

// The part of a mouse area the bitmap holds: a host never sends clicks past its edge.
Rect visiblePart(const GaugeLayout& layout, const Rect& area) {
  return area.intersect({0, 0, double(layout.width), double(layout.height)});
}

// Draws the face and bevel, then the symbol the label's mark asks for. Position and size come from
// the visible part: an area at x 290 and 20 wide on a gauge 300 wide is drawn 10 wide, with its
// symbol centred on 295.
void drawButton(cairo_t* cr, const GaugeLayout& layout, const Button& button, const Palette& p) {
  const Rect r = visiblePart(layout, button.area);
  fill(cr, r, p.face);
  bevel(cr, r, std::min(r.w, r.h) >= 30 ? 2.0 : 1.0, p.light, p.dark);
  Rect face{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
  double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0, symbol = std::min(face.w, face.h) * 0.55;
  switch (button.label.mark) {
    case Mark::Word:
      // A lamp or light on the button would hide an engraved word, so the word moves onto the
      // plate beside it.
      if (coveredByIcon(layout, r))
        labelBeside(cr, button.label.text, r, p);
      else
        engraveFitting(cr, button.label.text, face, p);
      break;
    case Mark::Close: cross(cr, cx, cy, symbol * 0.8, p.label); break;
    case Mark::Knob: {
      const Needle* needle = needleIn(layout, r);
      // The pivot is a pixel index, so adding 0.5 gives that pixel's centre and the needle turns
      // about the middle of the knob. Without a needle the knob sits in the middle of the button.
      double kx = needle ? needle->pivot.x + 0.5 : cx, ky = needle ? needle->pivot.y + 0.5 : cy;
      knob(cr, kx, ky, std::min(face.w, face.h) / 2.0 - 1.0, p);
      labelBeside(cr, button.label.text, r, p);
      break;
    }
    default: triangle(cr, cx, cy, symbol, button.label.mark, p.label); break;
  }
}

// The bevel of a recessed box, cut into the plate around a text field.
void drawRim(cairo_t* cr, const Rect& inside, const Palette& p) {
  // The rim lies two pixels outside the box, and its dark edge on the top and left makes the box
  // look sunken, the reverse of a button.
  bevel(cr, {inside.x - 2, inside.y - 2, inside.w + 4, inside.h + 4}, 2.0, p.plateDark, p.plateLight);
}

// A field's caption: left of its box on an upright panel of rows (the brief
// panel), otherwise above it, or below when the box is at the top.
void drawCaption(cairo_t* cr, const GaugeLayout& layout, const Field& field, const Palette& p) {
  // A gauge higher than wide has its captions in the column left of the boxes, centred between the
  // gauge's edge and the box. For a box at x 90 the text may be 80 wide and is centred on 46.
  const Rect& box = field.box;
  if (layout.height > layout.width) {
    double size = fittingSize(cr, field.caption, box.x - 10, 9.0);
    engrave(cr, field.caption, box.x / 2.0 + 1, box.y + box.h / 2.0, size, p);
    return;
  }
  double size = fittingSize(cr, field.caption, box.w, 8.0);
  // Above needs room for the text and its gap. At size 8, a box at y 12 or lower on the gauge has
  // its caption above, one at y 5 below.
  double cy = box.y >= size + 4 ? box.y - size / 2.0 - 3.0 : box.bottom() + size / 2.0 + 3.0;
  engrave(cr, field.caption, box.x + box.w / 2.0, cy, size, p);
}

// Paints from back to front: plate, screws, rims, box insides, captions, buttons. A later step
// covers what it overlaps, so moving one changes what stays visible.
void drawPlate(cairo_t* cr, const GaugeLayout& layout, const Palette& p) {
  Rect whole{0, 0, double(layout.width), double(layout.height)};
  fill(cr, whole, p.plate);
  bevel(cr, whole, 2.0, p.plateLight, p.plateDark);
  // Screws in the corners of the larger panels.
  if (layout.width >= 200 && layout.height >= 50) {
    for (double sx : {7.0, whole.w - 7.0})
      for (double sy : {7.0, whole.h - 7.0}) {
        colour(cr, p.plateDark);
        cairo_arc(cr, sx, sy, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
        colour(cr, p.plateLight);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, sx - 1.8, sy);
        cairo_line_to(cr, sx + 1.8, sy);
        cairo_stroke(cr);
      }
  }
  // Every rim before any inside: touching fields keep their whole insides black.
  for (const Field& field : layout.fields) drawRim(cr, outward(field.box), p);
  for (const Field& field : layout.fields) fill(cr, outward(field.box), kBoxInside);
  for (const Field& field : layout.fields)
    if (field.caption) drawCaption(cr, layout, field, p);
  for (const Button& button : layout.buttons) drawButton(cr, layout, button, p);
  // A gauge with neither buttons nor fields would be a bare plate, so it gets one word chosen by
  // its name, with VOICE for a name not listed here.
  if (layout.buttons.empty() && layout.fields.empty()) {
    std::string_view badge = layout.name == "Pelkin_Audio" ? "AUDIO" : layout.name == "Icon" ? "MARSHAL" : "VOICE";
    engraveFitting(cr, badge, {4, 4, whole.w - 8, whole.h - 8}, p);
  }
}

// Owns a cairo context for one picture and destroys it at the end of the scope. Copying is deleted
// because two copies would destroy the same context twice.
struct Painter {
  cairo_t* cr;
  explicit Painter(const Picture& picture) : cr(cairo_create(picture.get())) {}
  ~Painter() { cairo_destroy(cr); }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
};

// Draws a full disc in the rim colour and a smaller one on top, so inset is the width of the rim
// left showing.
void disc(cairo_t* cr, double w, double h, unsigned rim, unsigned inside, double inset) {
  double r = std::min(w, h) / 2.0;
  colour(cr, rim);
  cairo_arc(cr, w / 2.0, h / 2.0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  colour(cr, inside);
  cairo_arc(cr, w / 2.0, h / 2.0, r - inset, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Image 1 is the lit state and image 0 the dark one; a start light looks the same whatever the
// index. Overlays and button lights are drawn elsewhere and would come out blank here.
Picture lampImage(const Icon& icon, int image) {
  Picture picture = newPicture(int(icon.place.w), int(icon.place.h));
  Painter p(picture);
  double w = icon.place.w, h = icon.place.h;
  switch (icon.kind) {
    case IconKind::Lamp: disc(p.cr, w, h, 0x202020, image == 1 ? 0xffb020 : 0x4a3a1c, 1.5); break;
    case IconKind::StartLight: disc(p.cr, w, h, 0x202020, 0x40e060, 2.0); break;
    case IconKind::OptionLamps: {
      fill(p.cr, {0, 0, w, h}, 0x202020);
      fill(p.cr, {1.5, 1.5, w - 3, h - 3}, image == 1 ? 0x40d060 : 0x5a2a26);
      Palette ink = kDay;
      ink.label = image == 1 ? 0x0b1a0e : 0xd09080;
      ink.labelShadow = image == 1 ? 0x80f0a0 : 0x200c0a;
      engrave(p.cr, image == 1 ? "ON" : "OFF", w / 2.0, h / 2.0, 7.5, ink);
      break;
    }
    default: break;
  }
  return picture;
}

// A marshaller button with its light frame at step `image` of four.
Picture buttonLightImage(const Icon& icon, int image) {
  Picture picture = newPicture(int(icon.place.w), int(icon.place.h));
  Painter p(picture);
  Rect r{0, 0, icon.place.w, icon.place.h};
  // The lit colour depends on the icon's name: one containing "toggled" gets the blue frame, any
  // other the amber.
  bool toggled = icon.name.find("toggled") != std::string::npos;
  unsigned lit = toggled ? 0x60c8ff : 0xffb020;
  fill(p.cr, r, kDay.face);
  // Step 0 is a dark frame; each step brings every channel a quarter nearer the lit colour.
  constexpr double kDark = 0x30;
  // With five images, step 2 has share 2 / 4 = 0.5. The red channel of amber then is 48 + (255 -
  // 48) * 0.5 = 151, and blue falls from 48 toward 32, to 40. The max avoids dividing by zero for
  // an icon with a single image.
  double share = image / double(std::max(1, icon.images - 1));
  unsigned frame = 0;
  for (int shift : {16, 8, 0}) {
    double full = (lit >> shift) & 0xFF;
    frame |= static_cast<unsigned>(kDark + (full - kDark) * share) << shift;
  }
  // The line is 4 wide and centred 3 pixels in, so it covers pixels 1 to 5 from the edge. The
  // bevel drawn afterwards takes the outer 2, and the label starts at 6, clear of the frame.
  Rect ring{3, 3, r.w - 6, r.h - 6};
  colour(p.cr, frame);
  cairo_set_line_width(p.cr, 4.0);
  cairo_rectangle(p.cr, ring.x, ring.y, ring.w, ring.h);
  cairo_stroke(p.cr);
  bevel(p.cr, r, 2.0, kDay.light, kDay.dark);
  if (icon.label.text) engraveFitting(p.cr, icon.label.text, {6, 6, r.w - 12, r.h - 12}, kDay);
  return picture;
}

// A needle pointing up from its pivot at the middle of the bottom row.
// As wide as twice the pivot's column and one, as high as the pivot's row and
// one: the pivot is the middle of the bottom row.
Picture needleImage(const Needle& needle) {
  // A pivot at column 1, row 20 gives an image 3 wide and 21 high: column 1 is its middle and row
  // 20 its last. The odd width is what gives the pivot a true middle column.
  int width = 2 * needle.pivotInImage.x + 1, height = needle.pivotInImage.y + 1;
  Picture picture = newPicture(width, height);
  Painter p(picture);
  fill(p.cr, {0, 0, double(width), double(height)}, needle.overlay ? 0xffa040 : 0xffffff);
  return picture;
}

}  // namespace

// Sizes below 1 are raised to 1, so an empty layout still yields a valid image. A new cairo image
// surface starts zeroed, which is black in this format without alpha. The Picture destroys the
// surface when it is released.
Picture newPicture(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
  return Picture(surface, &cairo_surface_destroy);
}

// The background must stay first in bitmaps, because writePanelDocs takes the front one as the
// gauge's picture.
GaugeArt drawGauge(const GaugeLayout& layout) {
  GaugeArt art;
  Picture background = newPicture(layout.width, layout.height);
  {
    // The inner scope destroys the context before the surface is flushed and handed on.
    Painter p(background);
    drawPlate(p.cr, layout, kDay);
  }
  // Flushing completes pending drawing, which code that reads the surface's pixels directly
  // depends on.
  cairo_surface_flush(background.get());
  art.bitmaps.push_back({backgroundBitmap(layout.name), background, layout.backgroundResource});
  // The text surface's bitmap only sizes the drawing surface the host makes
  // from it: black, which the panels draw over.
  if (layout.textResource != 0) {
    Picture text = newPicture(int(layout.textArea.w), int(layout.textArea.h));
    cairo_surface_flush(text.get());
    art.bitmaps.push_back({textBitmap(layout.name), text, layout.textResource});
  }
  // Reports the rectangles as drawn, clipped buttons and widened boxes, and not the raw ones of
  // the layout.
  for (const Button& button : layout.buttons) art.buttons.push_back(visiblePart(layout, button.area));
  for (const Field& field : layout.fields) art.boxes.push_back(outward(field.box));

  for (const Icon& icon : layout.icons) {
    // Draws one bitmap per image, numbered upward from the icon's first resource: five images from
    // 300 take 300 to 304. An icon without images adds nothing.
    for (int image = 0; image < icon.images; ++image) {
      Picture picture;
      if (icon.kind == IconKind::Overlay) {
        picture = newPicture(int(icon.place.w), int(icon.place.h));
        Painter p(picture);
        // The overlay is the entire plate again in the night colours, so its buttons and boxes
        // fall exactly on those of the day background.
        drawPlate(p.cr, layout, kNight);
      } else if (icon.kind == IconKind::ButtonLight) {
        picture = buttonLightImage(icon, image);
      } else {
        picture = lampImage(icon, image);
      }
      cairo_surface_flush(picture.get());
      art.bitmaps.push_back({iconBitmap(layout.name, icon.name, image), picture, icon.resource + image});
    }
  }
  // Each needle has one image and one resource number; day and overlay needles are separate
  // entries that differ in colour.
  for (const Needle& needle : layout.needles) {
    Picture picture = needleImage(needle);
    cairo_surface_flush(picture.get());
    art.bitmaps.push_back({needleBitmap(layout.name, needle.name), picture, needle.resource});
  }
  return art;
}

}  // namespace art
