// The art of every gauge of the three modules, drawn from the tables of the
// built modules and checked against those tables: every mouse area on a drawn
// button, every text field in a recessed black box and clear of the buttons,
// every bitmap of the size the gauge table and the elements give.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/bitmap_names.h"
#include "art/module_layout.h"
#include "art/panel_painter.h"
#include "platform/gauge_abi.h"

namespace {

using art::Rect;

struct ModuleFile {
  const char* name;
  const char* file;
};
// Orvanta must stay first: LampsAreDarkUnlitAndAmberLit takes drawnModules().front() as that
// module.
constexpr ModuleFile kModules[] = {{"Orvanta", ORVANTA_MODULE}, {"Orvelle", ORVELLE_MODULE}, {"Bayvo", BAYVO_MODULE}};

// Loads the built module and returns the table it exports as "Linkage", or null if the library or
// the symbol is missing. The handle is not closed, because the returned table and the gauge
// records reached from it lie in the loaded library and are read by the later tests.
const gauge::Linkage* linkageOf(const ModuleFile& module) {
  void* library = dlopen(module.file, RTLD_NOW | RTLD_LOCAL);
  return library ? static_cast<const gauge::Linkage*>(dlsym(library, "Linkage")) : nullptr;
}

// The table's gauges up to the first null pointer, or the whole array if there is none. The index
// in the result is also the index into DrawnModule::art.
std::vector<const gauge::GaugeHeader*> gaugesOf(const gauge::Linkage& linkage) {
  std::vector<const gauge::GaugeHeader*> gauges;
  for (const gauge::GaugeHeader* header : linkage.gauges) {
    if (!header) break;
    gauges.push_back(header);
  }
  return gauges;
}

// Walks the list until its end record and keeps the child records only, so a parent record is not
// taken for a button. A gauge with a null list gives no areas.
std::vector<Rect> mouseAreasOf(const gauge::GaugeHeader& header) {
  std::vector<Rect> areas;
  for (const gauge::MouseRect* rect = header.mouse_rect; rect && rect->rect_type != gauge::kMouseRectEnd; ++rect)
    if (rect->rect_type == gauge::kMouseRectChild) areas.push_back(art::rectOf(rect->box));
  return areas;
}

// An element record with the notes the crew's modules place after it.
template <typename Record>
const gauge::NotedElement<Record>& noted(const gauge::Element& element) {
  // The cast holds only if the element is the header at the start of a NotedElement of this very
  // Record, so callers look at element_type first.
  return reinterpret_cast<const gauge::NotedElement<Record>&>(element);
}

// The text surface the host composes: first on the background, at its place.
Rect textAreaOf(const gauge::GaugeHeader& header) {
  // elements_list[0] is the background; what is stacked on it hangs from next_elements, which may
  // be null. Without a static image in first place the gauge has no text surface and the default
  // Rect comes back.
  gauge::Element** stacked = header.elements_list[0]->next_elements;
  const gauge::Element* first = stacked ? stacked[0] : nullptr;
  if (!first || first->element_type != gauge::kElementStaticImage) return {};
  const auto& text = noted<gauge::StaticElement>(*first);
  // Each axis falls back to the background's size by itself: notes of 120 by 0 on a 200 by 80
  // background give 120 by 80.
  int w = text.notes.size.x > 0 ? text.notes.size.x : gauge::backgroundSize(header).x;
  int h = text.notes.size.y > 0 ? text.notes.size.y : gauge::backgroundSize(header).y;
  return {double(first->position.x), double(first->position.y), double(w), double(h)};
}

// The panel's fields in gauge pixels: design boxes scaled to the text surface, the visible part.
std::vector<Rect> fieldsOf(const char* module, const gauge::GaugeHeader& header) {
  art::DesignFields design = art::designFields(module, header.gauge_name);
  Rect area = textAreaOf(header);
  std::vector<Rect> fields;
  for (const Rect& box : design.boxes) {
    // The design has its own width and height, so each axis gets its own factor. A design 200 wide
    // on a surface 100 wide gives sx 0.5, and a box at x 40, 60 wide, lands 20 pixels right of the
    // surface's left edge, 30 wide.
    double sx = area.w / design.width, sy = area.h / design.height;
    Rect placed{area.x + box.x * sx, area.y + box.y * sy, box.w * sx, box.h * sy};
    // A box wholly off the surface is kept as an empty Rect instead of being dropped, so the field
    // test can fail on it.
    fields.push_back(placed.intersect(area));
  }
  return fields;
}

// Reads one pixel as a 32-bit word and masks off the top byte, leaving 0xRRGGBB. Rows are found by
// the stride in bytes, which may be more than the width takes. The caller keeps x and y inside the
// picture.
uint32_t pixel(cairo_surface_t* picture, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(picture) + y * cairo_image_surface_get_stride(picture);
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
}

int brightness(uint32_t rgb) { return int((rgb >> 16) & 0xFF) + int((rgb >> 8) & 0xFF) + int(rgb & 0xFF); }

struct DrawnModule {
  const char* name;
  // Null when the module could not be loaded; art is then empty, so the tests that use art assert
  // on this first.
  const gauge::Linkage* linkage = nullptr;
  std::vector<art::GaugeArt> art;  // in gauge-table order
};

const std::vector<DrawnModule>& drawnModules() {
  static const std::vector<DrawnModule> drawn = [] {
    std::vector<DrawnModule> modules;
    for (const ModuleFile& file : kModules) {
      // The entry is added before loading, so a module that fails to load still has its place and
      // its name for the message. The reference is good only until the next emplace_back, which
      // may move the entries.
      DrawnModule& module = modules.emplace_back(DrawnModule{file.name, nullptr, {}});
      module.linkage = linkageOf(file);
      if (!module.linkage) continue;
      std::vector<std::string> problems;
      for (const art::GaugeLayout& layout : art::moduleLayouts(file.name, *module.linkage, problems))
        module.art.push_back(art::drawGauge(layout));
      EXPECT_TRUE(problems.empty()) << file.name << ": " << problems.front();
    }
    return modules;
  }();
  return drawn;
}

TEST(PanelArt, EveryMouseAreaIsADrawnRaisedButton) {
  for (const DrawnModule& module : drawnModules()) {
    ASSERT_NE(module.linkage, nullptr) << module.name;
    std::vector<const gauge::GaugeHeader*> gauges = gaugesOf(*module.linkage);
    ASSERT_EQ(gauges.size(), module.art.size());
    for (std::size_t g = 0; g < gauges.size(); ++g) {
      const gauge::GaugeHeader& header = *gauges[g];
      const art::GaugeArt& art = module.art[g];
      Rect bitmap{0, 0, double(gauge::backgroundSize(header).x), double(gauge::backgroundSize(header).y)};
      cairo_surface_t* background = art.bitmaps.front().picture.get();
      for (const Rect& area : mouseAreasOf(header)) {
        SCOPED_TRACE(std::string(module.name) + " " + header.gauge_name + " area at " + std::to_string(int(area.x)) +
                     "," + std::to_string(int(area.y)));
        Rect clickable = area.intersect(bitmap);
        ASSERT_FALSE(clickable.empty()) << "the area lies outside the bitmap";
        bool onButton = false;
        for (const Rect& button : art.buttons) onButton = onButton || button.contains(clickable);
        EXPECT_TRUE(onButton);
        // Only a button that is the whole bitmap may reach past it (the icon).
        if (!bitmap.contains(area)) {
          // On a 47 by 47 bitmap an area of 50 by 50 from the corner clips to 2209 pixels, the
          // whole bitmap, and passes; one at x 30, 20 by 20, clips to 17 by 20 = 340 and fails.
          EXPECT_EQ(clickable.w * clickable.h, bitmap.w * bitmap.h);
        }
        // Raised: lit top and left edges, dark bottom and right edges around the face.
        int left = int(clickable.x), top = int(clickable.y);
        // right() and bottom() lie one past the last pixel: an area at x 10, 20 wide, has right()
        // 30 and its last column at 29.
        int right = int(clickable.right()) - 1, bottom = int(clickable.bottom()) - 1;
        uint32_t face = art::kButtonFace;
        EXPECT_GT(brightness(pixel(background, left + int(clickable.w) / 2, top)), brightness(face));
        EXPECT_GT(brightness(pixel(background, left, top + int(clickable.h) / 2)), brightness(face));
        // The dark edges are sampled three pixels from a corner, because at the corner itself a
        // lit edge and a dark edge meet.
        EXPECT_LT(brightness(pixel(background, left + 3, bottom)), brightness(face));
        EXPECT_LT(brightness(pixel(background, right, top + 3)), brightness(face));
      }
    }
  }
}

TEST(PanelArt, EveryTextFieldLiesInABlackRecessedBoxClearOfTheButtons) {
  for (const DrawnModule& module : drawnModules()) {
    ASSERT_NE(module.linkage, nullptr) << module.name;
    std::vector<const gauge::GaugeHeader*> gauges = gaugesOf(*module.linkage);
    for (std::size_t g = 0; g < gauges.size(); ++g) {
      const gauge::GaugeHeader& header = *gauges[g];
      const art::GaugeArt& art = module.art[g];
      cairo_surface_t* background = art.bitmaps.front().picture.get();
      Rect bitmap{0, 0, double(gauge::backgroundSize(header).x), double(gauge::backgroundSize(header).y)};
      std::vector<Rect> fields = fieldsOf(module.name, header);
      if (!fields.empty()) {
        EXPECT_TRUE(bitmap.contains(textAreaOf(header))) << header.gauge_name;
      }
      for (const Rect& field : fields) {
        SCOPED_TRACE(std::string(module.name) + " " + header.gauge_name + " field at " + std::to_string(field.x) + "," +
                     std::to_string(field.y));
        ASSERT_FALSE(field.empty()) << "the field lies outside its text surface";
        bool inBox = false;
        for (const Rect& box : art.boxes) inBox = inBox || box.contains(field);
        EXPECT_TRUE(inBox);
        for (const Rect& area : mouseAreasOf(header)) EXPECT_FALSE(field.overlaps(area)) << "covers a button";
        // Fields are scaled and can end between pixels, so the corners are rounded inwards to
        // pixels the field covers whole. A field from x 10.4 to 20.6 is sampled from 11 to 19.
        int x0 = int(std::ceil(field.x)), y0 = int(std::ceil(field.y));
        int x1 = int(std::floor(field.right())) - 1, y1 = int(std::floor(field.bottom())) - 1;
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {(x0 + x1) / 2, (y0 + y1) / 2}})
          EXPECT_EQ(pixel(background, x, y), art::kBoxInside) << x << "," << y;
        // The rim is cut into the plate: darker above the box than the plate.
        EXPECT_LT(brightness(pixel(background, x0 + 1, int(std::floor(field.y)) - 1)), brightness(art::kPlate));
      }
    }
  }
}

// Each bitmap has the size the host composes it at, and the resource number
// the element record gives, so the Windows module's resources are the ones
// the host loads: the background, the text surface, each icon image at its
// icon's number plus the image, each needle at its own; no number twice.
TEST(PanelArt, BitmapsHaveTheSizesAndResourcesOfTheElementRecords) {
  for (const DrawnModule& module : drawnModules()) {
    ASSERT_NE(module.linkage, nullptr) << module.name;
    std::vector<const gauge::GaugeHeader*> gauges = gaugesOf(*module.linkage);
    // Both sets live for one module, across its gauges: two gauges of a module may not share a
    // name or a number, but two modules may.
    std::set<std::string> names;
    std::set<int> resources;
    for (std::size_t g = 0; g < gauges.size(); ++g) {
      const gauge::GaugeHeader& header = *gauges[g];
      SCOPED_TRACE(std::string(module.name) + " " + header.gauge_name);
      const std::vector<art::Bitmap>& bitmaps = module.art[g].bitmaps;
      ASSERT_FALSE(bitmaps.empty());
      EXPECT_EQ(bitmaps.front().name, art::backgroundBitmap(header.gauge_name));
      EXPECT_EQ(bitmaps.front().resource, header.elements_list[0]->resource_id);
      EXPECT_EQ(cairo_image_surface_get_width(bitmaps.front().picture.get()), gauge::backgroundSize(header).x);
      EXPECT_EQ(cairo_image_surface_get_height(bitmaps.front().picture.get()), gauge::backgroundSize(header).y);
      for (const art::Bitmap& bitmap : bitmaps) {
        EXPECT_TRUE(names.insert(bitmap.name).second) << bitmap.name;
        EXPECT_GT(bitmap.resource, 0) << bitmap.name;
        EXPECT_TRUE(resources.insert(bitmap.resource).second) << bitmap.name << " resource " << bitmap.resource;
      }

      auto find = [&](const std::string& name) -> const art::Bitmap* {
        for (const art::Bitmap& bitmap : bitmaps)
          if (bitmap.name == name) return &bitmap;
        return nullptr;
      };
      auto width = [](const art::Bitmap* bitmap) { return cairo_image_surface_get_width(bitmap->picture.get()); };
      auto height = [](const art::Bitmap* bitmap) { return cairo_image_surface_get_height(bitmap->picture.get()); };
      gauge::Element** stacked = header.elements_list[0]->next_elements;
      for (int i = 0; stacked && stacked[i]; ++i) {
        const gauge::Element& element = *stacked[i];
        if (element.element_type == gauge::kElementStaticImage && i == 0) {
          const art::Bitmap* text = find(art::textBitmap(header.gauge_name));
          ASSERT_NE(text, nullptr);
          const Rect area = textAreaOf(header);
          EXPECT_EQ(text->resource, element.resource_id);
          EXPECT_EQ(width(text), int(area.w));
          EXPECT_EQ(height(text), int(area.h));
        } else if (element.element_type == gauge::kElementIcon) {
          const auto& icon = noted<gauge::IconElement>(element);
          const char* name = icon.notes.name;
          // Image numbers start at 0: an icon with resource 300 and three images needs 300, 301
          // and 302.
          for (int image = 0; image < icon.record.icon_count; ++image) {
            const art::Bitmap* picture = find(art::iconBitmap(header.gauge_name, name, image));
            ASSERT_NE(picture, nullptr) << name << " image " << image;
            EXPECT_EQ(picture->resource, element.resource_id + image) << name;
            EXPECT_EQ(width(picture), icon.notes.size.x) << name;
            EXPECT_EQ(height(picture), icon.notes.size.y) << name;
          }
          // The name after the last image must not exist, so an icon drawn with more images than
          // the record counts is caught.
          EXPECT_EQ(find(art::iconBitmap(header.gauge_name, name, icon.record.icon_count)), nullptr) << name;
        } else if (element.element_type == gauge::kElementNeedle) {
          const auto& needle = noted<gauge::NeedleElement>(element);
          const char* name = needle.notes.name;
          const art::Bitmap* picture = find(art::needleBitmap(header.gauge_name, name));
          ASSERT_NE(picture, nullptr) << name;
          EXPECT_EQ(picture->resource, element.resource_id) << name;
          // The pivot the record gives is the middle of the bitmap's bottom row.
          EXPECT_EQ(width(picture), 2 * element.offset.x + 1) << name;
          // An offset of (4, 60) needs a bitmap 9 wide and 61 high: four columns on each side of
          // the pivot's column and 60 rows above the pivot's row.
          EXPECT_EQ(height(picture), element.offset.y + 1) << name;
          EXPECT_EQ(element.offset.y, needle.notes.length) << name;
        }
      }
    }
  }
}

// A gauge whose mouse areas and labels disagree in number: the generator
// names the fault instead of drawing unlabelled buttons.
TEST(PanelArt, AMouseAreaWithoutALabelIsReported) {
  struct Case {
    const char* trace;
    int areas;
    const char* problem;
  };
  // The gauge "Pelkin_Icon" of "Orvanta" has one label, as the second message shows, so two areas
  // are one too many and none is one too few.
  const Case cases[] = {
      {"one area more than labels", 2, "Pelkin_Icon: mouse area 2 has no label"},
      {"a label without its area", 0, "Pelkin_Icon: 1 labels for 0 mouse areas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace);
    std::vector<gauge::MouseRect> rects{gauge::parentRect({47, 47})};
    for (int i = 0; i < c.areas; ++i) rects.push_back(gauge::childRect({0, 0, 20, 20}, gauge::kLeftSingle, nullptr));
    rects.push_back(gauge::kParentEndRect);
    rects.push_back(gauge::kListEndRect);
    gauge::StaticElement background{};
    background.header.element_type = gauge::kElementStaticImage;
    gauge::Element* list[] = {&background.header, nullptr};
    gauge::GaugeHeader header{};
    header.gauge_name = "Pelkin_Icon";
    header.elements_list = list;
    gauge::setBackgroundSize(header, {47, 47});
    header.mouse_rect = rects.data();
    gauge::Linkage linkage{};
    // The other entries stay null, which ends the table after one gauge.
    linkage.gauges[0] = &header;

    std::vector<std::string> problems;
    art::moduleLayouts("Orvanta", linkage, problems);
    EXPECT_EQ(problems, std::vector<std::string>{c.problem});
  }
}

TEST(PanelArt, LampsAreDarkUnlitAndAmberLit) {
  const DrawnModule& orvanta = drawnModules().front();
  ASSERT_NE(orvanta.linkage, nullptr);
  // The index is the gauge's place in Orvanta's table; a gauge put in before it would make this
  // test look at another one.
  const art::GaugeArt& main = orvanta.art[2];
  for (const art::Bitmap& bitmap : main.bitmaps) {
    if (bitmap.name.find("_lamp_") == std::string::npos) continue;
    SCOPED_TRACE(bitmap.name);
    cairo_surface_t* picture = bitmap.picture.get();
    uint32_t centre =
        pixel(picture, cairo_image_surface_get_width(picture) / 2, cairo_image_surface_get_height(picture) / 2);
    // Lit or not is read from the last character of the bitmap's name, where image 1 is the lit
    // one.
    bool lit = bitmap.name.back() == '1';
    EXPECT_EQ(((centre >> 16) & 0xFF) > 200, lit);
    if (lit) {
      EXPECT_LT(centre & 0xFF, 60u);
    }
    // The corners are see-through, so the lamp shows round over its button.
    EXPECT_EQ(pixel(picture, 0, 0), 0u);
  }
}

}  // namespace
